// orvanta-cli search [--json | --csv] [--interface NAME]: the wizard's camera
// search from a terminal. Starts the engine's search, polls it every 100 ms as
// the list page does, then prints every camera found with the list page's
// warnings (shared address, shared MAC, foreign subnet); when none answered,
// the list page's hint goes to standard error. MAC addresses are printed
// with colons, as every option and example writes them.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CameraSearch.h"
#include "CliJson.h"
#include "CliOptions.h"
#include "Commands.h"
#include "SearchScope.h"
#include "CliText.h"
#include "engine/CamEngine.h"
#include "engine/CameraWarnings.h"
#include "skin/core/BuiltinMessages.h"

namespace {

using orvcli::Printable;

// One camera's printable fields, built once by CollectRows so the JSON, CSV and table outputs show
// the same values; Warnings holds the short names for JSON and CSV, and Reasons holds the
// sentences the table prints.
struct Row {
    std::string Model, Name, Ip, Mac, Adapter;
    int WebPort = 0;
    std::vector<const char*> Warnings; // "address-shared", "mac-shared", "foreign-subnet"
    std::vector<std::string> Reasons;  // one sentence per warning, for the table
};

std::string ColonMac(const orv::MacBytes& mac)
{
    return orv::Utf8(orv::FormatMac(mac, u':'));
}

// Puts ", " between parts and nothing before the first one, and an empty vector gives an empty
// string; because the check is whether the output is still empty, a leading empty part also drops
// the next separator: {"", "a"} gives "a".
std::string Joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

// The sentences the table prints under a marked camera.
std::vector<std::string> Reasons(const orv::CCamEngine& engine, const orv::FoundCamera& camera,
    const orv::CameraWarnings& w)
{
    std::vector<std::string> reasons;
    if (w.AddressShared()) {
        std::vector<std::string> others;
        // SameAddress holds record indexes; an index for which the engine returns no record is
        // left out of the names and counted in the "more" tail instead.
        for (int32_t k : w.SameAddress)
            if (const std::optional<orv::FoundCamera> other = engine.Record(k))
                others.push_back(Printable(orv::Utf8(other->Name())) + " (" + ColonMac(other->Mac()) + ")");
        // SameAddressCount can be larger than the number of names found: with a count of 3 and two
        // records named, the sentence ends "..., 1 more".
        const std::size_t unnamed = static_cast<std::size_t>(w.SameAddressCount) - others.size();
        if (unnamed > 0)
            others.push_back(std::to_string(unnamed) + " more");
        reasons.push_back("address-shared: " + orv::Utf8(camera.IpText()) + " is also reported by " + Joined(others));
    }
    if (w.MacShared()) {
        std::vector<std::string> others;
        // Cameras that share a MAC are told apart only by their IP addresses, so this list gives
        // addresses and no MACs.
        for (const orv::Ipv4Bytes& ip : w.SharedMacWith)
            others.push_back(orv::Utf8(orv::FormatIpv4(ip)));
        reasons.push_back("mac-shared: other cameras answer with this MAC too (at " + Joined(others) +
                          "); nothing will be sent to it: unplug all but one and search again");
    }
    if (w.ForeignSubnet) {
        // The adapter is shown as its address followed by the prefix length that PrefixLength
        // works out from the adapter's mask.
        reasons.push_back("foreign-subnet: not on the network of adapter " + orv::Utf8(w.Adapter) + "/" +
                          std::to_string(orv::PrefixLength(w.AdapterMask)) +
                          "; its web page cannot be reached from this computer until it gets an address there");
    }
    return reasons;
}

std::vector<Row> CollectRows(const orv::CCamEngine& engine)
{
    // Warnings are computed once for every record, and the loop stops at the shorter of the record
    // count and the warning list, so warnings[i] always stays in range.
    const std::vector<orv::CameraWarnings> warnings = orv::WarnAboutCameras(engine);
    std::vector<Row> rows;
    for (int32_t i = 0; i < engine.CountRecords() && static_cast<std::size_t>(i) < warnings.size(); ++i) {
        const std::optional<orv::FoundCamera> camera = engine.Record(i);
        // Indexes with no record are skipped, so rows follow record order but can be fewer than
        // CountRecords.
        if (!camera)
            continue;
        Row r;
        // Model and name go through Printable before they reach the terminal or a file; IP, MAC
        // and adapter come from the engine's formatting functions and are used as they are.
        r.Model = Printable(orv::Utf8(camera->Model()));
        r.Name = Printable(orv::Utf8(camera->Name()));
        r.Ip = orv::Utf8(camera->IpText());
        r.Mac = ColonMac(camera->Mac());
        r.WebPort = camera->WebPort();
        // The adapter column is the engine's address text for the adapter the camera answered on.
        r.Adapter = orv::Utf8(engine.AddressText(camera->AdapterIndex()));
        r.Warnings = warnings[static_cast<std::size_t>(i)].Names();
        r.Reasons = Reasons(engine, *camera, warnings[static_cast<std::size_t>(i)]);
        rows.push_back(r);
    }
    return rows;
}

// The array is printed even when it has no rows, so a JSON reader always gets one whole document;
// a camera without warnings gets an empty "warnings" array.
void PrintJsonRows(const std::vector<Row>& rows)
{
    orvcli::Json cameras = orvcli::Json::array();
    for (const Row& r : rows) {
        orvcli::Json warnings = orvcli::Json::array();
        for (const char* w : r.Warnings)
            warnings.push_back(w);
        cameras.push_back({{"model", r.Model}, {"name", r.Name}, {"ip", r.Ip}, {"mac", r.Mac}, {"webPort", r.WebPort},
            {"adapter", r.Adapter}, {"warnings", std::move(warnings)}});
    }
    orvcli::PrintJson(cameras);
}

// Lets all of a camera's warning names share one CSV cell: {"address-shared", "foreign-subnet"}
// gives "address-shared foreign-subnet".
std::string SpaceJoined(const std::vector<const char*>& words)
{
    std::string out;
    for (const char* w : words)
        out += (out.empty() ? "" : " ") + std::string(w);
    return out;
}

// The header row is written even with no rows, and each data row uses the header's column order.
void PrintCsv(const std::vector<Row>& rows)
{
    std::fputs(orvcli::CsvRow({"model", "name", "ip", "mac", "webPort", "adapter", "warnings"}).c_str(), stdout);
    for (const Row& r : rows)
        std::fputs(orvcli::CsvRow({r.Model, r.Name, r.Ip, r.Mac, std::to_string(r.WebPort), r.Adapter,
                                      SpaceJoined(r.Warnings)})
                       .c_str(),
            stdout);
}

void PrintTable(const std::vector<Row>& rows)
{
    // A marked camera starts its line with '!' and is followed by one
    // indented line per warning, saying why.
    std::printf("  %-20s %-24s %-15s %-17s %5s  %s\n", "MODEL", "NAME", "IP", "MAC", "WEB", "ADAPTER");
    // Counts cameras that have at least one warning, not warnings: a camera with two warnings adds
    // 1.
    std::size_t marked = 0;
    for (const Row& r : rows) {
        // printf field widths pad short values but never cut long ones, so a long name pushes the
        // columns after it to the right.
        std::printf("%c %-20s %-24s %-15s %-17s %5d  %s\n", r.Warnings.empty() ? ' ' : '!', r.Model.c_str(),
            r.Name.c_str(), r.Ip.c_str(), r.Mac.c_str(), r.WebPort, r.Adapter.c_str());
        for (const std::string& why : r.Reasons)
            std::printf("    ! %s\n", why.c_str());
        marked += r.Warnings.empty() ? 0 : 1;
    }
    // Gives "1 camera found" and "0 cameras found"; the warning count is added only when some
    // camera was marked.
    std::printf("%zu camera%s found", rows.size(), rows.size() == 1 ? "" : "s");
    if (marked)
        std::printf(", %zu with warnings (!)", marked);
    std::printf("\n");
}

// Why no adapter was searched, in the user's words.
std::string NothingSearchedReason(const orv::CCamEngine& engine)
{
    // Only the three failure states name a cause; None and Ended fall through to the adapter
    // count.
    switch (engine.Status()) {
    case orv::SearchStatus::SocketFailed: return "could not open a socket on the first network adapter";
    case orv::SearchStatus::BroadcastRefused: return "could not enable broadcast on the first network adapter";
    case orv::SearchStatus::SendFailed: return "could not send the search request on the first network adapter";
    case orv::SearchStatus::None:
    case orv::SearchStatus::Ended: break;
    }
    // With no address at all, no adapter is up; with addresses but nothing searched, adapters
    // exist and none of them could be used.
    if (engine.AddressCount() == 0)
        return "no network adapter is up with an IPv4 address";
    return "no network adapter has a usable IPv4 address";
}

} // namespace

// Order: help, then the option conflicts, then the hand-over to details, then the adapter
// restriction, the search and the output; every refusal happens before any network traffic.
orvcli::Exit RunSearchCommand(const orvcli::CommandLine& line)
{
    using orvcli::Exit;
    if (line.Help) {
        orvcli::PrintCommandHelp(*line.Command, stdout);
        return Exit::Ok;
    }
    const bool json = line.Has("--json"), csv = line.Has("--csv"), details = line.Has("--details");
    // Each conflict is refused with Exit::Usage before the engine is built.
    if (json && csv) {
        std::fputs("orvanta-cli search: --json and --csv do not go together\n", stderr);
        return Exit::Usage;
    }
    if (details && csv) {
        std::fputs("orvanta-cli search: --details has no --csv form (use --json)\n", stderr);
        return Exit::Usage;
    }
    if (details) {
        // The details command with the options search shares with it.
        orvcli::CommandLine forward = line;
        // A copy of the line runs as the details command, with --details removed so that command
        // does not see a flag it was never given.
        forward.Command = orvcli::FindCommandHelp("details");
        std::erase(forward.Flags, std::string("--details"));
        return RunCameraCommand(forward);
    }

    orv::CCamEngine engine;
    // With no --interface every adapter is searched; the restriction has to be set before
    // SearchAndWait, because it replaces the source the engine lists adapters from.
    if (const std::string adapter = line.Value("--interface"); !adapter.empty()) {
        std::string why;
        if (!orvcli::RestrictSearchTo(engine, adapter, why)) {
            std::fprintf(stderr, "orvanta-cli search: %s\n", why.c_str());
            return Exit::Usage;
        }
    }
    orvcli::SearchAndWait(engine);

    // When no adapter was searched, standard output stays empty (not even an empty JSON array) and
    // the exit is Warned rather than Ok.
    if (engine.SearchedAdapters() == 0) {
        std::fprintf(stderr, "orvanta-cli search: no adapter could be searched: %s\n",
            NothingSearchedReason(engine).c_str());
        return Exit::Warned;
    }
    const std::vector<Row> rows = CollectRows(engine);
    if (json)
        PrintJsonRows(rows);
    else if (csv)
        PrintCsv(rows);
    else
        PrintTable(rows);
    // No answer is not an error: the empty table, CSV header or JSON array has already gone to
    // standard output, the hint goes to standard error, and the exit stays Ok.
    if (rows.empty())
        std::fprintf(stderr, "%s\n", orvcli::SkinMessage(orv::kMsgNoCameraFound, "\n").c_str());
    return Exit::Ok;
}
