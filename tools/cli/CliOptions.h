#pragma once
// Every orvanta-cli command and the options it takes: one table read by the
// command-line parser (CliParser: kinds, value checks, environment
// fallbacks; unknown options are refused) and by each command's --help
// (which lists exactly what the parser accepts).
#include <cstdio>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvcli {

enum class OptionKind {
    Flag,          // --json
    Value,         // --mac MAC
    OptionalValue, // --pin [PIN]: takes the next word unless it is an option
};

// What a value must be, checked while the command line is read (CliParser).
enum class ValueRule {
    Any,
    Seconds, // whole seconds from 1 to 3600
    Jobs,    // a number from 1 to kMaxJobs
    Adapter, // an adapter of this computer that is up with an IPv4 address
    Endpoint, // HOST or HOST:PORT, the port a whole number from 1 to 65535
};

struct OptionHelp {
    const char* Name;  // "--mac"
    OptionKind Kind;
    const char* Value; // "MAC"; null for a flag
    const char* Help;
    ValueRule Rule = ValueRule::Any;
    const char* Env = nullptr; // the environment variable that stands in when the option is missing
};

struct CommandHelp {
    const char* Name;     // "set-network"
    const char* Synopsis; // what follows the command name in the usage line
    const char* Purpose;
    std::vector<OptionHelp> Options;
};

// The command called `name`, or null.
const CommandHelp* FindCommandHelp(std::string_view name);
// Every command, in the order the overall usage lists them.
const std::vector<CommandHelp>& AllCommands();

// Whether the command takes words besides its options (a plan, a file).
bool TakesWords(const CommandHelp& command);

// "usage: orvanta-cli NAME SYNOPSIS", the purpose and one line per option.
void PrintCommandHelp(const CommandHelp& command, std::FILE* out);

// --templates DIR: the folder as the template reader wants it, ending in '/'
// ("tpl" and "tpl/" name the same folder).
std::string TemplateDirOption(const std::string& value);

// --reply-wait SECONDS: whole seconds from 1 to 3600. False for anything else.
bool ParseSeconds(const std::string& text, int& seconds);

// --to HOST[:PORT]: the host and the port (the camera port when none is
// given). False for an empty host or a port that is not 1 to 65535.
bool ParseEndpoint(const std::string& text, std::string& host, uint16_t& port);

// provision --jobs: at most this many cameras at once.
constexpr int kMaxJobs = 64;

// --jobs N: a whole number from 1 to kMaxJobs. False for anything else.
bool ParseJobs(const std::string& text, int& jobs);

// Reports an option the command does not take (with a pointer to --help).
void RefuseOption(const CommandHelp& command, std::string_view option);

} // namespace orvcli
