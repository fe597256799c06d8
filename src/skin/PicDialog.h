#pragma once
// A skinned wizard page: its background picture, controls, captions and
// numbered message texts all come from the settings file beside the program
// and the skin's image folder.
//
// A page derives from CPicDialog, overrides OnInitDialog (SetupSkinPaths with
// its page name, then CPicDialog::OnInitDialog, then CreatePageControls, which
// creates the page's rows of skin/core/PageControls.def) and OnCommand for its
// control ids; the host calls Create().
#include "dialog/PageWindow.h"
#include "skin/core/ControlDesc.h"
#include "skin/core/LayoutReader.h"
#include "skin/core/PageControls.h"
#include "skin/core/ProfileFile.h"

#include <QPixmap>
#include <QString>

#include <memory>
#include <vector>

namespace orv {

class CListCtrl;

// One created control; owned by the page's list.
class CCtrlItem {
public:
    CCtrlItem() = default;
    ~CCtrlItem() { delete m_pWnd; }
    CCtrlItem(const CCtrlItem&) = delete;
    CCtrlItem& operator=(const CCtrlItem&) = delete;

    int m_nCtrlKind = -1;
    QWidget* m_pWnd = nullptr;
    CtrlRect m_rect;
    QPixmap m_background; // background under a check box, radio button or text
    QString m_strSection; // its settings-file section, "page.control"
    QString m_strTip;     // the skin's tip, empty without one
};

class CPicDialog : public CPageWindow {
    Q_OBJECT
public:
    // Size of the empty page frame before a background is loaded.
    static constexpr int kTemplateWidth = 278;
    static constexpr int kTemplateHeight = 146;

    explicit CPicDialog(int templateId, QWidget* host = nullptr);
    ~CPicDialog() override;

    // Runs OnInitDialog, as creating the page from its frame does.
    bool Create();
    int TemplateId() const { return m_nTemplateId; }

    // Program folder, settings file, image folder and page name.
    void SetupSkinPaths(const QString& pageName);
    // Reads the page's `background`, sizes the page to it and, when the page
    // is a window of its own, centres it on the screen; hidden. False
    // (nothing changed) without a loadable picture.
    bool LoadBackground();

    // Factories. Each fails (false, nothing created) for an empty section or
    // an id the page already has.
    bool AddPicButton(int id, const QString& section);
    bool AddPicText(const QString& section, int id, int visible, int clickable);
    bool AddEdit(const QString& section, int id);
    bool AddCheckBox(const QString& section, int id);
    bool AddRadio(const QString& section, int id, const QString& defaultCaption);
    bool AddComboBox(const QString& section, int id);
    bool AddButton(int id, const QString& section);
    bool AddProgress(const QString& section);
    bool AddListCtrl(uint32_t style);
    // The factory of `type` with its arguments: `shown` for a text,
    // `defaultCaption` for a radio button, `listStyle` for the list control.
    bool AddControl(CtrlType type, const QString& section, int id, bool shown, const QString& defaultCaption,
                    uint32_t listStyle);
    // The factory of the row's kind, with the row's section, id and first
    // state.
    bool AddControl(const PageControl& row, uint32_t listStyle = 0);
    // Every control of this page's rows in the control table, in order.
    void CreatePageControls(uint32_t listStyle = 0);

    // The control with that id, or null.
    QWidget* FindCtrl(int id) const;
    template <class T>
    T* FindCtrlAs(int id) const { return dynamic_cast<T*>(FindCtrl(id)); }
    const std::vector<std::unique_ptr<CCtrlItem>>& CtrlList() const { return m_ctrlList; }

    // The piece of background under the rectangle (null without background).
    QPixmap MakeBgBrush(int left, int top, int right, int bottom) const;
    const QPixmap& Background() const { return m_bgBitmap; }

    // Tab and Shift+Tab walk the focusable controls in reading order (top
    // to bottom, left to right). Done when the page is shown; again after
    // controls were added or moved.
    void OrderTabsByLayout();

    // The control the focus starts on when the page opens: the Cancel of a
    // wait panel the page opened as it was made; else the first entry
    // field in reading order that takes input (of a choice, its checked
    // radio button); without one the forward button (Next, Apply, OK); never
    // Exit. Null leaves the focus on the page itself until a control can
    // take it. Pages whose first field depends on what is filled in
    // override it.
    virtual QWidget* InitialFocus() const;
    // Presses the page's forward button (id IDC_NEXT) as a click does; false
    // when it is missing, hidden or disabled.
    bool PressForwardButton();
    // Whether Enter acts on the page now (a page in the middle of something
    // that Enter must not cut short says no).
    virtual bool EnterActs() const { return true; }
    // A control the page keeps disabled for good: it stays drawn as the skin
    // has it but is left out of what a screen reader lists.
    void MarkUnused(int id);
    static bool IsUnused(const QWidget* ctrl);
    // Gives every control the name and description a screen reader
    // announces (see NameControl) and the page its title and instruction.
    // Done by Create and again when the page is shown.
    void NameControls();

    // Shows numbered message `number` as a message box; returns the answer.
    int ShowMessage(int number, unsigned type);

    // The settings file and what the skin paths resolved to.
    const CProfileFile& Profile() const { return *m_profile; }
    const SkinPaths& Paths() const { return m_paths; }
    QString PageName() const { return m_strPageName; }
    QString IniFile() const { return m_strIniFile; }
    QString ImageDir() const { return m_strImageDir; }
    QRect WindowRect() const { return m_rcWindow; }

protected:
    // Base start-up: loads the background. Pages override, call it after
    // SetupSkinPaths and then create their controls.
    virtual bool OnInitDialog();
    // Exit (1001) and Back (1002) post their navigation to the host.
    void OnCommand(int id, int code) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // Enter presses the forward button, or the focused button.
    void keyPressEvent(QKeyEvent* e) override;
    // Arrow keys on a radio button choose the next one of its choice.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The name and description a screen reader announces for a control
    // (see docs/skin.md, "Names a screen reader announces").
    void NameControl(const CCtrlItem& item) const;
    // The caption of the text labelling control `control` ("LAB" + its
    // name), without a closing colon; empty without one.
    QString LabelCaptionFor(const QString& control) const;
    // Moves along the radio choice of `radio` by `step` (wrapping), checks
    // the radio it lands on as a click does. False when it has no choice.
    bool MoveInRadioGroup(QWidget* radio, int step);
    bool ReadDesc(CtrlType type, const QString& section, int id, ControlDesc& desc, const CtrlRequest* extra = nullptr) const;
    void Append(int kind, QWidget* wnd, const ControlDesc& d, QPixmap brush = QPixmap());

    bool m_bFocusPlaced = false;

    int m_nTemplateId;
    std::vector<std::unique_ptr<CCtrlItem>> m_ctrlList;
    QPixmap m_bgBitmap;
    QString m_strIniFile;
    QString m_strImageDir;
    QString m_strPageName;
    QRect m_rcWindow;
    SkinPaths m_paths;
    std::shared_ptr<const CProfileFile> m_profile;
};

} // namespace orv
