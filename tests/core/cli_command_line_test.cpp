// orvanta-cli's command line as CLI11 reads it from the option table, and
// its JSON as nlohmann-json writes it, against the simulator on loopback:
// the environment stands in for a missing login option (an empty password
// included), a value may follow '=', refused values exit 2 with the words
// scripts know and before any camera hears anything, and a camera name full
// of quotes and control characters still gives JSON a parser reads back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "operations_fixture.h"

using opstest::LoopbackSim;

namespace {

const char* kCam = "mac=02:00:00:00:00:01,id=admin,pwd=secret";

std::string At(const LoopbackSim& sim)
{
    return " --to 127.0.0.1:" + std::to_string(sim.Port) + " --reply-wait 1";
}

// orvanta-cli with `environment` set and `args`; standard error in `err`.
int Cli(const std::string& environment, const std::string& args, std::string* out = nullptr, std::string* err = nullptr)
{
    return opstest::RunShell("env -u ORVANTA_USER -u ORVANTA_PASSWORD " + environment + " " +
                                 std::string(ORVANTA_BIN_DIR) + "/orvanta-cli " + args + " </dev/null",
        out, err);
}

TEST(CliCommandLine, EnvironmentStandsInForTheLoginOptions)
{
    LoopbackSim sim({kCam, "mac=02:00:00:00:00:02,id=root,pwd="});
    ASSERT_TRUE(sim.Ready);
    struct Case {
        const char* Environment;
        const char* Args;
        int Exit;
    } cases[] = {
        {"ORVANTA_PASSWORD=secret", "verify --mac 02:00:00:00:00:01", 0},
        {"ORVANTA_PASSWORD=wrong", "verify --mac 02:00:00:00:00:01", 5},
        // The option wins over the environment.
        {"ORVANTA_PASSWORD=wrong", "verify --mac 02:00:00:00:00:01 --password secret", 0},
        {"ORVANTA_USER=root ORVANTA_PASSWORD=secret", "verify --mac 02:00:00:00:00:01", 5},
        {"ORVANTA_USER=root ORVANTA_PASSWORD=secret", "verify --mac 02:00:00:00:00:01 --user admin", 0},
        // An empty ORVANTA_PASSWORD is a password (none), not a missing one.
        {"ORVANTA_USER=root ORVANTA_PASSWORD=", "verify --mac 02:00:00:00:00:02", 0},
        // Neither: no terminal to ask on, so nothing is sent.
        {"", "verify --mac 02:00:00:00:00:01", 2},
        // A value after '='.
        {"ORVANTA_PASSWORD=secret", "verify --mac=02:00:00:00:00:01 --reply-wait=2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Environment) + " " + c.Args);
        std::string err;
        EXPECT_EQ(Cli(c.Environment, c.Args + At(sim), nullptr, &err), c.Exit) << err;
    }
}

TEST(CliCommandLine, RefusedValuesExitTwoInTheirOwnWords)
{
    LoopbackSim sim({kCam});
    ASSERT_TRUE(sim.Ready);
    struct Case {
        const char* Args;
        const char* Words; // on standard error
    } cases[] = {
        {"verify --mac 02:00:00:00:00:01 --reply-wait 3601", "--reply-wait wants whole seconds from 1 to 3600, not '3601'"},
        {"reset --mac 02:00:00:00:00:01 --confirm-wait=0", "--confirm-wait wants whole seconds from 1 to 3600, not '0'"},
        {"provision plan.csv --jobs 65", "--jobs wants a number from 1 to 64"},
        {"provision plan.csv --jobs x", "--jobs wants a number from 1 to 64"},
        {"verify --mac 02:00:00:00:00:01 --interface no-such-adapter0", "no network adapter called 'no-such-adapter0'"},
        // A port past 65535 once wrapped round to another port.
        {"verify --mac 02:00:00:00:00:01 --to 127.0.0.1:70000",
            "--to wants HOST or HOST:PORT with a port from 1 to 65535, not '127.0.0.1:70000'"},
        {"details --to 127.0.0.1:", "--to wants HOST or HOST:PORT with a port from 1 to 65535, not '127.0.0.1:'"},
        {"verify --mac 02:00:00:00:00:01 --dhcp", "unknown option '--dhcp'"},
        {"doctor extra", "unexpected 'extra'"},
        {"provision a.csv b.csv", "unexpected 'b.csv'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args);
        std::string err;
        EXPECT_EQ(Cli("ORVANTA_PASSWORD=secret", c.Args + At(sim), nullptr, &err), 2);
        EXPECT_NE(err.find(c.Words), std::string::npos) << err;
    }
    std::string err;
    EXPECT_EQ(Cli("ORVANTA_PASSWORD=secret", "verify --mac 02:00:00:00:00:01 --reply-wait", nullptr, &err), 2);
    EXPECT_NE(err.find("--reply-wait needs a value"), std::string::npos) << err;
    EXPECT_EQ(sim.State().count("request"), 0u);
    // Help asked for wins over a refused value on the same line.
    std::string help;
    EXPECT_EQ(Cli("", "verify --mac 02:00:00:00:00:01 --reply-wait 0 --help", &help), 0);
    EXPECT_NE(help.find("usage: orvanta-cli verify"), std::string::npos) << help;
    // A password that looks like an option is still the password's value.
    LoopbackSim dash({"mac=02:00:00:00:00:03,id=admin,pwd=-x7"});
    ASSERT_TRUE(dash.Ready);
    EXPECT_EQ(Cli("", "verify --mac 02:00:00:00:00:03 --password -x7" + At(dash)), 0);
}

TEST(CliCommandLine, CameraTextStaysValidJson)
{
    // Quotes, a backslash, control characters and DEL in the camera's name.
    const std::string name = "Gate \"B\"\\1\x01\x1f\x7f";
    LoopbackSim sim({std::string(kCam) + ",name=" + name});
    ASSERT_TRUE(sim.Ready);
    std::string out;
    ASSERT_EQ(Cli("", "details --json --to 127.0.0.1:" + std::to_string(sim.Port), &out), 0) << out;
    for (char c : out)
        EXPECT_TRUE(c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)) << out;
    const nlohmann::json cameras = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(cameras.is_array()) << out;
    ASSERT_EQ(cameras.size(), 1u) << out;
    EXPECT_EQ(cameras[0]["name"], name);
    EXPECT_EQ(cameras[0]["mac"], "02:00:00:00:00:01");
    // The members stay in the order scripts have always read them.
    EXPECT_LT(out.find("\"ok\""), out.find("\"message\""));
    EXPECT_LT(out.find("\"message\""), out.find("\"name\""));
    EXPECT_LT(out.find("\"name\""), out.find("\"wifi\""));
}

} // namespace
