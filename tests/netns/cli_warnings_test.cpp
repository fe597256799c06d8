// orvanta-cli against cameras that clash, inside the pc namespace: search
// marks cameras reporting one address, two cameras answering with one MAC
// (two simulators in two namespaces), and a camera on a foreign subnet, in
// JSON, CSV and the table; every command and plan row aimed at the shared
// MAC is refused with exit 10 (or a failed row) before either camera hears
// a request. Passwords come from standard input or a terminal, never empty
// by default, and plans saved by spreadsheets (semicolons, Windows-1252) go
// through.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "support/CliLabSuite.h"
#include "support/NetnsLab.h"

using orvtest::CliLabSuite;
using orvtest::NetnsLab;
using orvtest::ReadState;
using orvtest::RunProgram;
using orvtest::SeenRequests;

namespace {

const char* const kTwin = "02:00:00:00:0b:0b";  // two cameras answer with it
const char* const kClean = "02:00:00:00:0c:01"; // nothing wrong with it

class CliWarnings : public CliLabSuite<CliWarnings> {
protected:
    static void SetUpTestSuite()
    {
        NetnsLab* opened = OpenLab("warnings");
        if (opened == nullptr)
            return;
        NetnsLab& lab = *opened;
        const int seg = lab.AddSegment();
        lab.AddPcAdapter(seg, "eth0", {"198.18.1.1/24"});
        const std::string common = ",id=admin,pwd=secret,state=";
        // Bravo's host has an address of its own but reports Alpha's.
        lab.StartSimulator(lab.AddCameraHost(seg, "198.18.1.50/24"),
            {"--camera", "mac=02:00:00:00:0a:01,name=Alpha,ip=198.18.1.50" + common + s_dir + "/alpha"});
        lab.StartSimulator(lab.AddCameraHost(seg, "198.18.1.51/24"),
            {"--camera", "mac=02:00:00:00:0a:02,name=Bravo,ip=198.18.1.50" + common + s_dir + "/bravo"});
        lab.StartSimulator(lab.AddCameraHost(seg, "198.18.1.60/24"),
            {"--camera", std::string("mac=") + kTwin + ",name=Twin,ip=198.18.1.60" + common + s_dir + "/twin1"});
        lab.StartSimulator(lab.AddCameraHost(seg, "198.18.1.61/24"),
            {"--camera", std::string("mac=") + kTwin + ",name=Twin,ip=198.18.1.61" + common + s_dir + "/twin2"});
        lab.StartSimulator(lab.AddCameraHost(seg, "198.19.77.5/24"),
            {"--camera", "mac=02:00:00:00:07:07,name=Far,ip=198.19.77.5,reply=broadcast" + common + s_dir + "/far"});
        lab.StartSimulator(lab.AddCameraHost(seg, "198.18.1.70/24"),
            {"--camera", std::string("mac=") + kClean + ",name=Clean,ip=198.18.1.70" + common + s_dir + "/clean"});
    }

    // `shell` run by sh in the pc namespace, without ORVANTA_PASSWORD and
    // with no terminal; standard error joins standard output.
    static int Sh(const std::string& shell, std::string& out)
    {
        return s_lab->RunProgramInPc(
            {"env", "-u", "ORVANTA_PASSWORD", "CLI=" + NetnsLab::CliPath(), "sh", "-c", "(" + shell + ") 2>&1"}, out);
    }
    static std::vector<std::string> Seen(const char* name) { return SeenRequests(s_dir + "/" + name); }
};

TEST_F(CliWarnings, SearchMarksSharedAddressesSharedMacsAndForeignSubnets)
{
    std::string out;
    ASSERT_EQ(Sh("$CLI search --json", out), 0) << out;
    const struct {
        const char* Camera;
    } expected[] = {
        {R"("ip": "198.18.1.50", "mac": "02:00:00:00:0a:01", "webPort": 80, "adapter": "198.18.1.1", )"
         R"("warnings": ["address-shared"]})"},
        {R"("ip": "198.18.1.50", "mac": "02:00:00:00:0a:02", "webPort": 80, "adapter": "198.18.1.1", )"
         R"("warnings": ["address-shared"]})"},
        {R"("mac": "02:00:00:00:0b:0b", "webPort": 80, "adapter": "198.18.1.1", "warnings": ["mac-shared"]})"},
        {R"("ip": "198.19.77.5", "mac": "02:00:00:00:07:07", "webPort": 80, "adapter": "198.18.1.1", )"
         R"("warnings": ["foreign-subnet"]})"},
        {R"("ip": "198.18.1.70", "mac": "02:00:00:00:0c:01", "webPort": 80, "adapter": "198.18.1.1", )"
         R"("warnings": []})"},
    };
    for (const auto& e : expected)
        EXPECT_NE(out.find(e.Camera), std::string::npos) << e.Camera << "\n" << out;

    ASSERT_EQ(Sh("$CLI search", out), 0) << out;
    for (const char* line : {"address-shared: 198.18.1.50 is also reported by Bravo (02:00:00:00:0a:02)",
             "address-shared: 198.18.1.50 is also reported by Alpha (02:00:00:00:0a:01)",
             "mac-shared: other cameras answer with this MAC too (at 198.18.1.6",
             "foreign-subnet: not on the network of adapter 198.18.1.1/24",
             "5 cameras found, 4 with warnings (!)"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(out.find(".0c.01"), std::string::npos) << "MACs are printed with colons\n" << out;
    EXPECT_NE(out.find("! "), std::string::npos) << out;

    ASSERT_EQ(Sh("$CLI search --csv", out), 0) << out;
    EXPECT_EQ(out.rfind("model,name,ip,mac,webPort,adapter,warnings\r\n", 0), 0u) << out;
    EXPECT_NE(out.find(",02:00:00:00:0b:0b,80,198.18.1.1,mac-shared\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find(",02:00:00:00:0c:01,80,198.18.1.1,\r\n"), std::string::npos) << out;
}

TEST_F(CliWarnings, NothingIsSentToASharedMac)
{
    std::string out;
    const std::string twin = std::string(" --mac ") + kTwin + " --password secret --reply-wait 1";
    // One check before any command runs: a setting, a password and a restart.
    for (const std::string command : {"set-network --dhcp", "change-password --new-password x2", "reset"}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(Sh("$CLI " + command + twin, out), 10) << out;
        EXPECT_NE(out.find("Two or more cameras answer with this MAC address"), std::string::npos) << out;
        EXPECT_NE(out.find("MAC 02:00:00:00:0b:0b answered from 198.18.1.6"), std::string::npos) << out;
    }
    std::ofstream(s_dir + "/twin.csv") << "mac,name\r\n" << kTwin << ",One\r\n" << kClean << ",Clean\r\n";
    EXPECT_EQ(Sh("$CLI provision " + s_dir + "/twin.csv --password secret --json --reply-wait 1", out), 9) << out;
    EXPECT_NE(out.find("mac-shared: Two or more cameras"), std::string::npos) << out;
    EXPECT_TRUE(Seen("twin1").empty());
    EXPECT_TRUE(Seen("twin2").empty());
    EXPECT_FALSE(Seen("clean").empty()) << "the other row went on";

    // The exit code is documented where a user looks.
    ASSERT_EQ(Sh("$CLI reset --help", out), 0);
    EXPECT_NE(out.find("10 more than one camera answers with the MAC"), std::string::npos) << out;
}

TEST_F(CliWarnings, PasswordsFromStandardInputOrNowhere)
{
    std::string out;
    const std::string clean = std::string(" --mac ") + kClean + " --reply-wait 1";
    const std::size_t before = Seen("clean").size();
    // No password anywhere and no terminal: stop before the search.
    EXPECT_EQ(Sh("$CLI verify" + clean + " </dev/null", out), 2) << out;
    EXPECT_NE(out.find("no password given and no terminal to ask for one: give --password-stdin"), std::string::npos)
        << out;
    std::ofstream(s_dir + "/nopwd.csv") << "mac,name\r\n" << kClean << ",Clean\r\n";
    EXPECT_EQ(Sh("$CLI provision " + s_dir + "/nopwd.csv </dev/null", out), 2) << out;
    EXPECT_NE(out.find("no password given and no terminal"), std::string::npos) << out;
    EXPECT_EQ(Seen("clean").size(), before) << "nothing was sent";
    // A dry run logs in nowhere: it needs none.
    EXPECT_EQ(Sh("$CLI provision " + s_dir + "/nopwd.csv --dry-run </dev/null", out), 0) << out;

    EXPECT_EQ(Sh("printf 'wrong\\n' | $CLI verify" + clean + " --password-stdin", out), 5) << out;
    EXPECT_EQ(Sh("printf 'secret\\r\\n' | $CLI verify" + clean + " --password-stdin", out), 0) << out;
    EXPECT_EQ(Sh("printf 'x\\n' | $CLI verify" + clean + " --password secret --password-stdin", out), 2) << out;
    // --password '' is still a password: the camera refuses it.
    EXPECT_EQ(Sh("$CLI verify" + clean + " --password '' </dev/null", out), 5) << out;

    EXPECT_EQ(Sh("printf 'secret\\nn3w-secret\\n' | $CLI change-password" + clean +
                     " --password-stdin --new-password-stdin",
                  out),
        0)
        << out;
    EXPECT_EQ(out.find("n3w-secret"), std::string::npos) << "a password is never printed";
    EXPECT_EQ(Sh("printf 'n3w-secret\\n' | $CLI verify" + clean + " --password-stdin", out), 0) << out;

    // A plan saved by a spreadsheet: semicolons, Windows-1252, a cleared row.
    std::ofstream(s_dir + "/sheet.csv") << "mac;name\r\n;\r\n" << kClean << ";B\xFCro 1\r\n";
    EXPECT_EQ(Sh("printf 'n3w-secret\\n' | $CLI provision " + s_dir + "/sheet.csv --password-stdin --reply-wait 1",
                  out),
        0)
        << out;
    EXPECT_NE(out.find("sheet.csv is not UTF-8 text; read as Windows-1252"), std::string::npos) << out;
    EXPECT_EQ(ReadState(s_dir + "/clean")["name"], "B\xFCro 1");
}

} // namespace
