/*
 * Shows the about page: once the skin and controls are built, the version control gets either a
 * caption from the settings file or a dotted version number. Next posts a move to the next page,
 * and other commands go to the wizard page base.
 */
#include "pages/DlgAbout.h"

#include "wizard/Navigation.h"
#include "dialog/WinDefs.h"
#include "skin/PicText.h"
#include "skin/core/SkinWords.h"

namespace orv {

CDlgAbout::CDlgAbout(QWidget* host) : CWizardPage(res::kDlgAbout, host)
{
    // The about page is not dragged by its surface.
    SetDragBySurface(false);
}

bool CDlgAbout::OnInitDialog()
{
    SetupSkinPaths(QStringLiteral("DlgAbout"));
    CPicDialog::OnInitDialog();
    CreatePageControls();
    if (auto* ver = FindCtrlAs<CPicText>(kIdVer))
        ver->SetText(VersionText(res::GetProgramVersion()));
    return true;
}

QString CDlgAbout::VersionText(const res::ProgramVersion& version) const
{
    const std::u16string caption = Profile().GetString(u"DlgAbout.Ver", u"caption", u"");
    // A non-empty caption replaces the built number entirely.
    if (!caption.empty())
        return QString::fromStdU16String(caption);
    std::u16string number;
    // Each part after the first is preceded by a dot.
    for (std::size_t k = 0; k < std::size(version.Part); ++k)
        number += (k == 0 ? u"" : u".") + WFromInt(version.Part[k]);
    return QString::fromStdU16String(VersionLineText(Profile(), number));
}

void CDlgAbout::OnCommand(int id, int code)
{
    if (id == IDC_NEXT)
        PostNavigation(kNavNext);
    else
        CWizardPage::OnCommand(id, code);
}

} // namespace orv
