#pragma once
// The title-number test of the layouts that write the number of a modality "01" title of document type "01" or
// "03" as a number (the check "este número de título não é válido").
#include <string>
#include <string_view>

namespace darvo::fin {

// The first 10 characters of the title number without its first "-" and then its first "/".
std::string NumeroTituloSemSeparadores(std::string_view numeroTitulo);
// Whether a text converts to a decimal number as the platform converts one: blanks around, a sign, digits with
// one decimal comma, an exponent. A point is no separator: "1.234" does not convert.
bool EhNumeroDecimal(std::string_view texto);

}  // namespace darvo::fin
