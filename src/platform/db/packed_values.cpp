/*
 * Packs values into one block of bytes of exact size and reads them back in order. Each value is a
 * type byte followed by its content: variable-length numbers for integers, money and times, raw
 * bytes for doubles, and a length plus bytes for text and blobs. append() writes what next()
 * reads, so a change to one needs the same change in the other. The bytes depend on the numbering
 * of Variant::Type and on the machine's layout of a double.
 */
#include "platform/db/packed_values.h"

#include <cstring>
#include <limits>

#include "platform/errors.h"

namespace darvo::db {
namespace {

// Writes seven bits at a time, lowest first, with the high bit set while more bytes follow: 300
// becomes AC 02.
void putVarint(std::vector<std::uint8_t>& bytes, std::uint64_t v) {
    while (v >= 0x80) {
        bytes.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(v));
}

void putSigned(std::vector<std::uint8_t>& bytes, std::int64_t v) {
    // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
    // become 0, 1, 2, 3. Written directly, -1 would take ten bytes.
    putVarint(bytes, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}

void putBytes(std::vector<std::uint8_t>& bytes, const void* data, std::size_t size) {
    putVarint(bytes, size);
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
}

std::uint64_t getVarint(const std::uint8_t*& at, const std::uint8_t* end) {
    std::uint64_t v = 0;
    // Ten bytes cover 64 bits. Running out of input, or a tenth byte that still announces another,
    // ends in the error below.
    for (int shift = 0; at < end && shift < 64; shift += 7) {
        const std::uint8_t b = *at++;
        v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) return v;
    }
    throw Error("Packed row damaged");
}

std::int64_t getSigned(const std::uint8_t*& at, const std::uint8_t* end) {
    const std::uint64_t v = getVarint(at, end);
    // Undoes putSigned(): 3 gives 1 ^ -1, which is -2.
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

}  // namespace

PackedValues::PackedValues(const std::vector<std::uint8_t>& bytes) {
    // Checked before the size is narrowed to 32 bits, which would otherwise silently drop its
    // upper part.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) throw Error("Row too large to keep");
    size_ = static_cast<std::uint32_t>(bytes.size());
    // An empty row allocates nothing and keeps a null pointer. Otherwise the block is left
    // uninitialised, as the copy fills all of it.
    if (size_) {
        bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(size_);
        std::memcpy(bytes_.get(), bytes.data(), size_);
    }
}

PackedValues::PackedValues(const std::vector<Variant>& values)
    : PackedValues(pack(values.size(), [&](std::size_t k) -> const Variant& { return values[k]; })) {}

PackedValues::PackedValues(const PackedValues& other) : size_(other.size_) {
    if (size_) {
        bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(size_);
        std::memcpy(bytes_.get(), other.bytes_.get(), size_);
    }
}

PackedValues& PackedValues::operator=(const PackedValues& other) {
    // The copy is complete before this object changes, so a failed allocation leaves the old row
    // intact.
    if (this != &other) *this = PackedValues(other);
    return *this;
}

void PackedValues::append(std::vector<std::uint8_t>& bytes, const Variant& value) {
    bytes.push_back(static_cast<std::uint8_t>(value.type()));
    switch (value.type()) {
        case Variant::Type::Null: break;
        case Variant::Type::Integer: putSigned(bytes, value.toInteger()); break;
        case Variant::Type::Money: putSigned(bytes, value.toMoney().units()); break;
        case Variant::Type::Double: {
            const double d = value.toDouble();
            std::uint8_t raw[sizeof d];
            // Copying the raw bytes keeps the double exactly, without rounding through text.
            std::memcpy(raw, &d, sizeof d);
            bytes.insert(bytes.end(), raw, raw + sizeof d);
            break;
        }
        case Variant::Type::Text: putBytes(bytes, value.text().data(), value.text().size()); break;
        // Stores the bare tick count, which next() reads as milliseconds, so both must keep the
        // same unit.
        case Variant::Type::DateTime: putSigned(bytes, value.toDateTime().time_since_epoch().count()); break;
        case Variant::Type::Blob: putBytes(bytes, value.blob().data(), value.blob().size()); break;
    }
}

// Moves at past the value it returns, ready for the next call. At least one byte must be left on
// entry, because the type byte is read before any check.
Variant PackedValues::next(const std::uint8_t*& at, const std::uint8_t* end) {
    auto sized = [&]() -> std::string_view {
        const std::uint64_t n = getVarint(at, end);
        // Compares with the bytes left instead of computing at + n, which a damaged length could
        // push far outside the block.
        if (n > static_cast<std::uint64_t>(end - at)) throw Error("Packed row damaged");
        std::string_view bytes(reinterpret_cast<const char*>(at), static_cast<std::size_t>(n));
        at += n;
        return bytes;
    };
    switch (static_cast<Variant::Type>(*at++)) {
        case Variant::Type::Null: return Variant();
        case Variant::Type::Integer: return Variant(static_cast<long long>(getSigned(at, end)));
        case Variant::Type::Money: return Variant(Money::fromUnits(getSigned(at, end)));
        case Variant::Type::Double: {
            double d;
            if (end - at < static_cast<std::ptrdiff_t>(sizeof d)) throw Error("Packed row damaged");
            std::memcpy(&d, at, sizeof d);
            at += sizeof d;
            return Variant(d);
        }
        case Variant::Type::Text: return Variant(sized());
        case Variant::Type::DateTime: return Variant(DateTime(std::chrono::milliseconds(getSigned(at, end))));
        case Variant::Type::Blob: {
            const std::string_view bytes = sized();
            return Variant(Blob(bytes.begin(), bytes.end()));
        }
    }
    // Reached when the type byte matches none of the known types.
    throw Error("Packed row damaged");
}

std::vector<Variant> PackedValues::values() const {
    std::vector<Variant> out;
    unpack([&](std::size_t, Variant&& v) { out.push_back(std::move(v)); });
    return out;
}

}  // namespace darvo::db
