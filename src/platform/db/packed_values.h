#pragma once
// A row's values packed into one block of bytes. A caching dataset keeps every row of its result: as Variants
// a row of thirty columns costs over a kilobyte before its text, packed it costs about what its values hold.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/db/variant.h"

namespace darvo::db {

class PackedValues {
public:
    PackedValues() = default;
    explicit PackedValues(const std::vector<Variant>& values);
    PackedValues(const PackedValues& other);
    PackedValues& operator=(const PackedValues& other);
    PackedValues(PackedValues&&) noexcept = default;
    PackedValues& operator=(PackedValues&&) noexcept = default;

    // Packs the values `value(0)` .. `value(count - 1)`.
    template <class ValueAt>
    static PackedValues pack(std::size_t count, ValueAt value) {
        thread_local std::vector<std::uint8_t> bytes;  // grown once, reused row after row
        bytes.clear();
        for (std::size_t k = 0; k < count; ++k) append(bytes, value(k));
        return PackedValues(bytes);
    }

    // Calls `take(k, value)` for each value in order.
    template <class Take>
    void unpack(Take take) const {
        const std::uint8_t* at = bytes_.get();
        const std::uint8_t* end = at + size_;
        for (std::size_t k = 0; at < end; ++k) take(k, next(at, end));
    }
    std::vector<Variant> values() const;
    bool empty() const { return size_ == 0; }

private:
    explicit PackedValues(const std::vector<std::uint8_t>& bytes);
    static void append(std::vector<std::uint8_t>& bytes, const Variant& value);
    static Variant next(const std::uint8_t*& at, const std::uint8_t* end);

    std::unique_ptr<std::uint8_t[]> bytes_;
    std::uint32_t size_ = 0;
};

}  // namespace darvo::db
