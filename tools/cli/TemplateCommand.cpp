// orvanta-cli template parse|encode|decode: the template engine for people
// who write template files for a new camera model.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CliOptions.h"
#include "CliParser.h"
#include "Commands.h"
#include "TemplateOutput.h"
#include "platform/core/AnsiText.h"
#include "template/KeyAgreement.h"
#include "template/TemplateFile.h"
#include "template/TemplateTable.h"

using namespace orv;

namespace {

// Usage goes to standard error when the command line is wrong; the help path passes stdout.
void PrintTemplateUsage(std::FILE* out = stderr)
{
    std::fputs("usage: orvanta-cli template parse FILE [--json]\n"
               "       orvanta-cli template encode FILE [NAME=VALUE ...] [--json]\n"
               "       orvanta-cli template decode FILE TYPE HEX [--json]\n"
               "decode places HEX as a reply's status block (Status, reserved, PayloadLength, payload);\n"
               "for TYPE 161 as a discovery payload. TYPE 165 needs no template: give FILE as -.\n"
               "options:\n"
               "  --json                   machine-readable output\n",
        out);
}

// One template at work: its table, the key agreement its key fields use and
// the text it was parsed from. Its trace lines go to standard error, so JSON
// readers of standard output see only the command's own output.
struct Workbench {
    // The trace sink is set and the key agreement attached in the constructor, so the table can
    // use the keys as soon as it exists, before any template is loaded.
    Workbench()
    {
        keys.SetTraceSink([](std::string_view line) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
        table.UseKeyAgreement(&keys);
    }
    KeyAgreement keys;
    TemplateTable table;
    std::u16string text;
};

// Loads FILE into the table as a template operation does; "-" leaves the
// table empty.
bool Load(Workbench& w, const std::string& file)
{
    // The fields are cleared first, so a template file or "-" always starts from an empty table.
    w.table.ClearFields();
    if (file == "-")
        return true;
    // One static buffer of kTemplateTextBytes is shared by every call; the file's text is read
    // into it and handed to the table from there.
    static char text[kTemplateTextBytes];
    if (ReadTemplateFile("", file, text) != 0) {
        std::fprintf(stderr, "orvanta-cli: cannot open template '%s'\n", file.c_str());
        return false;
    }
    // The wide copy, kept up to kTemplateKeptBytes, is what the parse report checks to tell an
    // aborted parse from an empty template.
    w.text = AnsiToWide(text, kTemplateKeptBytes);
    HandTemplateToTable(w.table, text);
    return true;
}

// Appends the bytes to out. Spaces, colons, dashes and commas are skipped anywhere, even inside a
// byte, so "0a:ff" and "0 a f f" both give {0x0a, 0xff}; any other non-hex character, or an odd
// digit count, refuses the whole text.
bool ParseHex(const std::string& text, std::vector<uint8_t>& out)
{
    std::string digits;
    for (char c : text) {
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c != ' ' && c != ':' && c != '-' && c != ',')
            return false;
    }
    if (digits.size() % 2)
        return false;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::strtoul(digits.substr(i, 2).c_str(), nullptr, 16)));
    return true;
}

orvcli::Exit Encode(Workbench& w, const std::vector<std::string>& args, bool json)
{
    // args[0] is FILE, so assignments start at 1; a NAME=VALUE without '=' or with an empty name
    // stops the command, while an empty value is allowed.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::size_t eq = args[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            std::fprintf(stderr, "orvanta-cli: expected NAME=VALUE, got '%s'\n", args[i].c_str());
            return orvcli::Exit::Usage;
        }
        // A SetVar that fails only warns, and encoding goes on with the fields that were set.
        if (!w.table.SetVar(U16(args[i].substr(0, eq)).c_str(), U16(args[i].substr(eq + 1)).c_str()))
            std::fprintf(stderr, "orvanta-cli: field table full, '%s' not set\n", args[i].c_str());
    }
    (void)w.table.EncodeRequest();
    PrintPayload(w.table, json);
    return orvcli::Exit::Ok;
}

orvcli::Exit Decode(Workbench& w, const std::vector<std::string>& args, bool json)
{
    if (args.size() != 3) {
        PrintTemplateUsage();
        return orvcli::Exit::Usage;
    }
    char* end = nullptr;
    // Base 0 lets TYPE be decimal, 0x-prefixed hex or 0-prefixed octal, and the *end check refuses
    // trailing text such as "161x".
    const long type = std::strtol(args[1].c_str(), &end, 0);
    std::vector<uint8_t> bytes;
    if (!end || *end || !ParseHex(args[2], bytes)) {
        std::fprintf(stderr, "orvanta-cli: bad TYPE or HEX\n");
        return orvcli::Exit::Usage;
    }
    w.table.DecodeReply(static_cast<int32_t>(type), bytes);
    PrintDecoded(w.table, static_cast<int>(type), json);
    return orvcli::Exit::Ok;
}

} // namespace

orvcli::Exit RunTemplateCommand(const orvcli::CommandLine& line)
{
    using orvcli::Exit;
    if (line.Help) {
        PrintTemplateUsage(stdout);
        return Exit::Ok;
    }
    const bool json = line.Has("--json");
    std::vector<std::string> args = line.Words;
    // Every subcommand needs at least a subcommand word and FILE.
    if (args.size() < 2) {
        PrintTemplateUsage();
        return Exit::Usage;
    }
    const std::string cmd = args[0];
    // Once the subcommand word is removed, args[0] is FILE for every subcommand, which Load,
    // Encode and Decode all rely on.
    args.erase(args.begin());
    auto w = std::make_unique<Workbench>();
    // A template that cannot be read ends with Warned rather than Usage, and no subcommand runs.
    if (!Load(*w, args[0]))
        return Exit::Warned;
    // parse takes FILE only; extra words fall through to the usage text.
    if (cmd == "parse" && args.size() == 1) {
        PrintParsedTable(w->table, w->text, args[0], json);
        return Exit::Ok;
    }
    if (cmd == "encode")
        return Encode(*w, args, json);
    if (cmd == "decode")
        return Decode(*w, args, json);
    PrintTemplateUsage();
    return Exit::Usage;
}
