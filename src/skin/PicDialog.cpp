#include "skin/PicDialog.h"

#include "dialog/MessageBox.h"
#include "dialog/Shell.h"
#include "dialog/StdControls.h"
#include "dialog/WinDefs.h"
#include "skin/PictureFile.h"
#include "skin/core/TextOverlay.h"

#include <QAccessible>
#include <QFile>
#include <QPainter>

namespace orv {

namespace {
QString FromPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}
} // namespace

CPicDialog::CPicDialog(int templateId, QWidget* host)
    : CPageWindow(host), m_nTemplateId(templateId), m_profile(std::make_shared<const CProfileFile>())
{
    resize(kTemplateWidth, kTemplateHeight);
}

CPicDialog::~CPicDialog()
{
    // Controls go before the page's own widget teardown, in creation order.
    m_ctrlList.clear();
}

void CPicDialog::SetupSkinPaths(const QString& pageName)
{
    const std::string programDir = ProgramFolder();
    m_profile = LoadSkinProfile(programDir);
    m_paths = MakeSkinPaths(programDir, *m_profile);
    m_strPageName = pageName;
    m_strImageDir = FromPath(m_paths.ImageDir);
    m_strIniFile = FromPath(m_paths.IniFile);
}

bool CPicDialog::OnInitDialog()
{
    LoadBackground();
    return true;
}

bool CPicDialog::LoadBackground()
{
    std::u16string name;
    if (!m_profile->Read(m_strPageName.toStdU16String(), u"background", name))
        return false;
    QPixmap picture = LoadPictureFile(SkinImagePath(m_paths, name));
    if (picture.isNull())
        return false;
    // Sizes are the page's own pixels, whatever the picture's resolution.
    const QSize pageSize = picture.deviceIndependentSize().toSize();
    m_bgBitmap = picture;
    m_rcWindow = QRect(QPoint(0, 0), pageSize);
    setFixedSize(pageSize);
    // A page of its own is centred on the screen; a page inside the wizard
    // window is placed by that window.
    if (isWindow()) {
        const QSize screen = ScreenSize();
        move((screen.width() - pageSize.width()) / 2, (screen.height() - pageSize.height()) / 2);
    }
    hide();
    update();
    return true;
}

QWidget* CPicDialog::FindCtrl(int id) const
{
    for (const auto& item : m_ctrlList)
        if (GetDlgCtrlID(item->m_pWnd) == id)
            return item->m_pWnd;
    return nullptr;
}

QPixmap CPicDialog::MakeBgBrush(int left, int top, int right, int bottom) const
{
    if (m_bgBitmap.isNull() || right <= left || bottom <= top)
        return {};
    // The rectangle is in page pixels; a sharp background has more of them.
    const qreal ratio = m_bgBitmap.devicePixelRatio();
    QPixmap piece = m_bgBitmap.copy(QRectF(left * ratio, top * ratio, (right - left) * ratio, (bottom - top) * ratio).toRect());
    piece.setDevicePixelRatio(ratio);
    return piece;
}

int CPicDialog::ShowMessage(int number, unsigned type)
{
    return AfxMessageBox(MessageText(*m_profile, number), type, this);
}

void CPicDialog::OnCommand(int id, int code)
{
    (void)code;
    if (id == IDC_EXIT)
        PostNavigation(kNavExit);
    else if (id == IDC_BACK)
        PostNavigation(kNavBack);
}

// Controls draw themselves over this: picture buttons their state picture,
// texts their piece of background, check boxes and radio buttons are not
// filled, so the background shows through them.
void CPicDialog::showEvent(QShowEvent* e)
{
    OrderTabsByLayout();
    NameControls();
    CPageWindow::showEvent(e);
    // The first time only: a page shown again keeps the user's place.
    if (!m_bFocusPlaced) {
        m_bFocusPlaced = true;
        if (QWidget* first = InitialFocus())
            first->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason); // nothing to fill in yet; never Exit
    }
    // A screen reader says the new page's title and instruction.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void CPicDialog::paintEvent(QPaintEvent*)
{
    if (m_bgBitmap.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform); // scaled displays
    p.drawPixmap(0, 0, m_bgBitmap);
}

} // namespace orv
