// orvanta-cli provision PLAN.csv: a whole site's cameras set up in one run.
// The plan is read and checked, one search finds the cameras, then each
// planned camera goes through the wizard's own conversation (login,
// capabilities, wireless read-back, password, settings, wireless, restart
// as its model needs, the camera's waits), --jobs cameras at a time.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CameraArgs.h"
#include "CameraSearch.h"
#include "CliOptions.h"
#include "CliText.h"
#include "Commands.h"
#include "Credentials.h"
#include "ProvisionAddresses.h"
#include "ProvisionCamera.h"
#include "ProvisionConfirm.h"
#include "ProvisionJobs.h"
#include "ProvisionReport.h"
#include "skin/core/BuiltinMessages.h"
#include "wizard/AddressRules.h"
#include "template/TemplateFile.h"

namespace orvcli {

namespace {

constexpr int kDefaultJobs = 8;

struct ProvisionArgs {
    std::string PlanPath;
    int Jobs = kDefaultJobs;
    bool DryRun = false;
    bool Confirm = true; // --no-confirm turns the confirming search off
    ReportFormat Format = ReportFormat::Table;
    CameraArgs Camera; // --templates, --interface, --user, --password, --reply-wait, --to
};

// The options come from the command table (CliOptions.cpp), as for every
// other command.
void PrintProvisionUsage(std::FILE* out = stderr)
{
    PrintCommandHelp(*FindCommandHelp("provision"), out);
    std::fputs("exit codes: 0 every row succeeded (and its camera answered as planned afterwards), 2 usage or\n"
               "            unreadable plan, 9 a row failed or its camera did not answer as planned\n",
        out);
}

bool ProvisionArgsFrom(const CommandLine& line, ProvisionArgs& out)
{
    // The parser has checked --jobs already.
    if (line.Given("--jobs"))
        (void)ParseJobs(line.Value("--jobs"), out.Jobs);
    out.DryRun = line.Has("--dry-run");
    out.Confirm = !line.Has("--no-confirm");
    const bool json = line.Has("--json"), csv = line.Has("--csv");
    CameraArgsFrom(line, out.Camera);
    std::erase(out.Camera.Flags, std::string("--dry-run"));
    std::erase(out.Camera.Flags, std::string("--no-confirm"));
    std::erase(out.Camera.Flags, std::string("--csv"));
    out.Camera.Values.erase("--jobs");
    out.Camera.Json = false;
    if (line.Words.size() > 1) {
        std::fprintf(stderr, "orvanta-cli provision: unexpected '%s'\n", line.Words[1].c_str());
        return false;
    }
    if (!CheckCameraTexts(out.Camera))
        return false;
    if (line.Words.empty() || (json && csv)) {
        std::fputs(line.Words.empty() ? "orvanta-cli provision: no plan file given\n"
                                      : "orvanta-cli provision: choose --json or --csv, not both\n",
            stderr);
        return false;
    }
    out.PlanPath = line.Words.front();
    out.Format = json ? ReportFormat::Json : csv ? ReportFormat::Csv : ReportFormat::Table;
    return true;
}

bool NeedsDefaultPassword(const Plan& plan)
{
    for (const PlanRow& row : plan.Rows)
        if (row.Ok() && !row.Password)
            return true;
    return false;
}

} // namespace

} // namespace orvcli

using namespace orvcli;

Exit RunProvisionCommand(const CommandLine& line)
{
    if (line.Help) {
        PrintProvisionUsage(stdout);
        return Exit::Ok;
    }
    ProvisionArgs args;
    if (!ProvisionArgsFrom(line, args)) {
        PrintProvisionUsage();
        return Exit::Usage;
    }
    Plan plan = ReadPlanFile(args.PlanPath);
    if (plan.Windows1252)
        std::fprintf(stderr, "orvanta-cli provision: %s is not UTF-8 text; read as Windows-1252\n",
            args.PlanPath.c_str());
    if (!plan.Error.empty()) {
        std::fprintf(stderr, "orvanta-cli provision: %s: %s\n", args.PlanPath.c_str(), plan.Error.c_str());
        return Exit::Usage;
    }
    // One password for every row without its own, asked at most once.
    if (!ResolvePasswords(args.Camera, !args.DryRun && NeedsDefaultPassword(plan)) || !CheckCameraTexts(args.Camera))
        return Exit::Usage;

    std::vector<RowResult> results(plan.Rows.size());
    std::vector<std::size_t> queued;   // rows whose camera is worked on
    std::vector<int> recordOf(plan.Rows.size(), -1);
    for (std::size_t i = 0; i < plan.Rows.size(); ++i) {
        results[i].Line = plan.Rows[i].Line;
        results[i].Mac = plan.Rows[i].Mac;
        if (!plan.Rows[i].Ok())
            results[i].Outcome.Message = "bad row: " + plan.Rows[i].Error;
        else
            queued.push_back(i);
    }

    orv::CCamEngine search;
    search.Transport().ReplyWaitSeconds = args.Camera.WaitSeconds;
    if (!queued.empty())
        FindCameras(search, args.Camera);
    std::vector<std::size_t> found;
    for (std::size_t i : queued) {
        recordOf[i] = FindIndex(search, plan.Rows[i].Mac);
        if (recordOf[i] < 0)
            results[i].Outcome.Message = "not found: the camera did not answer the search";
    }
    // The plan's addresses as a whole, before any camera hears anything.
    const PlanAddressCheck addresses = CheckPlanAddresses(plan.Rows, recordOf, search, orv::SystemNeighbourProbe());
    for (std::size_t i : queued) {
        if (!addresses.Chosen[i].empty())
            std::fprintf(stderr, "orvanta-cli provision: line %d: free address %s\n", plan.Rows[i].Line,
                addresses.Chosen[i].c_str());
        const std::optional<orv::FoundCamera> camera = search.Record(recordOf[i]);
        if (!addresses.Refusals[i].empty())
            results[i].Outcome.Message = "bad row: " + addresses.Refusals[i];
        else if (recordOf[i] < 0)
            continue; // "not found", said above
        else if (camera && camera->MacShared()) // settings would reach every camera answering with it
            results[i].Outcome.Message = "mac-shared: " + SkinMessage(orv::kMsgMacShared);
        else
            found.push_back(i);
    }

    ProvisionSetup setup;
    setup.TemplateDir = args.Camera.TemplateDir.empty() ? orv::TemplateFolder() : args.Camera.TemplateDir;
    setup.User = orv::U16(args.Camera.User);
    setup.Password = orv::U16(args.Camera.Password);
    setup.DryRun = args.DryRun;
    setup.PcAddresses = orv::PcAddressesOf(orv::ListAdapters());

    ProgressLine progress(stderr, args.Format == ReportFormat::Table);
    const std::size_t settled = plan.Rows.size() - found.size();
    progress.Show(settled, plan.Rows.size());
    RunJobs(
        found.size(), args.Jobs,
        [&](std::size_t k) {
            const std::size_t i = found[k];
            results[i].Outcome = ProvisionCamera(search, recordOf[i], plan.Rows[i], setup);
        },
        [&](std::size_t done) { progress.Show(settled + done, plan.Rows.size()); });
    progress.Finish();
    if (!args.DryRun && args.Confirm)
        ConfirmProvisioned(search, args.Camera, results, std::chrono::seconds(args.Camera.ConfirmWaitSeconds));

    PrintResults(results, args.Format, args.DryRun, stdout);
    for (const RowResult& r : results)
        if (!r.Outcome.Ok)
            return Exit::SomeRowsFailed;
    return Exit::Ok;
}
