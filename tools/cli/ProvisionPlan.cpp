/*
 * Turns plan text into a Plan. It strips a byte-order mark, falls back to Windows-1252 when the
 * bytes are not strict UTF-8, picks the separator, reads the records, then checks the header and
 * each row. Size, record count and header faults fail the whole plan through Plan::Error. Row
 * faults stay in that row's Error through the ProvisionRow functions, so one bad row never stops
 * the others from being read. ReadPlanFile only loads bytes and hands them to ReadPlan.
 */
#include "ProvisionPlan.h"

#include "CliText.h"

#include <algorithm>
#include <fstream>
#include <unordered_map>

#include "ProvisionCsv.h"
#include "ProvisionRow.h"
#include "wizard/AddressRules.h"
#include "wizard/NetworkChecks.h"
#include "wizard/WirelessChecks.h"
#include "skin/core/BuiltinMessages.h"
#include "skin/core/ProfileDecode.h"

namespace orvcli {

bool PlanRow::FixedAddress() const
{
    // Dhcp == 0 holds only when the dhcp cell was given as 0. An empty dhcp cell with no address
    // cells plans no fixed address.
    return Dhcp == 0 || Ip || FreeIp || Mask || Gateway || Dns1 || Dns2;
}

bool PlanRow::ChangesNetwork() const
{
    // Any dhcp cell counts as a network change, 1 as well as 0.
    return Dhcp || FixedAddress() || Name || WebPort;
}

bool PlanRow::ChangesWireless() const
{
    return Essid || Key || Channel || Security;
}

// A refused value is worded as the page (and set-network, set-wlan) word it:
// the settings file's message, on one line, after the plan column it is
// about.
std::string NetworkCheckText(int32_t message)
{
    static constexpr const char* kFields[] = {"ip", "mask", "gateway", "dns1", "dns2"};
    const int field = orv::NetworkFieldOf(message);
    // A message with no address field is shown by its number. 0 means no fault and gives "".
    if (field < 0)
        return message ? "network check " + std::to_string(message) : "";
    return std::string(kFields[field]) + ": " + SkinMessage(message);
}

std::string WirelessCheckText(int32_t message)
{
    switch (message) {
    case 0: return "";
    case orv::kMsgBadSsid: return "essid: " + SkinMessage(message);
    case orv::kMsgNotCameraText: return SkinMessage(message);
    default: return "key: " + SkinMessage(message);
    }
}

Plan ReadPlan(std::string_view text)
{
    Plan plan;
    if (text.size() > kPlanMaxBytes) {
        plan.Error = "the plan is larger than " + std::to_string(kPlanMaxBytes) + " bytes";
        return plan;
    }
    // Declared outside the if so the converted bytes outlive the view that text is pointed at
    // below.
    std::string decoded;
    // The byte-order mark goes here, once; the CSV reader never sees it.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (std::u16string wide; !orv::DecodeUtf8Strict(text, wide)) {
        decoded = Windows1252ToUtf8(text);
        text = decoded;
        plan.Windows1252 = true;
    }
    plan.Separator = DetectCsvSeparator(text);
    // Reads one record beyond header plus kPlanMaxRows, so an over-long plan is detected without
    // reading the whole file.
    std::vector<CsvRecord> records = ReadCsvRecords(text, kPlanMaxRows + 2, plan.Separator);
    if (records.empty() || !records[0].Error.empty()) {
        plan.Error = records.empty() ? "the plan is empty" : "line 1: " + records[0].Error;
        return plan;
    }
    if (records.size() > kPlanMaxRows + 1) {
        plan.Error = "the plan has more than " + std::to_string(kPlanMaxRows) + " rows";
        return plan;
    }
    // The header: every name known, none twice, `mac` among them.
    const std::string where = "line " + std::to_string(records[0].Line) + ": ";
    std::vector<PlanColumn> columns;
    for (const std::string& raw : records[0].Cells) {
        PlanColumn column{};
        std::string name;
        if (!FindPlanColumn(raw, column, name)) {
            plan.Error = where + "unknown column '" + name + "'";
            return plan;
        }
        if (std::find(columns.begin(), columns.end(), column) != columns.end()) {
            plan.Error = where + "column '" + name + "' appears twice";
            return plan;
        }
        columns.push_back(column);
    }
    if (std::find(columns.begin(), columns.end(), PlanColumn::Mac) == columns.end()) {
        plan.Error = where + "the header has no 'mac' column";
        return plan;
    }

    std::unordered_map<std::string, int> firstLine; // MAC digits -> line of its first row
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& rec = records[i];
        PlanRow row;
        row.Line = rec.Line;
        if (!rec.Error.empty()) {
            RefusePlanRow(row, "does not parse: " + rec.Error);
        } else if (rec.Cells.size() != columns.size()) {
            RefusePlanRow(row, "has " + std::to_string(rec.Cells.size()) + " cells, the header " +
                                   std::to_string(columns.size()));
        } else {
            for (std::size_t k = 0; k < columns.size(); ++k)
                if (!rec.Cells[k].empty() || columns[k] == PlanColumn::Mac)
                    ReadPlanCell(columns[k], rec.Cells[k], row);
            CheckPlanRow(row);
        }
        // Only rows whose mac parsed are keyed. emplace keeps the first line, so every later copy
        // names that same line. A row that already failed keeps its first reason.
        if (!row.MacKey.empty()) {
            const auto [at, fresh] = firstLine.emplace(row.MacKey, row.Line);
            if (!fresh)
                RefusePlanRow(row, "mac " + row.Mac + ": already planned on line " + std::to_string(at->second));
        }
        plan.Rows.push_back(std::move(row));
    }
    return plan;
}

Plan ReadPlanFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Plan plan;
        plan.Error = "cannot read " + path;
        return plan;
    }
    std::string text;
    char buf[65536];
    // Stops once the text has grown past the limit, so an oversize file is read only far enough
    // for ReadPlan to refuse it. A file of exactly 4 MiB fills 64 chunks, the 65th read gets 0
    // bytes, and the file is accepted.
    while (in && text.size() <= kPlanMaxBytes) {
        in.read(buf, sizeof buf);
        text.append(buf, static_cast<std::size_t>(in.gcount()));
    }
    return ReadPlan(text);
}

} // namespace orvcli
