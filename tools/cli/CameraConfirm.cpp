/*
 * After a change command, looks for the camera again by its MAC and turns what is found into an
 * outcome and report members. ConfirmChange decides whether to look at all and calls
 * FindChangedCamera. That function uses WaitForCameras on the command's engine, or, with --to,
 * repeats fresh searches checked by a ChangeConfirmation. ConfirmSentence renders the finding as
 * the wizard's message.
 */
#include "CameraConfirm.h"

#include <cstdio>
#include <thread>

#include "CameraSearch.h"
#include "CliText.h"
#include "platform/core/WideText.h"
#include "skin/core/BuiltinMessages.h"

using namespace orv;

namespace orvcli {

std::string ConfirmSentence(int number, const AppliedChange& change, const ConfirmFinding& finding, int seconds)
{
    // The third placeholder is the list of differences for kMsgConfirmDiffers; every other message
    // gets the number of seconds waited.
    const std::u16string third =
        number == kMsgConfirmDiffers ? JoinDifferences(finding.Differences) : U16(std::to_string(seconds));
    return Printable(Utf8(FillPlaceholders(
        U16(SkinMessage(number, " ")), {ConfirmName(change, finding), ConfirmAddress(change, finding), third})));
}

ConfirmFinding FindChangedCamera(const CameraArgs& args, CCamEngine& engine, const AppliedChange& change,
    std::chrono::milliseconds limit, bool searchOnce)
{
    if (args.To.empty())
        return WaitForCameras(engine, {change}, limit, nullptr, searchOnce).front();
    // One address asked again and again, each time into a fresh list: the
    // list keeps the first answer of a camera, and the one that counts is
    // the answer after the change.
    const ChangeConfirmation wait(change, limit);
    for (;;) {
        // A fresh engine is used each round, and it copies the command's per-try reply wait so
        // every round waits as long as the first search did.
        CCamEngine fresh;
        fresh.Transport().ReplyWaitSeconds = engine.Transport().ReplyWaitSeconds;
        FindCameras(fresh, args);
        if (std::optional<ConfirmFinding> f = wait.Look(fresh))
            return *f;
        // With searchOnce there is exactly one round. A timeout carries no IP and no differences,
        // so ConfirmChange adds neither.
        if (searchOnce || wait.Expired())
            return ConfirmFinding{ConfirmState::TimedOut, {}, {}, -1, {}};
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

Outcome ConfirmChange(const CameraArgs& args, CCamEngine& engine, const WizardSettings& settings, PageResult result,
    int msgCode, Report& report)
{
    // No reply after a change can mean the camera took it and restarted, so this case is looked
    // into as well.
    const bool silent = result == PageResult::Failed && msgCode == kCodeNoReply;
    const bool confirm = !args.Has("--no-confirm");
    // The outcome is returned unchanged for any other failure, and for an accepted change under
    // --no-confirm. With --no-confirm only the silent case searches, and only once.
    if ((result != PageResult::Accepted && !silent) || (result == PageResult::Accepted && !confirm))
        return DescribeOutcome(result, msgCode);
    const AppliedChange change = MakeAppliedChange(settings);
    if (!args.Json)
        std::fprintf(stderr, "orvanta-cli %s: waiting for the camera to answer again (up to %d s)\n",
            args.Command.c_str(), confirm ? args.ConfirmWaitSeconds : 4);
    const ConfirmFinding f =
        FindChangedCamera(args, engine, change, std::chrono::seconds(args.ConfirmWaitSeconds), !confirm);
    const bool confirmed = f.State == ConfirmState::Confirmed;
    report.AddBool("confirmed", confirmed);
    if (!f.Ip.empty())
        report.Add("foundIp", Utf8(f.Ip));
    if (!f.Differences.empty())
        report.Add("differences", Utf8(JoinDifferences(f.Differences)));
    // Under --no-confirm the sentences report 0 seconds.
    const int seconds = confirm ? args.ConfirmWaitSeconds : 0;
    if (confirmed) {
        const std::string where = ConfirmSentence(kMsgConfirmedAt, change, f, seconds);
        return {Exit::Ok, silent ? "the camera did not answer its settings but took them: " + where : where};
    }
    if (silent) {
        std::string text = "the camera did not answer; it may have taken the settings: search again";
        if (f.State == ConfirmState::Differs)
            text += " (" + ConfirmSentence(kMsgConfirmDiffers, change, f, seconds) + ")";
        return {Exit::NoReply, text};
    }
    // The camera accepted the change, but it either answered with other settings or was not found
    // in time.
    return {Exit::NotConfirmed,
        ConfirmSentence(f.State == ConfirmState::Differs ? kMsgConfirmDiffers : kMsgConfirmTimedOut, change, f, seconds)};
}

} // namespace orvcli
