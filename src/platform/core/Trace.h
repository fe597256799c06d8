#pragma once
// Where the program's trace lines go. Standard output unless the caller gives
// a sink of its own: a command-line tool that prints JSON keeps them out of
// its output, a fuzzer drops them, a test reads them.
#include <functional>
#include <string_view>

namespace orv {

// Takes one line, without its line end.
using TraceSink = std::function<void(std::string_view line)>;

// The default sink: the line and a line end on standard output.
void TraceToStdout(std::string_view line);

// A sink that drops every line.
inline void TraceNowhere(std::string_view) {}

} // namespace orv
