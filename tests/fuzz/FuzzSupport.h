#pragma once
// What several fuzz targets share: a quiet, cheap key agreement, and a cap on
// the key pairs one input can ask for.
#include <cstdint>

#include "template/KeyAgreement.h"
#include "template/TemplateTable.h"

namespace fuzzsupport {

// No trace lines, and a small fixed exponent, so that each key pair and
// secret costs microseconds instead of a 1535-bit exponentiation.
inline void QuietCheapKeyAgreement(orv::KeyAgreement& keys)
{
    keys.SetTraceSink(orv::TraceNowhere);
    const uint8_t exponent[] = {0x01, 0x03};
    keys.UseFixedExponent(exponent, sizeof exponent);
}

// A table with its quiet, cheap key agreement; a target keeps one for the
// whole run and starts every input from a cleared table.
struct TableBench {
    TableBench()
    {
        QuietCheapKeyAgreement(keys);
        table.UseKeyAgreement(&keys);
    }
    orv::KeyAgreement keys;
    orv::TemplateTable table;
};

// One "TGDHPKey" field per input covers the path; more only slow the run.
inline void KeepOnePublicKeyField(orv::TemplateTable& t)
{
    bool seen = false;
    for (int i = 0; i < t.FieldCount(); ++i) {
        if (t.Field(i).Convert != orv::Conversion::DhPublicKey)
            continue;
        if (seen)
            t.SetConversion(i, orv::Conversion::None);
        seen = true;
    }
}

} // namespace fuzzsupport
