/*
 * Prints provision results as JSON, CSV or an aligned table, and keeps a progress line on the
 * error stream while cameras are worked through. PrintResults picks the format and flushes the
 * stream. Confirmed's three values 1, 0 and -1 print as true, false and null in JSON, as true,
 * false and an empty field in CSV, and as yes, no and - in the table. ProgressLine decides once at
 * construction whether its stream is a terminal.
 */
#include "ProvisionReport.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "CliJson.h"
#include "CliText.h"

namespace orvcli {

namespace {

std::string Joined(const std::vector<std::string>& items, const char* sep)
{
    std::string out;
    for (const std::string& s : items)
        out += (out.empty() ? "" : sep) + s;
    return out;
}

Json JsonObject(const CameraValues& values)
{
    Json out = Json::object();
    for (const CameraValue& v : values) {
        // A number column holds digits the report made itself; should it
        // ever hold anything else, it goes out as text, still valid JSON.
        const Json number = v.Number ? Json::parse(v.Text, nullptr, false) : Json();
        out[v.Column] = number.is_number() ? number : Json(v.Text);
    }
    return out;
}

// 1, 0, -1: true, false, null (not looked at).
Json ConfirmedJson(int confirmed)
{
    return confirmed > 0 ? Json(true) : confirmed == 0 ? Json(false) : Json(nullptr);
}

void PrintJsonRows(const std::vector<RowResult>& results, std::FILE* out)
{
    Json rows = Json::array();
    for (const RowResult& r : results) {
        rows.push_back({{"line", r.Line}, {"mac", r.Mac}, {"ok", r.Outcome.Ok}, {"changed", r.Outcome.Changed},
            {"message", r.Outcome.Message}, {"confirmed", ConfirmedJson(r.Outcome.Confirmed)},
            {"before", JsonObject(r.Outcome.Before)}, {"after", JsonObject(r.Outcome.After)}});
    }
    PrintJson(rows, out);
}

void PrintCsv(const std::vector<RowResult>& results, std::FILE* out)
{
    // CR LF ends every line, the line break RFC 4180 writes. Cells pass through CsvField.
    std::fputs("line,mac,ok,changed,message,confirmed\r\n", out);
    for (const RowResult& r : results) {
        const int c = r.Outcome.Confirmed;
        std::fprintf(out, "%d,%s,%s,%s,%s,%s\r\n", r.Line, CsvField(r.Mac).c_str(), r.Outcome.Ok ? "true" : "false",
            CsvField(Joined(r.Outcome.Changed, " ")).c_str(), CsvField(r.Outcome.Message).c_str(),
            c > 0 ? "true" : c == 0 ? "false" : "");
    }
}

void PrintTable(const std::vector<RowResult>& results, bool dryRun, std::FILE* out)
{
    std::vector<std::string> macs, changes;
    const char* changeTitle = dryRun ? "WOULD CHANGE" : "CHANGED";
    // The mac column starts at 17, the width of "02:00:00:00:00:01". Column widths stop growing at
    // 40 and 60 characters, but longer values still print in full.
    std::size_t macWidth = 17, changeWidth = std::strlen(changeTitle), good = 0;
    for (const RowResult& r : results) {
        macs.push_back(Printable(r.Mac));
        changes.push_back(Joined(r.Outcome.Changed, " "));
        macWidth = std::max(macWidth, std::min<std::size_t>(macs.back().size(), 40));
        changeWidth = std::max(changeWidth, std::min<std::size_t>(changes.back().size(), 60));
        good += r.Outcome.Ok ? 1 : 0;
    }
    const int mw = static_cast<int>(macWidth), cw = static_cast<int>(changeWidth);
    std::fprintf(out, "%-5s %-*s %-3s %-*s %-9s %s\n", "LINE", mw, "MAC", "OK", cw, changeTitle, "CONFIRMED",
        "MESSAGE");
    for (std::size_t i = 0; i < results.size(); ++i) {
        const RowResult& r = results[i];
        const int c = r.Outcome.Confirmed;
        std::fprintf(out, "%-5d %-*s %-3s %-*s %-9s %s\n", r.Line, mw, macs[i].c_str(), r.Outcome.Ok ? "yes" : "no",
            cw, changes[i].empty() ? "-" : changes[i].c_str(), c > 0 ? "yes" : c == 0 ? "no" : "-",
            Printable(r.Outcome.Message).c_str());
    }
    // For example, "1 of 3 cameras provisioned", or "checked ready" on a dry run.
    std::fprintf(out, "%zu of %zu camera%s %s\n", good, results.size(), results.size() == 1 ? "" : "s",
        dryRun ? "checked ready" : "provisioned");
}

} // namespace

void PrintResults(const std::vector<RowResult>& results, ReportFormat format, bool dryRun, std::FILE* out)
{
    switch (format) {
    case ReportFormat::Json: PrintJsonRows(results, out); break;
    case ReportFormat::Csv: PrintCsv(results, out); break;
    case ReportFormat::Table: PrintTable(results, dryRun, out); break;
    }
    std::fflush(out);
}

ProgressLine::ProgressLine(std::FILE* err, bool enabled)
    : m_Err(err), m_Enabled(enabled), m_Terminal(isatty(fileno(err)) == 1)
{
}

void ProgressLine::Show(std::size_t done, std::size_t total)
{
    if (!m_Enabled)
        return;
    // On a terminal each call returns to the start of the line and overwrites it. Elsewhere each
    // call writes its own line, so logs stay readable.
    std::fprintf(m_Err, "%sprovision: %zu/%zu cameras done%s", m_Terminal ? "\r" : "", done, total,
        m_Terminal ? "" : "\n");
    std::fflush(m_Err);
    m_Shown = true;
}

void ProgressLine::Finish()
{
    // Ends the overwritten line only if one was written, so later output starts on a fresh line.
    if (m_Enabled && m_Terminal && m_Shown)
        std::fputs("\n", m_Err);
}

} // namespace orvcli
