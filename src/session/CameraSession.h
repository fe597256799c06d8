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

    // Every step that talks to a camera returns its outcome: the page result
    // and, for Failed, the code its message adds to 500. A step whose
    // template cannot be read sends nothing and gives TemplateMissing.

    // List page: copies record `index` into the settings and decodes its
    // discovery payload through "Discovery_temp". Accepted, NoMatch when the
    // index names no listed camera, or TemplateMissing (the decoded values
    // are then left empty, never an earlier camera's).
    PageResult PrepareSelected(int index);
    PageResult ReadBackDiscovery(int index);
    // The same for a camera at hand (a copy of its record).
    PageResult PrepareCamera(const FoundCamera& camera);
    [[nodiscard]] bool ReadBackDiscovery(const FoundCamera& camera);

    // ID and password page: Verification with the typed credentials, then
    // the capability list and, for a wireless camera, its settings. The
    // credentials are stored in the settings once the camera accepted them.
    PageOutcome CheckLogin(const wchar* adminId, const wchar* adminPwd);
    // The page's other texts, stored together with the credentials once the
    // camera accepted them (a null text is left as it was).
    struct NewCredentials {
        const wchar* NewId = nullptr;
        const wchar* NewPwd = nullptr;
        const wchar* ConfirmPwd = nullptr;
    };
    PageOutcome CheckLogin(const wchar* adminId, const wchar* adminPwd, const NewCredentials& texts);
    PageOutcome RunVerification(const wchar* adminId, const wchar* adminPwd);
    PageOutcome QueryCapabilities(const wchar* adminId, const wchar* adminPwd);
    PageOutcome ReadBackWireless(const wchar* adminId, const wchar* adminPwd);

    // Summary pages: ChangeIDPWD when asked for, SetBasic, SetWLan on the
    // wireless paths, Reset for the models that need it; waits as the camera
    // asks between steps. Accepted when all went through.
    PageOutcome ApplySettings(bool wireless);
    PageOutcome StepChangeIdPwd();
    PageOutcome StepSetBasic();
    PageOutcome StepSetWLan();
    PageOutcome StepReset();

    // WPS page. The page aims the session at the listed camera first.
    void AimAtListedCamera();
    PageOutcome RunQueryWps(const wchar* adminId, const wchar* adminPwd);
    PageOutcome RunInitWps(const wchar* adminId, const wchar* adminPwd, const char* pin);
    PageOutcome PollWpsInfo(const wchar* adminId, const wchar* adminPwd);
    PageOutcome RunSendWps(const wchar* adminId, const wchar* adminPwd);
    PageOutcome PollWpsStatus(const wchar* adminId, const wchar* adminPwd);
    // The operation of a pairing timer's step (PollInfo, Send, PollStatus).
    PageOutcome RunPairingStep(WpsStep step, const wchar* adminId, const wchar* adminPwd);
    PageOutcome EnableWireless();
    PageOutcome ResetCamera();
    // The whole pairing as the page runs it: Wi-Fi on when it is off, query,
    // start, then a WpsPairing ticked every `tickMs` through the polls, each
    // step window `windowSeconds` long. Accepted when paired; Failed with
    // code 0 when a window passed; otherwise the outcome that ended it.
    PageOutcome RunWpsPairing(const wchar* adminId, const wchar* adminPwd, const char* pin, int tickMs = 1000,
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
    // Set by ApplySettings once the camera took the new password: a later
    // step that fails leaves the camera with it, and the user must know.
    bool m_bNewPasswordSet = false;
    // Set after each reply: the status block the last operation left.
    uint8_t m_Block[kStatusBlockSize] = {};

private:
    // The template `fileName` into the table; false when it cannot be read,
    // and then the step must send nothing: the table still holds the last
    // template's fields.
    [[nodiscard]] bool Load(const char* fileName);
    StatusBlockView TakeStatusBlock();
    PageOutcome SettingsStep(uint16_t opcode, bool encode);
    // One exchange and its page outcome. With keepTransport a failed
    // exchange returns the transport's result as it is, with no message
    // code. `blockOut` receives the status block the outcome was judged on.
    PageOutcome ConfigStep(uint16_t opcode, const wchar* adminId, const wchar* adminPwd, bool verification,
        bool keepTransport = false, StatusBlockView* blockOut = nullptr);
    PageOutcome RunWpsOp(WpsStep step, uint16_t opcode, const wchar* adminId, const wchar* adminPwd);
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
