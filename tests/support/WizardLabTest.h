#pragma once
// The lab every whole-wizard run starts from: a pc namespace with adapter
// eth0 (198.18.1.1/24) on one segment, cameras added on that segment, and
// their state files removed at the end. A test's own fixture derives from it:
//
//   void SetUp() override
//   {
//       WizardLabTest::SetUp();
//       if (IsSkipped() || HasFatalFailure())
//           return;
//       state = AddCamera("198.18.1.50", "mac=...,ip=198.18.1.50,...", "porch");
//       ASSERT_LAB_READY();
//   }
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "pages/DlgIdPwd.h"
#include "dialog/WinDefs.h"
#include "support/NetnsLab.h"
#include "support/WizardDriver.h"

namespace orvtest {

class WizardLabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string why = NetnsLab::SkipReason();
        if (!why.empty())
            GTEST_SKIP() << why;
        lab = std::make_unique<NetnsLab>();
        seg = lab->AddSegment();
        lab->AddPcAdapter(seg, "eth0", {"198.18.1.1/24"});
    }
    void TearDown() override
    {
        lab.reset();
        for (const std::string& s : m_States)
            unlink(s.c_str());
    }

    // A camera host at `ip` (/24 on the pc's segment) running the simulator
    // with `camera` (its --camera text). With a `stateName` the simulator
    // keeps its state in a file of that name, whose path is returned (and
    // removed at the end); the path is then already part of the camera text.
    std::string AddCamera(const std::string& ip, const std::string& camera, const std::string& stateName = "")
    {
        std::string state;
        std::string text = camera;
        if (!stateName.empty()) {
            state = "/tmp/" + lab->PcNamespace() + "-" + stateName + ".state";
            m_States.push_back(state);
            text += ",state=" + state;
        }
        lab->StartSimulator(lab->AddCameraHost(seg, ip + "/24"), {"--camera", text});
        return state;
    }

    // List page -> pick `mac` -> ID and password page (admin and `password`)
    // -> the network page shown.
    static void LogInToNetworkPage(WizardDriver& w, const char* mac, const char* password = "secret")
    {
        ASSERT_TRUE(w.WaitForPage(orv::kPageListCam));
        ASSERT_TRUE(w.WaitSearchDone());
        ASSERT_TRUE(w.PickCamera(mac));
        ASSERT_TRUE(w.Click(orv::IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(orv::kPageIdPwd)) << w.BoxTexts();
        ASSERT_TRUE(w.SetText(orv::CDlgIdPwd::kIdAdmId, "admin"));
        ASSERT_TRUE(w.SetText(orv::CDlgIdPwd::kIdAdmPwd, password));
        ASSERT_TRUE(w.Click(orv::IDC_NEXT));
        ASSERT_TRUE(w.WaitForPage(orv::kPageNetWork)) << w.BoxTexts();
    }

    std::unique_ptr<NetnsLab> lab;
    int seg = 0;

private:
    std::vector<std::string> m_States;
};

} // namespace orvtest

// The lab's set-up steps all went well (in a fixture's SetUp or a test).
#define ASSERT_LAB_READY() ASSERT_TRUE(lab->Ok()) << lab->Error()
