#pragma once
// Exact money: a whole number of ten-thousandths. Never binary floating point on the way to a file.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace darvo {

class Money {
public:
    static constexpr std::int64_t kScale = 10000;  // four decimal places, as the database layer hands them out

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t units) { return Money(units); }
    // Two implied decimals, as amounts are read from bank files.
    static constexpr Money fromCents(std::int64_t cents) { return Money(cents * 100); }
    static constexpr Money fromInteger(std::int64_t whole) { return Money(whole * kScale); }
    // An engine's floating value, rounded to four decimals half away from zero.
    static Money fromDouble(double value);
    // "1234.56", "-0.005", "1234,56" (one decimal separator, no thousands separators); nullopt on anything else
    // or on more than four decimals.
    static std::optional<Money> parse(std::string_view text);

    constexpr std::int64_t units() const { return units_; }
    // Rounded to cents, half away from zero.
    Money roundedToCents() const;
    // Rounded to the given number of decimals (0 to 4), half away from zero.
    Money rounded(int decimals) const;
    // The amount in whole cents, rounded half away from zero: the value of an amount field.
    std::int64_t cents() const { return roundedToCents().units_ / 100; }
    // Whole part, truncated toward zero.
    std::int64_t wholePart() const { return units_ / kScale; }
    double toDouble() const { return static_cast<double>(units_) / kScale; }
    bool isZero() const { return units_ == 0; }

    // Plain text with a point and at least two decimals ("1234.50", "-0.0050"): for logs and tests.
    std::string toString() const;

    constexpr Money operator-() const { return Money(-units_); }
    constexpr Money& operator+=(Money o) { units_ += o.units_; return *this; }
    constexpr Money& operator-=(Money o) { units_ -= o.units_; return *this; }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    friend constexpr Money operator*(Money a, std::int64_t n) { return Money(a.units_ * n); }
    friend constexpr Money operator*(std::int64_t n, Money a) { return Money(a.units_ * n); }
    // Product of two amounts (an amount by a rate), rounded once to `decimals` (0 to 4) half away from zero.
    Money times(Money factor, int decimals = 4) const;
    // Quotient rounded to four decimals half away from zero; divisor must not be zero.
    Money dividedBy(Money divisor) const;
    Money dividedBy(std::int64_t divisor) const;

    friend constexpr auto operator<=>(Money, Money) = default;
    friend constexpr bool operator==(Money, Money) = default;

private:
    constexpr explicit Money(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

}  // namespace darvo
