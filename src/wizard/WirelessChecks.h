#pragma once
// Next on the wireless pages: the network name and key checks and what is
// stored, apart from the widgets. Each returns whether the page may post Next
// and, when not, the message to show and the edit to focus.
#include <cstdint>
#include <string>

#include "wizard/Messages.h"
#include "wizard/WizardSettings.h"

namespace orv {

struct PageCheck {
    bool Proceed = true;  // post Next
    int32_t Message = 0;  // message to show when not proceeding (0: none)
    int32_t FocusId = 0;  // edit to focus with its text selected (0: none)
};

bool IsHexText(std::u16string_view text);

// The network name: empty, or holding a character outside 7-bit ASCII, is
// refused (message 20) while wireless is on; with wireless off a non-ASCII
// name is emptied (the page empties its edit too). Returns 0 or 20.
int32_t CheckSsid(std::u16string& ssid, bool wirelessOn);

// CDlgWireless (older form). `Ssid` may be emptied as above.
struct WirelessEntries {
    std::u16string Ssid;
    std::u16string ChannelText;  // text of the selected channel entry
    std::u16string SecurityText; // text of the selected security entry
};
PageCheck ApplyWirelessNext(WirelessEntries& entries, WizardSettings& s);

// CDlgWirelessKey: the texts of its three lists and five edits.
struct WirelessKeyEntries {
    std::u16string KeyLenText;
    std::u16string KeyFormatText;
    std::u16string DefKeyText;
    std::u16string Keys[4]; // KEY1..KEY4 (ids 1115-1118)
    std::u16string PassKey; // PKEY (id 1119)
};
PageCheck ApplyWirelessKeyNext(const WirelessKeyEntries& entries, WizardSettings& s);

// CDlgWirelessNew: the SSID, the selected channel's item data and the key.
// The key lands in the WEP slot of DefaultKeyIndex.
struct WirelessNewEntries {
    std::u16string Ssid;
    int32_t ChannelData = 0;
    std::u16string Key;
};
PageCheck ApplyWirelessNewNext(WirelessNewEntries& entries, WizardSettings& s);

} // namespace orv
