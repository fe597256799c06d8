/*
 * Finds which IPv4 addresses on attached networks have a device behind them, using an ordinary UDP
 * socket and the kernel's neighbour table. ProbeNeighbours sends one byte towards each wanted
 * address, then rereads /proc/net/arp through ReadNeighbourTable. It keeps those of
 * ParseNeighbourTable's complete entries that are wanted. ParseMacText turns the table's
 * colon-separated hardware column into six bytes.
 */
#include "platform/core/Neighbours.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/core/Ipv4Text.h"

namespace orv {

namespace {

// Limits: parsing stops after 4096 entries, reading after about 1 MiB of text.
constexpr std::size_t kMaxTableEntries = 4096;
constexpr std::size_t kMaxTableBytes = 1u << 20;
constexpr uint16_t kDiscardPort = 9;

bool ParseMacText(const std::string& text, MacBytes& mac)
{
    unsigned b[6] = {};
    char tail = 0;
    // The text must be exactly 17 characters of six hex pairs; the trailing %c catches anything
    // after the sixth pair, making the count 7, which fails.
    if (text.size() != 17 ||
        std::sscanf(text.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &tail) != 6)
        return false;
    for (std::size_t i = 0; i < 6; ++i)
        mac[i] = static_cast<uint8_t>(b[i]);
    return true;
}

std::string ReadNeighbourTable()
{
    std::string text;
    std::FILE* f = std::fopen("/proc/net/arp", "r");
    if (!f)
        return text;
    char buf[4096];
    std::size_t n = 0;
    // The size is checked before each append, so the text can end up to 4095 bytes past
    // kMaxTableBytes; a file that cannot be opened gives empty text and so no entries.
    while (text.size() < kMaxTableBytes && (n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    std::fclose(f);
    return text;
}

} // namespace

std::vector<NeighbourAnswer> ParseNeighbourTable(const std::string& text)
{
    std::vector<NeighbourAnswer> out;
    // Parsing starts after the first line end; text without one yields no entries.
    std::size_t start = text.find('\n'); // the heading line
    while (start != std::string::npos && start + 1 < text.size() && out.size() < kMaxTableEntries) {
        const std::size_t end = text.find('\n', start + 1);
        const std::string line = text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        start = end;
        // IP address, HW type, Flags, HW address, Mask, Device
        char ip[64] = {}, type[32] = {}, flags[32] = {}, hw[64] = {};
        if (line.size() > 512 || std::sscanf(line.c_str(), "%63s %31s %31s %63s", ip, type, flags, hw) != 4)
            continue;
        // 0x2 (ATF_COM): the entry is complete, a device answered.
        if (!(std::strtoul(flags, nullptr, 16) & 0x2))
            continue;
        NeighbourAnswer a;
        const std::optional<Ipv4Bytes> address = ParseIpv4(ip);
        if (!address || !ParseMacText(hw, a.Mac))
            continue;
        a.Address = Ipv4Number(*address);
        out.push_back(a);
    }
    return out;
}

std::vector<NeighbourAnswer> ProbeNeighbours(const std::vector<uint32_t>& addresses, int waitMs)
{
    // Only the first kMaxNeighbourProbes addresses are probed and counted.
    std::vector<uint32_t> wanted(addresses.begin(),
        addresses.begin() + static_cast<std::ptrdiff_t>(std::min(addresses.size(), kMaxNeighbourProbes)));
    std::vector<NeighbourAnswer> answered;
    if (wanted.empty())
        return answered;
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return answered;
    std::size_t sent = 0;
    for (uint32_t address : wanted) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(kDiscardPort);
        to.sin_addr.s_addr = htonl(address);
        const char nothing = 0;
        // A refused send (no route) only means nobody can answer there.
        if (sendto(fd, &nothing, 1, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 1)
            ++sent;
    }
    // The datagrams only need to set off the kernel's resolution, so the socket is closed before
    // the wait.
    close(fd);
    // No route to any of them (a PC without networks): nobody can answer.
    if (sent == 0)
        return answered;
    // A negative wait counts as 0; the table is still read once, so waitMs 0 reads it once and
    // returns.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(waitMs, 0));
    for (;;) {
        // Rebuilt from scratch each round, so an address is not listed twice across rounds; rounds
        // are 20 ms apart.
        answered.clear();
        for (const NeighbourAnswer& a : ParseNeighbourTable(ReadNeighbourTable()))
            if (std::find(wanted.begin(), wanted.end(), a.Address) != wanted.end())
                answered.push_back(a);
        if (answered.size() >= wanted.size() || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return answered;
}

} // namespace orv
