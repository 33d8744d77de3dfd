#pragma once
// A text file written line by line as bank files and printer files are: Windows-1252, every line ended by CR LF.
#include <fstream>
#include <string>
#include <string_view>

namespace darvo {

class TextFile {
public:
    // Creates the file, or empties it when it exists. Throws darvo::Error when it cannot.
    void rewrite(const std::string& path);
    // Writes the (UTF-8) line and CR LF; a character outside the code page becomes '?'.
    void writeLine(std::string_view line);
    // Flushes and closes. Throws darvo::Error when not everything reached the file. Closing a closed file does
    // nothing.
    void close();
    bool isOpen() const { return out_.is_open(); }
    const std::string& path() const { return path_; }

private:
    std::ofstream out_;
    std::string path_;
    std::string buffer_;
};

}  // namespace darvo
