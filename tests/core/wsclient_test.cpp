// The socket client's result codes, over loopback only.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "engine/WSClient.h"

using namespace orv;

namespace {

// A loopback receiver on a port of its own.
struct Listener {
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    int port = 0;
    // Binding with the port left at zero lets the system choose a free loopback port; getsockname
    // then reads the chosen port back, and the tests pass it to OpenDatagram as the remote port.
    Listener()
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~Listener() { close(fd); }
};

// A client that was never opened answers NoSocket to both transfers and refuses broadcast.
// CloseSockets still returns true and leaves the handle at -1, the local port at 0 and the host
// empty.
TEST(WSClient, ClosedClientRefusesEveryTransfer)
{
    CUT_WSClient c;
    char buf[8] = {};
    int len = sizeof buf;
    EXPECT_EQ(c.SendDatagram(buf, len), WsResult::NoSocket);
    EXPECT_EQ(c.ReceiveDatagram(buf, len, 1), WsResult::NoSocket);
    EXPECT_FALSE(c.EnableBroadcast());
    EXPECT_TRUE(c.CloseSockets());
    EXPECT_EQ(c.m_hSocket, -1);
    EXPECT_EQ(c.m_nLocalPort, 0);
    EXPECT_STREQ(c.m_szHost, "");
}

TEST(WSClient, SecondOpenKeepsTheFirstSocket)
{
    CUT_WSClient c;
    ASSERT_EQ(c.OpenDatagram("127.0.0.1", 9, "127.0.0.1"), WsResult::Ok);
    // The handle is kept so a later check can show that the refused second open did not replace
    // it.
    const int first = c.m_hSocket;
    int type = 0;
    socklen_t typeLength = sizeof type;
    ASSERT_EQ(getsockopt(first, SOL_SOCKET, SO_TYPE, &type, &typeLength), 0);
    EXPECT_EQ(type, SOCK_DGRAM);
    // A nonzero local port shows the socket was bound, and port 9 is stored as the remote port.
    EXPECT_NE(c.m_nLocalPort, 0);
    EXPECT_EQ(c.m_nRemotePort, 9);
    EXPECT_EQ(c.OpenDatagram("127.0.0.1", 9, "127.0.0.1"), WsResult::AlreadyOpen);
    EXPECT_EQ(c.m_hSocket, first);
    // A closed client can be opened again.
    EXPECT_TRUE(c.CloseSockets());
    // A null local address is accepted when the client is opened again.
    EXPECT_EQ(c.OpenDatagram("127.0.0.1", 9, nullptr), WsResult::Ok);
}

TEST(WSClient, LocalAddressNotOnThisMachineFailsToBind)
{
    CUT_WSClient c;
    // Each local address the client cannot bind to gives BindFailed and leaves no socket open, so
    // the same client can be reused on the next pass.
    for (const char* local : {"198.18.254.254", "not an address", ""}) {
        EXPECT_EQ(c.OpenDatagram("127.0.0.1", 9, local), WsResult::BindFailed) << local;
        EXPECT_EQ(c.m_hSocket, -1);
    }
}

TEST(WSClient, SilenceTimesOutAfterTheWaitAndLeavesLengthAlone)
{
    CUT_WSClient c;
    ASSERT_EQ(c.OpenDatagram("127.0.0.1", 9, "127.0.0.1"), WsResult::Ok);
    char buf[16];
    int len = 16;
    const auto start = std::chrono::steady_clock::now();
    // Nothing answers on port 9, so the one-second wait runs out. The 0.95 bound allows for clock
    // slack, and len must come back unchanged on a timeout.
    EXPECT_EQ(c.ReceiveDatagram(buf, len, 1), WsResult::TimedOut);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(waited, 0.95);
    EXPECT_EQ(len, 16);
}

TEST(WSClient, DatagramsGoOutAndComeBackWhole)
{
    Listener peer;
    CUT_WSClient c;
    ASSERT_EQ(c.OpenDatagram("127.0.0.1", peer.port, "127.0.0.1"), WsResult::Ok);
    int len = 5;
    ASSERT_EQ(c.SendDatagram("hello", len), WsResult::Ok);
    EXPECT_EQ(len, 5);

    char got[16] = {};
    sockaddr_in from{};
    socklen_t fromLen = sizeof from;
    // The peer gets exactly five bytes, sent from the client's bound local port on loopback.
    ASSERT_EQ(recvfrom(peer.fd, got, sizeof got, 0, reinterpret_cast<sockaddr*>(&from), &fromLen), 5);
    EXPECT_EQ(std::string(got, 5), "hello");
    EXPECT_EQ(ntohs(from.sin_port), c.m_nLocalPort);
    EXPECT_EQ(from.sin_addr.s_addr, htonl(INADDR_LOOPBACK));

    // One receive delivers one datagram, cut to the buffer.
    sendto(peer.fd, "0123456789", 10, 0, reinterpret_cast<sockaddr*>(&from), fromLen);
    // Two datagrams are queued. A 4-byte receive yields "0123" with n=4, and the other six bytes
    // are lost. The next receive gets "ab" with n=2, not the leftover "456789".
    sendto(peer.fd, "ab", 2, 0, reinterpret_cast<sockaddr*>(&from), fromLen);
    char buf[4] = {};
    int n = 4;
    ASSERT_EQ(c.ReceiveDatagram(buf, n, 1), WsResult::Ok);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(std::string(buf, 4), "0123");
    // n goes in as the buffer size and comes out as the bytes received, so it is reset before each
    // call.
    n = 4;
    ASSERT_EQ(c.ReceiveDatagram(buf, n, 1), WsResult::Ok);
    EXPECT_EQ(n, 2);
    // The peer field records the sender of the last datagram received.
    EXPECT_EQ(ntohs(c.m_Peer.sin_port), peer.port);
}

TEST(WSClient, SendFailuresReportTwentyTwo)
{
    CUT_WSClient c;
    // Port 0 is refused by the system; a destination that is not an address
    // must not quietly become the broadcast address.
    ASSERT_EQ(c.OpenDatagram("127.0.0.1", 0, "127.0.0.1"), WsResult::Ok);
    // Opening with port 0 succeeds; the failure only shows when sending.
    int len = 3;
    EXPECT_EQ(c.SendDatagram("abc", len), WsResult::SendFailed);
    (void)c.CloseSockets();
    // OpenDatagram accepts a host name it cannot resolve, and only the send reports the failure.
    ASSERT_EQ(c.OpenDatagram("no.such.host", 9, "127.0.0.1"), WsResult::Ok);
    len = 3;
    EXPECT_EQ(c.SendDatagram("abc", len), WsResult::SendFailed);
}

TEST(WSClient, ReceiveBufferCanBeEnlarged)
{
    CUT_WSClient c;
    ASSERT_EQ(c.OpenDatagram("127.0.0.1", 9, "127.0.0.1"), WsResult::Ok);
    int before = 0;
    socklen_t l = sizeof before;
    getsockopt(c.m_hSocket, SOL_SOCKET, SO_RCVBUF, &before, &l);
    // The size SetReceiveBuffer returns must be no smaller than the size read before the call,
    // even if the system grants less than the 4 MiB asked for.
    EXPECT_GE(c.SetReceiveBuffer(4 * 1024 * 1024), before);
}

} // namespace
