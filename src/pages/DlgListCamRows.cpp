// The list page's rows and pick: filling rows from the found cameras, taking
// a pick from the selected row, and handing the pick to the settings block.
#include <QAbstractItemModel>

#include "pages/DlgListCam.h"
#include "dialog/ListCtrl.h"
#include "skin/core/SharedKeys.h"
#include "wizard/ModelQuirks.h"

namespace orv {

namespace {

bool Has(const std::u16string& text, std::u16string_view part)
{
    return text.find(part) != std::u16string::npos;
}

} // namespace

std::u16string CDlgListCam::ColumnText(const std::u16string& title, const RowTexts& row)
{
    // "IP" first: a title naming both MAC and IP shows the address.
    if (Has(title, u"IP"))
        return row.Ip;
    if (Has(title, u"MAC"))
        return row.Mac;
    if (Has(title, u"Model"))
        return row.Model;
    if (Has(title, u"Name"))
        return row.Name;
    // A column the rules do not name stays empty rather than repeating its
    // neighbour's text.
    return {};
}

void CDlgListCam::AppendNewRows()
{
    if (!m_pEngine)
        return;
    // A burst of thousands of replies is shown over a few ticks, so no tick
    // keeps the user-interface thread long.
    const int32_t total = std::min(m_pEngine->CountRecords(), m_nShown + kRowsPerTick);
    const int32_t fresh = total - m_nShown;
    // Rows exist only through column 0: without its title nothing is listed.
    if (fresh <= 0 || !m_pList || m_columnTitles[0].empty()) {
        m_nShown = std::max(m_nShown, total);
        return;
    }
    // The whole batch goes in at the top in one step; the camera that
    // answered last ends up in row 0, as one insert per camera would leave it.
    m_pList->setUpdatesEnabled(false);
    m_pList->model()->insertRows(0, fresh);
    for (int32_t j = 0; j < fresh; ++j) {
        const int32_t i = m_nShown + j;
        const int row = fresh - 1 - j;
        // Records are only ever appended, and a search that empties the list
        // empties the rows first: index i is there.
        const std::optional<FoundCamera> camera = m_pEngine->Record(i);
        if (!camera)
            continue;
        const RowTexts texts{camera->Model(), camera->IpText(), camera->MacText(), camera->Name()};
        for (int c = 0; c < kMaxColumns && c < m_pList->columnCount(); ++c) {
            const std::u16string& title = m_columnTitles[static_cast<std::size_t>(c)];
            if (title.empty())
                continue;
            m_pList->setItem(row, c,
                new QTableWidgetItem(QString::fromStdU16String(ColumnText(title, texts))));
        }
        // The row names its record, so a pick needs no search through the list.
        m_pList->SetItemData(row, i);
    }
    m_pList->setUpdatesEnabled(true);
    m_nShown = total;
}

void CDlgListCam::OnItemChanged()
{
    if (!m_pList || !m_pEngine)
        return;
    const std::vector<int> rows = m_pList->SelectedRows();
    if (rows.empty())
        return;
    const int32_t index = static_cast<int32_t>(m_pList->GetItemData(rows.back()));
    const std::optional<FoundCamera> camera = m_pEngine->Record(index);
    if (!camera)
        return;
    m_strSelIP = camera->IpText();
    m_nLinkPort = camera->WebPort();
    m_nSelRecord = index;
    if (m_pBtn.back() && m_pSettings && m_pSettings->WpsShow == 1)
        ShowWpsButton(HasWpsButton(camera->Model()));
}

PageResult CDlgListCam::PrepareSelected()
{
    // The pick is cleared by every search, so it always names a listed
    // record; the check keeps a stale index from reading past the list.
    if (!m_pEngine || !m_pSettings || !m_pEngine->Record(m_nSelRecord))
        return PageResult::NoMatch;
    return Session().PrepareSelected(m_nSelRecord);
}

void CDlgListCam::ResetSettings()
{
    if (!m_pSettings)
        return;
    WizardSettings& s = *m_pSettings;
    for (wchar* text : {s.CameraName, s.MacText, s.AdminID, s.AdminPwd, s.NewID, s.NewPwd, s.ConfirmPwd,
             s.CameraIP, s.SubnetMask, s.Gateway, s.PrimaryDNS, s.SecondaryDNS, s.ESSID, s.WEPKey1, s.WEPKey2,
             s.WEPKey3, s.WEPKey4, s.PassKey})
        text[0] = 0;
    s.WebPort = s.WlanEnabled = s.WpsChosen = 0;
    for (int32_t& code : s.Capabilities)
        code = 0;
    s.WpsShow = s.OnlyWirelessNew = 0;

    const CProfileFile& ini = Profile();
    if (!s.UiFont.Created) {
        const SkinFont main = ReadMainFont(ini);
        FontDescription font;
        WCopy(font.FaceName, 32, main.Face.c_str());
        font.Height = main.PixelSize;
        font.Weight = main.Weight;
        font.Created = true;
        s.UiFont = font;
    }
    s.WpsShow = Read(ini, keys::kWpsShow);
    s.OnlyWirelessNew = Read(ini, keys::kOnlyWirelessNew);
}

} // namespace orv
