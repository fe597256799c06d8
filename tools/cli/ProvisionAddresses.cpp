/*
 * Checks the plan's addresses as a whole: each `free` cell is filled first, then every camera that
 * moves is checked against where every other camera ends up. Where a row ends up comes from the
 * `final` lambda, which reads the rows and the engine's current addresses. The free cells write
 * their chosen Ip, and Mask when missing, back into `rows`, and each chosen address joins `taken`
 * so later free cells avoid it. A row's refusal stops later checks on it, and the loops rely on
 * `rows`, `recordOf` and both result vectors having the same length.
 */
#include "ProvisionAddresses.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "CliText.h"
#include "wizard/AddressRules.h"
#include "wizard/NetworkChoice.h"

namespace orvcli {

namespace {

// Two lowercase hex digits per byte with no separator, so a byte 0xA5 gives "a5"; the result is
// looked up among the rows' MacKey values.
std::string MacKeyOf(const orv::MacBytes& mac)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string key;
    for (uint8_t b : mac) {
        key += kHex[b >> 4];
        key += kHex[b & 15];
    }
    return key;
}

std::string Dotted(uint32_t address)
{
    return orv::Utf8(orv::Ipv4Text(address));
}

} // namespace

PlanAddressCheck CheckPlanAddresses(std::vector<PlanRow>& rows, const std::vector<int>& recordOf,
                                    const orv::CCamEngine& engine, const orv::NeighbourProbe& probe)
{
    PlanAddressCheck out;
    out.Refusals.assign(rows.size(), "");
    out.Chosen.assign(rows.size(), "");
    // A row counts as live only when its camera was found and the row itself is not refused.
    const auto live = [&](std::size_t i) { return recordOf[i] >= 0 && rows[i].Ok(); };
    std::vector<std::optional<uint32_t>> current(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (recordOf[i] >= 0)
            if (const auto camera = engine.Record(recordOf[i]))
                current[i] = orv::Ipv4Number(camera->Ip());
    // Where each camera of the plan ends up: its planned address, its
    // current one when it keeps it, nothing known for DHCP or a free cell.
    const auto final = [&](std::size_t i) -> std::optional<uint32_t> {
        // Rows that are refused or not found change nothing, so their camera stays where the
        // search saw it.
        if (!live(i))
            return current[i];
        // DHCP and free cells have no address yet, so they are left out of `taken` and `rowsAt`.
        if (rows[i].Dhcp == 1 || rows[i].FreeIp)
            return std::nullopt;
        if (rows[i].Ip)
            return orv::Ipv4Number(std::u16string_view(*rows[i].Ip));
        return current[i];
    };

    // Free cells first, each taking none of the addresses in use or planned.
    std::vector<uint32_t> taken = orv::TakenAddresses(engine, orv::PcAddressesOf(engine), 0);
    // Every address a row ends up at is reserved up front, including addresses that rows later in
    // the plan will take.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const auto a = final(i))
            taken.push_back(*a);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        PlanRow& row = rows[i];
        if (!row.FreeIp || !live(i))
            continue;
        const auto camera = engine.Record(recordOf[i]);
        const auto subnet = camera ? orv::SubnetOfAdapter(engine, camera->AdapterIndex()) : std::nullopt;
        if (!subnet) {
            out.Refusals[i] = "ip free: the adapter that heard the camera is not known";
            continue;
        }
        // If the row's mask text does not parse, the adapter's subnet mask is used instead.
        const uint32_t mask = row.Mask ? orv::Ipv4Number(std::u16string_view(*row.Mask)).value_or(subnet->Mask)
                                       : subnet->Mask;
        std::vector<uint32_t> avoid = taken;
        if (row.Gateway)
            if (const auto gw = orv::Ipv4Number(std::u16string_view(*row.Gateway)))
                avoid.push_back(*gw);
        const std::optional<uint32_t> free = orv::ChooseFreeAddress(subnet->Address, mask, avoid, probe);
        if (!free) {
            out.Refusals[i] = "ip free: no free address on " + Dotted(subnet->Address & mask) + "/" + Dotted(mask);
            continue;
        }
        row.Ip = orv::Ipv4Text(*free);
        if (!row.Mask)
            row.Mask = orv::Ipv4Text(mask);
        row.FreeIp = true;
        out.Chosen[i] = Dotted(*free);
        taken.push_back(*free);
    }
    // Where each camera ends up, each address parsed once: the rows that
    // end at an address, and the cameras outside the plan that report one.
    std::vector<std::optional<uint32_t>> finals(rows.size());
    std::unordered_map<uint32_t, std::vector<std::size_t>> rowsAt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // `final` still answers nullopt for free cells, so a free cell that got an address uses
        // its newly filled Ip here; a refused free cell stays unknown.
        if (live(i) && rows[i].FreeIp && out.Refusals[i].empty() && rows[i].Ip)
            finals[i] = orv::Ipv4Number(std::u16string_view(*rows[i].Ip));
        else
            finals[i] = final(i);
        if (finals[i])
            rowsAt[*finals[i]].push_back(i);
    }
    std::unordered_set<std::string> planned;
    for (const PlanRow& row : rows)
        planned.insert(row.MacKey);
    std::unordered_map<uint32_t, std::string> outsiders; // address -> the first such camera's label
    for (int32_t k = 0; k < engine.CountRecords(); ++k) {
        const auto camera = engine.Record(k);
        if (!camera || planned.count(MacKeyOf(camera->Mac())))
            continue;
        // `emplace` keeps the first camera seen at each address, so the message names only that
        // camera.
        outsiders.emplace(orv::Ipv4Number(camera->Ip()), Printable(orv::Utf8(orv::CameraLabel(*camera))));
    }

    // Cameras the plan does not name keep their addresses.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!live(i) || !out.Refusals[i].empty())
            continue;
        const std::optional<uint32_t> to = finals[i];
        // A camera that keeps its address creates no new clash, so swaps within the plan pass this
        // check.
        if (!to || to == current[i])
            continue; // not moving: nothing new is created
        const std::string where = "ip " + Dotted(*to) + ": ";
        for (std::size_t j : rowsAt[*to]) {
            if (j == i)
                continue;
            // A row that is not live still sits at its current address, so it reads as a camera
            // that keeps that address.
            const bool moves = live(j) && current[j] != to;
            out.Refusals[i] = where + (moves ? "also planned on line " + std::to_string(rows[j].Line)
                                             : "the camera of line " + std::to_string(rows[j].Line) +
                                                   " keeps this address");
            // Only the first clashing row is named.
            break;
        }
        if (!out.Refusals[i].empty())
            continue;
        if (const auto other = outsiders.find(*to); other != outsiders.end())
            out.Refusals[i] = where + "the camera " + other->second + ", which is not in the plan, reports this address";
    }
    return out;
}

} // namespace orvcli
