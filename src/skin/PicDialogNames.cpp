// What a screen reader hears on a page: the page's title and instruction,
// and a name for every control that is what a person sees or would call it,
// never a settings key.
#include "dialog/StdControls.h"
#include "skin/PicButton.h"
#include "skin/PicDialog.h"
#include "skin/PicText.h"
#include "skin/core/AccessibleTexts.h"

#include <QAccessible>

namespace orv {

namespace {

const char* const kUnusedProperty = "orvUnused";

// "DlgIdPwd.Next" gives {"DlgIdPwd", "Next"}.
std::pair<QString, QString> SplitSection(const QString& section)
{
    const qsizetype dot = section.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {QString(), section};
    return {section.left(dot), section.mid(dot + 1)};
}

// A label reads "IP address:"; its field is called "IP address".
QString WithoutColon(QString text)
{
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

} // namespace

void CPicDialog::MarkUnused(int id)
{
    if (QWidget* w = FindCtrl(id)) {
        w->setProperty(kUnusedProperty, true);
        w->setEnabled(false);
    }
}

bool CPicDialog::IsUnused(const QWidget* ctrl)
{
    return ctrl != nullptr && ctrl->property(kUnusedProperty).toBool();
}

QString CPicDialog::LabelCaptionFor(const QString& control) const
{
    const QString label = m_strPageName + QStringLiteral(".LAB") + control;
    for (const auto& item : m_ctrlList)
        if (item->m_nCtrlKind == kText && item->m_strSection.compare(label, Qt::CaseInsensitive) == 0)
            if (const auto* text = dynamic_cast<const CPicText*>(item->m_pWnd))
                return WithoutColon(text->GetText());
    return {};
}

// A picture button is called by the word its picture shows (a caption drawn
// over it, else the built-in word of its id: Next, Apply, OK), with the
// skin's tip as its description. A check box, radio button or push button
// by the caption the skin gives it. An entry field by the skin's tip, else
// the label beside it. Whatever has none of these gets the built-in name of
// its control; a printed text is read as it shows and needs no name.
void CPicDialog::NameControl(const CCtrlItem& item) const
{
    QWidget* w = item.m_pWnd;
    if (w == nullptr || item.m_nCtrlKind == kText)
        return;
    const auto [page, control] = SplitSection(item.m_strSection);
    const QString builtin =
        QString::fromStdU16String(ControlName(*m_profile, page.toStdU16String(), control.toStdU16String()));
    const QString& tip = item.m_strTip;
    QString name;
    switch (item.m_nCtrlKind) {
    case kPicButton:
        if (const auto* button = dynamic_cast<const CPicButton*>(w))
            name = button->m_strCaption.simplified();
        if (name.isEmpty())
            name = builtin;
        break;
    case kCheckBox:
    case kRadio:
    case kPushButton: {
        std::u16string caption;
        const std::u16string section = item.m_strSection.toStdU16String();
        if (m_profile->Read(section, u"caption", caption))
            name = QString::fromStdU16String(caption);
        if (name.isEmpty())
            name = tip;
        if (name.isEmpty())
            name = builtin;
        if (name.isEmpty())
            if (const auto* button = dynamic_cast<const QAbstractButton*>(w))
                name = button->text(); // a radio button's built-in caption
        break;
    }
    default:
        name = tip;
        if (name.isEmpty())
            name = LabelCaptionFor(control);
        if (name.isEmpty())
            name = builtin;
        break;
    }
    if (name.isEmpty())
        name = tip;
    w->setAccessibleName(name);
    w->setAccessibleDescription(tip != name ? tip : QString());
}

void CPicDialog::NameControls()
{
    for (const auto& item : m_ctrlList)
        NameControl(*item);
    const PageTexts texts = ReadPageTexts(*m_profile, m_strPageName.toStdU16String());
    setAccessibleName(QString::fromStdU16String(texts.Title));
    setAccessibleDescription(QString::fromStdU16String(texts.Instruction));
}

} // namespace orv
