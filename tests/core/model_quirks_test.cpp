// The model quirks: each question answered from its own column of the one
// table, wherever in the model name the part stands.
#include <gtest/gtest.h>

#include "wizard/ModelQuirks.h"

using namespace orv;

TEST(ModelQuirks, EachQuestionReadsItsOwnColumn)
{
    struct Case {
        const char16_t* Model;
        bool AfterSettings, AfterWirelessOn, WpsButton;
    } cases[] = {
        {u"K81-X", true, false, false},
        {u"FW-Q47", true, true, true},
        {u"M36", true, false, false},
        {u"B20", false, false, false},
        {u"q47", false, false, false}, // the parts are matched as written
        {u"", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Model, c.Model + std::char_traits<char16_t>::length(c.Model)));
        EXPECT_EQ(RestartsAfterSettings(c.Model), c.AfterSettings);
        EXPECT_EQ(RestartsAfterWirelessOn(c.Model), c.AfterWirelessOn);
        EXPECT_EQ(HasWpsButton(c.Model), c.WpsButton);
    }
    // A settings block's model is read up to its end, never past its 64
    // characters.
    WizardSettings s;
    for (wchar& ch : s.Model)
        ch = u'x';
    EXPECT_EQ(ModelOf(s).size(), std::size(s.Model));
    WCopy(s.Model, u"Q47");
    EXPECT_TRUE(HasWpsButton(ModelOf(s)));
}
