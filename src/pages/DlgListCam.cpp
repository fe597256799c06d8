#include "pages/DlgListCam.h"

#include <QElapsedTimer>

#include "wizard/Navigation.h"
#include "dialog/ListCtrl.h"
#include "dialog/MessageBox.h"
#include "dialog/Shell.h"
#include "skin/SkinFont.h"
#include "dialog/WinDefs.h"
#include "res/Resources.h"
#include "skin/PicButton.h"
#include "skin/core/TextOverlay.h"
#include "skin/core/BuiltinMessages.h"

namespace orv {

namespace {

constexpr char16_t kListSection[] = u"DlgListCam.ListCtrl";
constexpr uint32_t kStyleWithHeader = 0x50000001;
constexpr uint32_t kStyleNoHeader = 0x50004005;
// m_pBtn: 1001, then 1003 onwards.
constexpr int kFirstButton = 1003;

QString Q(const std::u16string& s)
{
    return QString::fromStdU16String(s);
}

} // namespace

CDlgListCam::CDlgListCam(QWidget* host) : CWizardPage(res::kDlgListCam, host) {}

CDlgListCam::~CDlgListCam()
{
    // The search worker may still be running: it writes only into the
    // engine, which outlives the page, so nothing here waits for it.
    KillTimer(kSearchTimer);
    CloseConfirmPanel();
    ReleaseCapture();
    ShowWaitCursor(false);
}

bool CDlgListCam::OnInitDialog()
{
    SetupSkinPaths(QStringLiteral("DlgListCam"));
    CPicDialog::OnInitDialog();
    const CProfileFile& ini = Profile();
    m_listFont = MakeSkinFont(ReadListFont(ini));
    const bool header = Read(ini, keys::kListHeader) != 0;
    CreatePageControls(header ? kStyleWithHeader : kStyleNoHeader);
    m_pList = FindCtrlAs<CListCtrl>(kIdList);
    if (m_pList) {
        m_pList->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        m_pList->setFont(m_listFont);
    }
    ReadColumns();

    m_strSelIP.clear();
    m_nLinkPort = 80;

    m_pBtn[0] = FindCtrl(IDC_EXIT);
    for (std::size_t i = 1; i < m_pBtn.size(); ++i)
        m_pBtn[i] = FindCtrl(kFirstButton + static_cast<int>(i) - 1);
    ShowWpsButton(false);
    return true;
}

void CDlgListCam::ReadColumns()
{
    const CProfileFile& ini = Profile();
    for (auto& title : m_columnTitles)
        title.clear();
    const int count = Read(ini, keys::kListColumnCount);
    for (int n = 0; n < count; ++n) {
        const std::u16string prefix = U16(std::to_string(n));
        const std::u16string title = ini.GetString(kListSection, prefix + u".column", u"");
        const int width = ini.GetInt(kListSection, prefix + u".width", 0);
        int index = ini.GetInt(kListSection, prefix + u".index", -1);
        if (index == -1)
            index = n;
        if (index < 0)
            continue;
        if (m_pList)
            m_pList->InsertColumn(index, Q(title), width);
        // Titles past the table cannot be shown as rows are filled by title.
        // A translated title is filled by the English title it replaced.
        if (index < kMaxColumns)
            m_columnTitles[static_cast<std::size_t>(index)] = ListColumnRole(ini, kListSection, n);
    }
}

void CDlgListCam::StartListPage(WizardSettings* settings)
{
    m_pSettings = settings;
    // A change just applied is taken before the settings are reset.
    AppliedChange applied;
    if (settings) {
        applied = settings->Applied;
        settings->Applied = AppliedChange{};
    }
    OnSearch();
    ResetSettings();
    if (applied.Pending)
        BeginConfirm(applied);
}

void CDlgListCam::OnCommand(int id, int code)
{
    switch (id) {
    case IDC_EXIT:
    case kIdExitAlt:
        PostNavigation(kNavExit);
        return;
    case IDC_NEXT:
    case kIdNextAlt:
        OnNext();
        return;
    case kIdSearch:
        OnSearch();
        return;
    case kIdLink:
        OnLink();
        return;
    case kIdUnused:
        PostNavigation(1527);
        return;
    case kIdAbout:
        PostNavigation(kNavAbout);
        return;
    case kIdWps:
        OnWps();
        return;
    default:
        (void)code;
        return;
    }
}

void CDlgListCam::OnNotify(int id, int code)
{
    if (id == kIdList && code == LVN_ITEMCHANGED)
        OnItemChanged();
}

void CDlgListCam::OnSearch()
{
    // The search empties the engine's list: a pick from before must not
    // point into it any more.
    ClearPick();
    m_Warnings.clear();
    m_nShown = 0;
    m_nLongestTickNs = 0;
    m_nSelectRecord = -1;
    m_bQuietSearch = false;
    m_strAfterSearch.clear();
    if (m_pEngine)
        m_pEngine->StartSearch();
    m_searchStart = ConfirmClock::now();
    SetTimer(kSearchTimer, kTickMs);
    if (m_pList) {
        m_pList->DeleteAllItems();
        m_pList->setEnabled(false);
    }
    SetControlsEnabled(false);
    ShowWpsButton(false);
}

void CDlgListCam::OnTimer(int id)
{
    if (id != kSearchTimer)
        return;
    if (m_pConfirm) {
        // The panel's Cancel must stay clickable: no capture, no wait cursor.
        ConfirmTick();
        return;
    }
    ShowWaitCursor(true);
    if (!HasCapture())
        SetCapture();
    QElapsedTimer clock;
    clock.start();
    const bool searching = m_pEngine && m_pEngine->PollSearching();
    AppendNewRows();
    if (!searching && (!m_pEngine || m_nShown >= m_pEngine->CountRecords()))
        FinishSearch();
    m_nLongestTickNs = std::max(m_nLongestTickNs, clock.nsecsElapsed());
}

void CDlgListCam::FinishSearch()
{
    KillTimer(kSearchTimer);
    if (m_pList)
        m_pList->setEnabled(true);
    SetControlsEnabled(true);
    ReleaseCapture();
    ShowWaitCursor(false);
    MarkWarningRows();
    if (m_pEngine && m_pEngine->CountRecords() > 0 && m_pList && m_pList->GetItemCount() > 0) {
        if (m_nSelectRecord >= 0)
            SelectRecordRow(m_nSelectRecord);
        else
            m_pList->SetItemSelected(0, true);
    }
    // The list was disabled while it filled, which sent the focus on to the
    // next control; the keyboard goes on from the list whatever was found.
    if (m_pList)
        m_pList->setFocus();
    // The search that waited for a changed camera says what became of it
    // instead: an empty list then means the camera has not come back, not
    // that this PC cannot hear cameras.
    if (!m_strAfterSearch.empty()) {
        const std::u16string text = std::move(m_strAfterSearch);
        m_strAfterSearch.clear();
        AfxMessageBox(text, MB_OK | m_nAfterSearchIcon, this);
        return;
    }
    if (m_bQuietSearch)
        return;
    // A search that found nothing says why that may be, once: the timer that
    // led here is stopped, so the next word comes only with the next search.
    if (m_pEngine && m_pEngine->CountRecords() == 0)
        ShowMessage(kMsgNoCameraFound, MB_OK | MB_ICONINFORMATION);
}

void CDlgListCam::SetControlsEnabled(bool on)
{
    // 1011 (WPS) is shown or hidden by the pick instead.
    for (std::size_t i = 0; i + 1 < m_pBtn.size(); ++i) {
        QWidget* w = m_pBtn[i];
        if (!w)
            continue;
        if (auto* pic = dynamic_cast<CPicButton*>(w)) {
            pic->m_disabled = on ? 0 : 1;
            pic->DrawState();
        } else {
            w->setEnabled(on);
        }
    }
}

void CDlgListCam::ShowWpsButton(bool show)
{
    if (QWidget* wps = m_pBtn.back())
        wps->setVisible(show);
}

void CDlgListCam::ClearPick()
{
    m_strSelIP.clear();
    m_nSelRecord = 0;
    m_nLinkPort = 80;
}

bool CDlgListCam::TakePick()
{
    const PageResult r = RunCameraStep([this] { return PrepareSelected(); });
    // A pick the list no longer holds just stays on the page; a template
    // that cannot be read is said, as every page says it.
    if (r == PageResult::TemplateMissing)
        ShowResultMessage({r, 0});
    return r == PageResult::Accepted;
}

void CDlgListCam::OnNext()
{
    if (m_strSelIP.empty() || RefuseSharedMac())
        return;
    CWaitCursor wait;
    if (TakePick())
        PostNavigation(kNavNext);
}

void CDlgListCam::OnWps()
{
    if (m_strSelIP.empty() || RefuseSharedMac())
        return;
    CWaitCursor wait;
    if (!TakePick())
        return;
    m_pSettings->AdminID[0] = 0;
    m_pSettings->AdminPwd[0] = 0;
    PostNavigation(kNavWps);
}

} // namespace orv
