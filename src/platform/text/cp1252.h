#pragma once
// Windows-1252, the code page of bank files.
#include <string>
#include <string_view>

namespace darvo::cp1252 {

// UTF-8 to Windows-1252; a character outside the code page becomes '?'.
std::string fromUtf8(std::string_view utf8);
// Windows-1252 to UTF-8; the five unassigned bytes map to the C1 controls of the same value.
std::string toUtf8(std::string_view bytes);
void appendUtf8(std::string& out, unsigned char byte);

}  // namespace darvo::cp1252
