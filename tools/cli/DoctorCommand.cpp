// orvanta-cli doctor [--json]: each adapter as the search sees it, then what
// would stop cameras from being found, each with its fix. Exit 0 when nothing
// is wrong, 1 when it warns.
#include <cstdio>
#include <string>

#include "CliJson.h"
#include "CliOptions.h"
#include "CliText.h"
#include "Commands.h"
#include "DoctorChecks.h"

using namespace orvcli;

namespace {

std::string Join(const std::vector<std::string>& items, const char* sep)
{
    std::string out;
    for (const std::string& i : items)
        out += (out.empty() ? "" : sep) + i;
    return out;
}

// The caller counts warnings, and that count gives both "ok" and "warnings". broadcast is null for
// an adapter that cannot broadcast, whatever Broadcast holds.
void PrintJsonReport(const HostFacts& facts, const std::vector<Finding>& findings, int warnings)
{
    Json adapters = Json::array();
    for (const AdapterFacts& a : facts.Adapters) {
        adapters.push_back({{"name", a.Name}, {"ipv4", a.Ipv4}, {"up", a.Up}, {"running", a.Running},
            {"broadcast", a.CanBroadcast ? Json(a.Broadcast) : Json(nullptr)}, {"rpFilter", a.RpFilter},
            {"rpFilterEffective", EffectiveRpFilter(a, facts.RpFilterAll)}, {"defaultRoute", a.DefaultRoute}});
    }
    Json list = Json::array();
    for (const Finding& f : findings) {
        // Warnings and notes share one list and are told apart by level.
        list.push_back({{"level", f.Warning ? "warning" : "note"}, {"adapter", f.Adapter}, {"text", f.Text},
            {"fix", f.Fix}});
    }
    PrintJson({{"ok", warnings == 0}, {"warnings", warnings}, {"rpFilterAll", facts.RpFilterAll},
        {"defaultRoute", facts.AnyDefaultRoute}, {"adapters", std::move(adapters)},
        {"firewall", {{"rulesRead", facts.Firewall.RulesRead}, {"signs", facts.Firewall.Signs}}},
        {"findings", std::move(list)}});
}

void PrintText(const HostFacts& facts, const std::vector<Finding>& findings, int warnings)
{
    for (const AdapterFacts& a : facts.Adapters) {
        std::string state = a.Up ? "up" : "down";
        if (a.Up)
            state += a.Running ? ", running" : ", not running";
        if (a.CanBroadcast && !a.Broadcast.empty())
            state += ", broadcast " + a.Broadcast;
        // The name and the finding texts pass through Printable because they come from the system.
        // The first rp_filter shown is the effective one, followed by "all" and the adapter's own
        // value, where -1 means unreadable.
        std::printf("adapter %s: %s; %s; rp_filter %d (all %d, %s %d)%s\n", Printable(a.Name).c_str(),
            a.Ipv4.empty() ? "no IPv4 address" : Join(a.Ipv4, " ").c_str(), state.c_str(),
            EffectiveRpFilter(a, facts.RpFilterAll), facts.RpFilterAll, Printable(a.Name).c_str(), a.RpFilter,
            a.DefaultRoute ? "; default route" : "");
    }
    // This line comes after the adapter loop but still before the findings, so the no-adapter
    // warning from JudgeHost follows it.
    if (facts.Adapters.empty())
        std::printf("no network adapter besides loopback\n");
    for (const Finding& f : findings) {
        std::printf("%s: %s\n", f.Warning ? "warning" : "note", Printable(f.Text).c_str());
        if (!f.Fix.empty())
            std::printf("  fix: %s\n", Printable(f.Fix).c_str());
    }
    if (warnings == 0)
        std::printf("nothing found that would stop cameras from being found\n");
    else
        std::printf("%d warning%s\n", warnings, warnings == 1 ? "" : "s");
}

} // namespace

Exit RunDoctorCommand(const CommandLine& line)
{
    // --help prints this command's help and skips every check; line.Command is dereferenced here.
    if (line.Help) {
        PrintCommandHelp(*line.Command, stdout);
        return Exit::Ok;
    }
    const HostFacts facts = GatherHostFacts();
    const std::vector<Finding> findings = JudgeHost(facts);
    int warnings = 0;
    // Only warnings are counted; notes never change the exit code.
    for (const Finding& f : findings)
        warnings += f.Warning ? 1 : 0;
    if (line.Has("--json"))
        PrintJsonReport(facts, findings, warnings);
    else
        PrintText(facts, findings, warnings);
    // Exit::Warned for any warning, whether JSON or text was printed.
    return warnings ? Exit::Warned : Exit::Ok;
}
