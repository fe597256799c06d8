/*
 * Applies a choice made without the page onto the settings read back from the camera. The mode is
 * applied first, then the security codes are checked against FillAuthList and FillEncList, then
 * the WEP slot and the channel are set. Last, the name and key go through ApplyWirelessNewNext
 * exactly as the newer page's Next would. A refusal returns its fault with the offered list or the
 * page's message, but fields already written to `s` stay written.
 */
#include "wizard/WirelessChoice.h"

#include <iterator>

#include "platform/core/WideText.h"
#include "wizard/WirelessChecks.h"

namespace orv {

WirelessVerdict ApplyWirelessChoice(const WirelessChoice& c, WizardSettings& s)
{
    if (c.Mode)
        s.WirelessMode = *c.Mode;
    // Read from the settings after the mode is applied, so a choice that switches mode is checked
    // against the new mode's authentication list.
    const bool adhoc = s.WirelessMode != 0;
    if (c.Security) {
        const SecurityCodes codes = CodesOf(*c.Security);
        const bool wep = codes.Encryption == WirelessEncryption::Wep;
        // The camera's AuthType survives only when the chosen security is WEP, KeepWepAuth is set
        // and the current AuthType lies in Open..Both; every other case takes the table's
        // authentication.
        const bool wepAuth = s.AuthType >= Code(WirelessAuth::Open) && s.AuthType <= Code(WirelessAuth::Both);
        s.AuthType = wep && c.KeepWepAuth && wepAuth ? s.AuthType : Code(codes.Auth);
        s.EncryptionType = Code(codes.Encryption);
        // The page offers only what the camera reports it can do.
        ItemList auths = FillAuthList(adhoc, s.AuthenticationText);
        if (IndexOfData(auths, s.AuthType) < 0 || IndexOfData(FillEncList(s.AuthType, s.EncryptionText), s.EncryptionType) < 0)
            return {WirelessFault::Security, 0, std::move(auths)};
    }
    if (c.WepSlot)
        s.DefaultKeyIndex = *c.WepSlot;
    // An out-of-range slot, whether chosen or read back, becomes 0 so that CurrentKey and
    // ApplyWirelessNewNext find a WEP slot.
    if (s.DefaultKeyIndex < 0 || s.DefaultKeyIndex > 3)
        s.DefaultKeyIndex = 0;
    if (c.Channel) {
        ItemList channels = FillChannelList(s.ChannelRange);
        if (IndexOfData(channels, *c.Channel) < 0)
            return {WirelessFault::Channel, 0, std::move(channels)};
        s.Channel = *c.Channel;
    }
    // Without a key the page is handed the camera's own key again.
    const std::u16string key = c.Key.value_or(CurrentKey(s));
    // ChannelData is s.Channel, so the ad-hoc channel write in ApplyWirelessNewNext keeps the
    // channel set above. ESSID is measured only up to its array size.
    WirelessNewEntries typed{c.Essid.value_or(std::u16string(s.ESSID, WLen(s.ESSID, std::size(s.ESSID)))), s.Channel,
        key};
    const PageCheck check = ApplyWirelessNewNext(typed, s);
    if (check.Proceed)
        return {};
    return {WirelessFault::Entry, check.Message, {}};
}

bool ReadsWireless(const WizardSettings& s)
{
    return HasCapability(s, kCapWireless) && s.WlanEnabled == 1;
}

} // namespace orv
