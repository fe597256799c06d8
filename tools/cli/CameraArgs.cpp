/*
 * Turns a parsed command line into CameraArgs, checks every text meant for the camera before
 * anything is sent, prints usage, and collects a command's results for plain-text or JSON output.
 * CameraArgsFrom fills the struct; Has and Value then read the flags and options it left over, and
 * CheckCameraTexts runs on the filled struct. Report gathers members through its Add calls in call
 * order. Finish prints them with the outcome that DescribeOutcome maps from a page result and
 * message code, and returns that outcome's exit code.
 */
#include "CameraArgs.h"

#include "CliOptions.h"
#include "CliJson.h"
#include "CliText.h"
#include "SearchScope.h"
#include "platform/core/CameraText.h"
#include "platform/core/WideText.h"
#include "skin/core/ProfileDecode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orvcli {

// A linear search over Flags. It is false for --json, --password-stdin and --new-password-stdin
// even when they were given, because CameraArgsFrom turns those into booleans.
bool CameraArgs::Has(const std::string& flag) const
{
    for (const auto& f : Flags)
        if (f == flag)
            return true;
    return false;
}

// Only options that CameraArgsFrom left in Values are found here. --mac, --user, the waits and
// --password live in their own fields, so asking for them returns `fallback`.
std::string CameraArgs::Value(const std::string& key, const std::string& fallback) const
{
    const auto it = Values.find(key);
    return it == Values.end() ? fallback : it->second;
}

void CameraArgsFrom(const CommandLine& line, CameraArgs& out)
{
    // line.Command must point to a command; it is dereferenced without a check.
    out.Command = line.Command->Name;
    for (const auto& [option, value] : line.Values) {
        if (option == "--mac") out.Mac = value;
        else if (option == "--templates") out.TemplateDir = TemplateDirOption(value);
        else if (option == "--interface") out.Interface = value;
        else if (option == "--user") out.User = value;
        else if (option == "--to") out.To = value;
        // The parser checked both: whole seconds from 1 to 3600.
        else if (option == "--reply-wait") (void)ParseSeconds(value, out.WaitSeconds);
        else if (option == "--confirm-wait") (void)ParseSeconds(value, out.ConfirmWaitSeconds);
        else if (option != "--password") out.Values[option] = value;
    }
    // Given also counts a non-empty ORVANTA_PASSWORD taken by the parser, while Typed holds only
    // what was on the command line. PasswordOption therefore tells a typed --password from the
    // environment default.
    if (line.Given("--password")) {
        out.Password = line.Value("--password");
        out.PasswordGiven = true;
        out.PasswordOption = line.Typed.count("--password") != 0;
    } else if (const char* p = std::getenv("ORVANTA_PASSWORD"); p && !*p) {
        // An empty ORVANTA_PASSWORD is an answer (a camera without a
        // password), though the parser takes only a non-empty one.
        out.PasswordGiven = true;
    }
    // Flags consumed here become booleans; every other flag is kept for Has.
    for (const std::string& flag : line.Flags) {
        if (flag == "--json") out.Json = true;
        else if (flag == "--password-stdin") out.PasswordStdin = true;
        else if (flag == "--new-password-stdin") out.NewPasswordStdin = true;
        else out.Flags.push_back(flag);
    }
    // An empty user, whether absent or given empty, becomes "admin".
    if (out.User.empty())
        out.User = "admin";
}

bool CheckCameraTexts(const CameraArgs& args)
{
    struct Entry {
        const char* Option;
        std::string Value;
        bool Secret; // never echoed, not even one character of it
    };
    // The entries are checked in this order, and the first failure ends the check, so its message
    // is the only one printed. Options that were not given come from Value as empty strings, which
    // pass both tests.
    const Entry entries[] = {{"--user (or ORVANTA_USER)", args.User, false},
        {"--password (or ORVANTA_PASSWORD)", args.Password, true},
        {"--new-password", args.Value("--new-password"), true}, {"--name", args.Value("--name"), false},
        {"--essid", args.Value("--essid"), false}, {"--key", args.Value("--key"), true}};
    const char* cmd = args.Command.c_str();
    for (const Entry& e : entries) {
        std::u16string text;
        if (!orv::DecodeUtf8Strict(e.Value, text)) {
            std::fprintf(stderr, "orvanta-cli %s: %s is not UTF-8 text; nothing was sent\n", cmd, e.Option);
            return false;
        }
        const std::size_t at = orv::FindNonCameraChar(text);
        if (at == std::u16string::npos)
            continue;
        std::string which;
        if (!e.Secret) {
            // When the offending unit is a high surrogate with a unit after it, both units are
            // taken so the quoted character is whole. For example, "ab" followed by U+1F600 gives
            // units a, b, D83D, DE00; with at = 2, n = 2 and substr(2, 2) is the complete emoji.
            const std::size_t n = at + 1 < text.size() && text[at] >= 0xD800 && text[at] < 0xDC00 ? 2 : 1;
            which = " '" + Printable(orv::Utf8(text.substr(at, n))) + "'";
        }
        std::fprintf(stderr,
            "orvanta-cli %s: %s holds a character%s that a camera cannot store; only characters up to U+00FF "
            "(Latin-1: English and Western European letters, digits, the usual symbols) can be sent; nothing was sent\n",
            cmd, e.Option, which.c_str());
        return false;
    }
    return true;
}

void PrintCameraUsage(const std::string& command, std::FILE* out)
{
    if (const CommandHelp* help = FindCommandHelp(command)) {
        PrintCommandHelp(*help, out);
    } else {
        std::fputs("camera commands: details verify caps wlan set-network set-wlan change-password reset wps\n"
                   "(orvanta-cli COMMAND --help lists the options of each)\n", out);
    }
    // The exit-code list follows either form of help.
    std::fputs("exit codes: 0 done, 2 usage, 3 camera not found, 4 template missing, 5 login refused,\n"
               "            6 no reply, 7 camera error code, 8 WPS pairing failed,\n"
               "            10 more than one camera answers with the MAC (nothing was sent),\n"
               "            11 the camera took the change but did not answer again as set (see --confirm-wait)\n",
        out);
}

void Report::Add(const std::string& key, const std::string& value)
{
    // m_Items is keyed, so a repeated key keeps only the last value in JSON, while m_Plain keeps
    // every line in the order added.
    m_Items[key] = value;
    m_Plain.emplace_back(key, Printable(value));
}

void Report::AddNumber(const std::string& key, long long value)
{
    m_Items[key] = value;
    m_Plain.emplace_back(key, std::to_string(value));
}

void Report::AddList(const std::string& key, const std::vector<long long>& values)
{
    std::string plain;
    for (std::size_t i = 0; i < values.size(); ++i)
        plain += (i ? " " : "") + std::to_string(values[i]);
    m_Items[key] = values;
    m_Plain.emplace_back(key, plain);
}

void Report::AddBool(const std::string& key, bool value)
{
    m_Items[key] = value;
    m_Plain.emplace_back(key, value ? "yes" : "no");
}

Outcome DescribeOutcome(orv::PageResult pageResult, int msgCode)
{
    using orv::PageResult;
    switch (pageResult) {
    case PageResult::Accepted:
        return {Exit::Ok, "done"};
    case PageResult::TemplateMissing:
        return {Exit::TemplateMissing, "a template file is missing"};
    case PageResult::Refused:
    case PageResult::RefusedOther:
        return {Exit::Refused, "the camera refused the administrator ID or password"};
    // Failed is the only result whose message depends on msgCode. For example, code 5 gives "the
    // camera reported error code 5" with Exit::CameraError.
    case PageResult::Failed:
        if (msgCode == orv::kCodeNoReply)
            return {Exit::NoReply, "the camera did not answer"};
        if (msgCode == orv::kCodeNoPushButton)
            return {Exit::CameraError, "the camera does not support WPS push button"};
        return {Exit::CameraError, "the camera reported error code " + std::to_string(msgCode)};
    // Any other result, such as one added later to PageResult, maps to Exit::Failed with its
    // number.
    default:
        return {Exit::Failed, "failed with result " + std::to_string(orv::ResultNumber(pageResult))};
    }
}

Exit Report::Finish(orv::PageResult pageResult, int msgCode)
{
    return Finish(pageResult, msgCode, DescribeOutcome(pageResult, msgCode));
}

Json Report::JsonOf(orv::PageResult pageResult, int msgCode, const Outcome& outcome) const
{
    // The fixed members are set first, so a report item named "ok", "result", "code" or "message"
    // replaces them.
    Json j = {{"ok", outcome.ExitCode == Exit::Ok}, {"result", orv::ResultNumber(pageResult)}, {"code", msgCode},
        {"message", outcome.Message}};
    for (const auto& [k, v] : m_Items.items())
        j[k] = v;
    return j;
}

Exit Report::Finish(orv::PageResult pageResult, int msgCode, const Outcome& outcome)
{
    // In JSON mode only the object is printed. In plain mode the items go to stdout, and the
    // outcome message goes to stdout on success and to stderr otherwise.
    if (m_Json) {
        PrintJson(JsonOf(pageResult, msgCode, outcome));
    } else {
        for (const auto& [k, v] : m_Plain)
            std::printf("%s: %s\n", k.c_str(), v.c_str());
        std::fprintf(outcome.ExitCode == Exit::Ok ? stdout : stderr, "%s\n", outcome.Message.c_str());
    }
    return outcome.ExitCode;
}

} // namespace orvcli
