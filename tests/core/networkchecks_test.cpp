/*
 * Tests the wizard's network address checks table by table. ValidateIPv4 rewrites an accepted text
 * in place into plain dotted form and leaves a refused one as typed. IsValidMask and
 * IsGatewayInSubnet judge masks and gateways. ApplyNetworkEntries checks the static fields in a
 * fixed order, stores each field it accepts and stops at the first refusal with that field's
 * message number, while the DHCP choice stores nothing but the flag.
 */
#include <gtest/gtest.h>

#include "wizard/NetworkChecks.h"

using namespace orv;

TEST(NetworkChecks, ValidateIPv4Table)
{
    struct Case {
        const char16_t* Typed;
        bool Strict;
        bool Valid;
        // Left null for refused texts, since it is compared only when Valid is true.
        const char16_t* Normalised; // when valid
    };
    const Case cases[] = {
        {u"192.168.001.010", true, true, u"192.168.1.10"},
        {u" 192 . 168 . 1 . 10 ", true, true, u"192.168.1.10"},
        {u"1..2.3.4", true, true, u"1.2.3.4"},
        {u".1.2.3.4.", true, true, u"1.2.3.4"},
        {u"255.255.255.0", true, true, u"255.255.255.0"},
        {u"0000000000000001.2.3.4", true, true, u"1.2.3.4"},
        {u"1.2.3", true, false, nullptr},
        {u"1.2.3.4.5", true, false, nullptr},
        {u"1.2.3.256", true, false, nullptr},
        {u"1.2.3.4294967297", true, false, nullptr}, // would wrap to 1 in 32 bits
        {u"1.2.3.a", true, false, nullptr},
        {u"1,2.3.4", true, false, nullptr},
        {u"-1.2.3.4", true, false, nullptr},
        {u"1.2.3.4\t", true, false, nullptr},
        {u"\uFF11.2.3.4", true, false, nullptr}, // full-width digit
        {u"", true, false, nullptr},
        {u"   ", true, false, nullptr},
        {u"", false, true, u""},
        {u"  ", false, true, u""},
        {u"0.0.0.0", true, false, nullptr},
        {u"000.0.00.0", true, false, nullptr},
        {u"255.255.255.255", true, false, nullptr},
        {u"0.0.0.0", false, true, u"0.0.0.0"},
        {u"255.255.255.255", false, true, u"255.255.255.255"},
        {u"....", false, false, nullptr},
    };
    for (const Case& c : cases) {
        // A copy, because ValidateIPv4 may rewrite its argument and the case's own text is needed
        // afterwards for the unchanged check.
        std::u16string text = c.Typed;
        EXPECT_EQ(ValidateIPv4(text, c.Strict), c.Valid) << Utf8(c.Typed) << " strict " << c.Strict;
        // Comparing a refused text with the typed one catches a rewrite begun before the refusal.
        if (c.Valid)
            EXPECT_EQ(Utf8(text), Utf8(c.Normalised)) << Utf8(c.Typed);
        else
            EXPECT_EQ(text, c.Typed) << "a refused text is left as typed";
    }
}

TEST(NetworkChecks, MaskTable)
{
    struct Case {
        const char16_t* Mask;
        bool Valid;
    };
    const Case cases[] = {
        {u"255.255.255.0", true},   {u"255.255.255.252", true}, {u"128.0.0.0", true},
        {u"255.255.255.254", false}, {u"255.0.255.0", false},   {u"0.255.255.0", false},
        {u"255.255.254.128", false}, {u"255.255.255.255", true}, // strict validation refuses it first
        {u"0.0.0.0", true},          {u"junk", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidMask(c.Mask), c.Valid) << Utf8(c.Mask);
}

TEST(NetworkChecks, GatewayTable)
{
    struct Case {
        const char16_t* Address;
        const char16_t* Mask;
        const char16_t* Gateway;
        bool Inside;
    };
    const Case cases[] = {
        {u"192.168.1.10", u"255.255.255.0", u"192.168.1.1", true},
        {u"192.168.1.10", u"255.255.255.0", u"192.168.1.254", true},
        {u"192.168.1.10", u"255.255.255.0", u"192.168.1.0", false},
        {u"192.168.1.10", u"255.255.255.0", u"192.168.1.255", false},
        {u"192.168.1.10", u"255.255.255.0", u"192.168.2.1", false},
        {u"192.168.1.10", u"255.255.255.0", u"0.0.0.0", true},
        {u"10.0.0.5", u"255.0.0.0", u"10.255.255.254", true},
        {u"200.1.1.1", u"255.255.255.252", u"200.1.1.2", true}, // high addresses compare unsigned
        {u"200.1.1.1", u"255.255.255.252", u"200.1.1.3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsGatewayInSubnet(c.Address, c.Mask, c.Gateway), c.Inside) << Utf8(c.Gateway);
}

// Messages 54 to 58 belong in turn to address, mask, gateway, primary DNS and secondary DNS.
// Fields before the refused one are stored normalised, and the refused one and later ones keep
// their old text.
TEST(NetworkChecks, NextChecksInOrderAndStoresAcceptedFields)
{
    const NetworkEntries good{u"192.168.001.010", u"255.255.255.0", u"192.168.1.1", u"8.8.8.8",
                              u""};
    struct Case {
        NetworkEntries Typed;
        int32_t Message;
        const char* StoredIp;      // what the settings hold afterwards
        const char* StoredMask;
        const char* StoredGateway;
    };
    // Each case is the good entries with exactly one member replaced through a pointer to member,
    // so any refusal is due to that field alone.
    auto with = [&](auto member, const char16_t* value) {
        NetworkEntries e = good;
        e.*member = value;
        return e;
    };
    const Case cases[] = {
        {good, 0, "192.168.1.10", "255.255.255.0", "192.168.1.1"},
        {with(&NetworkEntries::Gateway, u""), 0, "192.168.1.10", "255.255.255.0", ""},
        {with(&NetworkEntries::Gateway, u"0.0.0.0"), 0, "192.168.1.10", "255.255.255.0", "0.0.0.0"},
        {with(&NetworkEntries::Address, u"0.0.0.0"), 54, "old", "old", "old"},
        {with(&NetworkEntries::Address, u"1.2.3"), 54, "old", "old", "old"},
        {with(&NetworkEntries::Mask, u"255.255.255.254"), 55, "192.168.1.10", "old", "old"},
        {with(&NetworkEntries::Mask, u""), 55, "192.168.1.10", "old", "old"},
        {with(&NetworkEntries::Gateway, u"192.168.1.255"), 56, "192.168.1.10", "255.255.255.0", "old"},
        {with(&NetworkEntries::Gateway, u"1.2.x.4"), 56, "192.168.1.10", "255.255.255.0", "old"},
        {with(&NetworkEntries::PrimaryDns, u"8.8.8"), 57, "192.168.1.10", "255.255.255.0", "192.168.1.1"},
        {with(&NetworkEntries::SecondaryDns, u"1.1.1.1.1"), 58, "192.168.1.10", "255.255.255.0", "192.168.1.1"},
    };
    for (const Case& c : cases) {
        WizardSettings s;
        // Presetting "old" shows which fields the call left untouched.
        for (auto* f : {&s.CameraIP, &s.SubnetMask, &s.Gateway, &s.PrimaryDNS, &s.SecondaryDNS})
            WCopy(*f, u"old");
        // Set to 1 first to show that the static path clears the flag even when a field is
        // refused.
        s.DhcpEnabled = 1;
        EXPECT_EQ(ApplyNetworkEntries(false, c.Typed, s), c.Message) << c.Message;
        EXPECT_EQ(s.DhcpEnabled, 0);
        EXPECT_EQ(Utf8(s.CameraIP), c.StoredIp) << c.Message;
        EXPECT_EQ(Utf8(s.SubnetMask), c.StoredMask) << c.Message;
        EXPECT_EQ(Utf8(s.Gateway), c.StoredGateway) << c.Message;
        // DNS storage is checked only on success, because the refusal cases leave it unspecified.
        if (c.Message == 0) {
            EXPECT_EQ(Utf8(s.PrimaryDNS), "8.8.8.8");
            EXPECT_EQ(Utf8(s.SecondaryDNS), "") << "an empty DNS is stored empty";
        }
    }
}

// With DHCP chosen, even junk entries return 0. CameraIP keeps its earlier value and SubnetMask
// stays at its default empty value.
TEST(NetworkChecks, DhcpStoresOnlyTheChoice)
{
    WizardSettings s;
    WCopy(s.CameraIP, u"10.1.1.1");
    NetworkEntries junk{u"x", u"y", u"z", u"w", u"v"};
    EXPECT_EQ(ApplyNetworkEntries(true, junk, s), 0);
    EXPECT_EQ(s.DhcpEnabled, 1);
    EXPECT_EQ(Utf8(s.CameraIP), "10.1.1.1");
    EXPECT_EQ(Utf8(s.SubnetMask), "");
}
