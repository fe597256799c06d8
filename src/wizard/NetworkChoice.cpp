/*
 * Runs the whole network-choice check: the choice is applied and checked first, and only an
 * accepted fixed address goes on to the conflict check against other listed cameras and, when
 * probing, other devices.
 */
#include "wizard/NetworkChoice.h"

namespace orv {

std::vector<uint32_t> PcAddressesOf(const CCamEngine& engine)
{
    const AdapterSource& source = engine.GetAdapterSource();
    // An empty adapter source gives no PC addresses.
    return source ? PcAddressesOf(source()) : std::vector<uint32_t>{};
}

NetworkVerdict CheckNetworkChoice(bool dhcpOn, const NetworkEntries& typed, WizardSettings& s,
                                  const std::vector<uint32_t>& pcAddresses, const ConflictChecks& conflicts)
{
    NetworkVerdict verdict;
    // The address is read before the apply so a changed address can be told from an unchanged one;
    // an unchanged one is probed only when ProbeSameAddress is set.
    const std::u16string before(s.CameraIP, WLen(s.CameraIP, 64));
    verdict.Message = ApplyNetworkChoice(dhcpOn, typed, s, pcAddresses);
    if (verdict.Message != 0 || dhcpOn || !conflicts.Engine)
        return verdict;
    const auto address = Ipv4Number(std::u16string_view(s.CameraIP, WLen(s.CameraIP, 64)));
    // A ListedIP that does not parse is passed on as 0.
    const auto listed = Ipv4Number(std::u16string_view(s.ListedIP, WLen(s.ListedIP, 64)));
    if (!address)
        return verdict;
    const bool probe = conflicts.ProbeSameAddress || before != std::u16string(s.CameraIP, WLen(s.CameraIP, 64));
    const ConflictVerdict c = CheckAddressConflict(*conflicts.Engine, s.Mac, listed.value_or(0), *address,
                                                   probe ? conflicts.Probe : NeighbourProbe{});
    verdict.Message = c.Message;
    verdict.Who = c.Who;
    return verdict;
}

std::u16string VerdictText(const NetworkVerdict& verdict, std::u16string skinText)
{
    return verdict.Message == kMsgAddressOfOtherCamera ? FillMessage(std::move(skinText), verdict.Who) : skinText;
}

} // namespace orv
