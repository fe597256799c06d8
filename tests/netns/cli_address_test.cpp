// Addresses that would lose a camera, through orvanta-cli in the pc
// namespace against simulated cameras: set-network refuses them (before the
// search where the options tell enough, else before the login), another
// listed camera's address and one another device answers for are refused,
// "--ip free" picks an address nobody holds; provision refuses a plan whose
// final addresses clash and chooses addresses for `free` cells. Every
// refusal leaves the cameras without a single request.
#include <gtest/gtest.h>

#include <sys/stat.h>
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

const char* const kPorch = "02:00:00:00:21:01"; // the camera being changed, at .50
const char* const kGate = "02:00:00:00:21:02";  // another camera, at .51
const char* const kYard = "02:00:00:00:21:03";  // a third, at .52
const char* const kShed = "02:00:00:00:21:04";  // a fourth, at .53
const char* const kSelf = "02:00:00:00:21:05";  // reports .57; its own hardware answers for .56

class CliAddress : public CliLabSuite<CliAddress> {
protected:
    static void SetUpTestSuite()
    {
        NetnsLab* opened = OpenLab("address");
        if (opened == nullptr)
            return;
        NetnsLab& lab = *opened;
        const int seg = lab.AddSegment();
        lab.AddPcAdapter(seg, "eth0", {"198.18.1.1/24"});
        const std::string common = ",id=admin,pwd=secret,state=";
        lab.StartSimulator(lab.AddCameraHost(seg, "198.18.1.50/24"),
            {"--log", s_dir + "/sim.log", "--camera",
                std::string("mac=") + kPorch + ",name=Porch,ip=198.18.1.50,mask=255.255.255.0,gw=198.18.1.254" +
                    common + State(kPorch),
                "--camera", std::string("mac=") + kGate + ",name=Gate,ip=198.18.1.51" + common + State(kGate),
                "--camera", std::string("mac=") + kYard + ",name=Yard,ip=198.18.1.52" + common + State(kYard),
                "--camera", std::string("mac=") + kShed + ",name=Shed,ip=198.18.1.53" + common + State(kShed)});
        // A camera whose network hardware has its protocol MAC, as real
        // cameras do, answering for .56 while it reports .57.
        const std::string self = lab.AddCameraHost(seg, "198.18.1.56/24");
        RunProgram({"ip", "-n", self, "link", "set", "eth0", "down"});
        RunProgram({"ip", "-n", self, "link", "set", "eth0", "address", kSelf});
        RunProgram({"ip", "-n", self, "link", "set", "eth0", "up"});
        lab.StartSimulator(self, {"--camera", std::string("mac=") + kSelf + ",name=Self,ip=198.18.1.57," +
                                                  "mask=255.255.255.0" + common + State(kSelf)});
        // Devices that are no camera: hosts whose kernel answers for their
        // address, and nothing else.
        lab.AddPlainHost(seg, "198.18.1.2/24");
        lab.AddPlainHost(seg, "198.18.1.70/24");
    }

    // Standard output and standard error together.
    static int Cli(const std::string& args, std::string& out)
    {
        return s_lab->RunProgramInPc({"sh", "-c", NetnsLab::CliPath() + " " + args + " --reply-wait 2 2>&1"}, out);
    }
    static long LogSize()
    {
        struct stat st{};
        return stat((s_dir + "/sim.log").c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
    }
    // Requests the cameras received so far (by default all of them).
    static std::size_t Requests(std::initializer_list<const char*> macs = {kPorch, kGate, kYard, kShed})
    {
        std::size_t n = 0;
        for (const char* mac : macs)
            n += SeenRequests(State(mac)).size();
        return n;
    }
};

TEST_F(CliAddress, SetNetworkRefusesAddressesThatLoseTheCamera)
{
    struct Case {
        const char* Options;
        const char* Says;
        bool Searched; // false: refused before the search
    };
    const Case cases[] = {
        {"--ip 127.0.0.1 --gw ''", "--ip 127.0.0.1: An address starting with 127", false},
        {"--ip 0.1.2.3 --mask 255.255.255.0", "--ip 0.1.2.3: An address starting with 0", false},
        {"--ip 224.0.0.5 --mask 255.255.255.0", "--ip 224.0.0.5: Addresses from 224 to 239", false},
        {"--ip 250.1.1.1 --mask 255.255.255.0", "--ip 250.1.1.1: Addresses from 240 to 255", false},
        {"--ip 198.18.1.0 --mask 255.255.255.0", "--ip 198.18.1.0: This is the network address", false},
        {"--ip 198.18.1.255 --mask 255.255.255.0", "--ip 198.18.1.255: This is the broadcast address", false},
        {"--ip 198.18.1.1 --mask 255.255.255.0", "--ip 198.18.1.1: This address belongs to this computer", false},
        {"--ip 198.18.1.60 --mask 255.255.255.0 --gw 198.18.1.60", "--gw 198.18.1.60: The gateway cannot", false},
        {"--ip 198.18.1.60 --mask 255.255.255.0 --dns2 239.1.1.1", "--dns2 239.1.1.1: The alternate DNS", false},
        // The camera's own mask tells the subnet's edges.
        {"--ip 198.18.1.255", "--ip 198.18.1.255: This is the broadcast address", true},
        {"--ip 198.18.1.51 --mask 255.255.255.0",
         "--ip 198.18.1.51: This address is already used by the camera Gate (02:00:00:00:21:02).", true},
        {"--ip 198.18.1.70 --mask 255.255.255.0",
         "--ip 198.18.1.70: This address is already used by another device on this network.", true},
    };
    const std::size_t sent = Requests();
    for (const Case& c : cases) {
        const long before = LogSize();
        std::string out;
        EXPECT_EQ(Cli(std::string("set-network --mac ") + kPorch + " --password secret " + c.Options, out), 2)
            << c.Options << "\n" << out;
        EXPECT_NE(out.find(c.Says), std::string::npos) << c.Options << "\n" << out;
        EXPECT_EQ(LogSize() != before, c.Searched) << c.Options;
        EXPECT_EQ(Requests(), sent) << c.Options;
    }
}

TEST_F(CliAddress, FreeAddressSkipsThePcCamerasAndAnsweringDevices)
{
    // .1 is the PC, .2 another device, .50-.53 cameras: .3 is the first
    // free one after the PC's own.
    std::string out;
    ASSERT_EQ(Cli(std::string("set-network --mac ") + kShed + " --password secret --ip free", out), 0) << out;
    EXPECT_NE(out.find("198.18.1.3"), std::string::npos) << out;
    const auto state = ReadState(State(kShed));
    EXPECT_EQ(state.at("ip"), "198.18.1.3");
    EXPECT_EQ(state.at("mask"), "255.255.255.0");
}

// The probe's answer from the camera being changed (its own MAC) is no
// other device.
TEST_F(CliAddress, TheCamerasOwnAnswerIsNoConflict)
{
    std::string out;
    ASSERT_EQ(Cli(std::string("set-network --mac ") + kSelf + " --password secret --ip 198.18.1.56 --mask 255.255.255.0",
                  out), 0)
        << out;
    EXPECT_EQ(ReadState(State(kSelf)).at("ip"), "198.18.1.56");
}

TEST_F(CliAddress, ProvisionChecksThePlansFinalAddresses)
{
    struct Case {
        const char* Rows;  // after the header mac,ip,mask
        const char* Says;  // in the output
    };
    const Case cases[] = {
        {"02:00:00:00:21:01,198.18.1.80,255.255.255.0\n02:00:00:00:21:02,198.18.1.80,255.255.255.0\n",
         "ip 198.18.1.80: also planned on line 3"},
        {"02:00:00:00:21:01,198.18.1.52,255.255.255.0\n02:00:00:00:21:03,,\n",
         "ip 198.18.1.52: the camera of line 3 keeps this address"},
        {"02:00:00:00:21:01,198.18.1.52,255.255.255.0\n",
         "ip 198.18.1.52: the camera Yard (02:00:00:00:21:03), which is not in the plan, reports this address"},
        {"02:00:00:00:21:01,127.0.0.1,255.0.0.0\n", "ip: An address starting with 127"},
    };
    // The refused rows' cameras (Porch, Gate) hear nothing; a good row's
    // camera already as planned is only logged in to.
    const std::size_t sent = Requests({kPorch, kGate});
    for (const Case& c : cases) {
        std::ofstream(s_dir + "/plan.csv") << "mac,ip,mask\n" << c.Rows;
        for (const char* dry : {"--dry-run", ""}) {
            std::string out;
            EXPECT_EQ(Cli("provision " + s_dir + "/plan.csv --password secret " + dry, out), 9) << c.Rows << out;
            EXPECT_NE(out.find(c.Says), std::string::npos) << c.Rows << dry << "\n" << out;
            EXPECT_EQ(Requests({kPorch, kGate}), sent) << c.Rows;
        }
    }
}

TEST_F(CliAddress, ProvisionSwapsAndFreeCells)
{
    // Gate and Yard swap their addresses; Porch gets a free one (.3 is taken
    // by nobody yet in this test's order, .2 answers).
    std::ofstream(s_dir + "/plan.csv") << "mac,ip,mask\n"
                                       << kGate << ",198.18.1.52,255.255.255.0\n"
                                       << kYard << ",198.18.1.51,255.255.255.0\n"
                                       << kPorch << ",free,\n";
    std::string out;
    ASSERT_EQ(Cli("provision " + s_dir + "/plan.csv --password secret", out), 0) << out;
    EXPECT_EQ(ReadState(State(kGate)).at("ip"), "198.18.1.52");
    EXPECT_EQ(ReadState(State(kYard)).at("ip"), "198.18.1.51");
    const std::string porch = ReadState(State(kPorch)).at("ip");
    EXPECT_NE(out.find("line 4: free address " + porch), std::string::npos) << out;
    for (const char* taken : {"198.18.1.1", "198.18.1.2", "198.18.1.51", "198.18.1.52", "198.18.1.53"})
        EXPECT_NE(porch, taken);
    EXPECT_EQ(porch.rfind("198.18.1.", 0), 0u) << porch;
}

} // namespace
