#pragma once
// Options shared by the camera commands of orvanta-cli, and how their
// outcome is reported (text or JSON) and turned into an exit code.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CliExit.h"
#include "CliJson.h"
#include "CliParser.h"
#include "wizard/PageResult.h"

namespace orvcli {

struct CameraArgs {
    std::string Command;
    std::string Mac;           // --mac: the camera, as the search lists it
    std::string TemplateDir;   // --templates, always ending in '/' (default: the data folder's)
    std::string Interface;     // --interface: search from this adapter only
    std::string User, Password; // --user/--password, else ORVANTA_USER/ORVANTA_PASSWORD (see Credentials.h)
    bool PasswordGiven = false;    // --password or ORVANTA_PASSWORD, even when empty
    bool PasswordOption = false;   // --password itself (the environment is only a default)
    bool PasswordStdin = false;    // --password-stdin
    bool NewPasswordStdin = false; // --new-password-stdin
    bool Json = false;
    int WaitSeconds = 10;      // --reply-wait: seconds per try
    int ConfirmWaitSeconds = 90; // --confirm-wait: how long a changed camera may take to answer again
    std::string To;            // --to HOST:PORT: ask one address instead of searching (tests)
    std::map<std::string, std::string> Values; // command options (--ip, --essid, ...)
    std::vector<std::string> Flags;            // command flags (--dhcp, --pbc, ...)
    bool Has(const std::string& flag) const;
    std::string Value(const std::string& key, const std::string& fallback = "") const;
};

// What a page result (and its message code) means to a command-line user,
// and the exit code it gives.
struct Outcome {
    Exit ExitCode = Exit::Ok;
    std::string Message;
};
Outcome DescribeOutcome(orv::PageResult pageResult, int msgCode);

// The command line as the camera commands (and provision) use it. The
// parser has refused what cannot be used already.
void CameraArgsFrom(const CommandLine& line, CameraArgs& out);
// The command's usage and options, and the exit codes.
void PrintCameraUsage(const std::string& command, std::FILE* out);
// False with a message on stderr when a text meant for the camera (ID,
// passwords, name, network name, key) is not UTF-8 or holds a character a
// camera cannot store. Checked before the first datagram of the run.
bool CheckCameraTexts(const CameraArgs& args);

// One line of "key: value" output, or one JSON member.
class Report {
public:
    explicit Report(bool json) : m_Json(json) {}
    void Add(const std::string& key, const std::string& value);
    void AddNumber(const std::string& key, long long value);
    void AddList(const std::string& key, const std::vector<long long>& values);
    void AddBool(const std::string& key, bool value);
    // Prints everything with the outcome of a page result (or the outcome
    // given); returns the exit code.
    Exit Finish(orv::PageResult pageResult, int msgCode);
    Exit Finish(orv::PageResult pageResult, int msgCode, const Outcome& outcome);
    // The JSON object Finish prints (for a list of them).
    Json JsonOf(orv::PageResult pageResult, int msgCode, const Outcome& outcome) const;

private:
    bool m_Json;
    Json m_Items = Json::object();
    std::vector<std::pair<std::string, std::string>> m_Plain;
};

} // namespace orvcli
