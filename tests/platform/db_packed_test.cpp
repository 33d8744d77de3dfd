// A cached row's values come back exactly as they were kept, whatever their type and size.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/db/packed_values.h"

namespace darvo::db {
namespace {

TEST(PackedValues, EveryValueComesBackAsItWasKept) {
    const std::vector<Variant> values = {
        Variant(),
        Variant(0),
        Variant(-1),
        Variant(static_cast<long long>(std::numeric_limits<std::int64_t>::min())),
        Variant(static_cast<long long>(std::numeric_limits<std::int64_t>::max())),
        Variant(Money::fromUnits(-123456789)),
        Variant(Money::fromCents(99999999999)),
        Variant(-0.1),
        Variant(std::numeric_limits<double>::infinity()),
        Variant(""),
        Variant(std::string("a\0b", 3)),
        Variant(std::string(300, 'x')),  // longer than one length byte holds
        Variant("Gráfica Paulistana"),
        Variant(makeDateTime(1899, 12, 30)),
        Variant(makeDateTime(makeDate(2025, 3, 14), 23, 59, 58, 999)),
        Variant(makeDateTime(1, 1, 1)),
        Variant(Blob{0, 255, 7}),
        Variant(Blob{}),
    };
    const PackedValues packed(values);
    EXPECT_EQ(packed.values(), values);
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_EQ(packed.values()[k].type(), values[k].type()) << k;

    const PackedValues copy = packed;  // a row's original is a copy of its values
    EXPECT_EQ(copy.values(), values);
    EXPECT_TRUE(PackedValues().values().empty());
    EXPECT_EQ(PackedValues(std::vector<Variant>{Variant()}).values().size(), 1u);
}

}  // namespace
}  // namespace darvo::db
