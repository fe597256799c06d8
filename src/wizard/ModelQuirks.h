#pragma once
// What some camera models need that the others do not, kept in one table so
// a new model is one row: the session, the page flow and the pages ask the
// same questions of the same rows.
#include <string_view>

#include "wizard/WizardSettings.h"

namespace orv {

struct ModelQuirk {
    std::u16string_view ModelPart;  // found anywhere in the model name
    bool RestartsAfterSettings;     // a Reset ends every settings run
    bool RestartsAfterWirelessOn;   // a Reset follows switching Wi-Fi on for WPS
    bool HasWpsButton;              // the list page offers WPS for it
};

inline constexpr ModelQuirk kModelQuirks[] = {
    {u"K81", true, false, false},
    {u"Q47", true, true, true},
    {u"M36", true, false, false},
};

// The model name the settings hold, up to its end or its 64 characters.
std::u16string_view ModelOf(const WizardSettings& settings);

bool RestartsAfterSettings(std::u16string_view model);
bool RestartsAfterWirelessOn(std::u16string_view model);
bool HasWpsButton(std::u16string_view model);

} // namespace orv
