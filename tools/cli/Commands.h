#pragma once
// Sub-commands of orvanta-cli, each given its command line as the parser
// read it (CliParser.h) and returning the process exit code. The options of
// each are listed in CliOptions.cpp.
#include <string_view>

#include "CliExit.h"
#include "CliParser.h"

orvcli::Exit RunSearchCommand(const orvcli::CommandLine& line);   // search [--json | --csv] [--details] [--interface NAME]
orvcli::Exit RunDoctorCommand(const orvcli::CommandLine& line);   // doctor [--json]
orvcli::Exit RunTemplateCommand(const orvcli::CommandLine& line); // template parse|encode|decode ...
// details, verify, caps, wlan, set-network, set-wlan, change-password, reset, wps
orvcli::Exit RunCameraCommand(const orvcli::CommandLine& line);
bool IsCameraCommand(std::string_view name);
// provision PLAN.csv: many cameras from one plan, several at a time
orvcli::Exit RunProvisionCommand(const orvcli::CommandLine& line);
