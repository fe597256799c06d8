// The template transaction: broadcast one request and wait for the reply
// whose sequence number, MAC address and opcode match it, resending the same
// request when a try passes without one.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/DatagramWait.h"
#include "engine/WSClient.h"
#include "platform/core/LittleEndian.h"
#include "session/CameraLink.h"
#include "session/Operations.h"

namespace orv {

namespace {

enum class Next { Datagram, TimedOut, Cancelled, Failed };

// One try's way to the camera: a socket through the socket client, or the
// transport's exchange script (fuzzing and tests without a network).
class Channel {
public:
    Channel(const TransportOptions& transport, const std::atomic<bool>& cancel, uint8_t* datagram, int capacity)
        : m_Transport(transport), m_Cancel(cancel), m_Datagram(datagram), m_nCapacity(capacity) {}
    ~Channel() { (void)m_Client.CloseSockets(); }

    // Opens and sends: Answered when sent (the try goes on), else the failure.
    ExchangeResult Send(const std::string& localAddress, const uint8_t* request, int requestSize)
    {
        if (m_Transport.Script) {
            m_Script = m_Transport.Script(request, requestSize);
            m_Taken = 0;
            return ExchangeResult::Answered;
        }
        if (m_Client.OpenDatagram(m_Transport.RequestHost.c_str(), m_Transport.RequestPort,
                localAddress.empty() ? nullptr : localAddress.c_str()) != WsResult::Ok)
            return ExchangeResult::SocketFailed;
        if (!m_Client.EnableBroadcast())
            return ExchangeResult::BroadcastFailed;
        int length = requestSize;
        if (m_Client.SendDatagram(request, length) != WsResult::Ok)
            return ExchangeResult::SendFailed;
        return ExchangeResult::Answered;
    }

    // The next datagram, whole, into the buffer (`length` its size).
    Next Receive(WaitClock::time_point deadline, int& length)
    {
        if (m_Cancel)
            return Next::Cancelled;
        if (m_Transport.Script) {
            if (m_Taken >= m_Script.size())
                return Next::TimedOut;
            const std::vector<uint8_t>& d = m_Script[m_Taken++];
            length = static_cast<int>(d.size()) < m_nCapacity ? static_cast<int>(d.size()) : m_nCapacity;
            if (length > 0)
                std::memcpy(m_Datagram, d.data(), static_cast<std::size_t>(length));
            return Next::Datagram;
        }
        for (;;) {
            pollfd socket{m_Client.m_hSocket, POLLIN, 0};
            const WaitResult wait = WaitForDatagrams({&socket, 1}, deadline, &m_Cancel);
            if (wait == WaitResult::Cancelled)
                return Next::Cancelled;
            if (wait != WaitResult::Ready)
                return Next::TimedOut; // a wait that failed counts as one that ran out
            length = m_nCapacity;
            const WsResult rc = m_Client.ReceiveDatagram(m_Datagram, length, 0);
            if (rc == WsResult::Ok)
                return Next::Datagram;
            if (rc != WsResult::TimedOut)
                return Next::Failed;
        }
    }

private:
    const TransportOptions& m_Transport;
    const std::atomic<bool>& m_Cancel;
    uint8_t* m_Datagram;
    int m_nCapacity;
    CUT_WSClient m_Client;
    std::vector<std::vector<uint8_t>> m_Script;
    std::size_t m_Taken = 0;
};

} // namespace

ReplyKind JudgeReply(std::span<const uint8_t> datagram, std::span<const uint8_t> request)
{
    if (ReadLe16(datagram, 0) != kReplyMagic)
        return ReplyKind::NotAReply;
    // Magic, sequence number, opcode and MAC address: a datagram too short to
    // hold them all says of no camera that it answered, so it is no reply
    // at all (it must not stop the request being sent again).
    constexpr std::size_t kIdentityBytes = 12;
    if (!FieldFits(datagram.size(), 0, kIdentityBytes) || !FieldFits(request.size(), 0, kIdentityBytes))
        return ReplyKind::NotAReply;
    if (ReadLe16(datagram, 2) == ReadLe16(request, 2) && ReadLe16(datagram, 4) == ReadLe16(request, 4) &&
        std::memcmp(datagram.data() + 6, request.data() + 6, 6) == 0)
        return ReplyKind::Answer;
    return ReplyKind::OtherReply;
}

ExchangeResult CameraLink::Finish(ExchangeResult result)
{
    m_nStatus = result == ExchangeResult::Answered ? 0 : StatusNumber(result);
    return result;
}

ExchangeResult CameraLink::ExchangeTemplatePacket(const uint8_t* request, int requestSize, uint8_t* reply,
    int replySize, int tries)
{
    // Without a try nothing can have answered: that is "no matching reply",
    // never success.
    ExchangeResult result = tries > 0 ? ExchangeResult::Answered : ExchangeResult::NoMatch;

    const std::optional<std::string> localAddress = m_Engine.LocalAddress(m_nAdapterChoice);
    if (!localAddress)
        return Finish(ExchangeResult::SocketFailed);
    const TransportOptions& transport = m_Engine.Transport();

    // Every datagram is received whole into a buffer of its own and judged on
    // its own bytes: a stray of any size never cuts, shifts or mixes into the
    // reply the caller gets. The buffer is the thread's own and is not cleared:
    // only the bytes a datagram filled are ever read.
    static thread_local uint8_t datagram[kMaxDatagramBytes];
    while (tries > 0) {
        // A cancelled step sends nothing more and ends like a silent camera.
        if (CancelRequested()) {
            result = ExchangeResult::NoReply;
            break;
        }
        Channel channel(transport, m_bCancel, datagram, kMaxDatagramBytes);
        if (const ExchangeResult sent = channel.Send(*localAddress, request, requestSize);
            sent != ExchangeResult::Answered) {
            result = sent;
            break;
        }

        // The try ends at this wall-clock time whatever arrives meanwhile:
        // empty datagrams, strays or a flood never restart the wait.
        const WaitClock::time_point deadline = WaitClock::now() + std::chrono::seconds(transport.ReplyWaitSeconds);
        int received = 0;
        bool ended = false; // the try ended by a time-out, an error or an answer
        while (received < replySize) {
            int length = 0;
            const Next next = channel.Receive(deadline, length);
            if (next == Next::Cancelled)
                tries = 0;
            if (next != Next::Datagram) {
                --tries;
                result = next == Next::Failed ? ExchangeResult::ReceiveFailed : ExchangeResult::NoReply;
                ended = true;
                break;
            }
            const ReplyKind kind = JudgeReply(std::span<const uint8_t>(datagram, static_cast<std::size_t>(std::max(length, 0))),
                std::span<const uint8_t>(request, static_cast<std::size_t>(requestSize)));
            if (kind == ReplyKind::NotAReply)
                continue; // not a camera's reply: ignored
            tries = 0;    // a camera answered: do not ask again
            if (kind == ReplyKind::Answer) {
                // The reply buffer holds the reply's first bytes and zeros
                // where a short reply ends.
                const int kept = length < replySize ? length : replySize;
                std::memcpy(reply, datagram, static_cast<std::size_t>(kept));
                std::memset(reply + kept, 0, static_cast<std::size_t>(replySize - kept));
                result = ExchangeResult::Answered;
                ended = true;
                break;
            }
            // Another camera's reply (or an older one of ours): it counts
            // toward the reply size, so such replies end the wait early.
            received += length;
            result = ExchangeResult::NoMatch;
        }
        // Replies that filled the reply size without an answer still use the
        // try up, so foreign replies cannot make the exchange endless.
        if (!ended && tries > 0)
            --tries;
    }
    return Finish(result);
}

} // namespace orv
