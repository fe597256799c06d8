// provision's check of a plan's final addresses as a whole (CheckPlanAddresses)
// on a large site: every planned camera moves to a new address of its own, so
// each row is compared with every other row and every listed camera. The
// plan has at most 10,000 rows; the check must stay well under a second.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "cli/ProvisionAddresses.h"
#include "support/WizardCameras.h"

namespace {

void BM_CheckPlanAddresses(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    orv::CCamEngine engine;
    std::vector<orvcli::PlanRow> rows;
    std::vector<int> recordOf;
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t ip[4] = {10, 0, static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)};
        const orv::CamRecord r = orvtest::MakeCameraRecord(i + 1, "IPC", "cam", ip);
        engine.AddRecords({&r, 1});
        orvcli::PlanRow row;
        row.Line = static_cast<int>(i) + 2;
        char key[16];
        std::snprintf(key, sizeof key, "0200%08x", i + 1);
        row.MacKey = key;
        row.Ip = orv::U16("10.1." + std::to_string(i >> 8) + "." + std::to_string(i & 255));
        rows.push_back(row);
        recordOf.push_back(static_cast<int>(i));
    }
    const orv::NeighbourProbe silent = [](const std::vector<uint32_t>&) { return std::vector<orv::NeighbourAnswer>{}; };
    for (auto _ : state) {
        std::vector<orvcli::PlanRow> work = rows;
        const orvcli::PlanAddressCheck check = orvcli::CheckPlanAddresses(work, recordOf, engine, silent);
        benchmark::DoNotOptimize(check);
    }
}
BENCHMARK(BM_CheckPlanAddresses)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
