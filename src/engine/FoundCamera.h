#pragma once
// A found camera as the list page, the sessions and the command-line tool
// read it: a copy of its record, taken under the engine's lock, with its
// fields as the packets carry them and as a person reads them.
#include <string>

#include "engine/CamRecord.h"
#include "platform/core/NetAddress.h"

namespace orv {

class FoundCamera {
public:
    explicit FoundCamera(const CamRecord& record) : m_Record(record) {}

    const CamRecord& Record() const { return m_Record; }
    MacBytes Mac() const;
    Ipv4Bytes Ip() const;
    int32_t WebPort() const;
    // Index into the engine's address table of the PC address whose search
    // heard it (-1 when it was not heard by a search).
    int32_t AdapterIndex() const;

    std::u16string Model() const;
    std::u16string Name() const;
    std::u16string IpText() const { return FormatIpv4(Ip()); }
    // "00.1a.2b.3c.4d.5e", as the list page shows it.
    std::u16string MacText() const { return FormatMac(Mac()); }

private:
    CamRecord m_Record;
};

} // namespace orv
