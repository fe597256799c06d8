#pragma once
// A small wrapper around one IPv4 socket, used for the camera protocol's UDP
// datagrams: open towards the broadcast address from one PC adapter, send one
// request, wait for replies, close. Every failure is a code of its own.
#include <netinet/in.h>

#include <cstdint>

namespace orv {

// Results of the socket client, with the numbers it has always reported.
enum class [[nodiscard]] WsResult : int {
    Ok = 0,
    NoSocket = 15,
    AlreadyOpen = 16,
    CreateFailed = 17,
    BindFailed = 18,
    TimedOut = 20,
    ReceiveFailed = 21,
    SendFailed = 22,
};

class CUT_WSClient {
public:
    CUT_WSClient();
    ~CUT_WSClient();
    CUT_WSClient(const CUT_WSClient&) = delete;
    CUT_WSClient& operator=(const CUT_WSClient&) = delete;

    // `localAddress` (dotted text of a PC address, or nullptr) chooses the
    // adapter: the socket then sends from that address out of that adapter
    // and receives what reaches the adapter, broadcast replies included.
    WsResult OpenDatagram(const char* destination, int remotePort, const char* localAddress);
    // False when the system refused broadcasting on the socket.
    [[nodiscard]] bool EnableBroadcast();
    WsResult SendDatagram(const void* data, int& length);
    WsResult ReceiveDatagram(void* buffer, int& length, int timeoutSeconds);
    // False when a socket did not close cleanly; they are released all the same.
    bool CloseSockets();

    // Asks for a receive buffer of `bytes` so that a burst of replies is not
    // dropped before it is read. Returns the size the system granted.
    int SetReceiveBuffer(int bytes);

    int32_t m_nRemotePort = 0;
    int32_t m_nLocalPort = 0;
    // The one datagram socket; -1 while closed.
    int m_hSocket = -1;
    int32_t m_nSendTimeout = 30000;
    int32_t m_nReceiveTimeout = 30000;
    char m_szHost[60] = {};
    sockaddr_in m_Peer = {};

private:
    // The adapter the socket is tied to (0 = none) and the address it sends
    // from; the system-level equivalent of binding to the adapter's address.
    unsigned m_nIfIndex = 0;
    in_addr m_LocalAddr = {};
};

} // namespace orv
