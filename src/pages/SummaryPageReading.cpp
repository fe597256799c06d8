// How a summary page is read: the focus starts on Apply, and the passwords
// and keys it repeats show as dots until the user asks to see them, so a
// look over the shoulder (or a screen share) does not give them away.
#include "pages/SummaryPage.h"

#include <string_view>
#include <vector>

#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "skin/core/AccessibleTexts.h"
#include "skin/core/PageControls.h"

namespace orv {

namespace {

// The controls, by their names in the control table, that show a secret:
// the administrator (or new) password, the WEP keys 1 to 4 and the WPA pass
// phrase of the older wireless summary, the one key of the newer. A page
// has the ones its rows name.
constexpr std::u16string_view kSecretControls[] = {u"ADMPWD", u"KEY1", u"KEY2", u"KEY3", u"KEY4", u"PKEY", u"KEY"};
constexpr std::u16string_view kPasswordControl = u"ADMPWD";
constexpr std::u16string_view kRevealControl = u"SHOWPWD";
// Room the check box takes beside the password when the skin does not
// place it.
constexpr int kRevealGap = 12;
constexpr int kRevealWidth = 180;

} // namespace

QWidget* CSummaryPage::InitialFocus() const
{
    QWidget* apply = FindCtrl(IDC_NEXT);
    return apply && !apply->isHidden() ? apply : CWizardPage::InitialFocus();
}

void CSummaryPage::HideSecrets()
{
    const std::u16string page = PageName().toStdU16String();
    const auto idOf = [&page](std::u16string_view control) {
        const PageControl* row = FindPageControl(page, control);
        return row != nullptr ? row->Id : 0;
    };
    std::vector<int> secretIds;
    for (std::u16string_view control : kSecretControls)
        if (const int id = idOf(control); id != 0)
            secretIds.push_back(id);
    const auto showSecrets = [this, secretIds](bool shown) {
        for (int id : secretIds)
            if (auto* edit = FindCtrlAs<CEdit>(id))
                edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    };
    showSecrets(false);
    auto* reveal = FindCtrlAs<CCheckBox>(idOf(kRevealControl));
    if (reveal == nullptr)
        return;
    if (reveal->text().isEmpty())
        reveal->setText(QString::fromStdU16String(ControlName(Profile(), page, kRevealControl)));
    // A skin that does not place it (one written before it existed) gets it
    // right of the password, where the page has room.
    const QWidget* password = FindCtrl(idOf(kPasswordControl));
    if (reveal->width() <= 0 && password != nullptr) {
        const int x = password->geometry().right() + 1 + kRevealGap;
        const int w = qMin(kRevealWidth, width() - x - kRevealGap);
        if (w > 0)
            reveal->setGeometry(x, password->y(), w, password->height());
    }
    QObject::connect(reveal, &QAbstractButton::toggled, this, showSecrets);
}

} // namespace orv
