/*
 * Runs DecideNavigation over tables of current page, navigation code and settings. Each decision
 * is reduced to one integer by Outcome and compared with the expected page or a negative sentinel.
 * Cond holds only the settings the transitions read, and Make turns it into WizardSettings.
 * CheckRows feeds every row the same FlowHost and also requires each shown page to carry that
 * page's PageInfo. Further tests check which decisions write WPS results or choices, the Q47 model
 * rule on leaving page 0, and the table that FindPageInfo serves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wizard/PageFlow.h"

using namespace orv;

namespace {

// The settings a transition looks at, with defaults of a wireless camera that
// can be read back (capability 168) and knows no WPS.
struct Cond {
    int32_t Wlan = 1;
    // Adds kCapWireless to the capability table. Without it, page 2's Next goes to page 9 even
    // when every other setting points to WPS.
    bool C168 = true;
    bool C178 = false;
    bool C193 = false;
    // Only 1 counts as shown: 0 and 2 behave alike in both the Next and Back tables.
    int32_t WpsShow = 0;
    int32_t OnlyNew = 0;
    // On page 15's Next only 1 leads to page 14, while Back from page 11 treats any nonzero value,
    // 2 included, as chosen.
    int32_t WpsChosen = 0;
    const char16_t* Model = u"IPCam";
};

WizardSettings Make(const Cond& c)
{
    WizardSettings s;
    s.WlanEnabled = c.Wlan;
    // Example: with C168 and C178 set, kCapWireless goes to slot 5 and kCapWps to slot 6; with
    // C178 alone, kCapWps takes slot 5.
    int32_t n = 5; // capabilities sit anywhere in the table
    if (c.C168)
        s.Capabilities[n++] = kCapWireless;
    if (c.C178)
        s.Capabilities[n++] = kCapWps;
    if (c.C193)
        s.Capabilities[63] = kCapWpsAlt;
    s.WpsShow = c.WpsShow;
    s.OnlyWirelessNew = c.OnlyNew;
    s.WpsChosen = c.WpsChosen;
    WCopy(s.Model, c.Model);
    return s;
}

constexpr int32_t kIgnore = -1;
constexpr int32_t kExit = -2;

struct Row {
    int32_t Current;
    int32_t Code;
    Cond Given;
    int32_t Expected; // page code, kIgnore or kExit
};

std::string Describe(const Row& r)
{
    return "page " + std::to_string(r.Current) + " code " + std::to_string(r.Code)
        + " wlan " + std::to_string(r.Given.Wlan) + " caps " + std::to_string(r.Given.C168)
        + std::to_string(r.Given.C178) + std::to_string(r.Given.C193) + " wpsShow "
        + std::to_string(r.Given.WpsShow) + " onlyNew " + std::to_string(r.Given.OnlyNew)
        + " wpsChosen " + std::to_string(r.Given.WpsChosen);
}

int32_t Outcome(const FlowDecision& d)
{
    switch (d.Action) {
    case FlowAction::Ignore: return kIgnore;
    case FlowAction::Exit: return kExit;
    case FlowAction::ShowPage: return d.Page;
    }
    // An action outside the three cases gives -11, which no row expects, so it always fails the
    // comparison.
    return kIgnore - 10;
}

void CheckRows(const std::vector<Row>& rows)
{
    for (const Row& r : rows) {
        WizardSettings s = Make(r.Given);
        FlowHost host{7, 8}; // distinctive values that must not leak into plain rows
        FlowDecision d = DecideNavigation(r.Current, r.Code, s, host);
        EXPECT_EQ(Outcome(d), r.Expected) << Describe(r);
        if (d.Action == FlowAction::ShowPage) {
            // A failed ASSERT leaves CheckRows at once, so the later rows of that table go
            // unchecked.
            ASSERT_NE(d.Info, nullptr) << Describe(r);
            EXPECT_EQ(d.Info->Code, d.Page) << Describe(r);
        }
    }
}

Cond Wps178(int32_t wpsShow, int32_t onlyNew) { Cond c; c.C178 = true; c.WpsShow = wpsShow; c.OnlyNew = onlyNew; return c; }
Cond Wps193(int32_t wpsShow, int32_t onlyNew) { Cond c; c.C193 = true; c.WpsShow = wpsShow; c.OnlyNew = onlyNew; return c; }
Cond Chosen(int32_t chosen, int32_t onlyNew) { Cond c; c.WpsChosen = chosen; c.OnlyNew = onlyNew; return c; }

} // namespace

TEST(PageFlow, NextTableInConditionOrder)
{
    Cond noWlan;
    noWlan.Wlan = 0;
    noWlan.C168 = false; // WlanEnabled 0 is tested before capability 168
    Cond no168 = Wps178(1, 1);
    no168.C168 = false;
    Cond plainWlan; // 168 only
    // WpsShow 1 without a WPS capability is ignored, so this row reaches page 16 like a plain
    // wireless camera.
    plainWlan.WpsShow = 1;
    // Page 2's Next is decided in order. No Wi-Fi or no capability 168 gives 9. With a WPS
    // capability, WpsShow 1 gives 15, otherwise OnlyWirelessNew 0 gives 3 and nonzero gives 16. A
    // camera without a WPS capability goes to 16. Pages 9, 11, 12, 13 and 17 return to 0, and 4,
    // 8, 18 and -1 are ignored.
    CheckRows({
        {0, kNavNext, {}, 1},
        {1, kNavNext, {}, 2},
        {2, kNavNext, noWlan, 9},
        {2, kNavNext, no168, 9}, // Wi-Fi without the read-back: on as without Wi-Fi
        {2, kNavNext, Wps178(1, 0), 15},
        {2, kNavNext, Wps193(1, 1), 15},
        {2, kNavNext, Wps178(0, 0), 3},
        {2, kNavNext, Wps193(2, 0), 3},
        {2, kNavNext, Wps178(0, 1), 16},
        {2, kNavNext, Wps193(0, 5), 16},
        {2, kNavNext, plainWlan, 16},
        {3, kNavNext, {}, 10},
        {10, kNavNext, {}, 11},
        {14, kNavNext, {}, 11},
        {15, kNavNext, Chosen(1, 1), 14},
        {15, kNavNext, Chosen(0, 0), 3},
        {15, kNavNext, Chosen(2, 0), 3},
        {15, kNavNext, Chosen(0, 1), 16},
        {16, kNavNext, {}, 17},
        {9, kNavNext, {}, 0},
        {11, kNavNext, {}, 0},
        {12, kNavNext, {}, 0},
        {13, kNavNext, {}, 0},
        {17, kNavNext, {}, 0},
        {4, kNavNext, {}, kIgnore},
        {8, kNavNext, {}, kIgnore},
        {18, kNavNext, {}, kIgnore},
        {-1, kNavNext, {}, kIgnore},
    });
}

TEST(PageFlow, BackTable)
{
    // Back mirrors Next. Pages 3 and 16 return to 15 only with a WPS capability and WpsShow
    // exactly 1, else to 2. Page 11 returns to 14 for any nonzero WpsChosen and to 10 for 0. Page
    // 0 has no Back, the About page 12 ignores it, and the WPS page 13 goes to 0.
    CheckRows({
        {1, kNavBack, {}, 0},
        {13, kNavBack, {}, 0},
        {2, kNavBack, {}, 1},
        {9, kNavBack, {}, 2},
        {15, kNavBack, Wps178(1, 0), 2},
        {3, kNavBack, Wps178(1, 0), 15},
        {3, kNavBack, Wps193(1, 1), 15},
        {3, kNavBack, Wps178(0, 0), 2},
        {3, kNavBack, Cond{1, true, false, false, 1, 0, 0, u""}, 2},
        {16, kNavBack, Wps193(1, 0), 15},
        {16, kNavBack, Wps178(2, 1), 2},
        {16, kNavBack, Cond{1, true, false, false, 1, 1, 0, u""}, 2},
        {10, kNavBack, {}, 3},
        {11, kNavBack, Chosen(0, 0), 10},
        {11, kNavBack, Chosen(1, 0), 14},
        {11, kNavBack, Chosen(2, 0), 14},
        {14, kNavBack, {}, 15},
        {17, kNavBack, {}, 16},
        {0, kNavBack, {}, kIgnore},
        {12, kNavBack, {}, kIgnore},
        {5, kNavBack, {}, kIgnore},
        {100, kNavBack, {}, kIgnore},
    });
}

TEST(PageFlow, ExitAboutAndWpsFromEveryPage)
{
    std::vector<Row> rows;
    // From every page 0 to 17, Exit, About and WPS answer the same way. The five other codes must
    // match no named transition, since each is expected to be ignored everywhere.
    for (int32_t page = 0; page <= 17; ++page) {
        rows.push_back({page, kNavExit, {}, kExit});
        rows.push_back({page, kNavAbout, {}, 12});
        rows.push_back({page, kNavWps, {}, 13});
        for (int32_t other : {1527, 0, 1523, 1539, 1124})
            rows.push_back({page, other, {}, kIgnore});
    }
    CheckRows(rows);
}

TEST(PageFlow, OnlyTheNamedTransitionsWriteAnything)
{
    // Every code on every page: writes only where the hand-over rules say.
    for (int32_t page = -1; page <= 18; ++page) {
        for (int32_t code : {kNavBack, kNavNext, kNavExit, kNavAbout, kNavWps, 1527}) {
            // These settings favour WPS and a chosen WPS, so a write leaking into another
            // transition would show. The default model keeps the Q47 rule off.
            Cond c = Wps178(1, 0);
            c.WpsChosen = 1;
            FlowDecision d = DecideNavigation(page, code, Make(c), FlowHost{3, 4});
            bool handOverToHost = page == 14 && code == kNavNext;
            bool handOverToPage = page == 11 && code == kNavBack;
            EXPECT_EQ(d.Before.HostWpsResult.has_value(), handOverToHost) << page << " " << code;
            EXPECT_FALSE(d.Before.WpsChosen.has_value()) << page << " " << code;
            EXPECT_FALSE(d.AfterCreate.HostWpsResult.has_value()) << page << " " << code;
            EXPECT_FALSE(d.AfterCreate.WpsChosen.has_value()) << page << " " << code;
            EXPECT_EQ(d.PresetPageWpsResult, handOverToPage) << page << " " << code;
        }
    }
}

TEST(PageFlow, WpsResultHandOver)
{
    WizardSettings s = Make(Chosen(1, 0));
    for (int32_t value : {-1, 0, 1}) {
        // Page 14's Next passes through the host's second field. The 99 in the first field shows
        // that field is not the one read. The values -1 and 0 make the check depend on the
        // optional holding a value, not on it being nonzero.
        FlowDecision next = DecideNavigation(14, kNavNext, s, FlowHost{99, value});
        ASSERT_EQ(next.Action, FlowAction::ShowPage);
        EXPECT_EQ(next.Page, 11);
        EXPECT_EQ(next.Before.HostWpsResult, value);

        // Back from 11 reads the host's first field instead and presets it on page 14, whose
        // PageInfo has DirectMode 0.
        FlowDecision back = DecideNavigation(11, kNavBack, s, FlowHost{value, 99});
        ASSERT_EQ(back.Page, 14);
        EXPECT_TRUE(back.PresetPageWpsResult);
        EXPECT_EQ(back.PageWpsResult, value);
        EXPECT_EQ(back.Info->DirectMode, 0);
    }
    FlowDecision toKey = DecideNavigation(11, kNavBack, Make(Chosen(0, 0)), FlowHost{1, 1});
    EXPECT_EQ(toKey.Page, 10);
    EXPECT_FALSE(toKey.PresetPageWpsResult);
}

TEST(PageFlow, Q47RuleWhenLeavingTheListPage)
{
    struct Case {
        const char16_t* Model;
        int32_t WpsShow;
        bool ResetsWpsResult;
        bool ChoosesWps;
    };
    // Q47 anywhere in the model sets AfterCreate's host result to -1. WpsChosen 1 is added only
    // when WpsShow is also 1, so 0 and 2 leave it out. A split or lower-case fragment and an empty
    // model write nothing, and Before is never touched.
    const Case cases[] = {
        {u"Q47", 1, true, true},
        {u"NC-Q47W", 0, true, false},
        {u"XQ47", 2, true, false},
        {u"Q4 7", 1, false, false},
        {u"q47", 1, false, false}, // the fragment is matched exactly
        {u"", 1, false, false},
    };
    for (const Case& c : cases) {
        Cond cond;
        cond.Model = c.Model;
        cond.WpsShow = c.WpsShow;
        WizardSettings s = Make(cond);
        FlowDecision d = DecideNavigation(0, kNavNext, s, FlowHost{1, 1});
        ASSERT_EQ(d.Page, 1);
        EXPECT_EQ(d.AfterCreate.HostWpsResult, c.ResetsWpsResult ? std::optional<int32_t>(-1) : std::nullopt);
        EXPECT_EQ(d.AfterCreate.WpsChosen, c.ChoosesWps ? std::optional<int32_t>(1) : std::nullopt);
        EXPECT_FALSE(d.Before.HostWpsResult.has_value());
    }
    // A model text filling its whole buffer without terminator is still read safely.
    WizardSettings full;
    // Every element becomes Q. With 4 and 7 at indices 61 and 62, the fragment Q47 occupies
    // indices 60 to 62.
    for (auto& ch : full.Model)
        ch = u'Q';
    full.Model[61] = u'4';
    full.Model[62] = u'7';
    full.Model[63] = u'7';
    EXPECT_TRUE(DecideNavigation(0, kNavNext, full, FlowHost{}).AfterCreate.HostWpsResult);
    // The Q47 rule belongs to Next on the list page only.
    Cond q;
    q.Model = u"Q47";
    q.WpsShow = 1;
    EXPECT_FALSE(DecideNavigation(0, kNavWps, Make(q), FlowHost{}).AfterCreate.HostWpsResult);
    EXPECT_FALSE(DecideNavigation(1, kNavNext, Make(q), FlowHost{}).AfterCreate.HostWpsResult);
}

TEST(PageFlow, PageInfoPerCode)
{
    struct Expect {
        int32_t Code, DialogId;
        bool Engine, Settings;
        int32_t Direct;
    };
    // Codes 13 and 14 share dialog 145 and differ only in DirectMode, 1 against 0. Every other
    // page has DirectMode -1.
    const Expect table[] = {
        {0, 129, true, false, -1}, {1, 130, true, true, -1},  {2, 131, true, true, -1},
        {3, 132, false, true, -1}, {9, 105, true, true, -1},  {10, 143, false, true, -1},
        {11, 144, true, true, -1}, {12, 101, false, false, -1}, {13, 145, true, true, 1},
        {14, 145, true, true, 0},  {15, 146, false, true, -1}, {16, 147, false, true, -1},
        {17, 148, true, true, -1},
    };
    for (const Expect& e : table) {
        const PageInfo* p = FindPageInfo(e.Code);
        ASSERT_NE(p, nullptr) << e.Code;
        EXPECT_EQ(p->DialogId, e.DialogId) << e.Code;
        EXPECT_EQ(p->GivesEngine, e.Engine) << e.Code;
        EXPECT_EQ(p->GivesSettings, e.Settings) << e.Code;
        EXPECT_EQ(p->DirectMode, e.Direct) << e.Code;
    }
    for (int32_t unused : {-1, 4, 5, 6, 7, 8, 18})
        EXPECT_EQ(FindPageInfo(unused), nullptr) << unused;
}
