// The one reader of system-written IPv4 text (adapter addresses, the
// neighbour table): exactly what the socket calls accept, nothing more.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <optional>
#include <string>

#include "platform/core/Ipv4Text.h"

using namespace orv;

namespace {

TEST(Ipv4Text, ReadsOnlyWhatTheSocketCallsRead)
{
    struct Case {
        std::string Text;
        std::optional<Ipv4Bytes> Ip;
    };
    // Leading zeros such as "01" or "0004", surrounding spaces and a trailing dot are all refused,
    // and the loop below checks that inet_pton refuses each of them too.
    const Case cases[] = {
        {"198.18.1.50", Ipv4Bytes{198, 18, 1, 50}},
        {"0.0.0.0", Ipv4Bytes{0, 0, 0, 0}},
        {"255.255.255.255", Ipv4Bytes{255, 255, 255, 255}},
        {"", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"1.2.3.4.", std::nullopt},
        {".1.2.3.4", std::nullopt},
        {"1..2.3", std::nullopt},
        {"256.1.1.1", std::nullopt},
        {"1.2.3.1000", std::nullopt},
        {"1.2.3.0004", std::nullopt},
        {"01.2.3.4", std::nullopt},
        {"1.2.3.4 ", std::nullopt},
        {" 1.2.3.4", std::nullopt},
        {"1.2.3.-4", std::nullopt},
        {"1.2.3.4x", std::nullopt},
        {std::string("1.2.3.4\0", 8), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseIpv4(c.Text), c.Ip) << '"' << c.Text << '"';
        // The system's reader agrees on every case.
        in_addr a{};
        const bool system = c.Text.find('\0') == std::string::npos && inet_pton(AF_INET, c.Text.c_str(), &a) == 1;
        EXPECT_EQ(system, c.Ip.has_value()) << '"' << c.Text << '"';
    }
    // The first octet goes in the top byte: 198, 18, 1, 50 are C6, 12, 01, 32.
    static_assert(Ipv4Number(Ipv4Bytes{198, 18, 1, 50}) == 0xC6120132u);
}

} // namespace
