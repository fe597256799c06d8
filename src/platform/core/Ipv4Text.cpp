/*
 * Parses dotted IPv4 text part by part, rejecting anything outside the strict form.
 */
#include "platform/core/Ipv4Text.h"

namespace orv {

std::optional<Ipv4Bytes> ParseIpv4(std::string_view dotted)
{
    Ipv4Bytes ip{};
    std::size_t part = 0;
    std::size_t i = 0;
    while (part < ip.size()) {
        const std::size_t start = i;
        uint32_t value = 0;
        // At most three digits are read per part, so "1234" stops after "123" and the leftover
        // digit then fails the dot or end test.
        while (i < dotted.size() && i - start < 3 && dotted[i] >= '0' && dotted[i] <= '9')
            value = value * 10 + static_cast<uint32_t>(dotted[i++] - '0');
        const std::size_t digits = i - start;
        if (digits == 0 || value > 255 || (digits > 1 && dotted[start] == '0'))
            return std::nullopt;
        ip[part++] = static_cast<uint8_t>(value);
        // After the fourth part no dot is expected; only the end-of-text test remains.
        if (part == ip.size())
            break;
        if (i >= dotted.size() || dotted[i] != '.')
            return std::nullopt;
        ++i;
    }
    // A fourth digit or anything else after the last part is no address.
    if (i != dotted.size())
        return std::nullopt;
    return ip;
}

} // namespace orv
