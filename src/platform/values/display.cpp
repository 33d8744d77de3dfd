/*
 * Turns a Variant into text by its type: with an empty picture, integers and date-times use the
 * variant's own toString, while amounts and doubles go through formatFloat either way. isNumeric
 * covers the same three number types.
 */
#include "platform/values/display.h"

#include "platform/text/number_format.h"

namespace darvo {

std::string displayText(const Variant& value, std::string_view picture) {
    switch (value.type()) {
        case Variant::Type::Null:
        case Variant::Type::Blob: return {};
        case Variant::Type::Integer:
            return picture.empty() ? value.toString() : formatInteger(picture, value.toInteger());
        case Variant::Type::Money: return formatFloat(picture, value.toMoney());
        case Variant::Type::Double: return formatFloat(picture, value.toDouble());
        case Variant::Type::DateTime:
            return picture.empty() ? value.toString() : formatDateTime(picture, value.toDateTime());
        case Variant::Type::Text: return value.text();
    }
    // The listed types have returned above; this answers for a type value outside the list.
    return {};
}

bool isNumeric(const Variant& value) {
    const Variant::Type t = value.type();
    return t == Variant::Type::Integer || t == Variant::Type::Money || t == Variant::Type::Double;
}

}  // namespace darvo
