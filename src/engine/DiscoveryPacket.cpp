#include "engine/DiscoveryPacket.h"

#include <algorithm>
#include <cstring>

#include "platform/core/LittleEndian.h"

namespace orv {

void BuildDiscoveryRequest(uint8_t (&out)[kDiscoveryRequestSize], uint16_t seq, uint16_t protoVersion)
{
    std::memset(out, 0, sizeof out);
    // Every field lies inside the 22-byte request.
    const std::span<uint8_t> packet(out);
    (void)WriteLe16(packet, 0, 0xFDFD);
    (void)WriteLe16(packet, 2, seq);
    (void)WriteLe16(packet, 4, kDiscoveryOpcode);
    std::memset(out + 6, 0xFF, 6); // every camera's MAC
    (void)WriteLe16(packet, 18, protoVersion);
}

bool IsAcceptedReply(const CamRecord& reply, int receivedBytes, const uint8_t (&request)[kDiscoveryRequestSize])
{
    // Only the bytes received count: a header cut short is no reply.
    if (receivedBytes < kDiscoveryHeaderSize)
        return false;
    const std::span<const uint8_t> got =
        reply.View().first(std::min(static_cast<std::size_t>(receivedBytes), kDiscoveryReplySize));
    return ReadLe16(got, 0) == 0xFEEE && ReadLe16(got, 2) == ReadLe16(request, 2) &&
           ReadLe16(got, 4) == kDiscoveryOpcode && ReadLe16(got, 16) == 0;
}

uint64_t MacKey(const uint8_t (&mac)[6])
{
    uint64_t key = 0;
    for (uint8_t b : mac)
        key = (key << 8) | b;
    return key;
}

} // namespace orv
