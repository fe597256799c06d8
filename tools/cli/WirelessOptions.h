#pragma once
// set-wlan's and wps's options, checked by the wireless pages' own rules
// (wizard/WirelessChoice, wizard/WirelessChecks, wizard/WpsLogic) and refused
// with the pages' own messages.
#include <cstdint>
#include <optional>
#include <string>

#include "CameraArgs.h"
#include "wizard/WizardSettings.h"

namespace orvcli {

// What went wrong with the options: `message` is the wireless page's message
// number (0 for a usage error), `text` says it in words. A key is never
// repeated in it.
struct WirelessRefusal {
    int32_t Message = 0;
    std::string Text;
};

// Before the search: the words each option takes (--mode, --security,
// --channel, --wep-index) and what goes together. True when nothing is refused.
[[nodiscard]] bool PrecheckWirelessOptions(const CameraArgs& args, WirelessRefusal& why);

// Before the search: a PIN given to wps is eight digits whose last is the
// WPS check digit of the first seven. True when nothing is refused.
[[nodiscard]] bool PrecheckWpsPin(const CameraArgs& args, WirelessRefusal& why);

// After the login, the camera's current settings and what it offers in `s`:
// makes the choice the newer wireless page's Next makes, with the options
// given and the camera's current values where an option is missing. The
// security and the channel must be among those the camera offers. True when
// nothing is refused.
[[nodiscard]] bool ChooseWireless(const CameraArgs& args, orv::WizardSettings& s, WirelessRefusal& why);

} // namespace orvcli
