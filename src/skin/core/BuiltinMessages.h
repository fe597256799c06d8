#pragma once
// Texts of the messages added after the first skins were written. A skin
// that does not carry one of them still shows a useful text instead of the
// generic "error number" one. The default skin (data/Orvanta.ini) carries
// the same texts; a skin may replace them.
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

// The built-in text of message `number` (two backslashes for a line break, as
// in the settings file), or an empty view when it has none.
std::u16string_view BuiltinMessageText(int number);

} // namespace orv
