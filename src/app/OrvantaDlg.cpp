#include "app/OrvantaDlg.h"

#include <QEventLoop>
#include <QImage>
#include <QPixmap>

#include "app/PageFactory.h"
#include "wizard/PageFlow.h"
#include "pages/WizardPage.h"
#include "dialog/PageFrame.h"
#include "dialog/PostedMessage.h"
#include "dialog/Shell.h"
#include "dialog/WinDefs.h"
#include "res/Resources.h"

namespace orv {

namespace {

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        const res::IconImage image = res::DrawProgramIcon(size);
        QImage picture(size, size, QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                picture.setPixel(x, y, image.Argb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size)) + static_cast<std::size_t>(x)]);
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace

COrvantaDlg::COrvantaDlg() : QWidget(nullptr), m_icon(ProgramIcon())
{
    setWindowTitle(QStringLiteral("Orvanta"));
    setWindowIcon(m_icon);
}

COrvantaDlg::~COrvantaDlg()
{
    // The page goes first: it may still refer to the engine and settings.
    DestroyCurrentPage();
    delete m_pFrame;
}

void COrvantaDlg::DestroyCurrentPage()
{
    delete m_pCurPage;
    m_pCurPage = nullptr;
    // What the page asked for dies with it.
    m_deferredNav.clear();
}

void COrvantaDlg::WatchPage(CWizardPage* page)
{
    connect(page, &CPageWindow::BecameIdle, this, &COrvantaDlg::RunDeferredNavigation, Qt::QueuedConnection);
}

void COrvantaDlg::RunDeferredNavigation()
{
    while (!m_deferredNav.empty() && m_pCurPage && !m_pCurPage->Busy()) {
        const CWizardPage* before = m_pCurPage;
        const int code = m_deferredNav.front();
        m_deferredNav.erase(m_deferredNav.begin());
        OnNavigate(code);
        if (m_pCurPage != before)
            return; // a new page: the rest was asked of the old one
    }
}

CWizardPage* COrvantaDlg::MakePage(int32_t code)
{
    CWizardPage* page = NewPage(code, m_pFrame);
    if (page)
        page->SetHost(this);
    if (!page || !page->Create()) {
        delete page;
        return nullptr;
    }
    return page;
}

bool COrvantaDlg::OnInitDialog()
{
    hide();
    if (m_pFrame == nullptr) {
        m_pFrame = new CPageFrame;
        m_pFrame->setWindowTitle(windowTitle());
        m_pFrame->setWindowIcon(m_icon);
    }
    CWizardPage* page = MakePage(kPageListCam);
    if (!page)
        return false;
    m_pCurPage = page;
    m_nPageState = kPageListCam;
    page->SetEngine(&m_Engine);
    page->StartListPage(&m_Settings);
    WatchPage(page);

    // The window takes the page's size and is centred on the part of the
    // screen windows may use, on the screen the user is working on.
    m_pFrame->SetPage(page);
    const QRect area = ScreenArea();
    const QSize size = m_pFrame->size();
    m_pFrame->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    m_pFrame->show();
    m_pFrame->raise();
    m_pFrame->activateWindow();
    return true;
}

int COrvantaDlg::DoModal()
{
    if (!OnInitDialog())
        return IDCANCEL;
    if (!m_bEnded) {
        QEventLoop loop;
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
    }
    return m_nResult;
}

void COrvantaDlg::EndDialog(int result)
{
    m_nResult = result;
    m_bEnded = true;
    if (m_loop)
        m_loop->exit(result);
}

bool COrvantaDlg::event(QEvent* e)
{
    if (e->type() == PostedMessageEvent::EventType()) {
        const auto* msg = static_cast<PostedMessageEvent*>(e);
        if (msg->Msg() == WM_PAGE_NAV) {
            // A page that is gone asks for nothing any more.
            const auto* from = reinterpret_cast<const CWizardPage*>(msg->LParam());
            if (from != nullptr && from != m_pCurPage)
                return true;
            // A busy page (a handler, box or camera step of its own still
            // running) is not replaced under itself: its request waits.
            if (m_pCurPage && m_pCurPage->Busy()) {
                m_deferredNav.push_back(static_cast<int>(msg->WParam()));
                return true;
            }
            OnNavigate(static_cast<int>(msg->WParam()));
            return true;
        }
        if (msg->Msg() == WM_COMMAND_MSG && LowWord(msg->WParam()) == IDOK) {
            EndDialog(IDOK);
            return true;
        }
    }
    return QWidget::event(e);
}

void COrvantaDlg::OnNavigate(int code)
{
    FlowHost host;
    host.WpsResult = m_nWpsResult;
    if (m_pCurPage && (m_nPageState == kPageWpsDirect || m_nPageState == kPageWpsFollow))
        host.PageWpsResult = m_pCurPage->WpsResult();

    const FlowDecision d = DecideNavigation(m_nPageState, code, m_Settings, host);
    if (d.Action == FlowAction::Ignore)
        return;
    if (d.Action == FlowAction::Exit) {
        DestroyCurrentPage();
        // The window goes with its last page, at once; it is destroyed with
        // the host.
        if (m_pFrame)
            m_pFrame->hide();
        PostMessage(this, WM_COMMAND_MSG, IDOK, 0);
        return;
    }

    if (d.Before.HostWpsResult)
        m_nWpsResult = *d.Before.HostWpsResult;
    if (d.Before.WpsChosen)
        m_Settings.WpsChosen = *d.Before.WpsChosen;

    CWizardPage* page = MakePage(d.Page);
    if (!page)
        return;
    if (d.AfterCreate.HostWpsResult)
        m_nWpsResult = *d.AfterCreate.HostWpsResult;
    if (d.AfterCreate.WpsChosen)
        m_Settings.WpsChosen = *d.AfterCreate.WpsChosen;

    const PageInfo* info = d.Info ? d.Info : FindPageInfo(d.Page);
    if (info && info->DirectMode >= 0)
        page->SetDirectMode(info->DirectMode);
    if (info && info->GivesEngine)
        page->SetEngine(&m_Engine);
    if (d.Page == kPageListCam)
        page->StartListPage(&m_Settings);
    else if (info && info->GivesSettings)
        page->InitFromSettings(&m_Settings);
    if (d.PresetPageWpsResult)
        page->SetWpsResult(d.PageWpsResult);

    WatchPage(page);
    ShowPage(page, d.Page);
}

// The new page takes the old one's place inside the same window, so the
// window stays where the user put it and where it was in the stacking.
void COrvantaDlg::ShowPage(CWizardPage* page, int32_t code)
{
    m_pFrame->SetPage(page);
    DestroyCurrentPage();
    m_pCurPage = page;
    m_nPageState = code;
}

} // namespace orv
