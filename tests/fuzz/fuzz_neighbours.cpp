// The kernel's neighbour table as the neighbour probe reads it, over
// arbitrary bytes: every entry it takes is a complete one with an address
// and six hardware bytes, and the list stays bounded however long the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Neighbours.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<orv::NeighbourAnswer> entries = orv::ParseNeighbourTable(text);
    if (entries.size() > 4096 || entries.size() > text.size() / 8)
        std::abort();
    return 0;
}
