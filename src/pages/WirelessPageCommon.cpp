/*
 * Helpers the wireless pages call on controls that may be null, each skipping a missing control;
 * FinishNext ends a page's Next either by staying with focus and a message or by moving on.
 */
#include "pages/WirelessPageCommon.h"

#include "wizard/Navigation.h"
#include "platform/core/WideText.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "skin/PicDialog.h"

namespace orv {

void SetEnabled(QWidget* w, bool on)
{
    if (w)
        w->setEnabled(on);
}

void SetCheck(CRadioButton* r, bool on)
{
    if (r)
        r->SetCheck(on ? 1 : 0);
}

void ShowSsid(CEdit* edit, const WizardSettings& s)
{
    if (edit)
        edit->setText(QString::fromStdU16String(std::u16string(s.ESSID, WLen(s.ESSID, 64))));
}

void FinishNext(CPicDialog& page, const PageCheck& check, CEdit* ssidEdit, const std::u16string& checkedSsid)
{
    if (!check.Proceed) {
        // A FocusId of 0 means there is no field to mark, so only the message is shown.
        if (QWidget* w = check.FocusId ? page.FindCtrl(check.FocusId) : nullptr)
            w->setFocus();
        if (check.Message)
            page.ShowMessage(check.Message, MB_ICONEXCLAMATION);
        return;
    }
    // An empty checked name while the edit still has text means the check dropped the name, so the
    // edit is cleared to match what is stored.
    if (ssidEdit && checkedSsid.empty() && !ssidEdit->text().isEmpty())
        ssidEdit->clear();
    page.PostNavigation(kNavNext);
}

} // namespace orv
