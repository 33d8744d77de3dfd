#pragma once
// Lines of text (a statement's SQL, a parameter list of name=value lines).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace darvo::db {

class StringList {
public:
    void add(std::string_view line);
    void clear();
    // Replaces every line with the lines of the text (split at line breaks).
    void setText(std::string_view text);
    // Lines joined, each followed by a line break (empty for no lines).
    std::string text() const;
    std::size_t count() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](std::size_t i) const { return lines_.at(i); }
    void set(std::size_t i, std::string_view line);
    const std::vector<std::string>& lines() const { return lines_; }

    // name=value lines: the value of the first line whose name matches in any case.
    std::optional<std::string> value(std::string_view name) const;
    void setValue(std::string_view name, std::string_view value);

    // Bumped on every change, so an owner can see that the text changed.
    std::size_t revision() const { return revision_; }

private:
    std::vector<std::string> lines_;
    std::size_t revision_ = 0;
};

}  // namespace darvo::db
