#include "skin/core/BuiltinMessages.h"

#include "wizard/AddressRules.h"

namespace orv {

std::u16string_view BuiltinMessageText(int number)
{
    switch (number) {
    case kMsgNotCameraText:
        return u"This entry holds a character the camera cannot store.\\\\"
               u"Please use only English or Western European letters, digits and the usual symbols.";
    case kMsgAddressShared:
        return u"Another camera reports the same address, so only one of them can be reached at it.\\\\"
               u"Give each camera an address of its own on the network page. Same address:";
    case kMsgMacShared:
        return u"Two or more cameras answer with this MAC address: settings sent to it would reach all "
               u"of them, so nothing is sent to it.\\\\"
               u"Unplug all but one of them and search again.";
    case kMsgForeignSubnet:
        return u"This camera is not on the network of the adapter of this PC that found it, so its web page "
               u"cannot be reached from this PC.\\\\"
               u"Give it an address on that network on the network page.";
    case kMsgForeignSubnetLink:
        return u"This camera cannot be reached from this PC until it has an address on the network "
               u"of this PC's adapter.\\\\"
               u"Do you want to set its address on the network page now?";
    case kMsgNoBrowser:
        return u"No web browser could be started on this PC.\\\\"
               u"Open this address in a web browser:";
    case kMsgNoCameraFound:
        return u"No camera was found.\\\\Check that the camera is on and connected to the same network as this "
               u"computer. A reverse-path filter (rp_filter) or a firewall here may drop its answers (UDP from port "
               u"62976).\\\\To check this computer, run \"orvanta-cli doctor\".";
    case kMsgConfirmedAt:
        return u"%1 is now at %2.";
    case kMsgConfirmDiffers:
        return u"%1 answers at %2, but not with the values it was given: %3.\\Please check its settings and set it "
               u"up again.";
    case kMsgConfirmTimedOut:
        return u"%1 did not answer again within %3 seconds.\\It should now be at %2. A restart can take longer: "
               u"wait a moment, then click Search again.";
    case kMsgConfirmWaiting:
        return u"Waiting for %1 to answer at %2 after its restart... %3 s";
    case kMsgNewPasswordSet:
        return u"The new password is already set on the camera.\\The page keeps your entries: click Next to try "
               u"again, the camera now takes the new password.";
    case kMsgMayHaveTaken:
        return u"The camera did not answer; it may have taken the settings: search again.\\A camera restarts "
               u"after its settings and can take a minute and a half to answer again.";
    default:
        return AddressRuleText(number);
    }
}

std::u16string FillPlaceholders(std::u16string_view text, std::initializer_list<std::u16string> values)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t next = i + 1 < text.size() ? text[i + 1] : 0;
        const std::size_t n = next >= u'1' && next <= u'9' ? static_cast<std::size_t>(next - u'1') : values.size();
        if (text[i] == u'%' && n < values.size()) {
            out += *(values.begin() + n);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace orv
