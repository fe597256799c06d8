#pragma once
// A camera's MAC address and an IPv4 address as the packets carry them: six
// and four bytes. Text is made from them only where a person reads it.
#include <array>
#include <cstdint>
#include <string>

namespace orv {

using MacBytes = std::array<uint8_t, 6>;
using Ipv4Bytes = std::array<uint8_t, 4>;

// "00.1a.2b.3c.4d.5e", as the list page shows it and the settings hold it,
// or with another `separator` between the pairs.
inline std::u16string FormatMac(const MacBytes& mac, char16_t separator = u'.')
{
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    std::u16string text;
    text.reserve(17);
    for (std::size_t i = 0; i < mac.size(); ++i) {
        if (i)
            text.push_back(separator);
        text.push_back(kHex[mac[i] >> 4]);
        text.push_back(kHex[mac[i] & 15]);
    }
    return text;
}

// Dotted decimal text, first byte first.
inline std::u16string FormatIpv4(const Ipv4Bytes& ip)
{
    std::u16string text;
    for (std::size_t i = 0; i < ip.size(); ++i) {
        if (i)
            text.push_back(u'.');
        for (char c : std::to_string(ip[i]))
            text.push_back(static_cast<char16_t>(c));
    }
    return text;
}

} // namespace orv
