#pragma once
// A text file written line by line as bank files and printer files are: Windows-1252, every line ended by CR LF.
#include <cstdio>
#include <string>
#include <string_view>

namespace darvo {

class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Creates the file, or empties it when it exists. Throws darvo::Error when it cannot.
    void rewrite(const std::string& path);
    // Creates a file that does not exist yet: a file, a link or anything else already at the path stops it (false).
    // Throws darvo::Error when the file cannot be created for another reason.
    bool createNew(const std::string& path);
    // Writes the (UTF-8) line and CR LF; a character outside the code page becomes '?'.
    void writeLine(std::string_view line);
    // Flushes, makes the data durable on disk and closes. Throws darvo::Error when not everything reached the file.
    // Closing a closed file does nothing.
    void close();
    bool isOpen() const { return out_ != nullptr; }
    const std::string& path() const { return path_; }

private:
    std::FILE* out_ = nullptr;
    std::string path_;
    std::string buffer_;
};

}  // namespace darvo
