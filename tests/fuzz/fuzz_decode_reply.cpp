// DecodeReply of every reply type over arbitrary reply bytes with an
// arbitrary parsed template, then the encoder over the decoded values.
// Input: type selector, flags, template length (2 bytes, little-endian),
// the template text (one unit per byte), then the reply bytes: the status
// block (or, for 161, the discovery payload) as the decoder takes it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "template/KeyAgreement.h"
#include "template/TemplateTable.h"

using namespace orv;

namespace {

constexpr int32_t kTypes[] = {161, 163, 165, 166, 168, 172, 174, 175, 178, 180, 162, 0};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const int32_t type = kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
    const uint8_t flags = data[1];
    std::size_t textLength = data[2] | (data[3] << 8);
    data += 4;
    size -= 4;
    if (textLength > size)
        textLength = size;

    // One table for the whole run.
    static auto* const bench = new fuzzsupport::TableBench;
    TemplateTable* const e = &bench->table;
    bench->keys.ForgetSecret();
    std::u16string text;
    for (std::size_t i = 0; i < textLength && i < kWorkUnits - 1; ++i)
        text.push_back(data[i]);
    e->Load(text);

    // A held key pair lets "TGDHSKey" compute a secret from the reply.
    if (flags & 1) {
        uint8_t key[512];
        int length = 0;
        bench->keys.GenerateDHPublicKey(key, length);
    }
    e->DecodeReply(type, std::span<const uint8_t>(data + textLength, size - textLength));

    if (e->FieldCount() < 0 || e->FieldCount() > kMaxFields)
        std::abort();
    wchar out[300];
    for (int i = 0; i < e->FieldCount(); ++i) {
        e->GetVar(e->Field(i).Name, out);
        if (WLen(out, 300) >= 300)
            std::abort();
    }
    fuzzsupport::KeepOnePublicKeyField(*e);
    if ((flags & 4) && e->EncodeRequest().size() > static_cast<std::size_t>(kMaxPayloadBytes))
        std::abort();
    bench->keys.Release();
    return 0;
}
