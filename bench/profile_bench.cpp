// Settings files of hostile size: the largest file the reader takes (4 MiB),
// as one section of many keys and as many sections of one key, parsed and
// then looked up. A settings file is read before the first page shows, so
// its cost is the program's start-up time.
#include <benchmark/benchmark.h>

#include <string>

#include "skin/core/ProfileFile.h"

using namespace orv;

namespace {

// Lines "k<i>=v<i>" (or "[S<i>]" then "a=<i>") until the file holds `bytes`.
std::string ManyKeys(std::size_t bytes)
{
    std::string text = "[S]\r\n";
    for (int i = 0; text.size() < bytes; ++i)
        text += "k" + std::to_string(i) + "=v" + std::to_string(i) + "\r\n";
    return text;
}

std::string ManySections(std::size_t bytes)
{
    std::string text;
    for (int i = 0; text.size() < bytes; ++i)
        text += "[S" + std::to_string(i) + "]\r\na=" + std::to_string(i) + "\r\n";
    return text;
}

void BM_ParseManyKeys(benchmark::State& state)
{
    const std::string text = ManyKeys(CProfileFile::kMaxFileBytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(CProfileFile::Parse(text).HasSection(u"S"));
}
BENCHMARK(BM_ParseManyKeys)->Unit(benchmark::kMillisecond);

void BM_ParseManySections(benchmark::State& state)
{
    const std::string text = ManySections(CProfileFile::kMaxFileBytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(CProfileFile::Parse(text).HasSection(u"S1"));
}
BENCHMARK(BM_ParseManySections)->Unit(benchmark::kMillisecond);

void BM_LookupInManyKeys(benchmark::State& state)
{
    const CProfileFile file = CProfileFile::Parse(ManyKeys(CProfileFile::kMaxFileBytes));
    for (auto _ : state)
        benchmark::DoNotOptimize(file.GetInt(u"s", u"K99999", -1));
}
BENCHMARK(BM_LookupInManyKeys);

} // namespace

BENCHMARK_MAIN();
