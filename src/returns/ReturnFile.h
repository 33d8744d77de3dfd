#pragma once
// A return file read as single-byte text lines ending in LF, CR LF or a CR alone, the way a text file is read line by line:
// a last line without its line end still counts, and reading past the end yields an empty line.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace darvo::retorno {

class ReturnFile {
public:
    // No layout reads past position 600; a longer line keeps its first kMaxLineBytes bytes, so a file of one huge
    // line costs no memory.
    static constexpr std::size_t kMaxLineBytes = 4096;

    // Opens the file; a missing or unreadable file, or one that is no plain file (a device, a pipe), is an Error
    // naming it.
    explicit ReturnFile(std::string path);
    // Reads lines from bytes in memory; `name` stands for the file in messages.
    static ReturnFile fromBytes(std::string_view bytes, std::string name);
    ReturnFile(ReturnFile&& other) noexcept;
    ReturnFile& operator=(ReturnFile&&) = delete;
    ~ReturnFile();

    // The number of lines, counted in a pass of its own over the whole file.
    static std::int64_t countLines(const std::string& path);
    static std::int64_t countLinesOfBytes(std::string_view bytes);

    bool eof();
    // The next line without its line end; valid until the next call.
    std::string_view readLine();
    // 1-based number of the line last read.
    std::int64_t lineNumber() const { return lineNumber_; }
    const std::string& path() const { return path_; }

private:
    ReturnFile() = default;
    bool fill();  // refills the buffer; false at the end of the file

    std::string path_;
    std::FILE* file_ = nullptr;
    std::string_view memory_;  // the unread bytes when reading from memory
    std::vector<char> buffer_;
    std::size_t begin_ = 0, end_ = 0;  // unread bytes of buffer_
    std::string line_;
    std::int64_t lineNumber_ = 0;
};

struct Leitura;

// The whole file explained line by line by a reading's records (a line the reading passes over says so).
std::string explainFile(const Leitura& layout, const std::string& path);

}  // namespace darvo::retorno
