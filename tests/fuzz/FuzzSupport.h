#pragma once
// What several fuzz targets share: a quiet, cheap key agreement, a cap on the
// key pairs one input can ask for, and objects made anew for every input
// without fresh memory each time.
#include <cstdint>
#include <new>
#include <utility>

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

// An object made anew for each input, in storage kept for the whole run.
// A session and its settings are hundreds of kilobytes: allocated per input,
// the sanitizer's allocator maps fresh pages for them every time, and the
// page faults of clearing them were a third of the run's time. One object of
// a type at a time: the storage is the type's own.
template <typename T>
class PerInput {
public:
    template <typename... Args>
    explicit PerInput(Args&&... args)
        : m_Object(new (Storage()) T(std::forward<Args>(args)...))
    {
    }
    ~PerInput() { m_Object->~T(); }
    PerInput(const PerInput&) = delete;
    PerInput& operator=(const PerInput&) = delete;
    T& operator*() const { return *m_Object; }
    T* operator->() const { return m_Object; }

private:
    static void* Storage()
    {
        alignas(T) static unsigned char storage[sizeof(T)];
        return storage;
    }
    T* m_Object;
};

} // namespace fuzzsupport
