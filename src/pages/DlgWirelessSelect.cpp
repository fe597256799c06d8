/*
 * Shows two radios that choose between WPS and the standard wireless setup, stores the choice as
 * WpsChosen (1 or 0) and posts the move to the next page on Next without any check.
 */
#include "pages/DlgWirelessSelect.h"

#include "wizard/Navigation.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "res/Resources.h"

namespace orv {

CDlgWirelessSelect::CDlgWirelessSelect(QWidget* host) : CWizardPage(res::kDlgWirelessSelect, host) {}

bool CDlgWirelessSelect::OnInitDialog()
{
    SetupSkinPaths(QStringLiteral("DlgWirelessSele"));
    CPicDialog::OnInitDialog();
    CreatePageControls();
    m_pWps = FindCtrlAs<CRadioButton>(IDC_WPS);
    m_pStandard = FindCtrlAs<CRadioButton>(IDC_STANDARD);
    return true;
}

void CDlgWirelessSelect::InitFromSettings(WizardSettings* settings)
{
    CWizardPage::InitFromSettings(settings);
    ApplyUiFont(IDC_WPS);
    ApplyUiFont(IDC_STANDARD);
    // Without settings, the standard choice is shown.
    ShowChoice(m_pSettings && m_pSettings->WpsChosen == 1);
}

// Both radios are set explicitly, so exactly one is checked whatever their grouping.
void CDlgWirelessSelect::ShowChoice(bool wps)
{
    if (m_pWps)
        m_pWps->SetCheck(wps ? 1 : 0);
    if (m_pStandard)
        m_pStandard->SetCheck(wps ? 0 : 1);
}

void CDlgWirelessSelect::OnCommand(int id, int code)
{
    switch (id) {
    case IDC_WPS:
    case IDC_STANDARD:
        // Clicks are ignored until settings exist.
        if (code == BN_CLICKED && m_pSettings) {
            m_pSettings->WpsChosen = id == IDC_WPS ? 1 : 0;
            ShowChoice(id == IDC_WPS);
        }
        break;
    case IDC_NEXT:
        PostNavigation(kNavNext);
        break;
    default:
        CWizardPage::OnCommand(id, code);
        break;
    }
}

} // namespace orv
