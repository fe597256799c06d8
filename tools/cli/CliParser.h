#pragma once
// orvanta-cli's command line, read by CLI11 from the one option table
// (CliOptions.cpp): every command a subcommand, every option as the table
// says (a flag, a value, an optional value), the environment variables that
// stand in for a missing option, and the values checked while reading. The
// messages and the exit code for a line that cannot be used stay those
// users and scripts know.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CliExit.h"
#include "CliOptions.h"

namespace orvcli {

struct CommandLine {
    const CommandHelp* Command = nullptr; // null: no command, only --help
    bool Help = false;                    // --help or -h
    std::map<std::string, std::string> Values; // "--mac" -> "02:00:...", from the line or the environment
    std::vector<std::string> Flags;            // flags given, and an optional-value option given without one
    std::set<std::string> Typed;               // options on the command line itself (not from the environment)
    std::vector<std::string> Words;            // words besides the options, in order

    bool Has(const std::string& flag) const;
    bool Given(const std::string& option) const { return Values.count(option) != 0; }
    std::string Value(const std::string& option, const std::string& fallback = "") const;
};

// Reads `argv` (the program, the command, its options). Exit::Ok with `out`
// filled, or Exit::Usage after saying on standard error what is wrong.
Exit ParseCommandLine(int argc, const char* const* argv, CommandLine& out);

// The overall usage: one line per command.
void PrintUsage(std::FILE* out);

} // namespace orvcli
