#pragma once
// One camera's end of the template protocol: which camera is asked (its MAC
// address, the address it was listed with), from which PC address, and the
// transaction that asks it. Each camera session owns one; the engine gives
// it sequence numbers, the address table and the transport options.
#include <atomic>
#include <cstdint>
#include <span>

#include "engine/CamEngine.h"
#include "platform/core/NetAddress.h"
#include "session/ExchangeResult.h"
#include "session/Operations.h"

namespace orv {

class CameraLink {
public:
    explicit CameraLink(CCamEngine& engine);

    // Who is asked: the camera's MAC address goes in every request, its
    // address ("192.168.0.20" until set) in the header's address field. The
    // text is read into its four bytes once, when it is set.
    void SetTarget(const MacBytes& mac) { m_Mac = mac; }
    const MacBytes& Target() const { return m_Mac; }
    void SetCameraAddress(const wchar* text);
    const wchar* CameraAddress() const { return m_szCameraIP; }
    // Which PC address requests go from: an index into the engine's address
    // table, or -1 for the system's choice.
    void SetAdapterChoice(int32_t choice) { m_nAdapterChoice = choice; }
    int32_t AdapterChoice() const { return m_nAdapterChoice; }
    // 0 marks requests with 0x7777 at offset 16, anything else leaves zeros.
    void SetRequestOption(int32_t option) { m_nRequestOption = option; }

    // Builds the operation's fixed-size request (header, both credential
    // slots, `payload` cut to the operation's area), runs the transaction
    // and, when the camera answered, keeps its status block (StatusBlock()).
    // Every operation of the table (Operations.h) goes through here.
    ExchangeResult RunTemplateOperation(uint16_t opcode, const wchar* adminId, const wchar* adminPwd,
        std::span<const uint8_t> payload = {});

    // Broadcasts `request` and waits for the reply whose sequence number,
    // MAC address and opcode match it, resending the same request when a try
    // passes without one. The reply's first `replySize` bytes go to `reply`.
    ExchangeResult ExchangeTemplatePacket(const uint8_t* request, int requestSize, uint8_t* reply, int replySize,
        int tries);

    // The status block (Status, reserved, PayloadLength, payload) of the
    // last answer: 2048 bytes, zeros past what the camera sent.
    std::span<const uint8_t, kStatusBlockSize> StatusBlock() const { return std::span(m_Block); }
    // The status the last transaction left: 0 after an answer, else its
    // result's number.
    int32_t Status() const { return m_nStatus; }

    // Cancelling a camera step from another thread. After RequestCancel the
    // running exchange ends its wait within 100 ms, sends nothing more and
    // returns what a silent camera gives (NoReply); so does every exchange
    // after it until ClearCancel, so a step of several exchanges stops as a
    // whole. Whoever starts a step clears the flag first.
    void RequestCancel() { m_bCancel = true; }
    void ClearCancel() { m_bCancel = false; }
    bool CancelRequested() const { return m_bCancel; }

    CCamEngine& Engine() { return m_Engine; }

private:
    void PlaceStatusBlock(const uint8_t* reply, int replySize);
    ExchangeResult Finish(ExchangeResult result);

    CCamEngine& m_Engine;
    MacBytes m_Mac = {};
    wchar m_szCameraIP[260] = {};
    Ipv4Bytes m_CameraIp = {};
    int32_t m_nAdapterChoice = -1;
    int32_t m_nRequestOption = 0;
    int32_t m_nStatus = 0;
    std::atomic<bool> m_bCancel{false};
    uint8_t m_Block[kStatusBlockSize] = {};
};

} // namespace orv
