/*
 * Derives field types from declared column types and converts assigned values to them. Assignments
 * go through setValue(), which asks the owning query for its state and then calls convert(). The
 * query also fills in columns not yet read and supplies the display format.
 */
#include "platform/db/field.h"

#include "platform/db/query.h"
#include "platform/db/sqlite/tokenizer.h"
#include "platform/errors.h"
#include "platform/text/utf8.h"
#include "platform/values/display.h"

namespace darvo::db {

const char* fieldTypeName(FieldType type) {
    switch (type) {
    case FieldType::Unknown: return "Unknown";
    case FieldType::String: return "String";
    case FieldType::Memo: return "Memo";
    case FieldType::Integer: return "Integer";
    case FieldType::Money: return "Money";
    case FieldType::Float: return "Float";
    case FieldType::DateTime: return "DateTime";
    case FieldType::Blob: return "Blob";
    }
    return "?";
}

// Most tests look for a part of the name, so their order matters. VARCHAR2(40) gives String with
// size 40; LONG RAW is not equal to LONG, so it passes the Memo test and becomes Blob.
FieldType fieldTypeOfDeclared(std::string_view declared, std::size_t* size) {
    if (size) *size = 0;
    std::string d = sqlite::upperAscii(declared);
    std::string base = d.substr(0, d.find('('));
    while (!base.empty() && base.back() == ' ') base.pop_back();
    std::vector<long> args;
    if (auto open = d.find('('); open != std::string::npos) {
        std::string inside = d.substr(open + 1, d.find(')') - open - 1);
        std::size_t p = 0;
        while (p < inside.size()) {
            std::size_t comma = inside.find(',', p);
            std::string part = inside.substr(p, comma == std::string::npos ? std::string::npos : comma - p);
            // strtol stops at the first non-digit, so VARCHAR2(10 CHAR) still yields 10.
            args.push_back(std::strtol(part.c_str(), nullptr, 10));
            if (comma == std::string::npos) break;
            p = comma + 1;
        }
    }
    auto has = [&](std::string_view s) { return base.find(s) != std::string::npos; };
    if (base == "DATE" || has("TIMESTAMP") || base == "DATETIME") return FieldType::DateTime;
    if (has("CLOB") || base == "LONG" || base == "TEXT") return FieldType::Memo;
    if (has("CHAR")) {
        if (size && !args.empty()) *size = static_cast<std::size_t>(args[0]);
        return FieldType::String;
    }
    if (has("BLOB") || has("RAW") || base == "BINARY") return FieldType::Blob;
    if (has("INT")) return FieldType::Integer;
    if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL") {
        // Eighteen digits always fit a signed 64-bit integer, nineteen may not: NUMBER(18) and
        // NUMBER(10,0) are Integer, NUMBER(19) and NUMBER(10,2) are Money.
        if (args.size() == 1 || (args.size() == 2 && args[1] == 0)) return args[0] <= 18 ? FieldType::Integer : FieldType::Money;
        return FieldType::Money;
    }
    if (has("FLOA") || has("DOUB") || has("REAL")) return FieldType::Float;
    return FieldType::Unknown;
}

Variant Field::convert(const Variant& v) const {
    // Null passes for every type, which is what lets clear() empty any field.
    if (v.isNull()) return v;
    switch (type_) {
    case FieldType::String:
    case FieldType::Memo: {
        std::string s = v.toString();
        // Length and cut count characters, not bytes, so a multi-byte character is not split. Size
        // 0 means no limit.
        if (size_ > 0 && utf8::length(s) > size_) s = utf8::substr(s, 0, size_);
        return Variant(std::move(s));
    }
    case FieldType::Integer: return Variant(static_cast<long long>(v.toInteger()));
    case FieldType::Money: return Variant(v.toMoney());
    case FieldType::Float: return Variant(v.toDouble());
    case FieldType::DateTime: return Variant(v.toDateTime());
    case FieldType::Blob: return Variant(v.toBlob());
    case FieldType::Unknown: break;
    }
    return v;
}

void Field::setValue(const Variant& v) {
    if (!owner_ || (owner_->state() != DatasetState::Edit && owner_->state() != DatasetState::Insert))
        throw Error("Dataset not in edit or insert mode (field " + name_ + ")");
    // Conversion comes before the assignment, so a value that cannot be converted leaves the old
    // one in place.
    value_ = convert(v);
}

void Field::asString(std::string_view v) { setValue(Variant(v)); }

std::string Field::displayText() const {
    return darvo::displayText(value(), owner_ ? owner_->displayFormat(name_) : std::string());
}

// Called from current() while stale_ is set; the field needs an owner then.
void Field::load() const { owner_->loadField(*this); }

}  // namespace darvo::db
