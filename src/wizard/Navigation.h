#pragma once
// The codes pages and the host share: the navigation message a page posts to
// its parent and its codes, and the host's page codes. Kept apart from the
// page flow so pages and the platform layer need not know the host's rules.
#include <cstdint>

namespace orv {

// Navigation message a page posts to its parent; wParam is one of the codes.
constexpr int32_t kNavMessage = 1124; // WM_USER + 100
constexpr int32_t kNavBack = 1524;
constexpr int32_t kNavNext = 1525;
constexpr int32_t kNavExit = 1526;
constexpr int32_t kNavAbout = 1537;
constexpr int32_t kNavWps = 1538;

// Page codes (the host's m_nPageState). 4 to 8 are not used.
enum PageCode : int32_t {
    kPageListCam = 0,
    kPageIdPwd = 1,
    kPageNetWork = 2,
    kPageWireless = 3,
    kPageNetWorkFinish = 9,
    kPageWirelessKey = 10,
    kPageWirelessFinish = 11,
    kPageAbout = 12,
    kPageWpsDirect = 13, // WPS page opened from the list page
    kPageWpsFollow = 14, // WPS page opened after the wireless choice
    kPageWirelessSelect = 15,
    kPageWirelessNew = 16,
    kPageWirelessFinishNew = 17,
};

} // namespace orv
