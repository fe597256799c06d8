#pragma once
// The base of a suite of command-line tests that share one namespace lab:
// the lab and a scratch folder for the simulators' logs and state files are
// made once for the suite and removed after it, even when a test failed;
// every test skips, saying why, where the command-line tests cannot run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/NetnsLab.h"

namespace orvtest {

template <class Suite>
class CliLabSuite : public ::testing::Test {
protected:
    // For the suite's SetUpTestSuite: the lab, with its folder
    // "/tmp/<pc namespace>-<tag>"; null where the tests cannot run.
    static NetnsLab* OpenLab(const std::string& tag)
    {
        if (!NetnsLab::CliSkipReason().empty())
            return nullptr;
        s_lab = std::make_unique<NetnsLab>();
        s_dir = "/tmp/" + s_lab->PcNamespace() + "-" + tag;
        RunProgram({"mkdir", "-p", s_dir});
        return s_lab.get();
    }
    static void TearDownTestSuite()
    {
        s_lab.reset();
        if (!s_dir.empty())
            RunProgram({"rm", "-rf", s_dir});
    }
    void SetUp() override
    {
        const std::string why = NetnsLab::CliSkipReason();
        if (!why.empty())
            GTEST_SKIP() << why;
        ASSERT_TRUE(s_lab->Ok()) << s_lab->Error();
    }

    // A simulated camera's state file, named by the last two bytes of its MAC.
    static std::string State(const char* mac) { return s_dir + "/" + std::string(mac).substr(12, 5) + ".state"; }

    static inline std::unique_ptr<NetnsLab> s_lab;
    static inline std::string s_dir;
};

} // namespace orvtest
