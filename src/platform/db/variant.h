#pragma once
// A database value: Null, integer, exact amount, floating value, UTF-8 text, date-time or binary bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/values/datetime.h"
#include "platform/values/money.h"

namespace darvo {

using Blob = std::vector<std::uint8_t>;

class Variant {
public:
    enum class Type { Null, Integer, Money, Double, Text, DateTime, Blob };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(int v) : v_(std::int64_t{v}) {}
    Variant(long v) : v_(std::int64_t{v}) {}
    Variant(long long v) : v_(static_cast<std::int64_t>(v)) {}
    Variant(unsigned v) : v_(std::int64_t{v}) {}
    Variant(Money v) : v_(v) {}
    Variant(double v) : v_(v) {}
    Variant(std::string v) : v_(std::move(v)) {}
    Variant(std::string_view v) : v_(std::string(v)) {}
    Variant(const char* v) : v_(std::string(v)) {}
    Variant(DateTime v) : v_(v) {}
    Variant(Date v) : v_(startOfDay(v)) {}
    Variant(Blob v) : v_(std::move(v)) {}
    Variant(bool) = delete;  // say what is meant: an integer 0/1

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }

    // Conversions as the database components make them. Null reads as 0, empty text, day zero or no bytes.
    // Text that is not a number (or a date) throws darvo::Error.
    std::int64_t toInteger() const;   // amounts and floating values round half away from zero
    Money toMoney() const;            // floating values round to four decimals
    double toDouble() const;
    // Integers as digits, amounts and floating values with a point and no trailing zeros ("1234.5"),
    // date-times as "dd/mm/yyyy hh:nn:ss" ("dd/mm/yyyy" at midnight), blobs as their bytes.
    std::string toString() const;
    DateTime toDateTime() const;      // numbers count days since 30/12/1899; text in ISO or dd/mm/yyyy form
    Date toDate() const { return dateOf(toDateTime()); }
    Blob toBlob() const;

    // Sets text, reusing the storage of text held before (rows read one after another into the same fields).
    void assignText(std::string_view text) {
        if (auto* held = std::get_if<std::string>(&v_)) held->assign(text);
        else v_.emplace<std::string>(text);
    }

    // The same for values without storage of their own.
    void assignNull() {
        if (!isNull()) v_.emplace<std::monostate>();
    }
    void assignInteger(std::int64_t v) { assignSame(v); }
    void assignMoney(Money v) { assignSame(v); }

    // Direct access to a value of the matching type (no conversion); throws on another type.
    const std::string& text() const;
    const Blob& blob() const;

    friend bool operator==(const Variant& a, const Variant& b) { return a.v_ == b.v_; }

private:
    template <class T>
    void assignSame(T v) {
        if (auto* held = std::get_if<T>(&v_)) *held = v;
        else v_.emplace<T>(v);
    }
    std::variant<std::monostate, std::int64_t, Money, double, std::string, DateTime, Blob> v_;
};

// ISO form used to store date-times in the embedded database: "yyyy-mm-dd" at midnight, otherwise
// "yyyy-mm-dd hh:nn:ss" (Oracle dates keep whole seconds). Both forms sort and compare as text.
std::string toIsoText(DateTime dt);
// Reads "yyyy-mm-dd[ hh:nn[:ss[.zzz]]]" (also with 'T'); nullopt if it is not that.
std::optional<DateTime> parseIsoDateTime(std::string_view text);

}  // namespace darvo
