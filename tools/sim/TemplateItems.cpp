// Camera description items for the template operations.
#include <cstdlib>
#include <sstream>

#include "sim/SimCamera.h"
#include "sim/TemplateOps.h"

namespace orvsim {

namespace {

// Base 0 lets "0x1F" read as hexadecimal and a leading 0 as octal. The whole text must be consumed
// and the result must lie in [lo, hi]; `out` is written even when false is returned.
bool ToInt(const std::string& text, long lo, long hi, long& out)
{
    // strtol consumes nothing from "", and `end` then points at the terminator, so without this
    // check an empty item would pass as 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 0);
    return *end == 0 && out >= lo && out <= hi;
}

// "163:165:168", or "none" for an empty list.
bool ParseCaps(const std::string& value, std::vector<uint16_t>& caps)
{
    // "none" is the only way to get an empty list. An empty value or an empty item such as "1::2"
    // is rejected. For example, "163:165:168" gives {163, 165, 168}.
    caps.clear();
    if (value == "none")
        return true;
    std::stringstream in(value);
    std::string item;
    while (std::getline(in, item, ':')) {
        long n = 0;
        if (!ToInt(item, 0, 65535, n))
            return false;
        caps.push_back(static_cast<uint16_t>(n));
    }
    return !caps.empty();
}

// "1-11", "1:2:6", "1-4:9-11", or "none": bit n-1 set for channel n (1-32).
bool ParseChannels(const std::string& value, uint32_t& mask)
{
    mask = 0;
    if (value == "none")
        return true;
    std::stringstream in(value);
    std::string item;
    while (std::getline(in, item, ':')) {
        // With no dash, substr(0, npos) takes the whole item. The upper bound is checked against
        // lo, so "5-3" and "3-" are rejected. For example, "1-4:9-11" gives mask 0x70F.
        const std::size_t dash = item.find('-');
        long lo = 0, hi = 0;
        if (!ToInt(item.substr(0, dash), 1, 32, lo))
            return false;
        hi = lo;
        if (dash != std::string::npos && !ToInt(item.substr(dash + 1), lo, 32, hi))
            return false;
        for (long n = lo; n <= hi; ++n)
            mask |= 1u << (n - 1);
    }
    // A mask that would end up zero is refused; only "none" clears it.
    return mask != 0;
}

// The capability bytes GetWLan reports, by item name.
uint8_t* OfferByte(const std::string& key, WlanOffer& o)
{
    if (key == "wiremodes")
        return &o.WireModes;
    if (key == "encryptions")
        return &o.Encryptions;
    if (key == "auths")
        return &o.Auths;
    if (key == "keylens")
        return &o.KeyLens;
    if (key == "keyformats")
        return &o.KeyFormats;
    if (key == "defkeys")
        return &o.DefaultKeys;
    if (key == "txrates")
        return &o.TxRates;
    return nullptr;
}

} // namespace

// String-valued keys are matched first. Every later key needs an integer; a key that matches
// nothing, or a value outside that key's own range, reaches the final false.
bool ApplyTemplateItem(const std::string& key, const std::string& value, SimCamera& cam)
{
    TemplateState& t = cam.Tpl;
    long n = 0;
    if (key == "caps")
        return ParseCaps(value, t.Caps);
    // The comma operator stores the value and yields true, so any text is accepted, empty
    // included.
    if (key == "fw")
        return t.Firmware = value, true;
    if (key == "essid")
        return t.Wlan.Essid = value, true;
    // The path is assigned in every case, but an empty one is reported as a failure.
    if (key == "state")
        return t.StatePath = value, !value.empty();
    if (key == "channels")
        return ParseChannels(value, t.Offer.Channels);
    if (uint8_t* offer = OfferByte(key, t.Offer)) {
        if (!ToInt(value, 0, 255, n))
            return false;
        *offer = static_cast<uint8_t>(n);
        return true;
    }
    if (key == "wait") {
        // "action:milliseconds", split at the first colon: "16:250" gives action 16 and 250 ms.
        // "1:2:3" fails because "2:3" is not a whole number.
        const std::size_t colon = value.find(':');
        long ms = 0;
        if (colon == std::string::npos || !ToInt(value.substr(0, colon), 0, 100, n) ||
            !ToInt(value.substr(colon + 1), -2147483647L, 2147483647L, ms))
            return false;
        t.WaitAction = static_cast<int>(n);
        t.WaitMs = static_cast<int>(ms);
        return true;
    }
    if (key == "restart") {
        // Seconds, with a fraction for tests that keep their waits short.
        char* end = nullptr;
        const double seconds = std::strtod(value.c_str(), &end);
        // strtod also leaves `end` at the terminator for "", hence the explicit empty check. The
        // negated range test also rejects NaN.
        if (value.empty() || *end || !(seconds >= 0 && seconds <= 3600))
            return false;
        // Rounds to the nearest millisecond: "0.25" gives 250, and "0.0015" gives 1.5 + 0.5, so 2.
        // The 3600 s cap keeps the result within int.
        t.RestartMs = static_cast<int>(seconds * 1000 + 0.5);
        return true;
    }
    if (key == "restarton") {
        if (value != "reset" && value != "settings")
            return false;
        // "reset" clears the flag, so restarts follow only a Reset.
        t.RestartOnSettings = value == "settings";
        return true;
    }
    // Accepts the full 32-bit range; each key below narrows it further.
    if (!ToInt(value, -2147483647L - 1, 2147483647L, n))
        return false;
    if (key == "keepip" && (n == 0 || n == 1))
        return t.KeepAddress = n != 0, true;
    if (key == "lostreply" && (n == 0 || n == 1))
        return t.LoseRestartReply = n != 0, true;
    if (key == "power")
        return t.Power = static_cast<int>(n), true;
    if (key == "wlan" && (n == 0 || n == 1))
        return t.Wlan.Enable = static_cast<uint8_t>(n), true;
    if (key == "channel" && n >= 0 && n <= 255)
        return t.Wlan.Channel = static_cast<uint8_t>(n), true;
    if (key == "tstatus" && n >= 0 && n <= 65535)
        return t.ForcedStatus = static_cast<int>(n), true;
    if (key == "errcode")
        return t.ErrorCode = static_cast<int>(n), true;
    if (key == "drop" && n >= 0)
        return t.DropRequests = static_cast<int>(n), true;
    if (key == "othermac" && (n == 0 || n == 1))
        return t.OtherMac = n != 0, true;
    if (key == "wpspbc")
        return t.WpsPbc = static_cast<int>(n), true;
    if (key == "wpspin")
        return t.WpsPin = static_cast<int>(n), true;
    if (key == "wpspolls" && n >= 0)
        return t.WpsPolls = static_cast<int>(n), true;
    // Reached by unknown keys and by known integer keys whose value fails their range test.
    return false;
}

} // namespace orvsim
