// Addresses that would leave a camera unreachable are refused, each with its
// own message and field; the page's field checks still come first.
#include <gtest/gtest.h>

#include "skin/core/BuiltinMessages.h"
#include "skin/core/LayoutReader.h"
#include "skin/core/ProfileFile.h"
#include "wizard/AddressRules.h"

using namespace orv;

namespace {

// This PC: 198.18.1.1 on one adapter, 10.9.8.7 on another.
const std::vector<uint32_t> kPc = {0xC6120101u, 0x0A090807u};

struct Case {
    const char16_t* Ip;
    const char16_t* Mask;
    const char16_t* Gw;
    const char16_t* Dns1;
    const char16_t* Dns2;
    int32_t Message; // 0: accepted
};

TEST(AddressRules, FixedAddressTable)
{
    const Case cases[] = {
        // Hosts of a /24, its edges included; link-local stays allowed.
        {u"198.18.1.50", u"255.255.255.0", u"198.18.1.254", u"198.18.1.1", u"", 0},
        {u"198.18.1.1", u"255.255.255.0", u"", u"", u"", kMsgAddressOfThisPc},
        {u"198.18.1.2", u"255.255.255.0", u"198.18.1.1", u"", u"", 0},
        {u"198.18.1.254", u"255.255.255.0", u"0.0.0.0", u"0.0.0.0", u"0.0.0.0", 0},
        {u"198.18.1.0", u"255.255.255.0", u"", u"", u"", kMsgAddressIsNetwork},
        {u"198.18.1.255", u"255.255.255.0", u"", u"", u"", kMsgAddressIsBroadcast},
        {u"169.254.10.20", u"255.255.0.0", u"", u"", u"", 0},
        {u"169.254.0.0", u"255.255.0.0", u"", u"", u"", kMsgAddressIsNetwork},
        // A /30 has two hosts between its network and broadcast addresses.
        {u"198.18.1.4", u"255.255.255.252", u"", u"", u"", kMsgAddressIsNetwork},
        {u"198.18.1.5", u"255.255.255.252", u"198.18.1.6", u"", u"", 0},
        {u"198.18.1.6", u"255.255.255.252", u"", u"", u"", 0},
        {u"198.18.1.7", u"255.255.255.252", u"", u"", u"", kMsgAddressIsBroadcast},
        // A /16 and a /8: .255 and .0 inside are ordinary hosts there.
        {u"172.16.1.255", u"255.255.0.0", u"", u"", u"", 0},
        {u"172.16.255.255", u"255.255.0.0", u"", u"", u"", kMsgAddressIsBroadcast},
        {u"10.1.0.0", u"255.0.0.0", u"", u"", u"", 0},
        // The PC's other adapter.
        {u"10.9.8.7", u"255.0.0.0", u"", u"", u"", kMsgAddressOfThisPc},
        // Blocks no camera can hold, at both ends of each.
        {u"0.1.2.3", u"255.255.255.0", u"", u"", u"", kMsgAddressThisNetwork},
        {u"0.255.255.254", u"255.255.255.0", u"", u"", u"", kMsgAddressThisNetwork},
        {u"127.0.0.1", u"255.0.0.0", u"", u"", u"", kMsgAddressLoopback},
        {u"127.255.1.1", u"255.255.255.0", u"", u"", u"", kMsgAddressLoopback},
        {u"126.255.255.254", u"255.255.255.0", u"", u"", u"", 0},
        {u"128.0.0.1", u"255.255.255.0", u"", u"", u"", 0},
        {u"224.0.0.5", u"255.255.255.0", u"", u"", u"", kMsgAddressMulticast},
        {u"239.255.255.1", u"255.255.255.0", u"", u"", u"", kMsgAddressMulticast},
        {u"223.255.255.1", u"255.255.255.0", u"", u"", u"", 0},
        {u"240.0.0.1", u"255.255.255.0", u"", u"", u"", kMsgAddressReserved},
        {u"254.1.1.1", u"255.255.255.0", u"", u"", u"", kMsgAddressReserved},
        // The gateway: not the camera itself; 0.0.0.0 is "none".
        {u"198.18.1.50", u"255.255.255.0", u"198.18.1.50", u"", u"", kMsgGatewayIsCamera},
        {u"198.18.1.50", u"255.255.255.0", u"0.0.0.0", u"", u"", 0},
        // DNS servers: any usable host, none, or 0.0.0.0 (none, as cameras
        // report it); never a block no server can be in.
        {u"198.18.1.50", u"255.255.255.0", u"", u"8.8.8.8", u"198.18.1.255", 0},
        {u"198.18.1.50", u"255.255.255.0", u"", u"127.0.0.53", u"", kMsgPrimaryDnsUnusable},
        {u"198.18.1.50", u"255.255.255.0", u"", u"0.0.0.1", u"", kMsgPrimaryDnsUnusable},
        {u"198.18.1.50", u"255.255.255.0", u"", u"224.0.0.251", u"", kMsgPrimaryDnsUnusable},
        {u"198.18.1.50", u"255.255.255.0", u"", u"1.1.1.1", u"255.255.255.255", kMsgSecondaryDnsUnusable},
        {u"198.18.1.50", u"255.255.255.0", u"", u"1.1.1.1", u"240.0.0.0", kMsgSecondaryDnsUnusable},
        // The field checks come first and keep their messages.
        {u"255.255.255.255", u"255.255.255.0", u"", u"", u"", kMsgBadAddress},
        {u"198.18.1.50", u"255.255.255.254", u"", u"", u"", kMsgBadMask},
        {u"198.18.1.50", u"255.255.255.0", u"198.18.2.1", u"", u"", kMsgBadGateway},
        {u"127.0.0.1", u"255.255.255.0", u"", u"x", u"", kMsgBadPrimaryDns},
    };
    for (const Case& c : cases) {
        WizardSettings s;
        const NetworkEntries typed{c.Ip, c.Mask, c.Gw, c.Dns1, c.Dns2};
        EXPECT_EQ(ApplyNetworkChoice(false, typed, s, kPc), c.Message)
            << Utf8(c.Ip) << "/" << Utf8(c.Mask) << " gw " << Utf8(c.Gw) << " dns " << Utf8(c.Dns1) << ","
            << Utf8(c.Dns2);
    }
}

TEST(AddressRules, DhcpIsNotChecked)
{
    WizardSettings s;
    EXPECT_EQ(ApplyNetworkChoice(true, {u"127.0.0.1", u"x", u"", u"", u""}, s, kPc), 0);
    EXPECT_EQ(s.DhcpEnabled, 1);
}

TEST(AddressRules, EveryMessageHasItsFieldAndText)
{
    const CProfileFile none;
    const auto skin = LoadProfile(std::string(ORVANTA_SOURCE_DIR) + "/data/Orvanta.ini");
    struct Row {
        int32_t Message;
        int Field;
    };
    const Row rows[] = {
        {kMsgAddressThisNetwork, 0}, {kMsgAddressLoopback, 0}, {kMsgAddressMulticast, 0},
        {kMsgAddressReserved, 0}, {kMsgAddressIsNetwork, 0}, {kMsgAddressIsBroadcast, 0},
        {kMsgAddressOfThisPc, 0}, {kMsgGatewayIsCamera, 2}, {kMsgPrimaryDnsUnusable, 3},
        {kMsgSecondaryDnsUnusable, 4}, {kMsgAddressOfOtherCamera, 0}, {kMsgAddressAnswered, 0},
        {kMsgOfferForeignSubnet, -1}, {kMsgOfferSharedAddress, -1}, {kMsgBadGateway, 2},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(NetworkFieldOf(r.Message), r.Field) << r.Message;
        // A skin without the text still says what is wrong; the default
        // skin carries exactly the built-in text.
        if (r.Message >= kMsgAddressThisNetwork) {
            const std::u16string builtin = MessageText(none, r.Message);
            EXPECT_EQ(builtin.find(u"error number"), std::u16string::npos) << r.Message;
            EXPECT_EQ(Utf8(MessageText(*skin, r.Message)), Utf8(builtin)) << r.Message;
        }
    }
    EXPECT_EQ(FillMessage(u"used by the camera %1.", u"Hall (02:00:00:00:00:01)"),
              u"used by the camera Hall (02:00:00:00:00:01).");
    EXPECT_EQ(FillMessage(u"no place", u"x"), u"no place");
}

} // namespace
