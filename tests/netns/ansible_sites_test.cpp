// The collection's playbook as an integrator runs it: ansible-playbook in a
// controller namespace reaches three site hosts over SSH across a routed
// WAN; on each site the provision and search modules run orvanta-cli, whose
// broadcasts stay on that site's camera LAN. What each camera ends as is read
// from the simulator's state files, never from what Ansible says.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/SitesLab.h"

using orvtest::ReadState;
using orvtest::SitesLab;

namespace {

constexpr int kSites = 3;

std::string MacOf(int site, int camera)
{
    return "02:00:00:00:2" + std::to_string(site) + ":0" + std::to_string(camera);
}

// As the search and the CLI's results show it.
std::string ListedMac(int site, int camera)
{
    return MacOf(site, camera);
}

std::string Lobby(int site)
{
    return "Site " + std::to_string(site) + " lobby";
}

std::string Yard(int site)
{
    return "Yard, site " + std::to_string(site);
}

class AnsibleSites : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!SitesLab::SkipReason().empty())
            return;
        s_dir = "/tmp/orvt" + std::to_string(getpid()) + "-ansible";
        orvtest::RunProgram({"rm", "-rf", s_dir});
        orvtest::RunProgram({"mkdir", "-p", s_dir + "/host_vars"});
        s_lab = std::make_unique<SitesLab>(s_dir);
        for (int site = 1; site <= kSites; ++site) {
            const std::string common = ",id=admin,pwd=secret,state=";
            // A model that restarts after its settings, two that ask for a
            // wait (one with Wi-Fi); the third site has a fourth camera its
            // plan gets wrong.
            std::vector<std::string> args{"--camera",
                "mac=" + MacOf(site, 1) + ",model=K81-W,name=Camera,ip=198.18.1.50" + common + State(site, 1),
                "--camera",
                "mac=" + MacOf(site, 2) + ",model=SIM,name=Camera,ip=198.18.1.51,wifi=1,essid=factory,wait=2:300" +
                    common + State(site, 2),
                "--camera",
                "mac=" + MacOf(site, 3) + ",model=SIM,name=Camera,ip=198.18.1.52,dhcp=0,wait=2:300" + common +
                    State(site, 3)};
            if (site == kSites)
                args.insert(args.end(), {"--camera", "mac=" + MacOf(site, 4) + ",model=SIM,name=Spare,ip=198.18.1.53" +
                                                         common + State(site, 4)});
            s_lab->AddSite(args);
        }
        s_lab->WriteInventory({"orvanta_reply_wait: 1", "orvanta_password: secret"});
        for (int site = 1; site <= kSites; ++site)
            WritePlan(site, false);
    }
    static void TearDownTestSuite()
    {
        s_lab.reset();
        if (!s_dir.empty())
            orvtest::RunProgram({"rm", "-rf", s_dir});
    }
    void SetUp() override
    {
        const std::string why = SitesLab::SkipReason();
        if (!why.empty())
            GTEST_SKIP() << why;
        ASSERT_TRUE(s_lab->Ok()) << s_lab->Error();
    }

    static std::string State(int site, int camera)
    {
        return s_dir + "/site" + std::to_string(site) + "-cam" + std::to_string(camera) + ".state";
    }

    // The site's plan in its host_vars, as the README's inventory has it.
    static void WritePlan(int site, bool withBadRow)
    {
        std::ofstream plan(s_dir + "/host_vars/site" + std::to_string(site) + ".yml");
        plan << "orvanta_plan:\n"
             << "  - mac: \"" << MacOf(site, 1) << "\"\n    name: " << Lobby(site)
             << "\n    ip: 198.18.1.60\n    mask: 255.255.255.0\n    gateway: 198.18.1.1\n"
             << "  - mac: \"" << MacOf(site, 2) << "\"\n    name: \"" << Yard(site)
             << "\"\n    new_password: n3w-secret\n    essid: site-net\n    security: wpa2\n"
             << "    key: correct horse\n"
             << "  - mac: \"" << MacOf(site, 3) << "\"\n    name: Gate " << site << "\n    dhcp: true\n";
        if (withBadRow)
            plan << "  - mac: \"" << MacOf(site, 4) << "\"\n    name: Never\n    ip: 300.1.1.1\n";
    }

    static int Play(const std::vector<std::string>& args, std::string& out) { return s_lab->RunPlaybook(args, out); }

    static std::unique_ptr<SitesLab> s_lab;
    static std::string s_dir;
};

std::unique_ptr<SitesLab> AnsibleSites::s_lab;
std::string AnsibleSites::s_dir;

// The module on its own, as an ad-hoc command: a plan file already on the
// site host, whose one camera is on another site's network.
TEST_F(AnsibleSites, PlanFileOnTheSiteHostNamesTheRowThatFailed)
{
    std::ofstream(s_dir + "/elsewhere.csv") << "mac,name\r\n" << MacOf(2, 1) << ",Elsewhere\r\n";
    std::string out;
    EXPECT_EQ(s_lab->RunAnsible({"ansible", "-i", s_dir + "/inventory.yml", "site1", "-m",
                                    "orvanta.cameras.provision", "-a",
                                    "plan=" + s_dir + "/elsewhere.csv password=secret reply_wait=1 cli_path=" +
                                        orvtest::NetnsLab::CliPath()},
                  out),
        2)
        << out;
    EXPECT_NE(out.find("1 of 1 plan rows failed: line 2 (" + ListedMac(2, 1) + "): not found"), std::string::npos)
        << out;
    EXPECT_NE(out.find("\"changed\": false"), std::string::npos) << out;
}

// The host's line of the play recap ("site1 : ok=2 changed=1 ...").
std::string Recap(const std::string& out, const std::string& host)
{
    const std::size_t recap = out.find("PLAY RECAP");
    const std::size_t at = recap == std::string::npos ? recap : out.find("\n" + host + " ", recap);
    return at == std::string::npos ? "" : out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

bool Touched(const std::string& statePath)
{
    return access(statePath.c_str(), F_OK) == 0;
}

// Check mode first: it must leave every camera as it was for the real runs.
TEST_F(AnsibleSites, CheckModeThenEverySiteInOneRunThenNothingLeftToChange)
{
    std::string out;
    ASSERT_EQ(Play({"--check", "--diff"}, out), 0) << out;
    for (int site = 1; site <= kSites; ++site) {
        const std::string host = "site" + std::to_string(site);
        EXPECT_NE(Recap(out, host).find("changed=1 "), std::string::npos) << host << ": " << out;
        // The diff shows each camera's values before and as planned.
        EXPECT_NE(out.find("+name: " + Lobby(site)), std::string::npos) << out;
        for (int camera = 1; camera <= 3; ++camera)
            EXPECT_FALSE(Touched(State(site, camera))) << "check mode asked " << MacOf(site, camera) << " something";
    }
    EXPECT_NE(out.find("-name: Camera"), std::string::npos) << out;

    // One run sets up every site; the third site's plan has a bad row.
    WritePlan(kSites, true);
    EXPECT_EQ(Play({"--diff"}, out), 2) << out;
    for (int site = 1; site < kSites; ++site) {
        const std::string recap = Recap(out, "site" + std::to_string(site));
        EXPECT_NE(recap.find("changed=1 "), std::string::npos) << recap << "\n" << out;
        EXPECT_NE(recap.find("failed=0 "), std::string::npos) << recap << "\n" << out;
    }
    EXPECT_NE(Recap(out, "site3").find("failed=1 "), std::string::npos) << out;
    EXPECT_NE(out.find("line 5 (" + ListedMac(kSites, 4) + "): bad row: ip 300.1.1.1: Please enter a valid IP address for the camera, for example 192.168.1.100."),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("-ip: 198.18.1.50\n+ip: 198.18.1.60"), std::string::npos) << out;
    EXPECT_NE(out.find("+password: (changed)"), std::string::npos) << out;
    EXPECT_NE(out.find("-essid: factory\n-security: none"), std::string::npos) << out;
    EXPECT_NE(out.find("+essid: site-net\n+security: wpa2"), std::string::npos) << out;
    for (const char* secret : {"n3w-secret", "correct horse"})
        EXPECT_EQ(out.find(secret), std::string::npos) << secret << " reached the output: " << out;
    for (int site = 1; site <= kSites; ++site) {
        SCOPED_TRACE("site " + std::to_string(site));
        auto st = ReadState(State(site, 1));
        EXPECT_EQ(st["name"], Lobby(site));
        EXPECT_EQ(st["ip"], "198.18.1.60");
        EXPECT_EQ(st["dhcp"], "0");
        st = ReadState(State(site, 2));
        EXPECT_EQ(st["name"], Yard(site));
        EXPECT_EQ(st["pwd"], "(changed)");
        EXPECT_EQ(st["essid"], "site-net");
        EXPECT_EQ(st["passkey"], "correct horse");
        st = ReadState(State(site, 3));
        EXPECT_EQ(st["name"], "Gate " + std::to_string(site));
        EXPECT_EQ(st["dhcp"], "1");
    }
    EXPECT_FALSE(Touched(State(kSites, 4))) << "the bad row's camera was asked something";
    // The plan files were private and are gone.
    std::string left;
    orvtest::RunProgram({"sh", "-c", "find " + s_dir + "/remote-tmp -name 'orvanta-plan-*'"}, &left);
    EXPECT_EQ(left, "");

    // The plan put right, the same play again: every camera is as planned
    // (the new passwords are theirs now), so nothing changes anywhere.
    WritePlan(kSites, false);
    ASSERT_EQ(Play({}, out), 0) << out;
    for (int site = 1; site <= kSites; ++site) {
        const std::string recap = Recap(out, "site" + std::to_string(site));
        EXPECT_NE(recap.find("changed=0 "), std::string::npos) << recap << "\n" << out;
        EXPECT_NE(recap.find("failed=0 "), std::string::npos) << recap << "\n" << out;
    }

    // One report on the controller: every camera of every site, and only
    // that site's cameras under each (a search that leaked across the WAN
    // would list another site's).
    std::ifstream in(s_dir + "/cameras.csv");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "site,mac,model,name,address,confirmed");
    std::vector<std::string> expected;
    for (int site = 1; site <= kSites; ++site) {
        const std::string s = "site" + std::to_string(site) + ",";
        expected.push_back(s + ListedMac(site, 1) + ",K81-W," + Lobby(site) + ",198.18.1.60,");
        expected.push_back(s + ListedMac(site, 2) + ",SIM,\"" + Yard(site) + "\",198.18.1.51,");
        expected.push_back(s + ListedMac(site, 3) + ",SIM,Gate " + std::to_string(site) + ",198.18.1.52,");
    }
    expected.push_back("site3," + ListedMac(kSites, 4) + ",SIM,Spare,198.18.1.53,");
    std::ostringstream all;
    for (const std::string& line : lines)
        all << line << "\n";
    EXPECT_EQ(lines.size(), expected.size() + 1) << all.str();
    for (const std::string& row : expected) {
        bool found = false;
        for (const std::string& line : lines) {
            // "confirmed" is true for a planned camera that is as planned,
            // empty for one outside every plan.
            if (line == row + "true" || (line == row && row.find("Spare") != std::string::npos))
                found = true;
        }
        EXPECT_TRUE(found) << row << " missing from\n" << all.str();
    }
}

} // namespace
