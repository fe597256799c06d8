/*
 * Keeps the numbered messages of wizard/Messages.def in a constant table whose numbers are checked
 * for duplicates at compile time, and fills their %n placeholders. BuiltinMessageText scans the
 * table linearly; FillPlaceholders is a single left-to-right pass.
 */
#include "skin/core/BuiltinMessages.h"

#include <cstdint>
#include <iterator>

#include "wizard/PageResult.h"

namespace orv {

namespace {

struct BuiltinMessage {
    int32_t Number;
    std::u16string_view Text;
};

constexpr BuiltinMessage kMessages[] = {
#define ORV_MESSAGE(name, number, text) {number, text},
#include "wizard/Messages.def"
#undef ORV_MESSAGE
};

// A number written twice would give one of its rows' texts to both names.
constexpr bool NumbersUnique()
{
    // Compares every pair at compile time, so a repeated number stops the build.
    for (std::size_t i = 0; i < std::size(kMessages); ++i)
        for (std::size_t j = i + 1; j < std::size(kMessages); ++j)
            if (kMessages[i].Number == kMessages[j].Number)
                return false;
    return true;
}
static_assert(NumbersUnique(), "a message number appears twice in wizard/Messages.def");
// The codes the wizard gives itself land on their own rows.
static_assert(CameraErrorMessage(kCodeNoReply) == kMsgNoAnswer);
static_assert(CameraErrorMessage(kCodeNoPushButton) == kMsgNoPushButton);

} // namespace

std::u16string_view BuiltinMessageText(int number)
{
    for (const BuiltinMessage& m : kMessages)
        if (m.Number == number)
            return m.Text;
    return {};
}

std::u16string FillPlaceholders(std::u16string_view text, std::initializer_list<std::u16string> values)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t next = i + 1 < text.size() ? text[i + 1] : 0;
        // Example: "%2 of %1" with {"a","b"} gives "b of a"; "%0", "%5" with two values, or a
        // trailing '%' set n to the count, so the '%' is copied and the digit follows on the next
        // step.
        const std::size_t n = next >= u'1' && next <= u'9' ? static_cast<std::size_t>(next - u'1') : values.size();
        if (text[i] == u'%' && n < values.size()) {
            out += *(values.begin() + n);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace orv
