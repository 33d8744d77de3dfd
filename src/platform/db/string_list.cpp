/*
 * Keeps an ordered list of text lines and reads some of them as name=value pairs. Every method
 * that changes the lines also raises revision_, which lets an owner compare numbers instead of
 * text. setText and text convert between the list and one block of text, while value and setValue
 * scan from the top and stop at the first matching name.
 */
#include "platform/db/string_list.h"

#include "platform/db/sqlite/tokenizer.h"

namespace darvo::db {

void StringList::add(std::string_view line) {
    lines_.emplace_back(line);
    ++revision_;
}

void StringList::clear() {
    lines_.clear();
    ++revision_;
}

void StringList::setText(std::string_view text) {
    lines_.clear();
    std::size_t start = 0;
    // A final line break adds no empty line: "a\r\n\nb\n" gives "a", "" and "b".
    while (start < text.size()) {
        std::size_t e = text.find('\n', start);
        std::size_t stop = e == std::string_view::npos ? text.size() : e;
        std::string_view line = text.substr(start, stop - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        if (e == std::string_view::npos) break;
        start = e + 1;
    }
    ++revision_;
}

std::string StringList::text() const {
    std::string out;
    for (const auto& l : lines_) {
        out += l;
        out += '\n';
    }
    return out;
}

void StringList::set(std::size_t i, std::string_view line) {
    lines_.at(i) = std::string(line);
    ++revision_;
}

std::optional<std::string> StringList::value(std::string_view name) const {
    for (const auto& l : lines_) {
        auto eq = l.find('=');
        // Only the first '=' divides a line, so "a=b=c" holds "b=c" under the name "a".
        if (eq != std::string::npos && sqlite::equalsNoCase(std::string_view(l).substr(0, eq), name))
            return l.substr(eq + 1);
    }
    return std::nullopt;
}

void StringList::setValue(std::string_view name, std::string_view value) {
    for (auto& l : lines_) {
        auto eq = l.find('=');
        if (eq != std::string::npos && sqlite::equalsNoCase(std::string_view(l).substr(0, eq), name)) {
            l = std::string(name) + "=" + std::string(value);
            ++revision_;
            return;
        }
    }
    add(std::string(name) + "=" + std::string(value));
}

}  // namespace darvo::db
