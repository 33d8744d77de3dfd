#pragma once
// Text and number routines shared by the bank-file writers, the return readers and the printing jobs.
// Text is UTF-8; lengths and positions count characters, not bytes. None of them raises on bad text.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/values/datetime.h"

namespace darvo::fin {

// The characters "0" to "9" of the text, in order.
std::string ApenasDigitos(std::string_view texto);
// The same, in place.
void ApenasDigitosNoTexto(std::string& texto);
// Only the blank (code 32) is trimmed; tabs and other spaces stay.
std::string TiraEspacos(std::string_view texto);
// The same, as a view of the text (no copy).
std::string_view TiraEspacosView(std::string_view texto);
std::string TiraEspacosEsquerda(std::string_view texto);
std::string TiraEspacosDireita(std::string_view texto);

// The character repeated; empty when the count is zero or negative, so "width - length" never pads an
// over-long value.
std::string Replica(char32_t caractere, int quantidade);
std::string Espacos(int quantidade);
// Blanks for (width - length of the text as given), then the trimmed text: a text with surrounding blanks
// comes back shorter than the width; a text at least as wide comes back trimmed, not cut.
std::string AlinhaDireita(std::string_view texto, int largura);

// The digits of the text as a number, zero-filled on the left to at least 15 (8) digits; all zeros when there
// are none. Leading zeros do not count and a longer number comes back longer, not cut.
std::string NumeroZeros15(std::string_view texto);
std::string NumeroZeros8(std::string_view texto);

std::string TrocaCaractere(std::string_view texto, char32_t antigo, char32_t novo);
// Every occurrence, case-sensitive, left to right without overlap; an empty searched text changes nothing.
std::string SubstituiTexto(std::string_view texto, std::string_view procurado, std::string_view substituto);
// Folds accented and special characters for bank files, one character for one, so the length never changes.
std::string RemoveAcentos(std::string_view texto);
// The same, in place.
void RemoveAcentosNoTexto(std::string& texto);

// "Janeiro" to "Dezembro"; a month outside 1 to 12 is a programming error (std::out_of_range).
std::string NomeMes(int mes);

struct PartesDataHora {
    std::uint16_t Ano = 0;
    std::uint16_t Mes = 0;
    std::uint16_t Dia = 0;
    std::uint16_t Hora = 0;
    std::uint16_t Minuto = 0;
    std::uint16_t Segundo = 0;
    std::uint16_t Milissegundo = 0;
    friend bool operator==(const PartesDataHora&, const PartesDataHora&) = default;
};
PartesDataHora DecompoeDataHora(DateTime dataHora);

// The digits of the text read as a number (signs and separators ignored); 0 when there is none. A number past
// the 64-bit range reads as INT64_MAX, which matches no key.
std::int64_t ValorDigitos(std::string_view texto);

// Check digit (1 to 9) of a 44-digit bank-slip bar code, modulo 11; position 5 (the digit itself) is skipped.
int DigitoCodigoBarras(std::string_view codigoBarras);

}  // namespace darvo::fin
