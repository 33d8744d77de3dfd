#pragma once
// An amount in words in Brazilian Portuguese, for cheques and duplicatas: "mil e cem reais",
// "um milhão de reais", "cento e um reais e um centavo", "vinte centavos".
#include <string>

#include "platform/values/money.h"

namespace darvo {

// The amount is first rounded to cents, half away from zero. Zero is "zero reais"; a negative amount is the
// words of its magnitude after "menos ". Lower case; callers upper-case and fold as their layouts need.
std::string amountInWords(Money amount);

// The amount-in-words component of a host form (currency "real"/"reais", cents "centavo"/"centavos"): a job sets
// the value and reads the words.
class AmountInWords {
public:
    void setValue(Money value) {
        value_ = value;
        text_ = amountInWords(value);
    }
    Money value() const { return value_; }
    const std::string& text() const { return text_; }

private:
    Money value_;
    std::string text_ = amountInWords(Money());
};

}  // namespace darvo
