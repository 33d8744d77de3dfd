/*
 * Reads a return file, from disk or from bytes in memory, as lines ending in LF, CR LF or a lone
 * CR. On disk, fill loads one chunk at a time and readLine gathers a line across as many chunks as
 * it spans; a null file_ selects the memory path instead. Counting is a separate pass with its own
 * handle, and it must split lines by the same rules as readLine. The explanation of a whole file
 * relies on this: it counts first, then reads each line against that count.
 */
#include "returns/ReturnFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/errors.h"
#include "platform/files.h"
#include "returns/Leitura.h"

namespace darvo::retorno {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

[[noreturn]] void fileError(const std::string& path, const char* action, int error) {
    std::string reason;
    if (error == ENOENT) reason = "arquivo não encontrado";
    else if (error == EACCES) reason = "acesso negado";
    else reason = std::error_code(error, std::generic_category()).message();
    throw Error("Não foi possível " + std::string(action) + " o arquivo \"" + path + "\": " + reason + ".");
}

std::FILE* openOrThrow(const std::string& path) {
    // A device or a pipe has no end to count to (or blocks before its first byte): only a plain file is read.
    if (files::taken(path) && !files::isRegularFile(path))
        throw Error("Não foi possível abrir o arquivo \"" + path + "\": não é um arquivo comum.");
    // Cleared so that an old error is not reported; if fopen fails without setting errno, the file
    // is reported as not found.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) fileError(path, "abrir", errno ? errno : ENOENT);
    return file;
}

// Counts lines as a line-by-line read does: every line end (LF, CR LF, or a CR alone), plus a last line that has
// none.
struct LineCounter {
    std::int64_t lines = 0;
    bool pending = false;  // bytes after the last line end
    bool afterCR = false;  // the last byte seen was a CR (a LF right after it ends no other line)
    void add(const char* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            const char c = data[i];
            if (c == '\n') {
                if (!afterCR) ++lines;
                pending = false;
            } else if (c == '\r') {
                ++lines;
                pending = false;
            } else {
                pending = true;
            }
            afterCR = c == '\r';
        }
    }
    std::int64_t total() const { return lines + (pending ? 1 : 0); }
};

}  // namespace

ReturnFile::ReturnFile(std::string path) : path_(std::move(path)), file_(openOrThrow(path_)), buffer_(kChunk) {}

// The bytes are viewed, not copied, so the caller must keep them alive while lines are read.
ReturnFile ReturnFile::fromBytes(std::string_view bytes, std::string name) {
    ReturnFile file;
    file.path_ = std::move(name);
    file.memory_ = bytes;
    return file;
}

// The source gives up its handle, so only one of the two objects closes it.
ReturnFile::ReturnFile(ReturnFile&& other) noexcept
    : path_(std::move(other.path_)),
      file_(std::exchange(other.file_, nullptr)),
      memory_(other.memory_),
      buffer_(std::move(other.buffer_)),
      begin_(other.begin_),
      end_(other.end_),
      line_(std::move(other.line_)),
      lineNumber_(other.lineNumber_) {}

ReturnFile::~ReturnFile() {
    if (file_) std::fclose(file_);
}

std::int64_t ReturnFile::countLines(const std::string& path) {
    std::FILE* file = openOrThrow(path);
    std::vector<char> buffer(kChunk);
    LineCounter counter;
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) counter.add(buffer.data(), got);
    bool failed = std::ferror(file) != 0;
    // Saved before fclose, which may change errno.
    int error = errno;
    std::fclose(file);
    if (failed) fileError(path, "ler", error ? error : EIO);
    return counter.total();
}

std::int64_t ReturnFile::countLinesOfBytes(std::string_view bytes) {
    LineCounter counter;
    counter.add(bytes.data(), bytes.size());
    return counter.total();
}

// Overwrites the buffer, so it may be called only when begin_ has reached end_. A read error
// throws and is not taken for the end of the file.
bool ReturnFile::fill() {
    if (!file_) return false;
    begin_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (end_ == 0 && std::ferror(file_)) fileError(path_, "ler", errno ? errno : EIO);
    return end_ > 0;
}

bool ReturnFile::eof() {
    if (!file_) return memory_.empty();
    return begin_ == end_ && !fill();
}

std::string_view ReturnFile::readLine() {
    ++lineNumber_;
    line_.clear();
    auto keep = [this](const char* data, std::size_t size) {
        // Bytes past the limit are dropped but still consumed: a 5000-byte line keeps 4096, and
        // the next call starts at the following line.
        line_.append(data, std::min(kMaxLineBytes - line_.size(), size));
    };
    // A line ends at LF, at CR LF, or at a CR alone.
    auto lineEnd = [](const char* data, std::size_t size) -> const char* {
        for (std::size_t i = 0; i < size; ++i)
            if (data[i] == '\n' || data[i] == '\r') return data + i;
        return nullptr;
    };
    if (!file_) {
        const char* stop = lineEnd(memory_.data(), memory_.size());
        const std::size_t size = stop ? static_cast<std::size_t>(stop - memory_.data()) : memory_.size();
        keep(memory_.data(), size);
        std::size_t skip = size;
        // For "A", CR, LF, "B" the size is 1 and the skip is 3, which leaves "B".
        if (stop) skip += (*stop == '\r' && size + 1 < memory_.size() && memory_[size + 1] == '\n') ? 2 : 1;
        memory_.remove_prefix(skip);
        return line_;
    }
    while (begin_ < end_ || fill()) {
        const char* start = buffer_.data() + begin_;
        const char* stop = lineEnd(start, end_ - begin_);
        const std::size_t size = stop ? static_cast<std::size_t>(stop - start) : end_ - begin_;
        keep(start, size);
        begin_ += size;
        // No line end in this chunk, so the line goes on in the next one; at the end of the file
        // the loop stops with what was gathered.
        if (!stop) continue;
        const bool cr = *stop == '\r';
        ++begin_;
        // When the CR is the last byte of the chunk, the next chunk is loaded to see whether a LF
        // belongs to it.
        if (cr && (begin_ < end_ || fill()) && buffer_[begin_] == '\n') ++begin_;
        break;
    }
    return line_;
}

std::string explainFile(const Leitura& layout, const std::string& path) {
    const std::int64_t count = ReturnFile::countLines(path);
    ReturnFile file(path);
    std::string out;
    while (!file.eof()) {
        std::string_view bytes = file.readLine();
        ReturnLine line(bytes, path, file.lineNumber());
        if (const RecordLayout* record = layout.recordFor(line, count))
            out += explainText(*record, line);
        else
            out += "linha " + std::to_string(line.number()) + ": não lida\n";
        out += "\n";
    }
    return out;
}

}  // namespace darvo::retorno
