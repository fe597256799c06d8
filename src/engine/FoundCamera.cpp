/*
 * Reads a found camera's fields from its copied record: the MAC and IPv4 address as raw bytes, the
 * port and adapter index as little-endian numbers, and the model and name as fixed-size text
 * turned into UTF-16.
 */
#include "engine/FoundCamera.h"

#include <cstring>

#include "platform/core/CameraText.h"
#include "platform/core/LittleEndian.h"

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
    return ReadLe16(m_Record.View(), CamRecord::kWebPortOffset).value_or(0);
}

int32_t FoundCamera::AdapterIndex() const
{
    // The search stores the index as an unsigned 32-bit value, so -1 (no adapter) is stored as
    // 0xFFFFFFFF and comes back as -1 after this cast.
    return static_cast<int32_t>(ReadLe32(m_Record.AddrIndex, 0).value_or(0));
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
