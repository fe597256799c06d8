/*
 * Checks the network options of a camera command and applies them. PrecheckNetworkOptions runs
 * before any camera is found and catches bad option combinations and malformed addresses, using
 * the wizard's own messages. Once a camera and its adapter are known, ResolveFreeAddress replaces
 * --ip free with a chosen address and fills in mask and gateway. ChooseNetwork then runs the full
 * conflict checks and writes the choice into WizardSettings. Refusals come back in NetworkRefusal,
 * where Message 0 marks a usage error instead of a numbered message.
 */
#include "NetworkOptions.h"

#include <cstdlib>

#include "CliText.h"
#include "wizard/NetworkChecks.h"
#include "wizard/NetworkChoice.h"
#include "platform/core/WideText.h"

using namespace orv;

namespace orvcli {

namespace {

// The address options in the page's checking order, with their messages.
struct AddressOption {
    const char* Name;
    int32_t Message;
};
// The code indexes this table and the entries array with the same NetworkFieldOf value, so the
// order of rows has to follow ip, mask, gateway, primary DNS, secondary DNS.
constexpr AddressOption kAddressOptions[] = {
    {"--ip", kMsgBadAddress},
    {"--mask", kMsgBadMask},
    {"--gw", kMsgBadGateway},
    {"--dns1", kMsgBadPrimaryDns},
    {"--dns2", kMsgBadSecondaryDns},
};

bool Refuse(NetworkRefusal& why, int32_t message, const std::string& option, const std::string& value)
{
    why.Message = message;
    why.Text = option + " " + Printable(value) + ": " + SkinMessage(message);
    return false;
}

bool Usage(NetworkRefusal& why, const std::string& text)
{
    why.Message = 0;
    why.Text = text;
    return false;
}

bool HasAddressOption(const CameraArgs& a)
{
    for (const AddressOption& o : kAddressOptions)
        if (a.Values.count(o.Name))
            return true;
    return false;
}

} // namespace

bool PrecheckNetworkOptions(const CameraArgs& args, NetworkRefusal& why)
{
    const bool dhcp = args.Has("--dhcp");
    const bool fixed = args.Values.count("--ip") != 0;
    if (dhcp && HasAddressOption(args))
        return Usage(why, "--dhcp does not go with --ip, --mask, --gw, --dns1 or --dns2");
    if (!fixed && HasAddressOption(args))
        return Usage(why, "--mask, --gw, --dns1 and --dns2 go with --ip");
    // --name or --web-port alone is accepted and changes no address.
    if (!dhcp && !fixed && args.Value("--name").empty() && args.Value("--web-port").empty())
        return Usage(why, "give --dhcp, or --ip with --mask and --gw");
    if (const std::string webPort = args.Value("--web-port"); !webPort.empty()) {
        // `end` points into the text, so the text must outlive it.
        char* end = nullptr;
        const long port = std::strtol(webPort.c_str(), &end, 10);
        // end must reach the terminator, so "8080" passes while "80a" stops at 'a' and is refused,
        // as is 0 or 70000.
        if (*end != '\0' || port < 1 || port > 65535)
            return Usage(why, "--web-port wants a port number from 1 to 65535");
    }
    // With --ip free, --ip itself is not validated here; ResolveFreeAddress replaces it later.
    const bool free = args.Value("--ip") == kFreeAddress;
    std::u16string given[5];
    for (int i = 0; i < 5; ++i) {
        const AddressOption& o = kAddressOptions[i];
        if (!args.Values.count(o.Name) || (i == 0 && free))
            continue;
        given[i] = U16(args.Value(o.Name));
        // Only --ip and --mask (i below 2) are validated in strict mode.
        const bool strict = i < 2;
        if (!ValidateIPv4(given[i], strict) || (i == 1 && !IsValidMask(given[i])))
            return Refuse(why, o.Message, o.Name, args.Value(o.Name));
    }
    // With --ip free the subnet is not known yet, so the gateway-in-subnet check and the address
    // rules are left for later.
    if (free)
        return true;
    if (args.Values.count("--mask") && !given[2].empty() && !IsGatewayInSubnet(given[0], given[1], given[2]))
        return Refuse(why, kMsgBadGateway, "--gw", args.Value("--gw"));
    if (fixed) {
        // Without --mask the subnet is not known yet: its network and
        // broadcast addresses are checked after the search.
        const NetworkEntries entries{given[0], args.Values.count("--mask") ? given[1] : u"0.0.0.0", given[2],
            given[3], given[4]};
        if (const int32_t refused = CheckAddressRules(entries, PcAddressesOf(ListAdapters()))) {
            const AddressOption& o = kAddressOptions[NetworkFieldOf(refused)];
            return Refuse(why, refused, o.Name, args.Value(o.Name));
        }
    }
    return true;
}

bool ResolveFreeAddress(CameraArgs& args, const CCamEngine& engine, const WizardSettings& s,
                        const NeighbourProbe& probe, std::string& chosen, NetworkRefusal& why)
{
    if (args.Value("--ip") != kFreeAddress)
        return true;
    const std::optional<AdapterSubnet> subnet = SubnetOfAdapter(engine, s.AdapterIndex);
    if (!subnet)
        return Usage(why, "--ip free: the adapter that heard the camera is not known, so no free address can be "
                          "chosen on its network");
    // The mask is --mask when it was typed, otherwise the adapter's own mask.
    const std::u16string mask = args.Values.count("--mask") ? U16(args.Value("--mask")) : Ipv4Text(subnet->Mask);
    const auto maskNumber = Ipv4Number(mask);
    const auto current = Ipv4Number(std::u16string_view(s.Gateway, WLen(s.Gateway, 64)));
    std::u16string gateway;
    if (args.Values.count("--gw"))
        gateway = U16(args.Value("--gw"));
    else if (current && *current != 0 && (*current & subnet->Mask) == (subnet->Address & subnet->Mask))
        gateway = Ipv4Text(*current);
    const auto gw = Ipv4Number(gateway);
    // The gateway's number goes to TakenAddresses so the chosen address avoids it; 0 is passed
    // when there is no gateway.
    const std::optional<uint32_t> free = ChooseFreeAddress(subnet->Address, maskNumber.value_or(subnet->Mask),
        TakenAddresses(engine, PcAddressesOf(engine), gw.value_or(0)), probe);
    if (!free)
        return Usage(why, "--ip free: no free address found on " + Utf8(Ipv4Text(subnet->Address & subnet->Mask)) +
                              "/" + Utf8(Ipv4Text(subnet->Mask)));
    chosen = Utf8(Ipv4Text(*free));
    // The options are rewritten so that ChooseNetwork later sees an ordinary fixed address.
    args.Values["--ip"] = chosen;
    args.Values["--mask"] = Utf8(mask);
    args.Values["--gw"] = Utf8(gateway);
    return true;
}

bool ChooseNetwork(const CameraArgs& args, WizardSettings& s, NetworkRefusal& why, const CCamEngine* engine,
                   const NeighbourProbe& probe)
{
    if (args.Has("--dhcp")) {
        ApplyNetworkEntries(true, {}, s);
        // As the network summary page sends a DHCP choice.
        for (wchar* f : {s.CameraIP, s.SubnetMask, s.Gateway, s.PrimaryDNS, s.SecondaryDNS})
            WCopy(f, 64, u"Auto");
    } else if (args.Values.count("--ip")) {
        // An option that was not typed keeps the camera's current value, so --ip alone keeps the
        // current mask and gateway.
        auto typed = [&](const char* option, const wchar* current) {
            return args.Values.count(option) ? U16(args.Value(option)) : std::u16string(current);
        };
        const NetworkEntries entries{typed("--ip", s.CameraIP), typed("--mask", s.SubnetMask),
            typed("--gw", s.Gateway), typed("--dns1", s.PrimaryDNS), typed("--dns2", s.SecondaryDNS)};
        ConflictChecks conflicts;
        conflicts.Engine = engine;
        conflicts.Probe = probe;
        // Without an engine, the PC's addresses come from the system adapter list.
        const std::vector<uint32_t> pc = engine ? PcAddressesOf(*engine) : PcAddressesOf(ListAdapters());
        const NetworkVerdict verdict = CheckNetworkChoice(false, entries, s, pc, conflicts);
        if (verdict.Message != 0) {
            const int field = NetworkFieldOf(verdict.Message);
            const AddressOption& o = kAddressOptions[field];
            const std::u16string* fields[] = {&entries.Address, &entries.Mask, &entries.Gateway, &entries.PrimaryDns,
                &entries.SecondaryDns};
            const std::string value = Utf8(*fields[field]);
            // A field that was not typed is named from the option without its two dashes, for
            // example "the camera's current gw".
            Refuse(why, verdict.Message, args.Values.count(o.Name) ? o.Name : std::string("the camera's current ") +
                (o.Name + 2), value);
            // For an address held by another camera, the message is filled in with verdict.Who and
            // passed through Printable again.
            if (verdict.Message == kMsgAddressOfOtherCamera)
                why.Text = Printable(Utf8(FillMessage(U16(why.Text), verdict.Who)));
            return false;
        }
    }
    // Name and web port are applied in every branch, including when neither --dhcp nor --ip was
    // given.
    if (!args.Value("--name").empty())
        WCopy(s.CameraName, U16(args.Value("--name")));
    if (!args.Value("--web-port").empty())
        s.WebPort = std::atoi(args.Value("--web-port").c_str());
    return true;
}

} // namespace orvcli
