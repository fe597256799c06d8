// Renders pages of a skin to PNG files, for review and for the README.
//
//   orvanta-skinshot [--skin DIR] [--out DIR] [--sample] [Page ...]
//   orvanta-skinshot --pages [--skin DIR] [--out DIR] [name ...]
//
// DIR defaults to the program's own folder (where the default skin is
// installed). Without page names every page section of the settings file
// (a section with a `background`) is rendered. --sample fills the list and
// the edits with example values. The pages speak the desktop's language as
// the wizard would (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
//
// --pages renders the wizard's real pages instead (page-<name>.png, names:
// list, about, wps-direct, idpwd, ...; all without names), filled with
// example data. Run it without network access (e.g. inside `unshare -n`):
// the list page's search uses no adapter, but nothing else should be reached.
#include "PageKinds.h"
#include "RealPages.h"

#include "app/AppLanguage.h"
#include "platform/core/WideText.h"
#include "dialog/ListCtrl.h"
#include "dialog/Shell.h"
#include "dialog/StdControls.h"
#include "skin/PicDialog.h"
#include "skin/PicText.h"
#include "skin/SkinFont.h"
#include "skin/core/TextOverlay.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>

#include <cstdio>

using namespace orv;

namespace {

void FillList(CPicDialog& page, bool sample)
{
    auto* list = page.FindCtrlAs<CListCtrl>(kListCtrlId);
    if (list == nullptr)
        return;
    const CProfileFile& p = page.Profile();
    const std::u16string sec = kListCtrlSection;
    list->setFont(MakeSkinFont(ReadListFont(p)));
    list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    QStringList titles;
    for (int n = 0, count = Read(p, keys::kListColumnCount); n < count && n < 20; ++n) {
        const std::u16string k = WFromInt(n);
        int index = p.GetInt(sec, k + u".index", -1);
        if (index == -1)
            index = n;
        if (index < 0)
            continue;
        const QString title = QString::fromStdU16String(p.GetString(sec, k + u".column", u""));
        const int at = list->InsertColumn(index, title, p.GetInt(sec, k + u".width", 0));
        // A translated title is filled by the English title it replaced.
        titles.insert(qMin(at, static_cast<int>(titles.size())),
                      QString::fromStdU16String(ListColumnRole(p, sec, n)));
    }
    if (!sample)
        return;
    const char* rows[][4] = {{"Q21", "Front door", "198.18.0.21", "00.1a.2b.3c.4d.21"},
                             {"Q47", "Garage", "198.18.0.47", "00.1a.2b.3c.4d.47"},
                             {"Q32", "Warehouse", "198.18.0.32", "00.1a.2b.3c.4d.32"}};
    for (const auto& r : rows) {
        for (int c = 0; c < titles.size(); ++c) {
            const QString& t = titles[c];
            const char* text = t.contains("IP") ? r[2] : t.contains("MAC") ? r[3] : t.contains("Model") ? r[0] : r[1];
            if (c == 0)
                list->InsertItem(0, QString::fromLatin1(text));
            else
                list->SetItemText(0, c, QString::fromLatin1(text));
        }
    }
    list->SetItemSelected(0, true);
}

bool Render(const QString& pageName, const QString& outDir, bool sample)
{
    CPicDialog page(0);
    page.SetupSkinPaths(pageName);
    if (!page.Create() || page.Background().isNull()) {
        std::fprintf(stderr, "%s: no background picture\n", qPrintable(pageName));
        return false;
    }
    const CProfileFile& p = page.Profile();
    // The font the list page makes for the other pages.
    const QFont uiFont = MakeSkinFont(ReadMainFont(p));
    const bool aboutPage = pageName == QLatin1String("DlgAbout");
    int nextId = 2000;
    for (const std::u16string& sec : p.SectionNames()) {
        const QString section = QString::fromStdU16String(sec);
        if (!section.startsWith(pageName + QLatin1Char('.')))
            continue;
        const QString name = section.mid(pageName.size() + 1);
        std::u16string probe;
        const PageControl row =
            skinshot::RowOf(pageName, name, nextId++, p.Read(sec, u"normalImage", probe),
                            p.Read(sec, u"text0", probe), p.Read(sec, u"caption", probe));
        const CtrlType kind = row.Type;
        const QString caption =
            row.DefaultCaption.empty() ? name : QString::fromStdU16String(std::u16string(row.DefaultCaption));
        page.AddControl(kind, section, row.Id, row.Shown, caption, 0x50000001);
        QWidget* ctrl = kind == CtrlType::Progress   ? page.FindCtrl(kProgressId)
                        : kind == CtrlType::ListCtrl ? page.FindCtrl(kListCtrlId)
                                                     : page.FindCtrl(row.Id);
        if (ctrl == nullptr)
            continue;
        if (auto* text = dynamic_cast<CPicText*>(ctrl)) {
            if (!aboutPage)
                text->SelectFont(uiFont);
            text->Redraw();
        } else if (kind != CtrlType::PicButton && kind != CtrlType::ListCtrl) {
            ctrl->setFont(uiFont);
        }
        if (sample)
            if (auto* edit = dynamic_cast<CEdit*>(ctrl))
                edit->setText(edit->echoMode() == QLineEdit::Password ? QStringLiteral("secret")
                                                                      : QStringLiteral("198.18.0.47"));
        if (skinshot::StartsHidden(pageName, name))
            ctrl->hide();
    }
    FillList(page, sample);
    page.show();
    const QString file = QDir(outDir).filePath(pageName + QStringLiteral(".png"));
    if (!page.grab().save(file)) {
        std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(pageName), qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString outDir = QStringLiteral(".");
    bool sample = false;
    bool realPages = false;
    QStringList pages;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--skin") && i + 1 < args.size())
            OverrideProgramFolder(QFile::encodeName(args[++i]).toStdString());
        else if (args[i] == QLatin1String("--out") && i + 1 < args.size())
            outDir = args[++i];
        else if (args[i] == QLatin1String("--sample"))
            sample = true;
        else if (args[i] == QLatin1String("--pages"))
            realPages = true;
        else
            pages << args[i];
    }
    QDir().mkpath(outDir);
    // The desktop's language, as the wizard chooses it (LANGUAGE=de ...).
    StartUiLanguage();
    if (realPages) {
        for (const QString& name : pages) {
            if (!skinshot::RealPageNames().contains(name)) {
                std::fprintf(stderr, "unknown page %s; pages: %s\n", qPrintable(name),
                             qPrintable(skinshot::RealPageNames().join(QLatin1Char(' '))));
                return 1;
            }
        }
        return skinshot::RenderRealPages(outDir, pages) == 0 ? 0 : 1;
    }
    if (pages.isEmpty()) {
        const auto profile = LoadProfile(SettingsFileIn(ProgramFolder()));
        for (const std::u16string& sec : profile->SectionNames()) {
            std::u16string bg;
            if (profile->Read(sec, u"background", bg))
                pages << QString::fromStdU16String(sec);
        }
    }
    int failed = 0;
    for (const QString& page : pages)
        failed += Render(page, outDir, sample) ? 0 : 1;
    return failed == 0 && !pages.isEmpty() ? 0 : 1;
}
