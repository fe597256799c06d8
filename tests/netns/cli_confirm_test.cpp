// The command line confirms every change where the camera comes back: each
// change command waits for the camera to answer again by its MAC address
// (it restarts first) and says where it is now, exits 11 when it did not
// come back in time, and treats a settings step that got no answer as a
// camera that may have taken it. provision runs one confirming search after
// the run and signs in with a row's new password when a partial run already
// set it. Every camera is a simulator that restarts for a few seconds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "support/NetnsLab.h"

using orvtest::NetnsLab;
using orvtest::ReadState;

namespace {

std::string Slurp(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class CliConfirm : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string why = NetnsLab::CliSkipReason();
        if (!why.empty())
            GTEST_SKIP() << why;
        m_Dir = "/tmp/orv-cli-confirm-" + std::to_string(getpid());
        orvtest::RunProgram({"mkdir", "-p", m_Dir});
        m_Seg = lab.AddSegment();
        lab.AddPcAdapter(m_Seg, "eth0", {"198.18.1.1/24"});
    }
    void TearDown() override
    {
        if (!m_Dir.empty())
            orvtest::RunProgram({"rm", "-rf", m_Dir});
    }

    // A camera host at 198.18.1.<host> with its state file.
    std::string Camera(int host, const std::string& items)
    {
        const std::string ip = "198.18.1." + std::to_string(host);
        const std::string state = m_Dir + "/" + std::to_string(host) + ".state";
        lab.StartSimulator(lab.AddCameraHost(m_Seg, ip + "/24"),
            {"--camera", "ip=" + ip + ",id=admin,pwd=secret,state=" + state + "," + items});
        return state;
    }
    // Standard output (and standard error when `withErrors`).
    int Cli(const std::string& args, std::string& out, bool withErrors = true)
    {
        return lab.RunProgramInPc(
            {"sh", "-c", NetnsLab::CliPath() + " " + args + (withErrors ? " 2>&1" : " 2>/dev/null")}, out);
    }

    NetnsLab lab;
    std::string m_Dir;
    int m_Seg = 0;
};

struct ChangeCase {
    const char* Camera;  // the simulator's items (mac, restart)
    const char* Command; // the change and its confirm options
    int ExitCode;
    const char* Expect;  // part of the output
    const char* Absent = ""; // not in the output
};

TEST_F(CliConfirm, ChangeCommandsWaitForTheCameraToComeBack)
{
    const ChangeCase cases[] = {
        // Restarts after its settings, back within the wait.
        {"mac=02:00:00:00:1c:01,name=Porch,restart=2,restarton=settings",
            "set-network --mac 02:00:00:00:1c:01 --ip 198.18.1.61 --mask 255.255.255.0 --confirm-wait 15 --json", 0,
            R"("confirmed": true, "foundIp": "198.18.1.61")"},
        {"mac=02:00:00:00:1c:02,name=Gate,restart=2,restarton=settings",
            "set-network --mac 02:00:00:00:1c:02 --ip 198.18.1.62 --mask 255.255.255.0 --name Yard --confirm-wait 15",
            0, "Yard is now at 198.18.1.62."},
        // A K81 restarts after the Reset the command sends.
        {"mac=02:00:00:00:1c:03,model=K81-X,name=Hall,restart=2", "reset --mac 02:00:00:00:1c:03 --confirm-wait 15",
            0, "Hall is now at 198.18.1.53."},
        {"mac=02:00:00:00:1c:04,model=K81-X,name=Shed,restart=2",
            "change-password --mac 02:00:00:00:1c:04 --new-password n3w-secret --confirm-wait 15 --json", 0,
            R"("confirmed": true, "foundIp": "198.18.1.54")"},
        // Away longer than the wait: the change went through, the camera did
        // not come back.
        {"mac=02:00:00:00:1c:05,name=Barn,restart=60,restarton=settings",
            "set-network --mac 02:00:00:00:1c:05 --ip 198.18.1.65 --mask 255.255.255.0 --confirm-wait 2 --json", 11,
            R"("confirmed": false)"},
        {"mac=02:00:00:00:1c:06,name=Mill,restart=60,restarton=settings",
            "set-network --mac 02:00:00:00:1c:06 --ip 198.18.1.66 --mask 255.255.255.0 --confirm-wait 2", 11,
            "Mill did not answer again within 2 seconds. It should now be at 198.18.1.66."},
        {"mac=02:00:00:00:1c:07,name=Pond,restart=60,restarton=settings",
            "set-network --mac 02:00:00:00:1c:07 --ip 198.18.1.67 --mask 255.255.255.0 --no-confirm --json", 0,
            R"("ok": true)", "confirmed"},
        // Back, but not where it was set.
        {"mac=02:00:00:00:1c:0a,name=Kiln,restart=2,restarton=settings,keepip=1",
            "set-network --mac 02:00:00:00:1c:0a --ip 198.18.1.70 --mask 255.255.255.0 --confirm-wait 15 --json", 11,
            R"("confirmed": false, "foundIp": "198.18.1.58", "differences": "address 198.18.1.58 instead of )"
            R"(198.18.1.70")"},
        // Takes the settings but restarts before answering.
        {"mac=02:00:00:00:1c:08,name=Dock,restart=4,restarton=settings,lostreply=1",
            "set-network --mac 02:00:00:00:1c:08 --ip 198.18.1.68 --mask 255.255.255.0 --reply-wait 1 "
            "--confirm-wait 15",
            0, "the camera did not answer its settings but took them: Dock is now at 198.18.1.68."},
        {"mac=02:00:00:00:1c:09,name=Wall,restart=60,restarton=settings,lostreply=1",
            "set-network --mac 02:00:00:00:1c:09 --ip 198.18.1.69 --mask 255.255.255.0 --reply-wait 1 "
            "--confirm-wait 2",
            6, "the camera did not answer; it may have taken the settings: search again"},
    };
    std::vector<std::string> states;
    int host = 51;
    for (const ChangeCase& c : cases)
        states.push_back(Camera(host++, c.Camera));
    ASSERT_TRUE(lab.Ok()) << lab.Error();
    // All at once, each on its own camera: every command searches first,
    // and the waits would add up one after another.
    std::string script;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string out = m_Dir + "/out-" + std::to_string(i);
        script += "(" + NetnsLab::CliPath() + " " + cases[i].Command + " --password secret >" + out + " 2>&1; echo $? >" +
                  out + ".code) & ";
    }
    std::string ignored;
    ASSERT_EQ(lab.RunProgramInPc({"sh", "-c", script + "wait"}, ignored), 0);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const ChangeCase& c = cases[i];
        const std::string out = Slurp(m_Dir + "/out-" + std::to_string(i));
        EXPECT_EQ(std::atoi(Slurp(m_Dir + "/out-" + std::to_string(i) + ".code").c_str()), c.ExitCode)
            << c.Command << "\n" << out;
        EXPECT_NE(out.find(c.Expect), std::string::npos) << c.Command << "\n" << out;
        EXPECT_EQ(ReadState(states[i])["restarts"], "1") << c.Command;
        EXPECT_EQ(out.find("n3w-secret"), std::string::npos) << "a password was printed";
        if (*c.Absent) {
            EXPECT_EQ(out.find(c.Absent), std::string::npos) << c.Command << "\n" << out;
        }
    }
}

// One row of provision's JSON array, by its plan line.
std::string RowOf(const std::string& json, int line)
{
    const std::string key = "{\"line\": " + std::to_string(line) + ",";
    const std::size_t at = json.find(key);
    return at == std::string::npos ? "" : json.substr(at, json.find('\n', at) - at);
}

TEST_F(CliConfirm, ProvisionConfirmsEveryChangedCameraAndSignsInWithTheNewPassword)
{
    const char* kBack = "02:00:00:00:1d:01";    // restarts, back within the wait
    const char* kAway = "02:00:00:00:1d:02";    // restarts for longer than the wait
    const char* kRerun = "02:00:00:00:1d:03";   // a partial run already set its new password
    const char* kLost = "02:00:00:00:1d:04";    // takes its settings, restarts before answering
    const std::string back = Camera(71, std::string("mac=") + kBack + ",name=Old,restart=2,restarton=settings");
    const std::string away = Camera(72, std::string("mac=") + kAway + ",name=Old,restart=60,restarton=settings");
    const std::string rerun = Camera(73, std::string("mac=") + kRerun + ",name=Old");
    const std::string lost =
        Camera(74, std::string("mac=") + kLost + ",name=Old,restart=3,restarton=settings,lostreply=1");
    ASSERT_TRUE(lab.Ok()) << lab.Error();
    // The third camera's password is already the new one.
    std::string out;
    ASSERT_EQ(Cli(std::string("change-password --mac ") + kRerun +
                      " --password secret --new-password n3w-secret --no-confirm",
                  out),
        0)
        << out;
    std::ofstream(m_Dir + "/plan.csv") << "mac,name,ip,mask,password,new_password\r\n"
                                       << kBack << ",Front door,198.18.1.81,255.255.255.0,,\r\n"
                                       << kAway << ",Back door,198.18.1.82,255.255.255.0,,\r\n"
                                       << kRerun << ",Side door,,,secret,n3w-secret\r\n"
                                       << kLost << ",Lost door,198.18.1.84,255.255.255.0,,\r\n";
    const std::string plan = " provision " + m_Dir + "/plan.csv --password secret --reply-wait 1 --confirm-wait 4";
    EXPECT_EQ(lab.RunProgramInPc({"sh", "-c", NetnsLab::CliPath() + plan + " --json 2>/dev/null"}, out), 9) << out;
    EXPECT_NE(RowOf(out, 2).find(R"("ok": true, "changed": ["name", "ip"], "message": "", "confirmed": true, "before": )"),
        std::string::npos)
        << out;
    EXPECT_NE(RowOf(out, 3).find(R"("ok": false, "changed": ["name", "ip"], "message": "Back door did not answer )"
                                 R"(again within 4 seconds. It should now be at 198.18.1.82. A restart can take )"
                                 R"(longer: wait a moment, then click Search again.", "confirmed": false, "before": )"),
        std::string::npos)
        << out;
    EXPECT_NE(RowOf(out, 4).find(R"("ok": true, "changed": ["name"], "message": "", "confirmed": true, "before": )"),
        std::string::npos)
        << out;
    EXPECT_NE(RowOf(out, 5).find(R"("ok": true, "changed": ["name", "ip"], "message": "did not answer its )"
                                 R"(settings, but took them", "confirmed": true, "before": )"),
        std::string::npos)
        << out;
    EXPECT_EQ(ReadState(lost)["ip"], "198.18.1.84");
    EXPECT_EQ(ReadState(back)["ip"], "198.18.1.81");
    EXPECT_EQ(ReadState(rerun)["name"], "Side door");
    EXPECT_EQ(out.find("n3w-secret"), std::string::npos) << "a password was printed";

    // The cameras that came back, planned again, as CSV and as the table:
    // they hold the plan, nothing is sent, nothing needs confirming.
    std::ofstream(m_Dir + "/again.csv") << "mac,name,ip,mask,password,new_password\r\n"
                                        << kBack << ",Front door,198.18.1.81,255.255.255.0,,\r\n"
                                        << kRerun << ",Side door,,,secret,n3w-secret\r\n";
    const std::string again = " provision " + m_Dir + "/again.csv --password secret --reply-wait 1 --confirm-wait 4";
    EXPECT_EQ(lab.RunProgramInPc({"sh", "-c", NetnsLab::CliPath() + again + " --csv 2>/dev/null"}, out), 0) << out;
    EXPECT_NE(out.find("line,mac,ok,changed,message,confirmed\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find(",true,,,\r\n"), std::string::npos) << out;
    EXPECT_EQ(lab.RunProgramInPc({"sh", "-c", NetnsLab::CliPath() + again + " 2>/dev/null"}, out), 0) << out;
    EXPECT_NE(out.find("CONFIRMED"), std::string::npos) << out;
}

} // namespace
