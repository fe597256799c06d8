/*
 * Checks the built-in resources: string lookup by number, version parsing and formatting, dialog
 * frame sizes and the drawn program icon.
 */
#include <gtest/gtest.h>

#include "platform/core/WideText.h"
#include "res/Resources.h"

using namespace orv;
using namespace orv::res;

TEST(Resources, StringTable)
{
    EXPECT_EQ(Utf8(LoadString(103)), "Windows sockets initialization failed.");
    EXPECT_EQ(Utf8(LoadString(2000)), "Version:  %d.%d.%d.%d");
    // Numbers without an entry, 0 included, give an empty string.
    EXPECT_EQ(LoadString(104), u"");
    EXPECT_EQ(LoadString(0), u"");
}

TEST(Resources, VersionParsingAndText)
{
    struct Case {
        const char* Text;
        bool Ok;
        uint16_t A, B, C, D;
    };
    // A version has up to four dot-separated parts, each at most 65535, and missing trailing parts
    // become 0. Empty parts, a fifth part, letters and overflow are refused.
    const Case cases[] = {
        {"1.0.0.0", true, 1, 0, 0, 0},     {"1.0.4.2112", true, 1, 0, 4, 2112},
        {"2.3", true, 2, 3, 0, 0},         {"65535.0.0.1", true, 65535, 0, 0, 1},
        {"65536.0.0.0", false, 0, 0, 0, 0}, {"1.2.3.4.5", false, 0, 0, 0, 0},
        {"1..2", false, 0, 0, 0, 0},       {"", false, 0, 0, 0, 0},
        {"1.2.", false, 0, 0, 0, 0},       {"v1", false, 0, 0, 0, 0},
        {"99999999999999999999", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ProgramVersion v;
        // A marker in the first part shows that a refused text writes nothing.
        v.Part[0] = 77;
        EXPECT_EQ(ParseVersion(c.Text, v), c.Ok) << c.Text;
        if (c.Ok) {
            EXPECT_EQ(v.Part[0], c.A);
            EXPECT_EQ(v.Part[1], c.B);
            EXPECT_EQ(v.Part[2], c.C);
            EXPECT_EQ(v.Part[3], c.D);
        } else {
            EXPECT_EQ(v.Part[0], 77) << "a refused text leaves the version alone";
        }
    }
    ProgramVersion v;
    ASSERT_TRUE(ParseVersion("1.0.4.2112", v));
    EXPECT_EQ(Utf8(FormatVersionText(v)), "Version:  1.0.4.2112");

    ProgramVersion built = GetProgramVersion();
    // The version built into the program must print as the version text the build defines.
    EXPECT_EQ(Utf8(FormatVersionText(built)), std::string("Version:  ") + ORVANTA_VERSION_TEXT);
}

TEST(Resources, DialogFrames)
{
    for (int32_t id : {101, 102, 105, 129, 130, 131, 132, 143, 144, 145, 146, 147, 148}) {
        const DialogFrame* f = FindDialogFrame(id);
        ASSERT_NE(f, nullptr) << id;
        EXPECT_EQ(f->WidthDlu, 185);
        EXPECT_EQ(f->HeightDlu, 90);
    }
    EXPECT_EQ(FindDialogFrame(141), nullptr);
    EXPECT_EQ(FindDialogFrame(0), nullptr);
}

TEST(Resources, IconIsDrawnTheSameEveryTime)
{
    for (int32_t size : {16, 32, 48}) {
        IconImage a = DrawProgramIcon(size);
        ASSERT_EQ(a.Width, size);
        ASSERT_EQ(a.Argb.size(), static_cast<std::size_t>(size * size));
        EXPECT_EQ(a.Argb, DrawProgramIcon(size).Argb);
        EXPECT_EQ(a.Argb[0] >> 24, 0u) << "transparent corner";
        auto n = static_cast<std::size_t>(size);
        // This is the pixel at row n*18/32, column n/2. For size 32 that is row 18, column 16,
        // index 592.
        uint32_t centre = a.Argb[n * 18 / 32 * n + n / 2];
        EXPECT_EQ(centre >> 24, 0xFFu) << "opaque lens";
    }
    // Zero and negative sizes give an empty picture.
    EXPECT_TRUE(DrawProgramIcon(0).Argb.empty());
    EXPECT_TRUE(DrawProgramIcon(-5).Argb.empty());
}
