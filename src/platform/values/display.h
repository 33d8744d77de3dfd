#pragma once
// How a value is shown in a grid or a report: numbers in pt-BR form, date-times as short dates.
#include <string>
#include <string_view>

#include "platform/db/variant.h"

namespace darvo {

// With a picture: numbers through formatFloat, date-times through formatDateTime. Without: integers as digits,
// amounts as "1234,5", date-times as "dd/mm/yyyy" (with the time when it is not midnight), text as it is.
// Null and binary values show nothing.
std::string displayText(const Variant& value, std::string_view picture = {});

// Whether the value is a number (shown right-aligned).
bool isNumeric(const Variant& value);

}  // namespace darvo
