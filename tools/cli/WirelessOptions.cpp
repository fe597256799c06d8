/*
 * Turns set-wlan's and wps's options into the wireless pages' choices and refusals. The two
 * prechecks look only at option text and run before anything is sent to a camera; ChooseWireless
 * fills a WirelessChoice, leaves the rules to ApplyWirelessChoice and turns its verdict into a
 * WirelessRefusal. Every refusal goes through Usage (message 0 with a sentence) or Refuse (a page
 * message number with its skin text).
 */
#include "WirelessOptions.h"


#include "CliText.h"
#include "WholeNumber.h"
#include "platform/core/WideText.h"
#include "wizard/WirelessChecks.h"
#include "wizard/WirelessChoice.h"
#include "wizard/WirelessCodes.h"
#include "wizard/WpsLogic.h"

using namespace orv;

namespace orvcli {

namespace {

bool Usage(WirelessRefusal& why, const std::string& text)
{
    why.Message = 0;
    why.Text = text;
    return false;
}

bool Refuse(WirelessRefusal& why, int32_t message, const std::string& what)
{
    why.Message = message;
    why.Text = what + ": " + SkinMessage(message);
    return false;
}

// Joins the offered items' texts with ", ", giving "none" when nothing is offered, so the sentence
// never ends in an empty list.
std::string Offered(const ItemList& items)
{
    std::string out;
    for (const ListItem& i : items)
        out += (out.empty() ? "" : ", ") + Utf8(i.Text);
    return out.empty() ? "none" : out;
}

} // namespace

bool PrecheckWirelessOptions(const CameraArgs& args, WirelessRefusal& why)
{
    const std::string mode = args.Value("--mode");
    if (!mode.empty() && mode != "infra" && mode != "adhoc")
        return Usage(why, "--mode wants infra or adhoc, not '" + Printable(mode) + "'");
    const std::string sec = args.Value("--security");
    if (!sec.empty() && !FindSecurityWord(sec))
        return Usage(why, "unknown security '" + Printable(sec) + "' (" + SecurityWordList() + ")");
    int number = 0;
    // The parsed number only proves the range; the value is thrown away, and ChooseWireless reads
    // the option again.
    if (args.Values.count("--channel") && !ParseWholeNumber(args.Value("--channel"), 1, 32, number))
        return Usage(why, "--channel wants a channel number from 1 to 32, not '" + Printable(args.Value("--channel")) + "'");
    if (args.Values.count("--wep-index") &&
        !ParseWholeNumber(args.Value("--wep-index"), 1, 4, number))
        return Usage(why, "WEP wants --key and --wep-index 1-4");
    // WEP without --key is refused with the same sentence as a bad --wep-index, so both mistakes
    // read alike.
    if (FindSecurityWord(sec) == WirelessSecurity::Wep && args.Value("--key").empty())
        return Usage(why, "WEP wants --key and --wep-index 1-4");
    return true;
}

bool PrecheckWpsPin(const CameraArgs& args, WirelessRefusal& why)
{
    const std::string pin = args.Value("--pin");
    if (pin.empty())
        return true;
    // Exactly eight characters, all digits; because of short-circuiting, stoul runs only on a PIN
    // that passed, and the check digit is compared with the value of the last character.
    bool digits = pin.size() == 8;
    for (char c : pin)
        digits = digits && c >= '0' && c <= '9';
    if (!digits || WpsPinChecksum(static_cast<uint32_t>(std::stoul(pin.substr(0, 7)))) != pin[7] - '0')
        return Usage(why, "--pin wants 8 digits, the last the WPS check digit of the first seven (or no PIN: "
                          "one is made)");
    return true;
}

bool ChooseWireless(const CameraArgs& args, WizardSettings& s, WirelessRefusal& why)
{
    // Wireless stays enabled unless --disable is given.
    WCopy(s.WirelessEnableText, args.Has("--disable") ? u"0" : u"1");
    WirelessChoice choice;
    // An option that is not given leaves its member of the choice untouched.
    if (const std::string mode = args.Value("--mode"); !mode.empty())
        choice.Mode = mode == "adhoc" ? 1 : 0;
    const std::string sec = args.Value("--security");
    choice.Security = FindSecurityWord(sec);
    if (choice.Security == WirelessSecurity::Wep)
        choice.WepSlot = std::stoi(args.Value("--wep-index", "1")) - 1;
    if (args.Values.count("--channel"))
        choice.Channel = std::stoi(args.Value("--channel"));
    if (args.Values.count("--essid"))
        choice.Essid = U16(args.Value("--essid"));
    if (args.Values.count("--key"))
        choice.Key = U16(args.Value("--key"));

    const WirelessVerdict verdict = ApplyWirelessChoice(choice, s);
    // Read after ApplyWirelessChoice, so the mode named in the refusal is the one the choice ended
    // with.
    const bool adhoc = s.WirelessMode != 0;
    switch (verdict.Fault) {
    case WirelessFault::None:
        return true;
    case WirelessFault::Security:
        return Usage(why, "--security " + sec + ": the camera does not offer it " +
            (adhoc ? "in ad-hoc mode" : "in infrastructure mode") + " (authentication offered: " +
            Offered(verdict.Offered) + ")");
    case WirelessFault::Channel:
        return Usage(why, "--channel " + std::to_string(*choice.Channel) + ": the camera offers channels " +
            Offered(verdict.Offered));
    case WirelessFault::Entry:
        break;
    }
    // A key is never repeated, only named.
    if (verdict.Message != kMsgBadSsid)
        return Refuse(why, verdict.Message, choice.Key ? "--key" : "the camera's current key");
    return Refuse(why, verdict.Message,
        choice.Essid ? "--essid " + Printable(args.Value("--essid")) : std::string("the camera's current network name"));
}

} // namespace orvcli
