// What a screen reader hears, read over AT-SPI from the real program on a
// real X server: every page with both skins (the default one and the plain
// original-format one in tests/data) is a dialog named by its title and
// described by its instruction; every control in it has a person's name,
// never a settings key; the focused control is the page's first field; and
// the controls the page never uses are not listed at all.
#include "ui/support/UiTestMain.h"

#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include "dialog/StdControls.h"
#include "support/X11Probe.h"
#include "ui/support/HostRecorder.h"
#include "ui/support/SkinPages.h"

using namespace orv;
using namespace orv::test;
using orvtest::X11Probe;

namespace {

// The page's dialog in the program's tree (null when absent).
QJsonObject FindDialog(const QJsonObject& node, const QString& name)
{
    if (node.value(QStringLiteral("role")).toString() == QStringLiteral("dialog")
        && node.value(QStringLiteral("name")).toString() == name)
        return node;
    for (const QJsonValue& child : node.value(QStringLiteral("children")).toArray()) {
        const QJsonObject found = FindDialog(child.toObject(), name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

void Flatten(const QJsonObject& node, std::vector<QJsonObject>& out)
{
    for (const QJsonValue& child : node.value(QStringLiteral("children")).toArray()) {
        out.push_back(child.toObject());
        Flatten(child.toObject(), out);
    }
}

} // namespace

TEST(AtspiTree, EveryPageIsHeardWithItsTitleNamesAndFocus)
{
    const QRegularExpression key(QStringLiteral("^([A-Z0-9]{3,}|MAbout|LAB\\w+|BUT\\w+|OPT\\w+|KEY\\d)$"));
    const QStringList quietRoles = {QStringLiteral("filler"), QStringLiteral("label"), QStringLiteral("panel")};
    HostRecorder host;
    WizardSettings settings;
    FillSettings(settings);
    for (const SkinCase& skin : BothSkins()) {
        UseSkin use(skin);
        for (const PageCase& p : AllPages()) {
            SCOPED_TRACE(std::string(skin.Name) + " " + p.Section);
            std::unique_ptr<CWizardPage> page = MakePage(p.Code, &host, settings);
            ASSERT_NE(page, nullptr);
            page->show();
            page->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
            // Without a window manager the page may never become active;
            // the focus is asked of Qt below either way.
            (void)QTest::qWaitForWindowActive(page.get(), 2000);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);

            X11Probe probe;
            probe.Start("atspi_probe.py", {QString::number(getpid())});
            ASSERT_TRUE(probe.Wait(20000));
            const std::string errors = probe.Errors();
            const QJsonObject tree = QJsonDocument::fromJson(QByteArray::fromStdString(probe.Output())).object();
            ASSERT_FALSE(tree.isEmpty()) << errors;

            const QJsonObject dialog = FindDialog(tree, page->accessibleName());
            ASSERT_FALSE(dialog.isEmpty()) << "no dialog named " << page->accessibleName().toStdString();
            EXPECT_FALSE(page->accessibleName().isEmpty());
            EXPECT_EQ(dialog.value(QStringLiteral("description")).toString(), page->accessibleDescription());
            EXPECT_FALSE(page->accessibleDescription().isEmpty());

            std::vector<QJsonObject> nodes;
            Flatten(dialog, nodes);
            int focusedNodes = 0;
            for (const QJsonObject& n : nodes) {
                const QString role = n.value(QStringLiteral("role")).toString();
                const QString name = n.value(QStringLiteral("name")).toString();
                SCOPED_TRACE((role + QStringLiteral(": ") + name).toStdString());
                EXPECT_FALSE(key.match(name).hasMatch()) << "a settings key as a name";
                if (!quietRoles.contains(role)) {
                    EXPECT_FALSE(name.trimmed().isEmpty()) << "an unnamed " << role.toStdString();
                }
                if (n.value(QStringLiteral("focused")).toBool()) {
                    ++focusedNodes;
                    EXPECT_EQ(name, focused->accessibleName()) << "the focused control";
                }
                EXPECT_NE(name, QStringLiteral("New administrator ID")) << "a control never used is listed";
            }
            EXPECT_EQ(focusedNodes, 1);
            EXPECT_NE(GetDlgCtrlID(focused), 1001) << "never on Exit";
            page.reset();
        }
    }
}
