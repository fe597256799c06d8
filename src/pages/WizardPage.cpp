/*
 * Behaviour every wizard page shares: a per-page CameraSession made lazily from the engine and
 * settings the host handed over, failed results turned into messages, the wait overlay texts and
 * cancellable sleep for camera steps, and the shared font.
 */
#include "pages/WizardPage.h"

#include <QFont>

#include "dialog/MessageBox.h"
#include "dialog/Shell.h"
#include "dialog/WinDefs.h"
#include "res/Resources.h"
#include "skin/SkinFont.h"
#include "skin/core/SkinWords.h"
#include "wizard/SummaryText.h"

namespace orv {

CWizardPage::CWizardPage(int templateId, QWidget* host) : CPicDialog(templateId, host) {}

CWizardPage::~CWizardPage() = default;

std::string CWizardPage::TemplateFolder()
{
    return ProgramFolder() + "tOrvanta/";
}

CameraSession& CWizardPage::Session()
{
    // The session is made once and keeps the engine and settings present at this first call;
    // handing them over later does not rebind it.
    if (!m_session) {
        // Pages without an engine or settings block never talk to a camera;
        // a private pair keeps a stray call harmless.
        static CCamEngine spareEngine;
        static WizardSettings spareSettings;
        m_session = std::make_unique<CameraSession>(m_pEngine ? *m_pEngine : spareEngine,
            m_pSettings ? *m_pSettings : spareSettings, TemplateFolder());
    }
    return *m_session;
}

void CWizardPage::ShowResultMessage(const PageOutcome& outcome)
{
    switch (outcome.Result) {
    case PageResult::TemplateMissing:
        ShowMessage(kMsgTemplateMissing, MB_ICONEXCLAMATION);
        return;
    case PageResult::Refused:
        ShowMessage(kMsgLoginRefused, MB_ICONEXCLAMATION);
        return;
    case PageResult::RefusedOther:
        ShowMessage(kMsgRequestRefused, MB_ICONEXCLAMATION);
        return;
    case PageResult::Failed:
        ShowMessage(CameraErrorMessage(outcome.MsgCode), MB_ICONEXCLAMATION);
        return;
    // Any other result gets the generic text numbered by ResultNumber and worded by the profile's
    // choice words, with only an OK button.
    default: {
        AfxMessageBox(PageErrorText(static_cast<uint32_t>(ResultNumber(outcome.Result)), ReadChoiceWords(Profile())),
            MB_OK, this);
        return;
    }
    }
}

CameraStepTexts CWizardPage::StepTexts() const
{
    return {QString::fromStdU16String(MessageText(Profile(), kMsgWaitingForCamera)),
            QString::fromStdU16String(MessageText(Profile(), kMsgCancelWaiting))};
}

void CWizardPage::SleepForCamera(int ms)
{
    CameraSession* session = &Session();
    // The predicate holds a plain pointer to the page-owned session and is polled by SleepMsUntil,
    // so the wait ends early once cancel is requested.
    SleepMsUntil(ms, [session] { return session->CancelRequested(); });
}

QFont MakeUiFont(const FontDescription& desc)
{
    return MakeSkinFont({std::u16string(desc.FaceName, WLen(desc.FaceName, 32)), desc.Height, desc.Weight});
}

void CWizardPage::ApplyUiFont(int id)
{
    // Without a settings block, or with a font description not marked Created, the control keeps
    // its current font.
    if (!m_pSettings || !m_pSettings->UiFont.Created)
        return;
    if (QWidget* w = FindCtrl(id))
        w->setFont(MakeUiFont(m_pSettings->UiFont));
}

} // namespace orv
