#pragma once
// Confirming a change where the camera comes back: after its settings a
// camera may restart and answer from its new address only seconds later. The
// camera is found again by its MAC address in the found-camera list and its
// answer is compared with what was applied. Searches are repeated while the
// camera stays silent: one search asks only during its first second, so a
// camera that comes back later is asked again by the next one.
//
// Used by the list page (one tick at a time, on its timer), the command-line
// camera commands and provisioning (blocking, with WaitForCameras).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/CamEngine.h"
#include "wizard/WizardSettings.h"
#include "wizard/WizardWords.h"

namespace orv {

using ConfirmClock = std::chrono::steady_clock;

// How long the wizard and the command line wait by default: a camera's
// restart after its settings takes up to a minute and a half.
inline constexpr int kConfirmWaitSeconds = 90;
// How long one search of a confirmation runs before the next one starts
// while the camera stays silent (the search asks during its first 900 ms).
inline constexpr std::chrono::milliseconds kConfirmSearchPeriod{1100};

enum class ConfirmState { Waiting, Confirmed, Differs, TimedOut };

struct ConfirmFinding {
    ConfirmState State = ConfirmState::Waiting;
    std::u16string Name;  // as the camera answers now
    std::u16string Ip;    // where it answers now
    int32_t Record = -1;  // its index in the engine's list
    // One text per value that is not what was applied, e.g.
    // "address 198.18.1.61 instead of 198.18.1.60".
    std::vector<std::u16string> Differences;
};

// The change the settings block holds once its apply went through: the
// camera's MAC, name, address (unless DHCP) and web port.
AppliedChange MakeAppliedChange(const WizardSettings& s);

// Compares a camera's answer with what was applied; the differences are
// said in `words`.
ConfirmFinding JudgeAnswer(const AppliedChange& change, const FoundCamera& camera, int32_t record,
    const ConfirmWords& words = EnglishConfirmWords());

// How the confirmation messages name the camera: the name it answers with,
// else the one it was given, else "The camera"; and the address it answers
// from, else the one it should have (or "an address from the DHCP server").
std::u16string ConfirmName(const AppliedChange& change, const ConfirmFinding& finding,
    const ConfirmWords& words = EnglishConfirmWords());
std::u16string ConfirmAddress(const AppliedChange& change, const ConfirmFinding& finding,
    const ConfirmWords& words = EnglishConfirmWords());

// The differences as one line ("name Yard instead of Gate, address ...").
std::u16string JoinDifferences(const std::vector<std::u16string>& differences);

// One camera being waited for.
class ChangeConfirmation {
public:
    ChangeConfirmation(const AppliedChange& change, std::chrono::milliseconds limit,
        ConfirmClock::time_point start = ConfirmClock::now());

    // The words Look says differences in (English until set).
    void SetWords(const ConfirmWords& words) { m_words = words; }

    const AppliedChange& Change() const { return m_change; }
    // The camera's finding when it is in the engine's list now.
    std::optional<ConfirmFinding> Look(const CCamEngine& engine) const;
    bool Expired(ConfirmClock::time_point now = ConfirmClock::now()) const { return now >= m_deadline; }
    // Whole seconds left, rounded up (for a countdown).
    int SecondsLeft(ConfirmClock::time_point now = ConfirmClock::now()) const;

private:
    AppliedChange m_change;
    ConfirmClock::time_point m_deadline;
    ConfirmWords m_words;
};

// True when a search that started at `searchStart` has asked all it will
// and a new one should start, the camera still being silent.
bool TimeForNextSearch(ConfirmClock::time_point searchStart, ConfirmClock::time_point now = ConfirmClock::now());

// Searches again and again until every camera of `changes` answered or
// `limit` passed (or `stop` became true); one finding per change, in order,
// TimedOut for a camera that stayed silent. The engine's list holds the last
// search's cameras afterwards. `searchOnce`: one search only, whatever the
// limit (a last look for a camera that did not answer its settings).
std::vector<ConfirmFinding> WaitForCameras(CCamEngine& engine, const std::vector<AppliedChange>& changes,
    std::chrono::milliseconds limit, const std::atomic<bool>* stop = nullptr, bool searchOnce = false);

} // namespace orv
