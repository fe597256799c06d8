// The list page's warnings: once a search has ended, rows of cameras that
// share an address or a MAC, or that sit outside the subnet of the adapter
// that heard them, get a warning mark, and a tooltip and accessible
// description saying why (naming the cameras they clash with). The buttons
// that would act on such a camera refuse or warn instead.
#include <QApplication>
#include <QStyle>
#include <QTableWidgetItem>
#include <QTextDocument>

#include "pages/DlgListCam.h"
#include "dialog/ListCtrl.h"
#include "dialog/MessageBox.h"
#include "dialog/Shell.h"
#include "dialog/WinDefs.h"
#include "skin/core/BuiltinMessages.h"
#include "skin/core/LayoutReader.h"

namespace orv {

namespace {

std::u16string AdapterText(const CameraWarnings& w)
{
    return w.Adapter + u"/" + U16(std::to_string(PrefixLength(w.AdapterMask)));
}

} // namespace

const CameraWarnings* CDlgListCam::WarningsOf(int32_t record) const
{
    if (record < 0 || static_cast<std::size_t>(record) >= m_Warnings.size())
        return nullptr;
    return &m_Warnings[static_cast<std::size_t>(record)];
}

std::u16string CDlgListCam::WarningText(int32_t record) const
{
    const CameraWarnings* w = WarningsOf(record);
    if (!w || !m_pEngine)
        return {};
    const CProfileFile& ini = Profile();
    std::vector<std::u16string> paragraphs;
    if (w->AddressShared()) {
        std::vector<std::u16string> others;
        for (int32_t k : w->SameAddress)
            if (const std::optional<FoundCamera> other = m_pEngine->Record(k))
                others.push_back(other->Name() + u" (" + other->MacText() + u")");
        const int32_t unnamed = w->SameAddressCount - static_cast<int32_t>(others.size());
        if (unnamed > 0)
            others.push_back(u"+" + U16(std::to_string(unnamed)));
        paragraphs.push_back(MessageText(ini, kMsgAddressShared) + u"\r\n" + CommaJoined(others));
    }
    if (w->MacShared()) {
        std::vector<std::u16string> from;
        if (const std::optional<FoundCamera> camera = m_pEngine->Record(record))
            from.push_back(camera->IpText());
        for (const Ipv4Bytes& ip : w->SharedMacWith)
            from.push_back(FormatIpv4(ip));
        paragraphs.push_back(MessageText(ini, kMsgMacShared) + u"\r\n" + CommaJoined(from));
    }
    if (w->ForeignSubnet)
        paragraphs.push_back(MessageText(ini, kMsgForeignSubnet) + u"\r\n" + AdapterText(*w));
    std::u16string text;
    for (const std::u16string& p : paragraphs)
        text += (text.empty() ? u"" : u"\r\n\r\n") + p;
    return text;
}

void CDlgListCam::MarkWarningRows()
{
    m_Warnings = m_pEngine ? WarnAboutCameras(*m_pEngine) : std::vector<CameraWarnings>{};
    if (!m_pList)
        return;
    const QIcon mark = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (int row = 0; row < m_pList->GetItemCount(); ++row) {
        const auto record = static_cast<int32_t>(m_pList->GetItemData(row));
        const CameraWarnings* w = WarningsOf(record);
        if (!w || !w->Any())
            continue;
        // Qt breaks tooltip lines at '\n'; camera names are plain text.
        QString text = QString::fromStdU16String(WarningText(record));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (int c = 0; c < m_pList->columnCount(); ++c) {
            QTableWidgetItem* item = m_pList->item(row, c);
            if (!item)
                continue;
            item->setToolTip(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
            item->setData(Qt::AccessibleDescriptionRole, text);
        }
        if (QTableWidgetItem* first = m_pList->item(row, 0))
            first->setIcon(mark);
    }
}

bool CDlgListCam::RefuseSharedMac()
{
    const std::optional<FoundCamera> camera = m_pEngine ? m_pEngine->Record(m_nSelRecord) : std::nullopt;
    if (!camera || !camera->MacShared())
        return false;
    ShowMessage(kMsgMacShared, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

void CDlgListCam::OnLink()
{
    if (m_strSelIP.empty())
        return;
    if (const CameraWarnings* w = WarningsOf(m_nSelRecord); w && w->ForeignSubnet) {
        // Its address cannot load here: offer the way to give it one.
        const std::u16string text = MessageText(Profile(), kMsgForeignSubnetLink) + u"\r\n\r\n" + m_strSelIP +
                                    u" \u2192 " + AdapterText(*w);
        if (AfxMessageBox(text, MB_YESNO | MB_ICONEXCLAMATION, this) == IDYES)
            OnNext();
        return;
    }
    const std::u16string url = u"http://" + m_strSelIP + u":" + U16(std::to_string(m_nLinkPort));
    // A second click while the desktop is still asked for its browser would
    // open the page twice, or say twice that it cannot.
    if (m_openingLink)
        return;
    m_openingLink = true;
    OpenUrl(this, url, [this, url](bool opened) {
        m_openingLink = false;
        if (!opened)
            AfxMessageBox(MessageText(Profile(), kMsgNoBrowser) + u"\r\n" + url, MB_OK | MB_ICONINFORMATION, this);
    });
}

} // namespace orv
