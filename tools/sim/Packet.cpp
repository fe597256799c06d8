/*
 * Turns a datagram into a Request by copying the fields out of its 22-byte header. Also builds the
 * reply header, which echoes a request's seq and opcode under a camera's own MAC and IP. PutU16
 * and PutU32 write the little-endian words the operations put in their payloads.
 */
#include "sim/Packet.h"

#include <cstring>

#include "platform/core/LittleEndian.h"

namespace orvsim {

namespace {

// Header fields; the caller has checked that the header is all there.
uint16_t GetU16(const uint8_t* at)
{
    return orv::ReadLe16(std::span<const uint8_t, 2>(at, 2), 0).value_or(0);
}

} // namespace

void PutU16(uint8_t* at, uint16_t v)
{
    (void)orv::WriteLe16(std::span<uint8_t, 2>(at, 2), 0, v);
}

void PutU32(uint8_t* at, uint32_t v)
{
    (void)orv::WriteLe32(std::span<uint8_t, 4>(at, 4), 0, v);
}

uint16_t Request::Sequence() const
{
    return orv::ReadLe16(SeqBytes, 0).value_or(0);
}

bool Request::ForEveryCamera() const
{
    // A target MAC of six 0xFF bytes addresses every camera; any other byte makes it a
    // single-camera request.
    for (uint8_t b : TargetMac) {
        if (b != 0xFF)
            return false;
    }
    return true;
}

bool ParseRequest(const uint8_t* bytes, std::size_t size, Request& out)
{
    // A datagram too short for the header, or without the FD FD magic, is not a request. A body of
    // any length is allowed.
    if (!bytes || size < kRequestHeaderSize || bytes[0] != 0xFD || bytes[1] != 0xFD)
        return false;
    out.SeqBytes[0] = bytes[2];
    out.SeqBytes[1] = bytes[3];
    out.Opcode = GetU16(bytes + 4);
    std::memcpy(out.TargetMac, bytes + 6, 6);
    std::memcpy(out.TargetIp, bytes + 12, 4);
    out.Marker = GetU16(bytes + 16);
    out.Version = GetU16(bytes + 18);
    out.BodyLength = GetU16(bytes + 20);
    // Bytes points into the caller's buffer, which must still hold the datagram for as long as the
    // request is used.
    out.Bytes = bytes;
    out.Size = size;
    return true;
}

std::vector<uint8_t> BuildReply(const Request& req, const SimCamera& cam, uint16_t status,
    const std::vector<uint8_t>& payload)
{
    // Bytes 18 and 19 stay zero as the reserved word, so a 10-byte payload gives a 32-byte reply.
    std::vector<uint8_t> out(kRequestHeaderSize + payload.size(), 0);
    out[0] = 0xEE;
    out[1] = 0xFE;
    out[2] = req.SeqBytes[0];
    out[3] = req.SeqBytes[1];
    PutU16(&out[4], req.Opcode);
    std::memcpy(&out[6], cam.Mac, 6);
    std::memcpy(&out[12], cam.Ip, 4);
    PutU16(&out[16], status);
    PutU16(&out[20], static_cast<uint16_t>(payload.size()));
    if (!payload.empty())
        std::memcpy(&out[kRequestHeaderSize], payload.data(), payload.size());
    return out;
}

} // namespace orvsim
