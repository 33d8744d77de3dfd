/*
 * Cleans a title number, and tells whether a text reads as a decimal number by one left-to-right
 * scan, without converting it.
 */
#include "remittance/NumeroTitulo.h"

#include "frame/Rotinas.h"
#include "platform/text/utf8.h"

namespace darvo::fin {

std::string NumeroTituloSemSeparadores(std::string_view numeroTitulo) {
    // The cut comes before the removals: "12345-678/90" becomes "12345-678/" and then "12345678",
    // shorter than 10.
    std::string s = utf8::substr(numeroTitulo, 0, 10);
    if (auto p = s.find('-'); p != std::string::npos) s.erase(p, 1);
    if (auto p = s.find('/'); p != std::string::npos) s.erase(p, 1);
    return s;
}

bool EhNumeroDecimal(std::string_view texto) {
    const std::string t = TiraEspacos(texto);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digitos = false, separador = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            digitos = true;
        } else if (t[i] == ',' && !separador) {  // the decimal separator is the comma; "1.234" is no number
            separador = true;
        } else {
            break;
        }
    }
    // One digit on either side of the comma is enough, so ",5" and "5," pass; a lone sign or comma
    // does not.
    if (!digitos) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t inicio = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        if (i == inicio) return false;
    }
    return i == t.size();
}

}  // namespace darvo::fin
