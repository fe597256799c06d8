// orvanta-cli: the engine's operations from a terminal, for scripts, template
// authors and people without a desktop.
#include <clocale>
#include <cstdio>
#include <string_view>

#include "CliParser.h"
#include "Commands.h"

using orvcli::Exit;

namespace {

Exit Run(const orvcli::CommandLine& line)
{
    const std::string_view name = line.Command->Name;
    if (name == "search")
        return RunSearchCommand(line);
    if (name == "doctor")
        return RunDoctorCommand(line);
    if (name == "template")
        return RunTemplateCommand(line);
    if (name == "provision")
        return RunProvisionCommand(line);
    if (IsCameraCommand(name))
        return RunCameraCommand(line);
    return Exit::Usage; // every command of the table is one of the above
}

} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    if (argc < 2) {
        orvcli::PrintUsage(stderr);
        return orvcli::ExitCode(Exit::Usage);
    }
    orvcli::CommandLine line;
    if (const Exit parsed = orvcli::ParseCommandLine(argc, argv, line); parsed != Exit::Ok)
        return orvcli::ExitCode(parsed);
    if (!line.Command) {
        orvcli::PrintUsage(stdout);
        return orvcli::ExitCode(Exit::Ok);
    }
    return orvcli::ExitCode(Run(line));
}
