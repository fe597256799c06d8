// Template engine speed: parse a 20-field template, encode it, decode a
// reply with it, and the three together. Goal: parse+encode+decode < 20 us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "template/TemplateTable.h"

using namespace orv;

namespace {

// 20 fields of the usual kinds, as a real settings template mixes them.
std::u16string TwentyFieldTemplate()
{
    std::string t = "// 20 fields\r\n";
    // The kinds repeat by i % 5, so each of the five appears four times: Field0, Field5, Field10
    // and Field15 take the first kind, Field4 through Field19 the last.
    const char* kinds[] = {
        ";4;w;num=v;0;1234;TW2S", ";4;w;ip=v;0;192.168.0.20;TIP2S", ";32;w;text=v;32;Camera;TC2S",
        ";1;w;bits=v;0;00010011;Tb2S0", ";16;w;b64=v;0;secret;TS2BASE64",
    };
    for (int i = 0; i < 20; ++i)
        t += "Field" + std::to_string(i) + kinds[i % 5] + "\r\n";
    return U16(t);
}

void Parse(TemplateTable& e, const std::u16string& text)
{
    e.Load(text);
}

// The encoded request read back as a reply's status block.
std::vector<uint8_t> AsReply(const TemplateTable& e)
{
    // The block is kBlockHeaderBytes of zeros followed by the payload, with the payload length
    // stored low byte first in bytes 4 and 5. For example, 300 bytes gives block[4] = 0x2C and
    // block[5] = 0x01.
    const std::span<const uint8_t> payload = e.Payload();
    std::vector<uint8_t> block(kBlockHeaderBytes + payload.size(), 0);
    block[4] = static_cast<uint8_t>(payload.size() & 0xFF);
    block[5] = static_cast<uint8_t>(payload.size() >> 8);
    std::copy(payload.begin(), payload.end(), block.begin() + kBlockHeaderBytes);
    return block;
}

void BM_ParseTemplate(benchmark::State& state)
{
    auto e = std::make_unique<TemplateTable>();
    const std::u16string text = TwentyFieldTemplate();
    for (auto _ : state) {
        Parse(*e, text);
        benchmark::DoNotOptimize(e->FieldCount());
    }
}
BENCHMARK(BM_ParseTemplate);

void BM_EncodeRequest(benchmark::State& state)
{
    auto e = std::make_unique<TemplateTable>();
    Parse(*e, TwentyFieldTemplate());
    for (auto _ : state) {
        benchmark::DoNotOptimize(e->EncodeRequest().data());
    }
}
BENCHMARK(BM_EncodeRequest);

void BM_DecodeReply(benchmark::State& state)
{
    auto e = std::make_unique<TemplateTable>();
    Parse(*e, TwentyFieldTemplate());
    (void)e->EncodeRequest();
    const std::vector<uint8_t> block = AsReply(*e);
    for (auto _ : state) {
        // Both decode benchmarks pass the same opcode, so their figures compare.
        e->DecodeReply(168, block);
        benchmark::DoNotOptimize(e->Field(0).Value[0]);
    }
}
BENCHMARK(BM_DecodeReply);

void BM_ParseEncodeDecode(benchmark::State& state)
{
    auto e = std::make_unique<TemplateTable>();
    const std::u16string text = TwentyFieldTemplate();
    for (auto _ : state) {
        Parse(*e, text);
        // Each round sets Field0 by name before encoding, so the encode also carries a value set
        // through SetVar.
        e->SetVar(u"Field0", u"42");
        (void)e->EncodeRequest();
        // The reply block is built inside the loop, so this figure also includes copying the
        // payload into a fresh block.
        e->DecodeReply(168, AsReply(*e));
        benchmark::DoNotOptimize(e->Field(0).Value[0]);
    }
}
BENCHMARK(BM_ParseEncodeDecode);

} // namespace

BENCHMARK_MAIN();
