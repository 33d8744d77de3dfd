#pragma once
// Brazilian tax numbers: CPF (people) and CNPJ (companies), and the check components of host forms.
#include <optional>
#include <string>
#include <string_view>

namespace darvo {

// Blanks, "." and "-" may separate the digits; no digits at all counts as valid (nothing to check).
bool isValidCpf(std::string_view numero);
// As the CPF check, and "/" is allowed too. Since July 2026 the first twelve places may also hold the letters A to Z
// (lower case is read as upper): each place counts as its code minus 48, so "A" is 17 and "Z" 42; the two check
// digits stay digits. A numeric CNPJ is checked as it always was.
bool isValidCnpj(std::string_view numero);

// The 14 characters of an alphanumeric CNPJ (at least one letter), upper-cased and without its blanks, dots,
// slash and dash; nullopt for any other text, a numeric CNPJ included. Where a CNPJ is written or printed, this
// form goes as it is; a numeric one keeps its digit forms.
std::optional<std::string> alphanumericCnpj(std::string_view numero);

// Printed forms of a stored number: its digits read as a number and zero-filled, "12.345.678/0001-95" (14
// digits) and "123.456.789-09" (11). An alphanumeric CNPJ keeps its 14 characters, "12.ABC.345/01DE-35". nullopt
// when the text has no digits, more digits than the form holds, or letters that make no alphanumeric CNPJ.
std::optional<std::string> formatCnpj(std::string_view numero);
std::optional<std::string> formatCpf(std::string_view numero);

// A check component on a host form: assigning a different number recomputes Valid; the same number again
// changes nothing. Valid starts true, as the forms store it.
template <bool (*Check)(std::string_view)>
class DocumentCheck {
public:
    const std::string& Numero() const { return numero_; }
    void setNumero(std::string numero) {
        if (numero == numero_) return;
        numero_ = std::move(numero);
        valid_ = Check(numero_);
    }
    bool Valid() const { return valid_; }
    void setValid(bool valid) { valid_ = valid; }

private:
    std::string numero_;
    bool valid_ = true;
};

using TCheckCPF = DocumentCheck<&isValidCpf>;
using TCheckCGC = DocumentCheck<&isValidCnpj>;

}  // namespace darvo
