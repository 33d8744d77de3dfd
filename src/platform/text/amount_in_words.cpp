#include "platform/text/amount_in_words.h"

#include <array>
#include <cstdint>
#include <vector>

namespace darvo {
namespace {

constexpr std::array<const char*, 20> kUnits = {
    "zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove",
};
constexpr std::array<const char*, 10> kTens = {
    "", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa",
};
constexpr std::array<const char*, 10> kHundreds = {
    "", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos",
    "seiscentos", "setecentos", "oitocentos", "novecentos",
};

struct Scale {
    const char* singular;
    const char* plural;
};
// Index = group of three digits counted from the right; group 1 ("mil") never takes "um" and has no plural.
constexpr std::array<Scale, 5> kScales = {{
    {"", ""}, {"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"}, {"trilhão", "trilhões"},
}};

// 1 to 999.
std::string group(int n) {
    if (n == 100) return "cem";
    std::string out;
    auto add = [&](const char* word) {
        if (!out.empty()) out += " e ";
        out += word;
    };
    if (n >= 100) add(kHundreds[static_cast<std::size_t>(n / 100)]);
    int rest = n % 100;
    if (rest >= 20) {
        add(kTens[static_cast<std::size_t>(rest / 10)]);
        if (rest % 10) add(kUnits[static_cast<std::size_t>(rest % 10)]);
    } else if (rest > 0) {
        add(kUnits[static_cast<std::size_t>(rest)]);
    }
    return out;
}

// A whole number (1 or more) in words, and whether it ends on a million or larger ("um milhão de reais").
std::string whole(std::uint64_t n, bool& endsOnMillions) {
    std::vector<int> groups;  // from the right
    for (; n > 0; n /= 1000) groups.push_back(static_cast<int>(n % 1000));
    std::size_t lowest = 0;
    while (groups[lowest] == 0) ++lowest;
    endsOnMillions = lowest >= 2;

    std::string out;
    for (std::size_t i = groups.size(); i-- > 0;) {
        int g = groups[i];
        if (g == 0) continue;
        if (!out.empty()) {
            // "e" before the last group when it is below a hundred or a round hundred: "mil e cem",
            // "um milhão e quinhentos mil", but "mil duzentos e trinta".
            out += (i == lowest && (g < 100 || g % 100 == 0)) ? " e " : " ";
        }
        if (i == 1 && g == 1) {
            out += "mil";
            continue;
        }
        out += group(g);
        if (i > 0) {
            out += ' ';
            out += g == 1 ? kScales[i].singular : kScales[i].plural;
        }
    }
    return out;
}

}  // namespace

std::string amountInWords(Money amount) {
    std::int64_t cents = amount.cents();
    std::string sign = cents < 0 ? "menos " : "";
    std::uint64_t magnitude = cents < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(cents)
                                        : static_cast<std::uint64_t>(cents);
    std::uint64_t reais = magnitude / 100;
    int centavos = static_cast<int>(magnitude % 100);
    if (reais == 0 && centavos == 0) return "zero reais";

    std::string out;
    if (reais > 0) {
        bool endsOnMillions = false;
        out = whole(reais, endsOnMillions);
        out += reais == 1 ? " real" : endsOnMillions ? " de reais" : " reais";
    }
    if (centavos > 0) {
        if (!out.empty()) out += " e ";
        out += group(centavos);
        out += centavos == 1 ? " centavo" : " centavos";
    }
    return sign + out;
}

}  // namespace darvo
