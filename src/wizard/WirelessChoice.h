#pragma once
// The newer wireless page's Next for a choice made without the page (the
// command line's set-wlan, a provisioning plan's row): the security and the
// channel must be among those the camera offers, then the name and the key
// are checked and stored as the page checks and stores them.
#include <cstdint>
#include <optional>
#include <string>

#include "wizard/WirelessCodes.h"
#include "wizard/WirelessLogic.h"
#include "wizard/WizardSettings.h"

namespace orv {

// What is asked of the page on top of what the camera read back; an empty
// field keeps the camera's value.
struct WirelessChoice {
    std::optional<int32_t> Mode;               // WirelessMode: 0 infrastructure, 1 ad-hoc
    std::optional<WirelessSecurity> Security;
    bool KeepWepAuth = false;                  // WEP: keep the camera's Open/Shared/Both (else Open)
    std::optional<int32_t> WepSlot;            // DefaultKeyIndex 0-3
    std::optional<int32_t> Channel;
    std::optional<std::u16string> Essid, Key;
};

// Which part of a choice the camera or the page refused.
enum class WirelessFault { None, Security, Channel, Entry };
struct WirelessVerdict {
    WirelessFault Fault = WirelessFault::None;
    int32_t Message = 0; // Entry: the page's message for the refused entry
    // Security: the authentications the camera offers in the chosen mode;
    // Channel: the channels it offers. As the page lists them.
    ItemList Offered;
};

[[nodiscard]] WirelessVerdict ApplyWirelessChoice(const WirelessChoice& choice, WizardSettings& s);

// The camera's wireless settings were read back at login (it can do
// wireless and has it on), so a choice can be made on top of them.
bool ReadsWireless(const WizardSettings& s);

} // namespace orv
