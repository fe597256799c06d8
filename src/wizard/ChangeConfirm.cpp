/*
 * Confirms that cameras whose settings were just sent reappear with the expected name, address and
 * web port. MakeAppliedChange captures what was sent, and ChangeConfirmation finds the camera by
 * MAC in the engine's list and judges it with JudgeAnswer. WaitForCameras runs searches and polls
 * every 20 ms until every camera has answered, the stop flag is set or the time limit passes. Any
 * camera still unanswered at the end is marked TimedOut.
 */
#include "wizard/ChangeConfirm.h"

#include <thread>

#include "platform/core/WideText.h"

namespace orv {

namespace {

// Reads a fixed settings buffer up to its first zero, at most 64 units.
std::u16string Field(const wchar* text)
{
    return std::u16string(text, WLen(text, 64));
}

std::u16string Number(int32_t value)
{
    return U16(std::to_string(value));
}

} // namespace

AppliedChange MakeAppliedChange(const WizardSettings& s)
{
    AppliedChange c;
    c.Pending = true;
    c.Mac = s.Mac;
    WCopy(c.Name, 64, Field(s.CameraName));
    WCopy(c.Ip, 64, Field(s.CameraIP));
    WCopy(c.ListedIp, 64, Field(s.ListedIP));
    c.Dhcp = s.DhcpEnabled;
    c.WebPort = s.WebPort;
    return c;
}

ConfirmFinding JudgeAnswer(const AppliedChange& change, const FoundCamera& camera, int32_t record,
    const ConfirmWords& words)
{
    ConfirmFinding f;
    f.Record = record;
    f.Name = camera.Name();
    f.Ip = camera.IpText();
    const std::u16string name = Field(change.Name), ip = Field(change.Ip);
    // An empty expected name or address is not checked.
    if (!name.empty() && f.Name != name)
        f.Differences.push_back(FillTwo(words.NameDiffers, f.Name, name));
    // With DHCP the network chooses the address: wherever it answers is right.
    if (change.Dhcp == 0 && !ip.empty() && f.Ip != ip)
        f.Differences.push_back(FillTwo(words.AddressDiffers, f.Ip, ip));
    // A web port of 0 or less means the port was not changed and is not checked.
    if (change.WebPort > 0 && camera.WebPort() != change.WebPort)
        f.Differences.push_back(FillTwo(words.WebPortDiffers, Number(camera.WebPort()), Number(change.WebPort)));
    f.State = f.Differences.empty() ? ConfirmState::Confirmed : ConfirmState::Differs;
    return f;
}

std::u16string ConfirmName(const AppliedChange& change, const ConfirmFinding& finding, const ConfirmWords& words)
{
    // Prefers the name the camera reported, then the one that was sent, then the generic words.
    if (!finding.Name.empty())
        return finding.Name;
    const std::u16string given = Field(change.Name);
    return given.empty() ? words.SomeCamera : given;
}

std::u16string ConfirmAddress(const AppliedChange& change, const ConfirmFinding& finding, const ConfirmWords& words)
{
    if (!finding.Ip.empty())
        return finding.Ip;
    // Prefers the reported address; otherwise DHCP shows a placeholder, since no address was
    // chosen.
    return change.Dhcp ? words.DhcpAddress : Field(change.Ip);
}

std::u16string JoinDifferences(const std::vector<std::u16string>& differences)
{
    return CommaJoined(differences);
}

ChangeConfirmation::ChangeConfirmation(const AppliedChange& change, std::chrono::milliseconds limit,
    ConfirmClock::time_point start)
    : m_change(change), m_deadline(start + limit)
{
}

std::optional<ConfirmFinding> ChangeConfirmation::Look(const CCamEngine& engine) const
{
    // Nothing until the MAC is listed and its record readable; a camera that answers with
    // differences still counts as answered.
    const int32_t index = engine.FindRecord(m_change.Mac);
    if (index < 0)
        return std::nullopt;
    const std::optional<FoundCamera> camera = engine.Record(index);
    if (!camera)
        return std::nullopt;
    return JudgeAnswer(m_change, *camera, index, m_words);
}

int ChangeConfirmation::SecondsLeft(ConfirmClock::time_point now) const
{
    if (now >= m_deadline)
        return 0;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - now).count();
    // Rounds up: 1500 ms left shows 2 seconds and 1 ms shows 1.
    return static_cast<int>((ms + 999) / 1000);
}

bool TimeForNextSearch(ConfirmClock::time_point searchStart, ConfirmClock::time_point now)
{
    return now - searchStart >= kConfirmSearchPeriod;
}

std::vector<ConfirmFinding> WaitForCameras(CCamEngine& engine, const std::vector<AppliedChange>& changes,
    std::chrono::milliseconds limit, const std::atomic<bool>* stop, bool searchOnce)
{
    std::vector<ChangeConfirmation> waits;
    for (const AppliedChange& c : changes)
        waits.emplace_back(c, limit);
    std::vector<ConfirmFinding> findings(changes.size());
    // Only entries still Waiting are looked up, so a finding is kept as first seen; with no
    // changes this is true at once.
    const auto allAnswered = [&] {
        bool all = true;
        for (std::size_t i = 0; i < waits.size(); ++i) {
            if (findings[i].State != ConfirmState::Waiting)
                continue;
            if (std::optional<ConfirmFinding> f = waits[i].Look(engine))
                findings[i] = *f;
            else
                all = false;
        }
        return all;
    };
    const auto stopped = [stop] { return stop && stop->load(); };
    bool done = false;
    while (!done && !stopped()) {
        engine.StartSearch();
        const ConfirmClock::time_point searchStart = ConfirmClock::now();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (allAnswered() || stopped()) {
                done = true;
                break;
            }
            const bool searchEnded = engine.IsSearchDone();
            // In searchOnce mode the end of the single search ends the wait; otherwise the first
            // wait's deadline does, since every wait took the same limit.
            if (searchOnce ? searchEnded : (waits.empty() || waits.front().Expired())) {
                done = true;
                break;
            }
            // Otherwise a new search starts when the current one ends or a search period has
            // passed.
            if (!searchOnce && (searchEnded || TimeForNextSearch(searchStart)))
                break;
        }
        engine.StopSearch();
        // A camera may have answered while the search was being ended.
        if (allAnswered())
            done = true;
    }
    // Cameras never found become TimedOut, also when the wait was stopped.
    for (ConfirmFinding& f : findings)
        if (f.State == ConfirmState::Waiting)
            f.State = ConfirmState::TimedOut;
    return findings;
}

} // namespace orv
