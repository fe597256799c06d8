/*
 * Writes each trace line, then a line end, to standard output.
 */
#include "platform/core/Trace.h"

#include <cstdio>

namespace orv {

void TraceToStdout(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

} // namespace orv
