#pragma once
// How this PC reaches its cameras: where requests go, how long each try
// waits, and (for fuzzing and tests without a network) a script that stands
// in for the network. Every camera conversation on an engine uses them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {

constexpr uint16_t kCameraPort = 62976;
// Where requests go unless a test aims them at a camera of its own.
inline constexpr char kBroadcastHost[] = "255.255.255.255";

// Given each request sent, the datagrams that answer it; when they are used
// up the try ends as a silent camera's would, without waiting.
using ExchangeScript = std::function<std::vector<std::vector<uint8_t>>(const uint8_t* request, int size)>;

struct TransportOptions {
    // Always the broadcast address on the camera port in the program;
    // loopback tests point it at a camera of their own. Dotted text.
    std::string RequestHost = kBroadcastHost;
    uint16_t RequestPort = kCameraPort;
    // Seconds each try waits for the camera's reply.
    int32_t ReplyWaitSeconds = 10;
    ExchangeScript Script;
};

} // namespace orv
