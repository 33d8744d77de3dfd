/*
 * Writes a text file through one stdio handle: rewrite or createNew opens it, writeLine converts
 * and appends lines, and close reports whether everything reached the file. The handle is non-null
 * only while a file is open, while path_ stays set after closing so that errors can still name the
 * file. A caller that must know of a failed write has to call close, since the destructor drops
 * fclose's result.
 */
#include "platform/text/text_file.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/errors.h"
#include "platform/text/cp1252.h"
#include "platform/text/utf8.h"

namespace darvo {

TextFile::~TextFile() {
    if (out_) std::fclose(out_);
}

void TextFile::rewrite(const std::string& path) {
    if (out_) std::fclose(out_);
    path_ = path;
    // Binary mode keeps the CR LF of writeLine as it is; text mode on Windows would expand the LF
    // and give CR CR LF.
    out_ = std::fopen(path.c_str(), "wb");
    if (!out_) throw Error("Não foi possível criar o arquivo " + path + ".");
}

bool TextFile::createNew(const std::string& path) {
    if (out_) std::fclose(out_);
    out_ = nullptr;
    path_ = path;
#ifdef _WIN32
    out_ = std::fopen(path.c_str(), "wbx");
    if (!out_) {
        if (errno == EEXIST) return false;
        throw Error("Não foi possível criar o arquivo " + path + ": " + std::strerror(errno) + ".");
    }
#else
    // O_EXCL makes the check and the creation one step, so two processes cannot both create the
    // path.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) return false;
        throw Error("Não foi possível criar o arquivo " + path + ": " + std::strerror(errno) + ".");
    }
    out_ = ::fdopen(fd, "wb");
    if (!out_) {
        ::close(fd);
        throw Error("Não foi possível criar o arquivo " + path + ".");
    }
#endif
    return true;
}

void TextFile::writeLine(std::string_view line) {
    if (!out_) throw Error("O arquivo " + path_ + " não está aberto.");
    // An ASCII line is its own Windows-1252 text: written as it stands.
    const bool ascii = utf8::isAscii(line);
    if (!ascii) buffer_ = cp1252::fromUtf8(line);
    const std::string_view bytes = ascii ? line : std::string_view(buffer_);
    if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size() || std::fwrite("\r\n", 1, 2, out_) != 2)
        throw Error("Erro ao gravar o arquivo " + path_ + ": " + std::strerror(errno) + ".");
}

void TextFile::close() {
    if (!out_) return;
    // fwrite may only have filled the stdio buffer, so a full disk can first show here; ferror
    // also recalls an earlier failed write.
    bool ok = std::fflush(out_) == 0 && !std::ferror(out_);
#ifndef _WIN32
    // On disk before anyone takes the file for complete (a bank file is put in place right after).
    if (ok && ::fsync(::fileno(out_)) != 0 && errno != EINVAL && errno != EROFS) ok = false;
#endif
    const int err = errno;
    // fclose stands first so that the handle is released even when the flush failed.
    ok = std::fclose(out_) == 0 && ok;
    out_ = nullptr;
    if (!ok) throw Error("Erro ao gravar o arquivo " + path_ + ": " + std::strerror(err ? err : errno) + ".");
}

}  // namespace darvo
