#pragma once
// Text compared as words: page and PDF text differ in spacing and blank lines, not in content.
#include <sstream>
#include <string>
#include <vector>

namespace darvo::testing {

// The words of each line that has any, one string per line.
inline std::vector<std::string> wordLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word, joined;
        while (words >> word) joined += (joined.empty() ? "" : " ") + word;
        if (!joined.empty()) lines.push_back(joined);
    }
    return lines;
}

}  // namespace darvo::testing
