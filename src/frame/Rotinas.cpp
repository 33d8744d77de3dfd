/*
 * Turns loose text into the forms that fixed-width bank files and printed documents need: digits
 * only, zero-filled numbers, trimmed or padded text, accents folded away. The routines share no
 * changing state, only constant tables, so they can be called in any order. Scans for blanks and
 * digits work on bytes, while lengths, replacements of single characters and folding work on
 * decoded UTF-8 characters. The numeric routines take the digits wherever they stand and ignore
 * the rest, and the bar-code check digit is worked out at the end.
 */
#include "frame/Rotinas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/text/utf8.h"

namespace darvo::fin {
namespace {

// Compared by range and not with std::isdigit, which depends on the locale and is undefined for
// negative char values such as the bytes of accented letters.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of the text without leading zeros: the number, written exactly at any length.
std::string significantDigits(std::string_view texto) {
    // For example "0.012,50" gives the digits "001250" and then "1250". The decimal separator is
    // dropped as well, so the caller must know how many decimals the text had. Text with zeros
    // only, or with no digit, gives an empty string.
    std::string digits = ApenasDigitos(texto);
    std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

std::string zeroFilled(std::string_view texto, std::size_t width) {
    std::string number = significantDigits(texto);
    // This return also protects the subtraction below, which is unsigned and would wrap to a huge
    // count for a longer number. With width 8, "1.234,56" becomes "123456" and then "00123456".
    if (number.size() >= width) return number;
    return std::string(width - number.size(), '0') + number;
}

// One replacement pair. Every target in the table is an ASCII character, so a folded character
// takes a single byte in the output.
struct Folding {
    char32_t from;
    char32_t to;
};

// One character for one: bank files take neither accents nor quotes.
constexpr Folding kFoldings[] = {
    {U'\u00C0', 'A'}, {U'\u00C1', 'A'}, {U'\u00C2', 'A'}, {U'\u00C3', 'A'}, {U'\u00C4', 'A'}, {U'\u00C5', 'A'},
    {U'\u00C6', 'A'},
    {U'\u00A6', 'a'}, {U'\u00AA', 'a'}, {U'\u00E0', 'a'}, {U'\u00E1', 'a'}, {U'\u00E2', 'a'}, {U'\u00E3', 'a'},
    {U'\u00E4', 'a'}, {U'\u00E5', 'a'}, {U'\u00E6', 'a'},
    {U'\u00C7', 'C'},
    {U'\u00A2', 'c'}, {U'\u00E7', 'c'},
    {U'\u00D0', 'D'},
    {U'\u00C8', 'E'}, {U'\u00C9', 'E'}, {U'\u00CA', 'E'}, {U'\u00CB', 'E'},
    {U'\u00E8', 'e'}, {U'\u00E9', 'e'}, {U'\u00EA', 'e'}, {U'\u00EB', 'e'},
    {U'\u00A1', 'I'}, {U'\u00CC', 'I'}, {U'\u00CD', 'I'}, {U'\u00CE', 'I'}, {U'\u00CF', 'I'},
    {U'\u00EC', 'i'}, {U'\u00ED', 'i'}, {U'\u00EE', 'i'}, {U'\u00EF', 'i'},
    {U'\u00D1', 'N'},
    {U'\u00F1', 'n'},
    {U'\u00D2', 'O'}, {U'\u00D3', 'O'}, {U'\u00D4', 'O'}, {U'\u00D5', 'O'}, {U'\u00D6', 'O'}, {U'\u00D8', 'O'},
    {U'\u00A7', 'o'}, {U'\u00B0', 'o'}, {U'\u00BA', 'o'}, {U'\u00F2', 'o'}, {U'\u00F3', 'o'}, {U'\u00F4', 'o'},
    {U'\u00F5', 'o'}, {U'\u00F6', 'o'}, {U'\u00F8', 'o'},
    {U'\u00D9', 'U'}, {U'\u00DA', 'U'}, {U'\u00DB', 'U'},
    {U'\u00B5', 'u'}, {U'\u00F9', 'u'}, {U'\u00FA', 'u'}, {U'\u00FB', 'u'},
    {U'\u00DD', 'Y'}, {U'\u0178', 'Y'},
    {U'\u00A5', 'y'}, {U'\u00FD', 'y'}, {U'\u00FF', 'y'},
    {U'\u00DF', 'b'},
    {U'\u00B2', '2'},
    {U'\u00B3', '3'},
    {U'\u0152', 'R'},
    {U'\u0153', 'S'}, {U'\u0160', 'S'},
    {U'\u017D', 'Z'},
    {U'\u017E', 'z'},
    {U'\u0192', 'f'},
    {U'"', ' '}, {U'\'', ' '}, {U'\u00A3', ' '}, {U'\u00A4', ' '}, {U'\u00A9', ' '}, {U'\u00AC', ' '},
    {U'\u00B1', ' '}, {U'\u00B6', ' '}, {U'\u00BC', ' '}, {U'\u00BD', ' '}, {U'\u00BE', ' '}, {U'\u00BF', ' '},
    {U'\u00DE', ' '}, {U'\u00F7', ' '}, {U'\u00FE', ' '}, {U'\u201D', ' '}, {U'\u2020', ' '}, {U'\u2021', ' '},
};

// The table's answers for ASCII, read without a search: most text is ASCII.
constexpr std::array<char, 128> kFoldingAscii = [] {
    // Each entry first maps to itself, then the pairs below 128 overwrite theirs; in the present
    // table those are the double and the single quote, which become blanks. Since it is built from
    // kFoldings, a new ASCII pair needs no second edit.
    std::array<char, 128> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<char>(i);
    for (const Folding& f : kFoldings)
        if (f.from < table.size()) table[f.from] = static_cast<char>(f.to);
    return table;
}();

// A character without a pair comes back unchanged, so the result can still hold characters outside
// ASCII. The search is linear, which the ASCII shortcut keeps out of the common case.
char32_t fold(char32_t c) {
    if (c < kFoldingAscii.size()) return static_cast<unsigned char>(kFoldingAscii[c]);
    for (const Folding& f : kFoldings)
        if (f.from == c) return f.to;
    return c;
}

constexpr std::array<const char*, 12> kMeses = {
    "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
    "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro",
};

}  // namespace

std::string ApenasDigitos(std::string_view texto) {
    std::string out(texto);
    ApenasDigitosNoTexto(out);
    return out;
}

void ApenasDigitosNoTexto(std::string& texto) { std::erase_if(texto, [](char c) { return !isDigit(c); }); }

// Blanks and digits are single bytes that never occur inside a multi-byte UTF-8 character, so byte scans are
// character scans here.
std::string TiraEspacosDireita(std::string_view texto) {
    std::size_t end = texto.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(texto.substr(0, end + 1));
}

std::string TiraEspacosEsquerda(std::string_view texto) {
    std::size_t start = texto.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string() : std::string(texto.substr(start));
}

// The view points into the caller's text, so it must not outlive that text; use TiraEspacos for a
// result that is kept.
std::string_view TiraEspacosView(std::string_view texto) {
    const std::size_t start = texto.find_first_not_of(' ');
    // Text of blanks only has to leave here, since substr with npos as its start would throw. For
    // "  ab " the start is 2 and the last kept position 3, so the length is 3 - 2 + 1 = 2.
    if (start == std::string_view::npos) return {};
    return texto.substr(start, texto.find_last_not_of(' ') - start + 1);
}

std::string TiraEspacos(std::string_view texto) { return std::string(TiraEspacosView(texto)); }

// The count is in characters: a character outside ASCII adds several bytes each time.
std::string Replica(char32_t caractere, int quantidade) {
    std::string out;
    for (int i = 0; i < quantidade; ++i) utf8::append(out, caractere);
    return out;
}

std::string Espacos(int quantidade) {
    // A negative count turned into size_t would ask for an enormous string, hence the test before
    // the cast.
    return quantidade > 0 ? std::string(static_cast<std::size_t>(quantidade), ' ') : std::string();
}

std::string AlinhaDireita(std::string_view texto, int largura) {
    // The width is compared with the text as given, before it is trimmed.
    auto length = static_cast<long long>(utf8::length(texto));
    // Signed arithmetic lets an over-long text give a negative pad, which becomes 0. With width 6,
    // " 12 " counts 4 characters, gets 2 blanks and then "12", so the result has 4 characters and
    // not 6.
    long long pad = static_cast<long long>(largura) - length;
    return Espacos(pad > 0 ? static_cast<int>(pad) : 0) + TiraEspacos(texto);
}

std::string NumeroZeros15(std::string_view texto) { return zeroFilled(texto, 15); }
std::string NumeroZeros8(std::string_view texto) { return zeroFilled(texto, 8); }

std::string TrocaCaractere(std::string_view texto, char32_t antigo, char32_t novo) {
    // Decoding first lets either character be one that takes several bytes in UTF-8; the text may
    // therefore change its size in bytes but not in characters.
    std::u32string chars = utf8::decode(texto);
    for (char32_t& c : chars)
        if (c == antigo) c = novo;
    return utf8::encode(chars);
}

std::string SubstituiTexto(std::string_view texto, std::string_view procurado, std::string_view substituto) {
    // Valid UTF-8 matches only at character boundaries, so a byte search is a character search.
    if (procurado.empty()) return std::string(texto);
    std::string out;
    std::size_t from = 0;
    // The scan moves over the original text, so a replacement is never searched again and
    // replacing "a" with "aa" still ends. Replacing "aa" with "b" in "aaa" matches at 0, goes on
    // from 2 and gives "ba".
    for (std::size_t at; (at = texto.find(procurado, from)) != std::string_view::npos; from = at + procurado.size()) {
        out.append(texto.substr(from, at - from));
        out.append(substituto);
    }
    out.append(texto.substr(from));
    return out;
}

std::string RemoveAcentos(std::string_view texto) {
    std::string out(texto);
    RemoveAcentosNoTexto(out);
    return out;
}

void RemoveAcentosNoTexto(std::string& texto) {
    if (utf8::isAscii(texto)) {
        // The unsigned cast keeps the index between 0 and 127; isAscii has already ruled out the
        // higher bytes.
        for (char& c : texto) c = kFoldingAscii[static_cast<unsigned char>(c)];
        return;
    }
    std::string folded;
    folded.reserve(texto.size());
    // The loop has no step of its own because utf8::next moves i past the character it reads. A
    // second string is needed because a folded character may take fewer bytes than the one it
    // replaces.
    for (std::size_t i = 0; i < texto.size();) utf8::append(folded, fold(utf8::next(texto, i)));
    texto.swap(folded);
}

std::string NomeMes(int mes) {
    if (mes < 1 || mes > 12) throw std::out_of_range("month number out of range: " + std::to_string(mes));
    return kMeses[static_cast<std::size_t>(mes - 1)];
}

PartesDataHora DecompoeDataHora(DateTime dataHora) {
    Date d = dateOf(dataHora);
    auto t = timeOf(dataHora);
    PartesDataHora p;
    // The chrono year converts explicitly to int, and month and day to unsigned, which is why each
    // needs two casts.
    p.Ano = static_cast<std::uint16_t>(static_cast<int>(d.year()));
    p.Mes = static_cast<std::uint16_t>(static_cast<unsigned>(d.month()));
    p.Dia = static_cast<std::uint16_t>(static_cast<unsigned>(d.day()));
    p.Hora = static_cast<std::uint16_t>(t.hours().count());
    p.Minuto = static_cast<std::uint16_t>(t.minutes().count());
    p.Segundo = static_cast<std::uint16_t>(t.seconds().count());
    p.Milissegundo = static_cast<std::uint16_t>(t.subseconds().count());
    return p;
}

std::int64_t ValorDigitos(std::string_view texto) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (char c : texto) {
        if (!isDigit(c)) continue;
        int digit = c - '0';
        // Tested before multiplying, because signed overflow is undefined. With 922337203685477580
        // so far, a digit 7 still fits and gives exactly INT64_MAX, while an 8 lowers the limit to
        // 922337203685477579 and returns kMax.
        if (value > (kMax - digit) / 10) return kMax;
        value = value * 10 + digit;
    }
    return value;
}

int DigitoCodigoBarras(std::string_view codigoBarras) {
    std::u32string code = utf8::decode(TiraEspacos(codigoBarras));
    code.resize(44, U'0');  // first 44 characters, zero-filled on the right
    int sum = 0, weight = 2;
    for (int pos = 44; pos >= 1; --pos) {
        // Skipped before the weight advances, so position 5 uses up no weight: position 6 has
        // weight 8 and position 4 takes 9.
        if (pos == 5) continue;
        char32_t c = code[static_cast<std::size_t>(pos - 1)];
        // A character that is not a digit counts as 0 but still uses its weight, so the other
        // positions keep theirs.
        int digit = (c >= U'0' && c <= U'9') ? static_cast<int>(c - U'0') : 0;
        sum += digit * weight;
        // The weights run from 2 to 9 from the right and start again: position 44 has 2, position
        // 37 has 9 and position 36 has 2.
        weight = weight == 9 ? 2 : weight + 1;
    }
    int r = sum % 11;
    // A sum of 25 leaves 3 and gives 8. Remainders 0 and 1 would give 11 and 10, which are not
    // single digits, so they become 1; remainder 10 gives 1 either way.
    return (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
}

}  // namespace darvo::fin
