#pragma once
// Files compiled into a binary (demo seed scripts, form texts, pictures); see cmake/embed.cmake.
#include <cstddef>
#include <string_view>

namespace darvo {

struct EmbeddedFile {
    const char* name;  // path relative to the embedded folder, '/' separated
    const char* data;
    std::size_t size;
};

// The first file of a null-terminated table with this name, or nullptr.
inline const EmbeddedFile* findEmbedded(const EmbeddedFile* table, std::string_view name) {
    for (; table && table->name; ++table)
        if (name == table->name) return table;
    return nullptr;
}

}  // namespace darvo
