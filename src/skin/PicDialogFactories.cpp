// The control factories of CPicDialog: read the control's section, create the
// control on the page with its id, and append it to the control list.
#include "dialog/ListCtrl.h"
#include "dialog/StdControls.h"
#include "skin/PicButton.h"
#include "skin/PicDialog.h"
#include "skin/PicText.h"

#include <QFontInfo>

namespace orv {

namespace {

// Turns the skin's edge rectangle into left, top, width and height, clamping a negative width or
// height to 0: Left 10 with Right 5 gives width 0, an empty widget rather than a negative size.
QRect ToQRect(const CtrlRect& r)
{
    return QRect(r.Left, r.Top, qMax(0, r.Width()), qMax(0, r.Height()));
}

QString Q(const std::u16string& s)
{
    return QString::fromStdU16String(s);
}

} // namespace

// Starts from the caller's extra request when given, so its visibility, clickability, default
// caption or list style reach ReadControlDesc. It fails when the description cannot be read or
// when a control with the id in desc already exists, so a repeated request creates nothing.
bool CPicDialog::ReadDesc(CtrlType type, const QString& section, int id, ControlDesc& desc,
                          const CtrlRequest* extra) const
{
    CtrlRequest req = extra ? *extra : CtrlRequest{};
    // Type, section and id always replace whatever the extra request held.
    req.Type = type;
    req.Section = section.toStdU16String();
    req.Id = id;
    if (!ReadControlDesc(*m_profile, m_paths, req, desc))
        return false;
    return FindCtrl(desc.Id) == nullptr;
}

// The item is named for screen readers before it joins m_ctrlList, so a label created later is not
// yet found by LabelCaptionFor. NameControls names every item again once the page is made.
// m_ctrlList owns the item, not the widget it points to.
void CPicDialog::Append(int kind, QWidget* wnd, const ControlDesc& d, QPixmap brush)
{
    auto item = std::make_unique<CCtrlItem>();
    item->m_pWnd = wnd;
    item->m_rect = d.Rect;
    item->m_strSection = Q(d.Section);
    item->m_strTip = Q(d.Tip);
    item->m_background = std::move(brush);
    item->m_nCtrlKind = kind;
    NameControl(*item);
    m_ctrlList.push_back(std::move(item));
}

bool CPicDialog::AddPicButton(int id, const QString& section)
{
    ControlDesc d;
    if (!ReadDesc(CtrlType::PicButton, section, id, d))
        return false;
    auto* button = new CPicButton(this);
    button->m_nID = id;
    button->m_pParent = this;
    // The id is stored both on the button and as the widget's dialog control id.
    SetDlgCtrlID(button, id);
    button->SetImages(d.NormalImage, d.DownImage, d.HoverImage, d.DisableImage);
    button->setGeometry(ToQRect(d.Rect));
    button->show();
    if (!d.Tip.empty())
        button->SetTip(Q(d.Tip));
    Append(kPicButton, button, d);
    return true;
}

bool CPicDialog::AddPicText(const QString& section, int id, int visible, int clickable)
{
    CtrlRequest extra;
    extra.Visible = visible != 0;
    extra.Clickable = clickable;
    ControlDesc d;
    if (!ReadDesc(CtrlType::PicText, section, id, d, &extra))
        return false;
    // The text has no parent until CreateText succeeds, so on failure it must be deleted here.
    // CreateText clamps a negative size itself.
    auto* text = new CPicText();
    if (!text->CreateText(QRect(d.Rect.Left, d.Rect.Top, d.Rect.Width(), d.Rect.Height()), id, d.Password,
                          d.Visible, this)) {
        delete text;
        return false;
    }
    text->SetClickable(d.Clickable);
    text->SetText(Q(d.Caption));
    // Texts, check boxes and radio buttons get a brush from the background under their rectangle,
    // passed by its right and bottom edges rather than by width and height.
    Append(kText, text, d, MakeBgBrush(d.Rect.Left, d.Rect.Top, d.Rect.Right, d.Rect.Bottom));
    return true;
}

bool CPicDialog::AddEdit(const QString& section, int id)
{
    ControlDesc d;
    if (!ReadDesc(CtrlType::Edit, section, id, d))
        return false;
    auto* edit = new CEdit(this, id);
    edit->setGeometry(ToQRect(d.Rect));
    // A MaxLen of 0 or less keeps the edit's own limit.
    if (d.MaxLen > 0)
        edit->SetLimitText(d.MaxLen);
    if (d.Password)
        edit->setEchoMode(QLineEdit::Password);
    edit->show();
    Append(kEdit, edit, d);
    return true;
}

bool CPicDialog::AddCheckBox(const QString& section, int id)
{
    ControlDesc d;
    if (!ReadDesc(CtrlType::CheckBox, section, id, d))
        return false;
    auto* box = new CCheckBox(this, id);
    box->setText(Q(d.Caption));
    box->setGeometry(ToQRect(d.Rect));
    box->show();
    Append(kCheckBox, box, d, MakeBgBrush(d.Rect.Left, d.Rect.Top, d.Rect.Right, d.Rect.Bottom));
    return true;
}

bool CPicDialog::AddRadio(const QString& section, int id, const QString& defaultCaption)
{
    CtrlRequest extra;
    extra.DefaultCaption = defaultCaption.toStdU16String();
    ControlDesc d;
    if (!ReadDesc(CtrlType::Radio, section, id, d, &extra))
        return false;
    auto* radio = new CRadioButton(this, id);
    radio->installEventFilter(this); // the arrow keys of its choice
    radio->setText(Q(d.Caption));
    radio->setGeometry(ToQRect(d.Rect));
    radio->show();
    Append(kRadio, radio, d, MakeBgBrush(d.Rect.Left, d.Rect.Top, d.Rect.Right, d.Rect.Bottom));
    return true;
}

bool CPicDialog::AddComboBox(const QString& section, int id)
{
    ControlDesc d;
    if (!ReadDesc(CtrlType::ComboBox, section, id, d))
        return false;
    auto* combo = new CComboBox(this, id);
    for (const std::u16string& item : d.Items)
        combo->AddString(Q(item));
    combo->SetCurSel(d.DefaultIndex);
    // The drop height follows the pixel size of the page's font.
    const int dropHeight = ComboDropHeight(QFontInfo(font()).pixelSize());
    // The stored rectangle spans the dropped list while the widget is one line tall (its size
    // hint): Top 100 with a drop height of 150 records Bottom 250.
    d.Rect.Bottom = d.Rect.Top + dropHeight;
    combo->setGeometry(d.Rect.Left, d.Rect.Top, qMax(0, d.Rect.Width()), combo->sizeHint().height());
    combo->SetDropHeight(dropHeight);
    combo->show();
    Append(kStandard, combo, d);
    return true;
}

bool CPicDialog::AddButton(int id, const QString& section)
{
    ControlDesc d;
    if (!ReadDesc(CtrlType::PushButton, section, id, d))
        return false;
    auto* button = new CPushButton(this, id);
    button->setText(Q(d.Caption));
    button->setGeometry(ToQRect(d.Rect));
    button->show();
    Append(kPushButton, button, d);
    return true;
}

bool CPicDialog::AddProgress(const QString& section)
{
    ControlDesc d;
    // A progress bar always takes the fixed kProgressId, whatever id the caller has.
    if (!ReadDesc(CtrlType::Progress, section, kProgressId, d))
        return false;
    auto* bar = new CProgressCtrl(this, d.Id);
    bar->setGeometry(ToQRect(d.Rect));
    bar->show();
    Append(kStandard, bar, d);
    return true;
}

bool CPicDialog::AddListCtrl(uint32_t style)
{
    CtrlRequest extra;
    extra.ListStyle = style;
    ControlDesc d;
    // A list always comes from the fixed list section and id; only its style is chosen by the
    // caller.
    if (!ReadDesc(CtrlType::ListCtrl, QString::fromUtf16(kListCtrlSection), kListCtrlId, d, &extra))
        return false;
    auto* list = new CListCtrl(this, d.Id, style);
    list->setGeometry(ToQRect(d.Rect));
    list->show();
    Append(kListCtrl, list, d);
    return true;
}

// Picks the factory for the type. A picture text is made visible or hidden as shown says and is
// requested as not clickable. The id is not used for a progress bar or a list, defaultCaption is
// used only for a radio button, and listStyle only for a list. A value outside the cases returns
// false.
bool CPicDialog::AddControl(CtrlType type, const QString& section, int id, bool shown,
                            const QString& defaultCaption, uint32_t listStyle)
{
    switch (type) {
    case CtrlType::PicButton: return AddPicButton(id, section);
    case CtrlType::PicText: return AddPicText(section, id, shown ? 1 : 0, 0);
    case CtrlType::Edit: return AddEdit(section, id);
    case CtrlType::CheckBox: return AddCheckBox(section, id);
    case CtrlType::Radio: return AddRadio(section, id, defaultCaption);
    case CtrlType::ComboBox: return AddComboBox(section, id);
    case CtrlType::PushButton: return AddButton(id, section);
    case CtrlType::Progress: return AddProgress(section);
    case CtrlType::ListCtrl: return AddListCtrl(listStyle);
    }
    return false;
}

bool CPicDialog::AddControl(const PageControl& row, uint32_t listStyle)
{
    return AddControl(row.Type, Q(ControlSection(row)), row.Id, row.Shown, Q(std::u16string(row.DefaultCaption)),
                      listStyle);
}

// Rows are created in the order listed for the current page name; a row that fails is skipped and
// the rest are still created.
void CPicDialog::CreatePageControls(uint32_t listStyle)
{
    for (const PageControl& row : PageControlsOf(m_strPageName.toStdU16String()))
        AddControl(row, listStyle);
}

} // namespace orv
