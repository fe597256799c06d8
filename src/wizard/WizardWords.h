#pragma once
// Words the wizard's logic puts into what the user reads: the values of the
// summary pages, the items of the wireless drop-down lists, the generic error
// of a page and the differences of a camera that came back with other values.
// Their English is the default; the pages pass in the words of the language
// the wizard speaks (read from the skin), while the command line keeps the
// English its scripts expect. Values the camera itself names (WEP, TKIP, AES,
// WPA-PSK ...) are not words and stay as they are.
#include <string>
#include <string_view>

namespace orv {

struct ChoiceWords {
    std::u16string Enable = u"Enable";        // wireless on (summary)
    std::u16string Disable = u"Disable";      // wireless off, no encryption (summary)
    std::u16string Automatic = u"Auto";       // address by DHCP, channel chosen by the router
    std::u16string None = u"None";            // no security (older wireless page)
    std::u16string Open = u"Open";            // authentication
    std::u16string Shared = u"Shared";        // authentication
    std::u16string Both = u"Both";            // authentication open or shared (list)
    std::u16string OpenShared = u"Open & Shared"; // the same on the summary
    std::u16string Shard = u"Shard";          // shared, as the fallback list has always spelt it
    std::u16string Disabled = u"Disabled";    // no encryption (list)
    std::u16string WepKey = u"WEP Key%1";     // default key list: %1 the key's number, 1-4
    // A page's error with no message of its own: %1 is the result number;
    // the advice follows on a new line.
    std::u16string PageError = u"Some error occured, error number is %1";
    std::u16string PageErrorAdvice = u"Please try it again or contact your vendor.";
};

// What differs when a camera comes back after its settings: %1 is what it
// answers with, %2 what was applied. How a message names a camera and an
// address it does not know yet.
struct ConfirmWords {
    std::u16string NameDiffers = u"name %1 instead of %2";
    std::u16string AddressDiffers = u"address %1 instead of %2";
    std::u16string WebPortDiffers = u"web port %1 instead of %2";
    std::u16string SomeCamera = u"The camera";
    std::u16string DhcpAddress = u"an address from the DHCP server";
};

const ChoiceWords& EnglishChoiceWords();
const ConfirmWords& EnglishConfirmWords();

// `pattern` with each "%1" and "%2" replaced by `first` and `second` (once
// each, in one pass: a value holding "%2" is not replaced again).
std::u16string FillTwo(std::u16string_view pattern, std::u16string_view first, std::u16string_view second);

} // namespace orv
