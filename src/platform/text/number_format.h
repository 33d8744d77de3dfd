#pragma once
// pt-BR number formats, computed here and never taken from the process locale: decimal separator ",",
// thousands separator ".", currency "R$".
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/values/money.h"

namespace darvo {

// A picture in the style of the ERP's number formats:
//   0  a digit, always written        #  a digit, written when significant
//   .  the decimal point (the first)  ,  anywhere before the point: group thousands
//   '...' or "..."  literal text      ;  sections: positive;negative;zero
// Any other character is copied. The value is rounded to the picture's decimals half away from zero, exactly;
// more integer digits than the picture holds are all written. A negative value without a negative section
// gets a leading "-" (not when it rounds to zero). An empty picture writes the plain number ("1234,5").
std::string formatFloat(std::string_view pattern, Money value);
std::string formatFloat(std::string_view pattern, double value);  // the shortest decimal that reads back as value
std::string formatInteger(std::string_view pattern, std::int64_t value);
template <std::integral T>
std::string formatFloat(std::string_view pattern, T value) {
    return formatInteger(pattern, static_cast<std::int64_t>(value));
}

// "1.234,50": thousands separators and the given decimals (the fixed-number form).
std::string formatNumber(Money value, int decimals = 2);
// "R$ 1.234,50"; negative "-R$ 1.234,50".
std::string formatCurrency(Money value);
// "1.000": a running number with thousands separators and no decimals.
std::string formatThousands(std::int64_t value);

}  // namespace darvo
