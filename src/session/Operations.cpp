// The template operations of the configuration and WPS flows: each builds
// its fixed-size request, runs the transaction and keeps the reply's status
// block for the caller to read and decode.
#include "session/Operations.h"

#include <algorithm>
#include <cstring>

#include "platform/core/LittleEndian.h"
#include "session/CameraLink.h"
#include "template/Base64.h"
#include "template/Scramblers.h"

namespace orv {

const TemplateOperation kTemplateOperations[kTemplateOperationCount] = {
    // name              template file          opcode              req  reply tries payload
    {"Verification", "Verification_temp", kOpVerification, 150, 42, 3, false},
    {"GetCapabilities", nullptr, kOpGetCapabilities, 150, 534, 3, false},
    {"GetWLan", "GetWLan_temp", kOpGetWLan, 150, 274, 3, false},
    {"SetBasic", "SetBasic_temp", kOpSetBasic, 239, 38, 3, true},
    {"ChangeIDPWD", "ChangeIDPWD_temp", kOpChangeIDPWD, 278, 38, 1, true},
    {"SetWLan", "SetWLan_temp", kOpSetWLan, 388, 38, 3, true},
    {"Reset", "Reset_temp", kOpReset, 150, 38, 1, false},
    {"QueryWPS", "QueryWPS_temp", kOpQueryWPS, 150, 218, 1, false},
    {"InitWPS", "InitWPS_temp", kOpInitWPS, 354, 38, 1, true},
    {"PollWPSInf", "PollWPSInf_temp", kOpPollWPSInf, 150, 218, 1, false},
    {"SendWPS", "SendWPS_temp", kOpSendWPS, 346, 38, 1, true},
    // Its caller encodes the template, but the request never carries it.
    {"PollWPSStatus", "PollWPSStatus_temp", kOpPollWPSStatus, 150, 38, 1, false},
};

const TemplateOperation* FindTemplateOperation(uint16_t opcode)
{
    for (const TemplateOperation& op : kTemplateOperations)
        if (op.Opcode == opcode)
            return &op;
    return nullptr;
}

namespace {

// Header fields, all inside the smallest request.
void Put16(std::span<uint8_t> request, std::size_t at, unsigned value)
{
    (void)WriteLe16(request, at, static_cast<uint16_t>(value));
}

} // namespace

void ParseIpText(const wchar* text, uint8_t ip[4])
{
    std::memset(ip, 0, 4);
    const std::size_t len = WLen(text, 260);
    std::size_t i = 0;
    for (int k = 0; k < 4 && i < len; ++k) {
        unsigned value = 0;
        while (i < len && text[i] >= u'0' && text[i] <= u'9') {
            value = (value * 10 + (text[i] - u'0')) & 0xFFFFu;
            ++i;
        }
        ip[k] = static_cast<uint8_t>(value);
        while (i < len && text[i] != u'.')
            ++i;
        if (i < len)
            ++i; // the dot
    }
}

void WriteCredentialSlot(uint8_t slot[kCredentialSlotSize], const wchar* text)
{
    std::memset(slot, 0, kCredentialSlotSize);
    // Base64 output is bounded at 1024 characters; cut the input so the
    // encoder never has to refuse it (only 48 input bytes reach the slot).
    wchar input[64] = {};
    WCopy(input, 64, text);
    wchar encoded[1100] = {};
    Base64Encode(encoded, input);
    for (int i = 0; i < kCredentialSlotSize && encoded[i] != 0; ++i)
        slot[i] = static_cast<uint8_t>(encoded[i] & 0x7F);
}

CameraLink::CameraLink(CCamEngine& engine) : m_Engine(engine)
{
    SetCameraAddress(u"192.168.0.20");
}

void CameraLink::SetCameraAddress(const wchar* text)
{
    WCopy(m_szCameraIP, 260, text);
    ParseIpText(m_szCameraIP, m_CameraIp.data());
}

ExchangeResult CameraLink::RunTemplateOperation(uint16_t opcode, const wchar* adminId, const wchar* adminPwd,
    std::span<const uint8_t> payload)
{
    const TemplateOperation* op = FindTemplateOperation(opcode);
    if (!op)
        return Finish(ExchangeResult::SocketFailed);
    const uint16_t seq = m_Engine.NextSequence();

    uint8_t request[kMaxRequestSize] = {};
    std::size_t payloadLength = 0;
    if (op->HasPayload) {
        // Never more than the operation's payload area, whatever was encoded.
        payloadLength = std::min(payload.size(), static_cast<std::size_t>(op->RequestSize - kRequestHeaderSize));
        if (payloadLength > 0) // an empty span may hold no pointer at all
            std::memcpy(request + kRequestHeaderSize, payload.data(), payloadLength);
    }
    Put16(request, 0, kRequestMagic);
    Put16(request, 2, seq);
    Put16(request, 4, opcode);
    std::memcpy(request + 6, m_Mac.data(), m_Mac.size());
    std::memcpy(request + 12, m_CameraIp.data(), m_CameraIp.size());
    Put16(request, 16, m_nRequestOption == 0 ? kRequestMarker : 0);
    Put16(request, 18, m_Engine.ProtocolVersion());
    Put16(request, 20, static_cast<unsigned>(kBodyBaseLength + static_cast<int>(payloadLength)));
    WriteCredentialSlot(request + kUserSlotOffset, adminId);
    WriteCredentialSlot(request + kPasswordSlotOffset, adminPwd);
    if (opcode == kOpInitWPS)
        ScrambleKey(request + kInitWpsScrambleOffset, kInitWpsScrambleLength);

    uint8_t reply[kMaxReplySize] = {};
    const ExchangeResult result = ExchangeTemplatePacket(request, op->RequestSize, reply, op->ReplySize, op->Tries);
    if (result == ExchangeResult::Answered)
        PlaceStatusBlock(reply, op->ReplySize);
    return result;
}

void CameraLink::PlaceStatusBlock(const uint8_t* reply, int replySize)
{
    const int payloadLength =
        ReadLe16(std::span<const uint8_t>(reply, static_cast<std::size_t>(std::max(replySize, 0))), 20).value_or(0);
    // The camera's PayloadLength is only a claim: copy what the reply buffer
    // holds and zero the rest, so decoding never sees another exchange's bytes.
    const int n = std::clamp(std::min(payloadLength + 6, replySize - kStatusBlockOffset), 0, kStatusBlockSize);
    std::memset(m_Block, 0, sizeof m_Block);
    std::memcpy(m_Block, reply + kStatusBlockOffset, static_cast<std::size_t>(n));
}

} // namespace orv
