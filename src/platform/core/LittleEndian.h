#pragma once
// The camera protocol sends its numbers little-endian. Every packet field is
// read and written through these, over a span of the bytes actually there: a
// field that does not lie wholly inside the span is an error (nothing read,
// nothing written), never a read or a write past its end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace orv {

// True when `size` bytes at `at` lie inside a span of `total` bytes; written
// so that no offset, however large, can wrap around.
constexpr bool FieldFits(std::size_t total, std::size_t at, std::size_t size)
{
    return at <= total && size <= total - at;
}

// The unsigned number of `Size` bytes (1 to 8) at `at`.
template <std::size_t Size>
constexpr std::optional<uint64_t> ReadLe(std::span<const uint8_t> bytes, std::size_t at)
{
    static_assert(Size >= 1 && Size <= 8);
    if (!FieldFits(bytes.size(), at, Size))
        return std::nullopt;
    uint64_t value = 0;
    for (std::size_t k = Size; k-- > 0;)
        value = (value << 8) | bytes[at + k];
    return value;
}

constexpr std::optional<uint16_t> ReadLe16(std::span<const uint8_t> bytes, std::size_t at)
{
    const std::optional<uint64_t> v = ReadLe<2>(bytes, at);
    return v ? std::optional<uint16_t>(static_cast<uint16_t>(*v)) : std::nullopt;
}

constexpr std::optional<uint32_t> ReadLe32(std::span<const uint8_t> bytes, std::size_t at)
{
    const std::optional<uint64_t> v = ReadLe<4>(bytes, at);
    return v ? std::optional<uint32_t>(static_cast<uint32_t>(*v)) : std::nullopt;
}

// Writes the low `Size` bytes of `value` at `at`; false (and nothing
// written) when they do not fit.
template <std::size_t Size>
[[nodiscard]] constexpr bool WriteLe(std::span<uint8_t> bytes, std::size_t at, uint64_t value)
{
    static_assert(Size >= 1 && Size <= 8);
    if (!FieldFits(bytes.size(), at, Size))
        return false;
    for (std::size_t k = 0; k < Size; ++k, value >>= 8)
        bytes[at + k] = static_cast<uint8_t>(value & 0xFF);
    return true;
}

[[nodiscard]] constexpr bool WriteLe16(std::span<uint8_t> bytes, std::size_t at, uint16_t value)
{
    return WriteLe<2>(bytes, at, value);
}

[[nodiscard]] constexpr bool WriteLe32(std::span<uint8_t> bytes, std::size_t at, uint32_t value)
{
    return WriteLe<4>(bytes, at, value);
}

} // namespace orv
