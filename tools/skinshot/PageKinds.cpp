/*
 * Picks the control kind and id for each skin section when a page is rendered on its own. The
 * control table's row is used when FindPageControl knows the page and name; otherwise a kind is
 * guessed from the section's keys and name prefix, with an id the caller supplies. StartsHidden
 * lists the controls two pages hide at first, so the caller hides them after adding.
 */
#include "PageKinds.h"

namespace orv::skinshot {

namespace {

// Order decides ties: the keys come before any name test, and "LAB" before "Progress". So
// "LABProgress" becomes PicText, while "BUTOK" becomes PushButton only with a caption and
// otherwise falls to Edit.
CtrlType Guess(const QString& name, bool hasNormalImage, bool hasItems, bool hasCaption)
{
    if (hasNormalImage)
        return CtrlType::PicButton;
    if (hasItems)
        return CtrlType::ComboBox;
    if (name.startsWith(QLatin1String("LAB")))
        return CtrlType::PicText;
    if (name.contains(QLatin1String("Progress")))
        return CtrlType::Progress;
    if (name.startsWith(QLatin1String("CKBX")))
        return CtrlType::CheckBox;
    if (name.startsWith(QLatin1String("OPT")))
        return CtrlType::Radio;
    if (name.startsWith(QLatin1String("BUT")) && hasCaption)
        return CtrlType::PushButton;
    return hasCaption ? CtrlType::PicText : CtrlType::Edit;
}

} // namespace

PageControl RowOf(const QString& page, const QString& name, int spareId, bool hasNormalImage, bool hasItems,
                  bool hasCaption)
{
    // A table row is returned whole, with the page's own id, so spareId is consumed by the caller
    // even when it goes unused here.
    if (const PageControl* row = FindPageControl(page.toStdU16String(), name.toStdU16String()))
        return *row;
    // A section no page reads: drawn as what it looks like, so a skin's
    // additions can be reviewed too.
    PageControl row;
    row.Type = Guess(name, hasNormalImage, hasItems, hasCaption);
    row.Id = spareId;
    return row;
}

bool StartsHidden(const QString& page, const QString& name)
{
    if (page == QLatin1String("DlgListCam"))
        return name == QLatin1String("WPS");
    if (page == QLatin1String("DlgWPSSET"))
        // First state: push-button mode, the wireless interface already on.
        return name.startsWith(QLatin1String("LABPINNOTE")) || name == QLatin1String("BUTPINSTART") ||
               name == QLatin1String("EDITPIN") || name == QLatin1String("BUTPINREFALSH") ||
               name == QLatin1String("BUTPINCOPY");
    return false;
}

} // namespace orv::skinshot
