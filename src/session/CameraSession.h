#pragma once
// The camera conversations of the wizard's pages, in the order the pages run
// them: the list page's read-back of the discovery payload, the login check
// with the capability query and wireless read-back, the summary pages' apply
// sequence and the WPS page's operations. The pages and the command-line
// tool share them so both speak to a camera exactly alike.
//
// A session owns everything one conversation changes: its field table, its
// key agreement and its link to the camera. Several sessions on one engine
// (one per page, or one per camera when many are set up at once) share only
// the engine's records, addresses and sequence numbers.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/CamEngine.h"
#include "session/CameraLink.h"
#include "session/Operations.h"
#include "session/ReplyMeaning.h"
#include "template/KeyAgreement.h"
#include "template/TemplateFile.h"
#include "template/TemplateTable.h"
#include "wizard/PageResult.h"
#include "wizard/WizardSettings.h"

namespace orv {

class CameraSession {
public:
    CameraSession(CCamEngine& engine, WizardSettings& settings, std::string templateFolder);
    CameraSession(const CameraSession&) = delete;
    CameraSession& operator=(const CameraSession&) = delete;

    // List page: copies record `index` into the settings and decodes its
    // discovery payload through "Discovery_temp". Accepted, or NoMatch when
    // the index names no listed camera.
    PageResult PrepareSelected(int index);
    PageResult ReadBackDiscovery(int index);
    // The same for a camera at hand (a copy of its record).
    PageResult PrepareCamera(const FoundCamera& camera);
    void ReadBackDiscovery(const FoundCamera& camera);

    // ID and password page: Verification with the typed credentials, then
    // the capability list and, for a wireless camera, its settings. The
    // credentials are stored in the settings once the camera accepted them.
    PageResult CheckLogin(const wchar* adminId, const wchar* adminPwd);
    // The page's other texts, stored together with the credentials once the
    // camera accepted them (a null text is left as it was).
    struct NewCredentials {
        const wchar* NewId = nullptr;
        const wchar* NewPwd = nullptr;
        const wchar* ConfirmPwd = nullptr;
    };
    PageResult CheckLogin(const wchar* adminId, const wchar* adminPwd, const NewCredentials& texts);
    PageResult RunVerification(const wchar* adminId, const wchar* adminPwd);
    PageResult QueryCapabilities(const wchar* adminId, const wchar* adminPwd);
    PageResult ReadBackWireless(const wchar* adminId, const wchar* adminPwd);

    // Summary pages: ChangeIDPWD when asked for, SetBasic, SetWLan on the
    // wireless paths, Reset for the models that need it; waits as the camera
    // asks between steps. Accepted when all went through.
    PageResult ApplySettings(bool wireless);
    PageResult StepChangeIdPwd();
    PageResult StepSetBasic();
    PageResult StepSetWLan();
    PageResult StepReset();

    // WPS page. The page aims the session at the listed camera first.
    void AimAtListedCamera();
    PageResult RunQueryWps(const wchar* adminId, const wchar* adminPwd);
    PageResult RunInitWps(const wchar* adminId, const wchar* adminPwd, const char* pin);
    PageResult PollWpsInfo(const wchar* adminId, const wchar* adminPwd);
    PageResult RunSendWps(const wchar* adminId, const wchar* adminPwd);
    PageResult PollWpsStatus(const wchar* adminId, const wchar* adminPwd);
    PageResult EnableWireless();
    PageResult ResetCamera();
    // The whole pairing as the page runs it: query, start, then one step
    // per tick through the polls, each step window `windowSeconds` long.
    // Accepted when paired; otherwise the page result that ended it
    // (m_nMsgCode set).
    PageResult RunWpsPairing(const wchar* adminId, const wchar* adminPwd, const char* pin, int tickMs = 1000,
        int windowSeconds = 120);

    // Cancels the running step from another thread (see CameraLink).
    void RequestCancel() { m_Link.RequestCancel(); }
    void ClearCancel() { m_Link.ClearCancel(); }
    bool CancelRequested() const { return m_Link.CancelRequested(); }

    // What the session talks through, for tools and tests that look closer.
    CameraLink& Link() { return m_Link; }
    TemplateTable& Table() { return m_Table; }
    KeyAgreement& Keys() { return m_Keys; }

    // How the session sleeps when the camera asks for a wait; tests and
    // benchmarks put their own here.
    std::function<void(int milliseconds)> m_Sleep;
    // Settings steps whose exchange failed give the transport's own result
    // (and no message code) instead of Failed with 1500, for a page that
    // tells socket, send and receive failures apart.
    bool m_bKeepTransportResult = false;
    int m_nMsgCode = 0;
    // Set by ApplySettings once the camera took the new password: a later
    // step that fails leaves the camera with it, and the user must know.
    bool m_bNewPasswordSet = false;
    // Set after each reply: the status block the last operation left.
    uint8_t m_Block[kStatusBlockSize] = {};

private:
    int Load(const char* fileName);
    StatusBlockView TakeStatusBlock();
    PageResult SettingsStep(uint16_t opcode, bool encode);
    // One exchange and its page outcome; m_nMsgCode gets the outcome's
    // message code. With keepTransport a failed exchange returns the
    // transport's result as it is. `blockOut` receives the status block the
    // outcome was judged on.
    PageResult ConfigStep(uint16_t opcode, const wchar* adminId, const wchar* adminPwd, bool verification,
        bool keepTransport = false, StatusBlockView* blockOut = nullptr);
    PageResult RunWpsOp(WpsStep step, uint16_t opcode, const wchar* adminId, const wchar* adminPwd);
    ExchangeResult Exchange(uint16_t opcode, const wchar* adminId, const wchar* adminPwd);
    void Decode(int32_t type);
    void ReadVar(const char* name, wchar* out, std::size_t cap);
    int32_t ReadVarInt(const char* name);

    CCamEngine& m_Engine;
    WizardSettings& m_Settings;
    std::string m_TemplateFolder;
    char m_tplText[kTemplateTextBytes] = {};
    KeyAgreement m_Keys;
    TemplateTable m_Table;
    CameraLink m_Link;
};

} // namespace orv
