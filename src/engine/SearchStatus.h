#pragma once
// How the last camera search went, as its sockets reported it. The numbers
// are the ones the engine has always reported, so a log or a test that
// printed them still reads the same.
#include <cstdint>

namespace orv {

enum class SearchStatus : int32_t {
    // No search has finished yet.
    None = 0,
    // The socket for an adapter could not be opened; no later adapter was added.
    SocketFailed = 12,
    // The system refused broadcasting on an adapter's socket.
    BroadcastRefused = 13,
    // The request could not be sent from an adapter.
    SendFailed = 14,
    // Every searched adapter's pass ran until its wait was over.
    Ended = 15,
};

} // namespace orv
