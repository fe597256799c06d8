#include "skin/core/BuiltinMessages.h"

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
    default:
        return {};
    }
}

} // namespace orv
