#pragma once
// Texts of the messages added after the first skins were written. A skin
// that does not carry one of them still shows a useful text instead of the
// generic "error number" one. The default skin (data/Orvanta.ini) carries
// the same texts; a skin may replace them.
#include <initializer_list>
#include <string>
#include <string_view>

#include "wizard/CameraTextCheck.h" // kMsgNotCameraText

namespace orv {

// The message that follows a search which found no camera at all.
constexpr int kMsgNoCameraFound = 3002;

// The camera list's warnings (tooltip and accessible description of a
// marked row) and what its buttons refuse because of them.
constexpr int kMsgAddressShared = 90;     // followed by the others' names and MACs
constexpr int kMsgMacShared = 91;         // also the refusal of Next, WPS and orvanta-cli
constexpr int kMsgForeignSubnet = 92;     // followed by the adapter's address
constexpr int kMsgForeignSubnetLink = 93; // the web-page link of such a camera; Yes opens the network page
constexpr int kMsgNoBrowser = 94;         // followed by the web address
// The confirmation of a change where the camera comes back, and what the
// summary pages say when an apply stops half-way. %1, %2 and %3 are filled
// in (camera name, address, seconds or differences).
constexpr int kMsgConfirmedAt = 100;       // %1 name, %2 address
constexpr int kMsgConfirmDiffers = 101;    // %1 name, %2 address, %3 differences
constexpr int kMsgConfirmTimedOut = 102;   // %1 name, %2 address it should have, %3 seconds
constexpr int kMsgConfirmWaiting = 103;    // %1 name, %2 address, %3 seconds left
constexpr int kMsgNewPasswordSet = 104;
constexpr int kMsgMayHaveTaken = 105;

// The built-in text of message `number` (two backslashes for a line break, as
// in the settings file), or an empty view when it has none.
std::u16string_view BuiltinMessageText(int number);

// `text` with %1, %2, ... replaced by values[0], values[1], ... (one pass:
// a value holding "%2" stays as it is).
std::u16string FillPlaceholders(std::u16string_view text, std::initializer_list<std::u16string> values);

} // namespace orv
