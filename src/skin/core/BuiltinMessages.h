#pragma once
// The built-in texts of the numbered messages (wizard/Messages.def), for a
// skin that does not carry one of them, and the filling of their %1, %2, %3.
#include <initializer_list>
#include <string>
#include <string_view>

#include "wizard/Messages.h"

namespace orv {

// The built-in text of message `number` (two backslashes for a line break, as
// in the settings file), or an empty view when it has none.
std::u16string_view BuiltinMessageText(int number);

// `text` with %1, %2, ... replaced by values[0], values[1], ... (one pass:
// a value holding "%2" stays as it is).
std::u16string FillPlaceholders(std::u16string_view text, std::initializer_list<std::u16string> values);

} // namespace orv
