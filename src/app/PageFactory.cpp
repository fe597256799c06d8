/*
 * Maps a page code to a new page. Pages.def expands here into one case per entry, each
 * constructing that entry's class with the given parent; the other macro arguments are not used
 * here.
 */
#include "app/PageFactory.h"

#include "wizard/PageFlow.h"
#include "pages/DlgAbout.h"
#include "pages/DlgIdPwd.h"
#include "pages/DlgListCam.h"
#include "pages/DlgNetWork.h"
#include "pages/DlgNetWorkFinish.h"
#include "pages/DlgWPSSetting.h"
#include "pages/DlgWireless.h"
#include "pages/DlgWirelessFinish.h"
#include "pages/DlgWirelessFinishNew.h"
#include "pages/DlgWirelessKey.h"
#include "pages/DlgWirelessNew.h"
#include "pages/DlgWirelessSelect.h"

namespace orv {

CWizardPage* NewPage(int32_t code, QWidget* host)
{
    switch (code) {
#define ORV_PAGE(pageCode, dialogId, pageClass, givesEngine, givesSettings, directMode) \
    case pageCode:                                                                     \
        return new pageClass(host);
#include "wizard/Pages.def"
#undef ORV_PAGE
    // Codes not listed in Pages.def give null.
    default:
        return nullptr;
    }
}

} // namespace orv
