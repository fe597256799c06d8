#pragma once
// Page: camera list. Searches every network the PC is on, shows the cameras
// as they answer (newest on top, columns as the settings file arranges them),
// opens the picked camera's web page, and on Next or WPS copies the pick into
// the settings block and reads its network settings out of its discovery
// reply. Every new list page also resets the settings block and reads the
// shared font and the page-flow switches.
#include <QFont>
#include <QPointer>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/CameraWarnings.h"
#include "pages/WizardPage.h"
#include "wizard/ChangeConfirm.h"

namespace orv {

class CListCtrl;
class CWaitOverlay;

class CDlgListCam : public CWizardPage {
    Q_OBJECT
public:
    static constexpr int kMaxColumns = 20;
    static constexpr int kSearchTimer = 1;
    static constexpr int kTickMs = 100;
    // Most rows one tick adds.
    static constexpr int kRowsPerTick = 1000;
    // Control ids of the page (besides Exit 1001 and Next 1003).
    static constexpr int kIdNextAlt = 1006;
    static constexpr int kIdSearch = 1004;
    static constexpr int kIdLink = 1005;
    static constexpr int kIdUnused = 1007;
    static constexpr int kIdNothing = 1008;
    static constexpr int kIdAbout = 1009;
    static constexpr int kIdExitAlt = 1010;
    static constexpr int kIdWps = 1011;
    static constexpr int kIdList = 1201;

    explicit CDlgListCam(QWidget* host = nullptr);
    ~CDlgListCam() override;

    // The host's entry: new search, then the settings block reset and the
    // settings file read.
    void StartListPage(WizardSettings* settings) override;

    // What the page holds, for the host's tests and the benchmarks.
    bool Searching() const { return HasTimer(kSearchTimer); }
    const std::u16string& SelectedIp() const { return m_strSelIP; }
    int32_t SelectedRecord() const { return m_nSelRecord; }
    int32_t LinkPort() const { return m_nLinkPort; }
    int32_t ShownRecords() const { return m_nShown; }
    const std::u16string& ColumnTitle(int index) const { return m_columnTitles[static_cast<std::size_t>(index)]; }
    CListCtrl* List() const { return m_pList; }
    // What the last finished search says about a listed camera (by record
    // index); null before the search has ended.
    const CameraWarnings* WarningsOf(int32_t record) const;
    // The tooltip and accessible description of its row ("" without warnings).
    std::u16string WarningText(int32_t record) const;
    // Longest time one tick of the running (or last) search spent on the
    // user-interface thread.
    qint64 LongestTickNs() const { return m_nLongestTickNs; }

    // After an apply: how long the page waits for the changed camera to
    // answer again (tests and benchmarks make it short).
    static void SetConfirmLimit(std::chrono::milliseconds limit);
    static std::chrono::milliseconds ConfirmLimit();
    // True while the page waits for a changed camera; its panel (with the
    // countdown and Cancel) while it is shown.
    bool Confirming() const { return m_pConfirm != nullptr; }
    CWaitOverlay* ConfirmPanel() const;

protected:
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    void OnNotify(int id, int code) override;
    void OnTimer(int id) override;

private:
    void ReadColumns();
    void OnSearch();
    void AppendNewRows();
    void FinishSearch();
    void SetControlsEnabled(bool on);
    void ShowWpsButton(bool show);
    void ClearPick();
    void OnItemChanged();
    void OnLink();
    // Marks the rows of cameras with warnings (DlgListCamMarks.cpp).
    void MarkWarningRows();
    // Says why nothing may be sent to the picked camera when more than one
    // camera answers with its MAC; true when it refused.
    bool RefuseSharedMac();
    void OnNext();
    void OnWps();
    // Copies the pick (m_nSelRecord) into the settings and reads
    // its discovery payload; Accepted when the caller may go on.
    PageResult PrepareSelected();
    // PrepareSelected as Next and WPS run it: true when the pick is taken.
    bool TakePick();
    void ResetSettings();
    // The wait for a changed camera (DlgListCamConfirm.cpp).
    void BeginConfirm(const AppliedChange& change);
    void ConfirmTick();
    void EndConfirm(const ConfirmFinding& finding);
    void CancelConfirm();
    void CloseConfirmPanel();
    std::u16string ConfirmText(int number, const ConfirmFinding& finding) const;
    void SelectRecordRow(int32_t record);
    struct RowTexts {
        std::u16string Model, Ip, Mac, Name;
    };
    static std::u16string ColumnText(const std::u16string& title, const RowTexts& row);

    CListCtrl* m_pList = nullptr;
    int32_t m_nShown = 0;
    int32_t m_nSelRecord = 0;
    int32_t m_nLinkPort = 80;
    std::u16string m_strSelIP;
    QFont m_listFont;
    // Controls 1001 and 1003 to 1011 in id order (null when the skin has none).
    std::array<QWidget*, 10> m_pBtn = {};
    std::array<std::u16string, kMaxColumns> m_columnTitles;
    qint64 m_nLongestTickNs = 0;
    std::vector<CameraWarnings> m_Warnings;
    // The confirmation under way, the search it runs now, and what the end
    // of the search does instead of its usual "no camera" word: select the
    // changed camera's row and say what became of it.
    std::unique_ptr<ChangeConfirmation> m_pConfirm;
    ConfirmClock::time_point m_searchStart{};
    QPointer<CWaitOverlay> m_pConfirmPanel;
    bool m_bQuietSearch = false;
    // The link asks the desktop for its browser; clicks meanwhile do nothing.
    bool m_openingLink = false;
    int32_t m_nSelectRecord = -1;
    std::u16string m_strAfterSearch;
    unsigned m_nAfterSearchIcon = 0;
};

} // namespace orv
