// Every page of the default skin on a display scaled by 1.5 and by 2 (the
// test runs once with each QT_SCALE_FACTOR): each control that draws a
// frame (camera list, edits, drop-down lists, push buttons, progress bar)
// shows all four of its edges, and the pictures come from the skin's sharp
// (@2x) companions. At a fractional scale a frame drawn one page pixel wide
// covers one and a half screen pixels; a frame that is cut where the control
// ends, or painted over by the control's own contents, loses its right and
// bottom edges.
#include "ui/support/UiTestMain.h"

#include "app/PageFactory.h"
#include "pages/WizardPage.h"
#include "dialog/MessageBox.h"
#include "dialog/Shell.h"
#include "skin/PicButton.h"
#include "skin/PictureFile.h"
#include "ui/support/TempSkin.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace orv;
using namespace orv::test;

namespace {

// The page as the display shows it, in device pixels.
QImage Shown(QWidget& page)
{
    return page.grab().toImage();
}

bool Framed(int kind)
{
    return kind == kListCtrl || kind == kEdit || kind == kStandard || kind == kPushButton;
}

// Whether the edge of `r` (device pixels) on `side` is drawn: at each of
// three points along it, one of the two outermost pixel lines inside the
// control is clearly darker than the control's inside a few pixels further
// in.
bool EdgeDrawn(const QImage& img, const QRect& r, char side, QString& why)
{
    for (const double t : {0.25, 0.5, 0.75}) {
        const int along = side == 'l' || side == 'r' ? r.top() + static_cast<int>(t * r.height())
                                                     : r.left() + static_cast<int>(t * r.width());
        auto at = [&](int inward) {
            switch (side) {
            case 'l': return img.pixel(r.left() + inward, along);
            case 'r': return img.pixel(r.right() - inward, along);
            case 't': return img.pixel(along, r.top() + inward);
            default: return img.pixel(along, r.bottom() - inward);
            }
        };
        // The brightest of a few points inside: a focused edit's text
        // cursor stands a few pixels in from its left edge.
        const int inside = std::max({qGray(at(5)), qGray(at(7)), qGray(at(9))});
        const int edge = std::min(qGray(at(0)), qGray(at(1)));
        if (edge > inside - 20) {
            why = QStringLiteral("at %1: edge %2, inside %3").arg(along).arg(edge).arg(inside);
            return false;
        }
    }
    return true;
}

} // namespace

TEST(ScaledFrames, EveryFramedControlOfEveryPageDrawnWhole)
{
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    ASSERT_GT(scale, 1.0) << "run with QT_SCALE_FACTOR=1.5 or 2 (the test's environment sets it)";
    MessageBoxHook boxes;
    QWidget host;
    int checked = 0;
    for (const int32_t code : {kPageListCam, kPageIdPwd, kPageNetWork, kPageWireless, kPageNetWorkFinish,
                               kPageWirelessKey, kPageWirelessFinish, kPageAbout, kPageWpsDirect,
                               kPageWirelessSelect, kPageWirelessNew, kPageWirelessFinishNew}) {
        std::unique_ptr<CWizardPage> page(NewPage(code, &host));
        ASSERT_TRUE(page && page->Create()) << code;
        SCOPED_TRACE(page->PageName().toStdString());
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        QTest::qWait(20);
        const QImage img = Shown(*page);
        ASSERT_EQ(img.width(), std::lround(page->width() * scale));
        if (qEnvironmentVariableIsSet("ORVANTA_SHOTS"))
            img.save(qEnvironmentVariable("ORVANTA_SHOTS") + QStringLiteral("/scale%1-%2.png")
                .arg(scale).arg(page->PageName()));
        for (const auto& item : page->CtrlList()) {
            QWidget* w = item->m_pWnd;
            if (!Framed(item->m_nCtrlKind) || !w->isVisible() || w->width() < 8 || w->height() < 8)
                continue;
            const QRect g = w->geometry();
            const QRect r(QPoint(static_cast<int>(std::lround(g.left() * scale)), static_cast<int>(std::lround(g.top() * scale))),
                          QPoint(static_cast<int>(std::lround((g.left() + g.width()) * scale)) - 1,
                                 static_cast<int>(std::lround((g.top() + g.height()) * scale)) - 1));
            for (const char side : {'l', 'r', 't', 'b'}) {
                QString why;
                EXPECT_TRUE(EdgeDrawn(img, r, side, why))
                    << w->metaObject()->className() << " " << w->objectName().toStdString() << " at "
                    << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << ": edge " << side
                    << " missing (" << why.toStdString() << ")";
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// The default skin ships a sharp companion for every picture: on a scaled
// display the pages use it, at twice the picture's pixels in the same room.
TEST(ScaledFrames, PagesUseTheSharpPictures)
{
    MessageBoxHook boxes;
    QWidget host;
    for (const int32_t code : {kPageListCam, kPageIdPwd, kPageAbout}) {
        std::unique_ptr<CWizardPage> page(NewPage(code, &host));
        ASSERT_TRUE(page && page->Create()) << code;
        SCOPED_TRACE(page->PageName().toStdString());
        EXPECT_EQ(page->Background().devicePixelRatio(), 2.0);
        EXPECT_EQ(page->Background().deviceIndependentSize().toSize(), page->size());
        EXPECT_EQ(page->size(), QSize(640, 480));
        for (const auto& item : page->CtrlList())
            if (auto* button = dynamic_cast<CPicButton*>(item->m_pWnd)) {
                EXPECT_EQ(button->StatePicture().devicePixelRatio(), 2.0) << button->objectName().toStdString();
                EXPECT_EQ(button->StatePicture().deviceIndependentSize().toSize(), button->size());
            }
    }
}

// Which picture a scaled display gets for a skin's `name.ext`: the @2x
// companion only when it is exactly twice the size; the plain picture
// decides whether there is a picture at all.
TEST(ScaledFrames, SharpCompanionChosenOnlyWhenItFits)
{
    struct Case {
        const char* What;
        const char* Plain;        // written at 40 x 20, or nullptr
        const char* Companion;    // file name written beside it, or nullptr
        QSize CompanionSize;
        qreal Ratio;              // of the loaded picture; 0: none loads
    };
    const Case cases[] = {
        {"companion twice the size", "a.png", "a@2x.png", QSize(80, 40), 2.0},
        {"no companion", "b.png", nullptr, QSize(), 1.0},
        {"companion of another size", "c.png", "c@2x.png", QSize(70, 40), 1.0},
        {"companion in another format", "d.bmp", "d@2x.bmp", QSize(80, 40), 2.0},
        {"companion without a plain picture", nullptr, "e@2x.png", QSize(80, 40), 0.0},
    };
    TempSkin skin;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        if (c.Plain)
            skin.WritePicture(QStringLiteral("Image/") + QLatin1String(c.Plain), 40, 20, 10);
        if (c.Companion)
            skin.WritePicture(QStringLiteral("Image/") + QLatin1String(c.Companion), c.CompanionSize.width(),
                c.CompanionSize.height(), 200);
        const std::string name = c.Plain ? c.Plain : "e.png";
        const QPixmap pic = LoadPictureFile(skin.Folder() + "Image/" + name);
        if (c.Ratio == 0.0) {
            EXPECT_TRUE(pic.isNull());
            continue;
        }
        ASSERT_FALSE(pic.isNull());
        EXPECT_EQ(pic.devicePixelRatio(), c.Ratio);
        EXPECT_EQ(pic.deviceIndependentSize().toSize(), QSize(40, 20)) << "takes the plain picture's room";
        // The pixels are the companion's (tint 200) or the plain one's (10).
        EXPECT_EQ(qBlue(pic.toImage().pixel(1, 1)), c.Ratio == 2.0 ? 200 : 10);
    }
    struct PathCase {
        const char* Path;
        const char* Companion;
    };
    for (const PathCase& p : {PathCase{"/s/Image/bg.png", "/s/Image/bg@2x.png"}, PathCase{"/s/Image/bg", "/s/Image/bg@2x"},
                              PathCase{"/s/my.skin/bg", "/s/my.skin/bg@2x"}, PathCase{"/s/Image/.png", "/s/Image/.png@2x"},
                              PathCase{"/s/Image/a.b.gif", "/s/Image/a.b@2x.gif"}})
        EXPECT_EQ(HiDpiPicturePath(p.Path), p.Companion) << p.Path;
}
