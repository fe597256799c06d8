#pragma once
// A whole decimal number as the command line's options and a plan's cells
// take it: digits only (no sign, no space), at most ten of them, from lo to
// hi. Anything else is refused, never wrapped round or cut.
#include <string_view>

namespace orvcli {

template <class Number>
bool ParseWholeNumber(std::string_view text, long lo, long hi, Number& out)
{
    if (text.empty() || text.size() > 10)
        return false;
    long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi)
        return false;
    out = static_cast<Number>(v);
    return true;
}

} // namespace orvcli
