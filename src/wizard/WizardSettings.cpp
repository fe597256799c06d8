/*
 * Answers whether a settings block lists a capability code by scanning all 64 entries; entries
 * left at zero match code 0.
 */
#include "wizard/WizardSettings.h"

namespace orv {

bool HasCapability(const WizardSettings& settings, int32_t code)
{
    for (int32_t c : settings.Capabilities) {
        if (c == code)
            return true;
    }
    return false;
}

} // namespace orv
