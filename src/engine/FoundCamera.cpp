#include "engine/FoundCamera.h"

#include <cstring>

#include "platform/core/CameraText.h"

namespace orv {

MacBytes FoundCamera::Mac() const
{
    MacBytes mac;
    std::memcpy(mac.data(), m_Record.Mac, mac.size());
    return mac;
}

Ipv4Bytes FoundCamera::Ip() const
{
    Ipv4Bytes ip;
    std::memcpy(ip.data(), m_Record.Bytes() + CamRecord::kIpOffset, ip.size());
    return ip;
}

int32_t FoundCamera::WebPort() const
{
    const uint8_t* p = m_Record.Bytes() + CamRecord::kWebPortOffset;
    return p[0] | (p[1] << 8);
}

int32_t FoundCamera::AdapterIndex() const
{
    const uint8_t* p = m_Record.AddrIndex;
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

std::u16string FoundCamera::Model() const
{
    return CameraTextFromBytes(reinterpret_cast<const char*>(m_Record.Bytes() + CamRecord::kModelOffset),
        CamRecord::kModelSize);
}

std::u16string FoundCamera::Name() const
{
    return CameraTextFromBytes(reinterpret_cast<const char*>(m_Record.Bytes() + CamRecord::kNameOffset),
        CamRecord::kNameSize);
}

} // namespace orv
