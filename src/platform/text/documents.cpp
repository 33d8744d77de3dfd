#include "platform/text/documents.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace darvo {
namespace {

// The digits of the number if every character is a blank, a digit or one of the allowed separators.
bool digitsOf(std::string_view numero, std::string_view separators, std::string& digits) {
    for (char c : numero) {
        if (c >= '0' && c <= '9') digits += c;
        else if (c != ' ' && separators.find(c) == std::string_view::npos) return false;
    }
    return true;
}

int digit(const std::string& digits, std::size_t i) { return digits[i] - '0'; }

// The number's digits (leading zeros dropped) zero-filled to `width` and put into the mask's '9' places.
std::optional<std::string> masked(std::string_view numero, std::size_t width, std::string_view mask) {
    std::string digits;
    for (char c : numero)
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    bool anyDigit = numero.find_first_of("0123456789") != std::string_view::npos;
    if (!anyDigit || digits.size() > width) return std::nullopt;
    digits.insert(0, width - digits.size(), '0');
    std::string out;
    std::size_t k = 0;
    for (char m : mask) out += m == '9' ? digits[k++] : m;
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The places of a CNPJ, upper-cased, with blanks and ". / -" dropped; false for any other character.
bool cnpjPlaces(std::string_view numero, std::string& places) {
    for (char c : numero) {
        if (isDigit(c) || isLetter(c)) places += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        else if (c != ' ' && c != '-' && c != '.' && c != '/') return false;
    }
    return true;
}

// Fourteen places whose two check digits are digits.
bool cnpjShape(const std::string& places) {
    return places.size() == 14 && isDigit(places[12]) && isDigit(places[13]);
}

}  // namespace

std::optional<std::string> alphanumericCnpj(std::string_view numero) {
    std::string places;
    if (!cnpjPlaces(numero, places) || !cnpjShape(places)) return std::nullopt;
    if (std::none_of(places.begin(), places.end(), isLetter)) return std::nullopt;
    return places;
}

std::optional<std::string> formatCnpj(std::string_view numero) {
    static constexpr std::string_view kMask = "99.999.999/9999-99";
    if (std::none_of(numero.begin(), numero.end(), isLetter)) return masked(numero, 14, kMask);
    const std::optional<std::string> places = alphanumericCnpj(numero);
    if (!places) return std::nullopt;
    std::string out;
    std::size_t k = 0;
    for (char m : kMask) out += m == '9' ? (*places)[k++] : m;
    return out;
}

std::optional<std::string> formatCpf(std::string_view numero) { return masked(numero, 11, "999.999.999-99"); }

bool isValidCpf(std::string_view numero) {
    std::string d;
    if (!digitsOf(numero, "-.", d)) return false;
    if (d.empty()) return true;
    if (d.size() != 11) return false;
    int s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < 9; ++i) s1 += static_cast<int>(i + 1) * digit(d, i);
    int d1 = s1 % 11 % 10;
    for (std::size_t i = 1; i < 9; ++i) s2 += static_cast<int>(i) * digit(d, i);
    s2 += 9 * d1;
    int d2 = s2 % 11 % 10;
    return digit(d, 9) == d1 && digit(d, 10) == d2;
}

bool isValidCnpj(std::string_view numero) {
    static constexpr std::array<int, 13> kWeights = {5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    std::string d;
    if (!cnpjPlaces(numero, d)) return false;
    if (d.empty()) return true;
    if (!cnpjShape(d)) return false;
    // The first check digit takes the last twelve weights, the second all thirteen. A place counts as its code
    // minus 48: a digit as itself, a letter from 17 ("A") to 42 ("Z").
    int s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < 12; ++i) s1 += digit(d, i) * kWeights[i + 1];
    for (std::size_t i = 0; i < 13; ++i) s2 += digit(d, i) * kWeights[i];
    return digit(d, 12) == s1 % 11 % 10 && digit(d, 13) == s2 % 11 % 10;
}

}  // namespace darvo
