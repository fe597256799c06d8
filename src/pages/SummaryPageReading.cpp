// How a summary page is read: the focus starts on Apply, and the passwords
// and keys it repeats show as dots until the user asks to see them, so a
// look over the shoulder (or a screen share) does not give them away.
#include "pages/SummaryPage.h"

#include "platform/qt/StdControls.h"
#include "platform/qt/WinDefs.h"
#include "skin/core/AccessibleTexts.h"

namespace orv {

namespace {

constexpr int kIdShowSecrets = 1403; // SHOWPWD
// The administrator (or new) password, the WEP keys 1 to 4 and the WPA
// pass phrase; on the newer wireless summary 1115 is its one key.
constexpr int kSecretIds[] = {1102, 1115, 1116, 1117, 1118, 1119};
constexpr int kIdPassword = 1102;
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
    const auto showSecrets = [this](bool shown) {
        for (int id : kSecretIds)
            if (auto* edit = FindCtrlAs<CEdit>(id))
                edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    };
    showSecrets(false);
    auto* reveal = FindCtrlAs<CCheckBox>(kIdShowSecrets);
    if (reveal == nullptr)
        return;
    if (reveal->text().isEmpty()) {
        reveal->setText(QString::fromStdU16String(ControlName(Profile(), PageName().toStdU16String(), u"SHOWPWD")));
    }
    // A skin that does not place it (one written before it existed) gets it
    // right of the password, where the page has room.
    const QWidget* password = FindCtrl(kIdPassword);
    if (reveal->width() <= 0 && password != nullptr) {
        const int x = password->geometry().right() + 1 + kRevealGap;
        const int w = qMin(kRevealWidth, width() - x - kRevealGap);
        if (w > 0)
            reveal->setGeometry(x, password->y(), w, password->height());
    }
    QObject::connect(reveal, &QAbstractButton::toggled, this, showSecrets);
}

} // namespace orv
