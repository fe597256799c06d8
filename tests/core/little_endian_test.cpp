// The packet field reader and writer: little-endian order, and a field that
// reaches past the bytes there is refused whole.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "platform/core/LittleEndian.h"

using namespace orv;

namespace {

constexpr std::array<uint8_t, 6> kBytes = {0xEE, 0xFE, 0x34, 0x12, 0x78, 0x56};

TEST(LittleEndian, ReadsFieldsLowByteFirstAndRefusesShortOnes)
{
    const std::span<const uint8_t> bytes(kBytes);
    struct Case {
        std::size_t At;
        std::optional<uint16_t> U16;
        std::optional<uint32_t> U32;
    };
    constexpr std::size_t kHuge = std::numeric_limits<std::size_t>::max();
    const Case cases[] = {
        {0, 0xFEEE, 0x1234FEEEu},
        {2, 0x1234, 0x56781234u},
        {3, 0x7812, std::nullopt}, // three bytes left: a 32-bit field does not fit
        {4, 0x5678, std::nullopt},
        {5, std::nullopt, std::nullopt},
        {6, std::nullopt, std::nullopt},
        {kHuge - 1, std::nullopt, std::nullopt}, // an offset that would wrap round
        {kHuge, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadLe16(bytes, c.At), c.U16) << c.At;
        EXPECT_EQ(ReadLe32(bytes, c.At), c.U32) << c.At;
    }
    EXPECT_EQ(ReadLe16({}, 0), std::nullopt);
    static_assert(ReadLe<3>(std::span<const uint8_t>(kBytes), 1) == 0x1234FEu);
}

TEST(LittleEndian, WritesOnlyFieldsThatFitAndLeavesTheRestAlone)
{
    std::array<uint8_t, 5> buf{};
    EXPECT_TRUE(WriteLe32(buf, 1, 0xA1B2C3D4u));
    EXPECT_EQ(buf, (std::array<uint8_t, 5>{0x00, 0xD4, 0xC3, 0xB2, 0xA1}));
    EXPECT_TRUE(WriteLe16(buf, 0, 0x00A1));
    EXPECT_EQ(buf, (std::array<uint8_t, 5>{0xA1, 0x00, 0xC3, 0xB2, 0xA1}));
    // A field one byte too long writes nothing at all, not its first bytes.
    const std::array<uint8_t, 5> before = buf;
    EXPECT_FALSE(WriteLe32(buf, 2, 0xFFFFFFFFu));
    EXPECT_FALSE(WriteLe16(buf, 4, 0xFFFF));
    EXPECT_FALSE(WriteLe16(buf, std::numeric_limits<std::size_t>::max(), 0xFFFF));
    EXPECT_EQ(buf, before);
    EXPECT_EQ(ReadLe32(buf, 1), 0xA1B2C300u);
}

} // namespace
