#pragma once
// A found camera as the list page, the sessions and the command-line tool
// read it: a copy of its record, taken under the engine's lock, with its
// fields as the packets carry them and as a person reads them.
#include <string>
#include <vector>

#include "engine/CamRecord.h"
#include "platform/core/NetAddress.h"

namespace orv {

class FoundCamera {
public:
    explicit FoundCamera(const CamRecord& record) : m_Record(record) {}
    // A camera whose MAC also came back in other answers that differ from
    // this one: `others` holds their addresses.
    FoundCamera(const CamRecord& record, std::vector<Ipv4Bytes> others)
        : m_Record(record), m_SharedMacWith(std::move(others))
    {
    }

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

    // Two or more cameras answered the search with this MAC: settings sent
    // to it would reach all of them.
    bool MacShared() const { return !m_SharedMacWith.empty(); }
    // The addresses the other answers for this MAC gave (at most 8; one may
    // equal this camera's own when the cameras differ elsewhere).
    const std::vector<Ipv4Bytes>& SharedMacWith() const { return m_SharedMacWith; }

private:
    CamRecord m_Record;
    std::vector<Ipv4Bytes> m_SharedMacWith;
};

} // namespace orv
