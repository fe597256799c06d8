#pragma once
// What one layout section says about one control, read before any window
// exists.
#include <cstdint>
#include <string>
#include <vector>

namespace orv {

// Kind numbers kept in the page's control list.
enum CtrlKind : int {
    kPicButton = 0,
    kCheckBox = 1,
    kRadio = 2,
    kEdit = 3,
    kListCtrl = 4,
    kStandard = 7, // progress bar and drop-down list
    kText = 11,
    kPushButton = 12,
};

// Which factory the description is for.
enum class CtrlType { PicButton, PicText, Edit, CheckBox, Radio, ComboBox, PushButton, Progress, ListCtrl };

// Fixed ids of the controls whose factory takes none.
constexpr int kListCtrlId = 1201;
constexpr int kProgressId = 1202;
constexpr const char16_t* kListCtrlSection = u"DlgListCam.ListCtrl";

// Window style bits that the layout switches on.
constexpr uint32_t kWsVisible = 0x10000000;
constexpr uint32_t kTextPasswordBit = 0x20;
constexpr uint32_t kEsPassword = 0x20;
constexpr uint32_t kEsAutoHScroll = 0x80;

struct CtrlRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

// The factory's own arguments besides the section.
struct CtrlRequest {
    CtrlType Type = CtrlType::PicText;
    std::u16string Section;
    int Id = 0;
    bool Visible = true;          // text
    int Clickable = 0;            // text: only 1 makes it clickable
    std::u16string DefaultCaption; // radio
    uint32_t ListStyle = 0;       // list control
};

struct ControlDesc {
    CtrlType Type = CtrlType::PicText;
    int Kind = kText;
    int Id = 0;
    std::u16string Section;
    CtrlRect Rect;          // as read; a drop-down list's height is the UI's
    std::u16string Caption; // text, check box, radio, push button
    std::u16string Tip;     // picture button
    // Full paths of the picture button's state pictures; empty: no picture.
    std::string NormalImage, DownImage, HoverImage, DisableImage;
    bool Password = false;
    bool AutoHScroll = false;
    int MaxLen = 0;                    // edit; 0: no limit
    std::vector<std::u16string> Items; // drop-down list
    int DefaultIndex = 0;              // drop-down list
    bool Visible = true;
    bool Clickable = false;
    uint32_t Style = 0; // window style the control is created with
};

} // namespace orv
