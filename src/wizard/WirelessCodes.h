#pragma once
// The wireless authentication, encryption and WPS mode codes and the words
// a user types for a security, from the one table in WirelessCodes.def.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wizard/WizardSettings.h"

namespace orv {

enum class WirelessAuth : int32_t {
#define WIRELESS_AUTH(Name, number, word) Name = number,
#include "wizard/WirelessCodes.def"
};

enum class WirelessEncryption : int32_t {
#define WIRELESS_ENCRYPTION(Name, number, word) Name = number,
#include "wizard/WirelessCodes.def"
};

enum class WpsMode : int32_t {
#define WPS_MODE(Name, number, word) Name = number,
#include "wizard/WirelessCodes.def"
};

// A security chosen by one word: what the newer page's lists set for it.
enum class WirelessSecurity {
#define WIRELESS_SECURITY(Name, auth, encryption, word) Name,
#include "wizard/WirelessCodes.def"
};

struct SecurityCodes {
    WirelessAuth Auth;
    WirelessEncryption Encryption;
};

constexpr int32_t Code(WirelessAuth a) { return static_cast<int32_t>(a); }
constexpr int32_t Code(WirelessEncryption e) { return static_cast<int32_t>(e); }
constexpr int32_t Code(WpsMode m) { return static_cast<int32_t>(m); }

// The security a word names ("none", "wep", "wpa", "wpa2"; exact, lower
// case); nothing for any other word.
std::optional<WirelessSecurity> FindSecurityWord(std::string_view word);
// The word of a security, as FindSecurityWord reads it.
std::string_view SecurityWord(WirelessSecurity s);
// "none, wep, wpa or wpa2": every word, for messages; with `keyedOnly` only
// the words of the securities that take a key ("wep, wpa or wpa2").
std::string SecurityWordList(bool keyedOnly = false);
SecurityCodes CodesOf(WirelessSecurity s);
// Whether the security takes a key (WEP or a pass phrase).
bool SecurityTakesKey(WirelessSecurity s);

// The codes a capability text the camera read back offers, as the wireless
// pages read it: character width-1-k is '1' when code first+k is offered
// (channels: width 32 from 1; modes, encryptions, authentications, WEP key
// kinds: width 8 from 0). Unlike the pages' lists, no fallback is added.
std::vector<int32_t> OfferedCodes(const wchar* capabilityText, std::size_t width, int32_t first);

// The word of the camera's current settings when they match a security a
// user can ask for; otherwise "auth A encryption E".
std::string SecurityText(const WizardSettings& s);

} // namespace orv
