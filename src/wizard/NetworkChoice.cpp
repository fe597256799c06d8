#include "wizard/NetworkChoice.h"

namespace orv {

std::vector<uint32_t> PcAddressesOf(const CCamEngine& engine)
{
    const AdapterSource& source = engine.GetAdapterSource();
    return source ? PcAddressesOf(source()) : std::vector<uint32_t>{};
}

NetworkVerdict CheckNetworkChoice(bool dhcpOn, const NetworkEntries& typed, WizardSettings& s,
                                  const std::vector<uint32_t>& pcAddresses, const ConflictChecks& conflicts)
{
    NetworkVerdict verdict;
    const std::u16string before(s.CameraIP, WLen(s.CameraIP, 64));
    verdict.message = ApplyNetworkChoice(dhcpOn, typed, s, pcAddresses);
    if (verdict.message != 0 || dhcpOn || !conflicts.engine)
        return verdict;
    const auto address = Ipv4Number(std::u16string_view(s.CameraIP, WLen(s.CameraIP, 64)));
    const auto listed = Ipv4Number(std::u16string_view(s.ListedIP, WLen(s.ListedIP, 64)));
    if (!address)
        return verdict;
    const bool probe = conflicts.probeSameAddress || before != std::u16string(s.CameraIP, WLen(s.CameraIP, 64));
    const ConflictVerdict c = CheckAddressConflict(*conflicts.engine, s.Mac, listed.value_or(0), *address,
                                                   probe ? conflicts.probe : NeighbourProbe{});
    verdict.message = c.message;
    verdict.who = c.who;
    return verdict;
}

std::u16string VerdictText(const NetworkVerdict& verdict, std::u16string skinText)
{
    return verdict.message == kMsgAddressOfOtherCamera ? FillMessage(std::move(skinText), verdict.who) : skinText;
}

} // namespace orv
