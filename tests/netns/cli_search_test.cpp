// orvanta-cli search run inside the pc namespace: the cameras of two
// segments, the foreign-subnet one included, as JSON; and the clear failure
// when the pc has no adapter to search.
#include <gtest/gtest.h>

#include <unistd.h>

#include "support/NetnsLab.h"

using orvtest::NetnsLab;

namespace {

// Every test builds its own NetnsLab; the fixture only skips the test when NetnsLab::CliSkipReason
// gives a non-empty reason.
class CliSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string why = NetnsLab::CliSkipReason();
        if (!why.empty())
            GTEST_SKIP() << why;
    }
};

TEST_F(CliSearch, ListsCamerasOfEverySegmentAsJson)
{
    NetnsLab lab;
    // Two segments, each with one pc adapter, so the search has to cover both eth0 and eth1 to
    // find all three cameras.
    const int seg1 = lab.AddSegment(), seg2 = lab.AddSegment();
    lab.AddPcAdapter(seg1, "eth0", {"198.18.1.1/24"});
    lab.AddPcAdapter(seg2, "eth1", {"198.18.2.1/24"});
    // The quotes in the name check JSON escaping, and port=8080 has to come out as webPort 8080;
    // the other two cameras are expected with webPort 80.
    lab.StartSimulator(lab.AddCameraHost(seg1, "198.18.1.50/24"),
        {"--camera", "mac=02:00:00:00:01:01,model=SIM-100,name=Hall \"A\",ip=198.18.1.50,port=8080"});
    lab.StartSimulator(lab.AddCameraHost(seg1, "198.19.77.5/24"),
        {"--camera", "mac=02:00:00:00:07:07,model=SIM-FAR,name=Elsewhere,ip=198.19.77.5,reply=broadcast"});
    lab.StartSimulator(lab.AddCameraHost(seg2, "198.18.2.50/24"),
        {"--camera", "mac=02:00:00:00:02:01,model=SIM-300,name=Gate,ip=198.18.2.50"});
    ASSERT_TRUE(lab.Ok()) << lab.Error();

    std::string out;
    ASSERT_EQ(lab.RunProgramInPc({NetnsLab::CliPath(), "search", "--json"}, out), 0) << out;
    // Only this match starts at model; the other two start at ip, so their model and name are not
    // checked.
    EXPECT_NE(out.find(R"({"model": "SIM-100", "name": "Hall \"A\"", "ip": "198.18.1.50", "mac": "02:00:00:00:01:01", )"
                       R"("webPort": 8080, "adapter": "198.18.1.1", "warnings": []})"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find(R"("ip": "198.19.77.5", "mac": "02:00:00:00:07:07", "webPort": 80, "adapter": "198.18.1.1", )"
                       R"("warnings": ["foreign-subnet"]})"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find(R"("ip": "198.18.2.50", "mac": "02:00:00:00:02:01", "webPort": 80, "adapter": "198.18.2.1", )"
                       R"("warnings": []})"),
        std::string::npos)
        << out;

    // The table output is expected to count all three cameras, including the foreign-subnet one.
    ASSERT_EQ(lab.RunProgramInPc({NetnsLab::CliPath(), "search"}, out), 0) << out;
    EXPECT_NE(out.find("3 cameras found"), std::string::npos) << out;
}

TEST_F(CliSearch, NoAdapterIsAnErrorWithAReason)
{
    // No segment and no adapter is added, so the pc has nothing to search.
    NetnsLab lab;
    ASSERT_TRUE(lab.Ok()) << lab.Error();
    std::string out;
    // Standard error joins standard output through the shell.
    EXPECT_EQ(lab.RunProgramInPc({"sh", "-c", NetnsLab::CliPath() + " search 2>&1"}, out), 1);
    EXPECT_NE(out.find("no adapter could be searched: no network adapter is up with an IPv4 address"),
        std::string::npos)
        << out;
}

} // namespace
