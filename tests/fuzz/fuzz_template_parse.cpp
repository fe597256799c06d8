// ParseTemplate over arbitrary text, then the name/value operations and the
// encoder over whatever table it built. The first byte picks how the rest
// becomes wide text: one unit per byte, 16-bit little-endian units, or (bit
// 1) a template file's bytes as the pages hand them over: the first 9999
// bytes converted from the ANSI code page.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "template/KeyAgreement.h"
#include "template/TemplateFile.h"
#include "template/TemplateTable.h"

using namespace orv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool wide = data[0] & 1;
    const bool asFile = data[0] & 2;
    ++data;
    --size;
    // One table for the whole run.
    static auto* const bench = new fuzzsupport::TableBench;
    TemplateTable* const e = &bench->table;
    bench->keys.ForgetSecret();
    e->ClearFields();
    if (asFile) {
        static char text[kTemplateTextBytes];
        std::memset(text, 0, sizeof text);
        std::memcpy(text, data, size < kTemplateKeptBytes ? size : kTemplateKeptBytes);
        HandTemplateToTable(*e, text);
    } else {
        std::u16string text;
        for (std::size_t i = 0; text.size() < kWorkUnits - 1 && i < size; i += wide ? 2 : 1)
            text.push_back(wide && i + 1 < size ? static_cast<wchar>(data[i] | (data[i + 1] << 8)) : data[i]);
        e->Load(text);
    }

    if (e->FieldCount() < 0 || e->FieldCount() > kMaxFields)
        std::abort();
    for (int i = 0; i < e->FieldCount(); ++i) {
        const TemplateField& f = e->Field(i);
        if (f.Kind == kFree || WLen(f.Value, 300) >= 300 || WLen(f.Name, 300) >= 300)
            std::abort();
        // The conversion is the one its name gives.
        if (f.Convert != ConversionOf(f.Transform))
            std::abort();
    }
    if (e->FieldCount() > 0) {
        wchar out[300];
        e->SetVar(e->Field(0).Name, u"192.168.0.20");
        e->GetVar(e->Field(e->FieldCount() - 1).Name, out);
        if (WLen(out, 300) >= 300)
            std::abort();
    }
    fuzzsupport::KeepOnePublicKeyField(*e);
    e->SetVarInt(u"Extra", 7);
    if (e->EncodeRequest().size() > static_cast<std::size_t>(kMaxPayloadBytes))
        std::abort();
    bench->keys.Release();
    return 0;
}
