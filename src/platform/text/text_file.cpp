#include "platform/text/text_file.h"

#include <filesystem>

#include "platform/errors.h"
#include "platform/text/cp1252.h"

namespace darvo {

void TextFile::rewrite(const std::string& path) {
    if (out_.is_open()) out_.close();
    out_.clear();
    path_ = path;
    out_.open(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    if (!out_) throw Error("Não foi possível criar o arquivo " + path + ".");
}

void TextFile::writeLine(std::string_view line) {
    if (!out_.is_open()) throw Error("O arquivo " + path_ + " não está aberto.");
    buffer_ = cp1252::fromUtf8(line);
    buffer_ += "\r\n";
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    if (!out_) throw Error("Erro ao gravar o arquivo " + path_ + ".");
}

void TextFile::close() {
    if (!out_.is_open()) return;
    out_.flush();
    const bool ok = static_cast<bool>(out_);
    out_.close();
    if (!ok || out_.fail()) {
        out_.clear();
        throw Error("Erro ao gravar o arquivo " + path_ + ".");
    }
}

}  // namespace darvo
