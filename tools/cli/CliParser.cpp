#include "CliParser.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <cstring>

#include "SearchScope.h"

namespace orvcli {

namespace {

// Why a value is refused, in the words the command line has always used;
// "" when it is good.
std::string RefusalOf(const OptionHelp& option, const std::string& value)
{
    int number = 0;
    switch (option.Rule) {
    case ValueRule::Any:
        return "";
    case ValueRule::Seconds:
        return ParseSeconds(value, number)
            ? ""
            : std::string(option.Name) + " wants whole seconds from 1 to 3600, not '" + value + "'";
    case ValueRule::Jobs:
        return ParseJobs(value, number) ? "" : "--jobs wants a number from 1 to " + std::to_string(kMaxJobs);
    case ValueRule::Endpoint: {
        std::string host;
        uint16_t port = 0;
        return ParseEndpoint(value, host, port) ? "" : "--to wants HOST or HOST:PORT with a port from 1 to 65535, not '" + value + "'";
    }
    case ValueRule::Adapter: {
        std::string why;
        return AdapterCanBeSearched(value, why) ? "" : why;
    }
    }
    return "";
}

// One subcommand from the table. A refused value leaves its words in `why`.
CLI::App* AddCommand(CLI::App& app, const CommandHelp& command, bool& help, std::string& why)
{
    CLI::App* sub = app.add_subcommand(command.Name, command.Purpose);
    // Help is the table's own (PrintCommandHelp), so the listing is exactly
    // what the parser takes.
    sub->set_help_flag();
    sub->add_flag("-h,--help", help);
    // Unknown options and words are looked at after the parse, to be refused
    // in the usual words or taken as the command's words.
    sub->allow_extras();
    for (const OptionHelp& o : command.Options) {
        CLI::Option* opt = nullptr;
        if (o.Kind == OptionKind::Flag) {
            opt = sub->add_flag(o.Name);
        } else {
            opt = sub->add_option(o.Name);
            // A value is the next word whatever it looks like ("--password
            // -x"); an optional one only when it is not an option.
            opt->expected(o.Kind == OptionKind::OptionalValue ? 0 : 1, 1);
            opt->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        }
        if (o.Env)
            opt->envname(o.Env);
        if (o.Rule != ValueRule::Any) {
            const OptionHelp* rule = &o;
            opt->check(CLI::Validator(
                [rule, &why](std::string& value) {
                    why = RefusalOf(*rule, value);
                    return why.empty() ? std::string() : std::string("refused");
                },
                ""));
        }
    }
    return sub;
}

// The option a "missing value" error names ("--mac: 1 required TEXT missing").
std::string OptionNamed(const std::string& what)
{
    return what.substr(0, what.find(':'));
}

// What the subcommand's parse left in `out`.
bool Collect(const CLI::App& sub, const CommandHelp& command, CommandLine& out)
{
    for (const OptionHelp& o : command.Options) {
        const CLI::Option* opt = sub.get_option_no_throw(o.Name);
        if (!opt || opt->count() == 0)
            continue;
        for (const CLI::Option* typed : sub.parse_order())
            if (typed == opt)
                out.Typed.insert(o.Name);
        const std::vector<std::string>& results = opt->results();
        if (o.Kind == OptionKind::Flag) {
            // "--json=false" says no.
            if (opt->as<bool>())
                out.Flags.emplace_back(o.Name);
        } else if (o.Kind == OptionKind::OptionalValue) {
            out.Flags.emplace_back(o.Name);
            if (!results.empty() && !results.back().empty())
                out.Values[o.Name] = results.back();
        } else if (!results.empty()) {
            out.Values[o.Name] = results.back();
        }
    }
    for (const std::string& extra : sub.remaining()) {
        // "-" alone is a word (a template file given as "-").
        if (extra.size() > 1 && extra[0] == '-') {
            RefuseOption(command, extra);
            return false;
        }
        if (!TakesWords(command)) {
            std::fprintf(stderr, "orvanta-cli %s: unexpected '%s'\n", command.Name, extra.c_str());
            return false;
        }
        out.Words.push_back(extra);
    }
    return true;
}

} // namespace

bool CommandLine::Has(const std::string& flag) const
{
    for (const std::string& f : Flags)
        if (f == flag)
            return true;
    return false;
}

std::string CommandLine::Value(const std::string& option, const std::string& fallback) const
{
    const auto it = Values.find(option);
    return it == Values.end() ? fallback : it->second;
}

void PrintUsage(std::FILE* out)
{
    std::fputs("usage: orvanta-cli COMMAND [options]\ncommands:\n", out);
    for (const CommandHelp& c : AllCommands()) {
        const std::string purpose(c.Purpose, std::strcspn(c.Purpose, "\n"));
        std::fprintf(out, "  %-16s %s\n", c.Name, purpose.c_str());
    }
    std::fputs("orvanta-cli COMMAND --help lists the options of each command.\n", out);
}

Exit ParseCommandLine(int argc, const char* const* argv, CommandLine& out)
{
    out = CommandLine{};
    CLI::App app{"orvanta-cli", "orvanta-cli"};
    app.set_help_flag();
    bool topHelp = false, help = false;
    std::string why;
    app.add_flag("-h,--help", topHelp);
    app.allow_extras();
    // One command per line: a later word that names a command is a word.
    app.require_subcommand(0, 1);
    std::vector<std::pair<CLI::App*, const CommandHelp*>> subs;
    for (const CommandHelp& c : AllCommands())
        subs.emplace_back(AddCommand(app, c, help, why), &c);

    const char* command = argc > 1 ? argv[1] : "";
    // Help asked for wins over a refused value on the same line: --help's
    // flag is read before the values are checked.
    const auto helpAsked = [&] {
        for (const auto& [sub, commandHelp] : subs) {
            if (help && sub->parsed()) {
                out.Command = commandHelp;
                out.Help = true;
                return true;
            }
        }
        return false;
    };
    try {
        app.parse(argc, argv);
    } catch (const CLI::ValidationError&) {
        if (helpAsked())
            return Exit::Ok;
        std::fprintf(stderr, "orvanta-cli %s: %s\n", command, why.c_str());
        return Exit::Usage;
    } catch (const CLI::ArgumentMismatch& e) {
        std::fprintf(stderr, "orvanta-cli %s: %s needs a value\n", command, OptionNamed(e.what()).c_str());
        return Exit::Usage;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "orvanta-cli %s: %s\n", command, e.what());
        return Exit::Usage;
    }
    for (const auto& [sub, help_] : subs) {
        if (!sub->parsed())
            continue;
        out.Command = help_;
        out.Help = help;
        // Help asked for: the rest of the line is not looked at.
        if (help || Collect(*sub, *help_, out))
            return Exit::Ok;
        return Exit::Usage;
    }
    if (topHelp && app.remaining().empty())
        return Exit::Ok;
    std::fprintf(stderr, "orvanta-cli: unknown command '%s'\n", command);
    PrintUsage(stderr);
    return Exit::Usage;
}

} // namespace orvcli
