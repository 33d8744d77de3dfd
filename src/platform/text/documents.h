#pragma once
// Brazilian tax numbers: CPF (people) and CNPJ (companies), and the check components of host forms.
#include <string>
#include <string_view>

namespace darvo {

// Blanks, "." and "-" may separate the digits; no digits at all counts as valid (nothing to check).
bool isValidCpf(std::string_view numero);
// As the CPF check, and "/" is allowed too.
bool isValidCnpj(std::string_view numero);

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
