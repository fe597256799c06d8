/*
 * Holds the one table of every command and its options, and the small value parsers that the
 * command-line parser and each command's --help both use. MakeCommands builds the table from
 * inline entries plus two helpers: CameraOptions wraps a command's own options with the shared
 * credential and search options, and ConfirmOptions appends the wait-after-change options.
 * AllCommands builds the table once and keeps it for the program's lifetime, so the pointers
 * FindCommandHelp returns stay valid. The Parse functions back the ValueRule checks the parser
 * runs while it reads each value.
 */
#include "CliOptions.h"
#include "WholeNumber.h"
#include "engine/Transport.h"

namespace orvcli {

namespace {

using K = OptionKind;

// Options every camera command shares.
std::vector<OptionHelp> CameraOptions(std::vector<OptionHelp> own)
{
    // The credential options come first, so in --help output a camera command lists --mac, --user,
    // --password and --password-stdin before its own options.
    std::vector<OptionHelp> all = {
        {"--mac", K::Value, "MAC", "the camera, by the MAC address the search lists (any separators)"},
        {"--user", K::Value, "ID", "administrator ID (default: ORVANTA_USER, else admin)", ValueRule::Any,
            "ORVANTA_USER"},
        {"--password", K::Value, "PWD",
            "administrator password (default: ORVANTA_PASSWORD, else asked on the terminal without echo); "
            "visible to other users of this computer in the process list",
            ValueRule::Any, "ORVANTA_PASSWORD"},
        {"--password-stdin", K::Flag, nullptr, "read the administrator password from the first line of standard input"},
    };
    // The command's own options go between the credentials and the shared search options;
    // ConfirmOptions, when used, has already appended its two options to `own`.
    all.insert(all.end(), own.begin(), own.end());
    // These five match the inline entries of search, details and provision, so a change to one of
    // them has to be repeated there.
    const std::vector<OptionHelp> common = {
        {"--interface", K::Value, "NAME", "search from this network adapter only (e.g. eth0)",
            ValueRule::Adapter},
        {"--templates", K::Value, "DIR", "template folder (default: tOrvanta in the program's data folder)"},
        {"--reply-wait", K::Value, "SECONDS", "how long each try waits for the camera's reply (default 10)",
            ValueRule::Seconds},
        {"--json", K::Flag, nullptr, "machine-readable output"},
        {"--to", K::Value, "HOST[:PORT]", "ask this one address instead of searching every adapter (testing)",
            ValueRule::Endpoint},
    };
    all.insert(all.end(), common.begin(), common.end());
    return all;
}

// Options of the commands that change a camera: the wait for it to answer
// again where it should be.
std::vector<OptionHelp> ConfirmOptions(std::vector<OptionHelp> own)
{
    // ConfirmOptions is applied only to set-network, set-wlan, change-password and reset; verify,
    // caps, wlan and wps do not get these options.
    own.push_back({"--no-confirm", K::Flag, nullptr, "do not wait for the camera to answer again after the change"});
    // ValueRule::Seconds makes the parser check this value with ParseSeconds, so it must be whole
    // seconds from 1 to 3600.
    own.push_back({"--confirm-wait", K::Value, "SECONDS",
        "how long to wait for the camera to answer again, by its MAC address, after the change (default 90; "
        "a restart after the settings takes that long)", ValueRule::Seconds});
    return own;
}

std::vector<CommandHelp> MakeCommands()
{
    // Each entry is Name, Synopsis, Purpose and Options. The usage list prints only the first line
    // of Purpose, so that line must stand alone. An option with an Env name takes that environment
    // variable when the option is missing from the line.
    return {
        {"search", "[--json | --csv] [--details] [--interface NAME]",
            "Lists the cameras on every network this computer is attached to.",
            {
                {"--json", K::Flag, nullptr, "one JSON array of cameras"},
                {"--csv", K::Flag, nullptr, "a header line and one CSV row per camera (RFC 4180 quoting)"},
                {"--details", K::Flag, nullptr, "also each camera's name, network settings and Wi-Fi (as 'details')"},
                {"--interface", K::Value, "NAME", "search from this network adapter only (e.g. eth0)",
            ValueRule::Adapter},
                {"--templates", K::Value, "DIR", "template folder, for --details"},
            }},
        {"doctor", "[--json]",
            "Checks what on this computer can stop cameras from being found.\n"
            "It reads the adapters, reverse-path filtering (rp_filter) and signs of a host firewall, and\n"
            "gives the fix for each problem. Exit 0 when nothing is wrong, 1 when it warns.",
            {
                {"--json", K::Flag, nullptr, "machine-readable output"},
            }},
        {"details", "[--interface NAME] [--templates DIR] [--json]",
            "Every camera's settings, read from its search reply.",
            {
                {"--interface", K::Value, "NAME", "search from this network adapter only (e.g. eth0)",
            ValueRule::Adapter},
                {"--templates", K::Value, "DIR", "template folder (default: tOrvanta in the program's data folder)"},
                {"--json", K::Flag, nullptr, "machine-readable output"},
                {"--to", K::Value, "HOST[:PORT]", "ask this one address instead of searching every adapter (testing)",
            ValueRule::Endpoint},
            }},
        {"verify", "--mac MAC [options]", "Checks the administrator ID and password.", CameraOptions({})},
        {"caps", "--mac MAC [options]", "Lists the camera's capability codes.", CameraOptions({})},
        {"wlan", "--mac MAC [options]", "Shows the camera's wireless settings and what it offers.",
            CameraOptions({})},
        {"set-network", "--mac MAC (--dhcp | --ip A --mask M [--gw G] [--dns1 D] [--dns2 D]) [--name N] [--web-port P]",
            "Sets the camera's network.\n"
            "Addresses are checked as the wizard's network page checks them, before anything is sent;\n"
            "another camera's address and one another device answers for are refused.",
            CameraOptions(ConfirmOptions({
                {"--dhcp", K::Flag, nullptr, "the camera takes its address by DHCP"},
                {"--ip", K::Value, "A", "fixed address, or 'free': one nobody uses on the adapter's subnet"},
                {"--mask", K::Value, "M", "subnet mask (default: the camera's current one)"},
                {"--gw", K::Value, "G", "gateway, inside the subnet, or empty (default: the camera's current one)"},
                {"--dns1", K::Value, "D", "preferred DNS server (default: the camera's current one)"},
                {"--dns2", K::Value, "D", "alternate DNS server (default: the camera's current one)"},
                {"--name", K::Value, "N", "new camera name"},
                {"--web-port", K::Value, "P", "new web port"},
            }))},
        {"set-wlan", "--mac MAC [--enable | --disable] [--essid S] [--channel N] [--mode infra|adhoc] "
                     "[--security none|wep|wpa|wpa2] [--key K] [--wep-index 1-4]",
            "Sets the camera's wireless network.",
            CameraOptions(ConfirmOptions({
                {"--enable", K::Flag, nullptr, "wireless on (the default)"},
                {"--disable", K::Flag, nullptr, "wireless off"},
                {"--essid", K::Value, "S", "network name"},
                {"--channel", K::Value, "N", "channel, one the camera offers (see wlan)"},
                {"--mode", K::Value, "infra|adhoc", "infrastructure or ad-hoc"},
                {"--security", K::Value, "none|wep|wpa|wpa2", "security"},
                {"--key", K::Value, "K",
                    "WEP key (5 or 13 characters, or 10 or 26 hexadecimal digits) or WPA pass phrase (8 to 63 "
                    "characters, or 64 hexadecimal digits)"},
                {"--wep-index", K::Value, "1-4", "which WEP key the camera uses (default 1)"},
            }))},
        {"change-password", "--mac MAC (--new-password P | --new-password-stdin)", "Sets a new administrator password.",
            CameraOptions(ConfirmOptions({
                {"--new-password", K::Value, "P", "the new password (visible to other users in the process list)"},
                {"--new-password-stdin", K::Flag, nullptr,
                    "read the new password from standard input (the line after the password's with --password-stdin)"},
            }))},
        {"reset", "--mac MAC [options]", "Restarts the camera.", CameraOptions(ConfirmOptions({}))},
        {"wps", "--mac MAC (--pbc | --pin [PIN])", "Pairs the camera with an access point by WPS.",
            CameraOptions({
                {"--pbc", K::Flag, nullptr, "push-button mode"},
                {"--pin", K::OptionalValue, "[PIN]", "PIN mode: 8 digits, the last the check digit; without a PIN one is made and printed"},
            })},
        {"provision", "PLAN.csv [--jobs N] [--dry-run] [--json | --csv] [options]",
            "Sets up every camera of a plan: one search, then each camera as the wizard would.\n"
            "PLAN.csv: a header line, then one row per camera; cells separated by commas, semicolons or tabs\n"
            "  (as the header line shows), UTF-8 or else Windows-1252; columns in any order, only mac required:\n"
            "  mac, user, password, name, dhcp, ip, mask, gateway, dns1, dns2, web_port, new_password,\n"
            "  essid, security (none|wep|wpa|wpa2), key, channel\n"
            "  An empty cell keeps the camera's value; an address implies dhcp 0; any wireless column turns\n"
            "  Wi-Fi on. user/password default to --user/--password or ORVANTA_USER/ORVANTA_PASSWORD.\n"
            "Output: one result per row in plan order; progress on stderr.",
            {
                {"--jobs", K::Value, "N", "cameras set up at the same time (default 8)", ValueRule::Jobs},
                {"--dry-run", K::Flag, nullptr, "check the plan against the search; send nothing else"},
                {"--no-confirm", K::Flag, nullptr, "no confirming search after the run"},
                {"--confirm-wait", K::Value, "SECONDS",
                    "how long the confirming search after the run waits for every changed camera (default 90)",
                    ValueRule::Seconds},
                {"--json", K::Flag, nullptr, "one JSON array of results"},
                {"--csv", K::Flag, nullptr, "a header line and one CSV row per result"},
                {"--user", K::Value, "ID", "administrator ID for rows without one (default: ORVANTA_USER, else admin)",
                    ValueRule::Any, "ORVANTA_USER"},
                {"--password", K::Value, "PWD",
                    "password for rows without one (default: ORVANTA_PASSWORD, else asked once on the terminal); "
                    "visible to other users of this computer in the process list",
                    ValueRule::Any, "ORVANTA_PASSWORD"},
                {"--password-stdin", K::Flag, nullptr, "read that password from the first line of standard input"},
                {"--interface", K::Value, "NAME", "search from this network adapter only (e.g. eth0)",
            ValueRule::Adapter},
                {"--templates", K::Value, "DIR", "template folder (default: tOrvanta in the program's data folder)"},
                {"--reply-wait", K::Value, "SECONDS", "how long each try waits for a camera's reply (default 10)",
                    ValueRule::Seconds},
                {"--to", K::Value, "HOST[:PORT]", "ask this one address instead of searching every adapter (testing)",
            ValueRule::Endpoint},
            }},
        {"template", "parse|encode|decode FILE ... [--json]",
            "Runs the template parser, encoder or decoder on a file (see --help of each form).",
            {
                {"--json", K::Flag, nullptr, "machine-readable output"},
            }},
    };
}

} // namespace

const std::vector<CommandHelp>& AllCommands()
{
    // A function-local static is built on the first call, and C++ makes that first build happen
    // only once even across threads; later calls return the same vector.
    static const std::vector<CommandHelp> commands = MakeCommands();
    return commands;
}

const CommandHelp* FindCommandHelp(std::string_view name)
{
    // The comparison matches the text of the names, not their pointers, because `name` is a
    // string_view and c.Name is a C string.
    for (const CommandHelp& c : AllCommands())
        if (name == c.Name)
            return &c;
    // A null result means there is no such command; callers have to check for it before
    // dereferencing.
    return nullptr;
}

void PrintCommandHelp(const CommandHelp& command, std::FILE* out)
{
    // The whole Purpose, including every line it has, is printed here, unlike the one-line summary
    // in the overall usage.
    std::fprintf(out, "usage: orvanta-cli %s %s\n%s\n", command.Name, command.Synopsis, command.Purpose);
    if (command.Options.empty())
        return;
    std::fputs("options:\n", out);
    // The options appear in table order, so for camera commands the credentials come first and the
    // shared search options last.
    for (const OptionHelp& o : command.Options) {
        // A flag has a null Value and shows its name alone; "--confirm-wait" with "SECONDS"
        // becomes "--confirm-wait SECONDS" (22 characters).
        const std::string head = std::string(o.Name) + (o.Value ? std::string(" ") + o.Value : "");
        // %-24s pads the head to 24 columns so the help texts line up; a longer head is not cut,
        // it pushes its help text further right.
        std::fprintf(out, "  %-24s %s\n", head.c_str(), o.Help);
    }
}

std::string TemplateDirOption(const std::string& value)
{
    // An empty value is handled first, so back() on the next line is never called on an empty
    // string.
    if (value.empty())
        return "./";
    // "tpl" becomes "tpl/" and "tpl/" is kept as it is, so both name the same folder.
    return value.back() == '/' ? value : value + '/';
}

bool ParseSeconds(const std::string& text, int& seconds)
{
    // ParseWholeNumber is given the bounds 1 and 3600; the same check covers --reply-wait and
    // --confirm-wait.
    return ParseWholeNumber(text, 1, 3600, seconds);
}

bool ParseEndpoint(const std::string& text, std::string& host, uint16_t& port)
{
    // The last colon separates the port, so "cam:8080" gives host "cam" and port 8080.
    const std::size_t colon = text.rfind(':');
    // With no colon at all, `number` keeps the camera port, and substr(0, npos) below takes the
    // whole text as the host.
    int number = orv::kCameraPort;
    // A bad port ("cam:", "cam:0" or "cam:70000") returns false here, before host or port is
    // written.
    if (colon != std::string::npos && !ParseWholeNumber(std::string_view(text).substr(colon + 1), 1, 65535, number))
        return false;
    host = text.substr(0, colon);
    port = static_cast<uint16_t>(number);
    return !host.empty();
}

void RefuseOption(const CommandHelp& command, std::string_view option)
{
    // %.*s with an explicit length is needed because a string_view does not have to end in a null
    // character.
    std::fprintf(stderr, "orvanta-cli %s: unknown option '%.*s' (see orvanta-cli %s --help)\n", command.Name,
        static_cast<int>(option.size()), option.data(), command.Name);
}

bool ParseJobs(const std::string& text, int& jobs)
{
    // kMaxJobs (64) is the upper bound, so "--jobs 65" and "--jobs 0" are both refused.
    return ParseWholeNumber(text, 1, kMaxJobs, jobs);
}

bool TakesWords(const CommandHelp& command)
{
    const std::string_view name = command.Name;
    // Only these two commands keep stray words such as a plan file or template files; for any
    // other command the parser refuses them as unexpected.
    return name == "provision" || name == "template";
}

} // namespace orvcli
