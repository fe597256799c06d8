/*
 * Serves the English word sets as function-local statics, built once on first use and shared by
 * reference, and fills "%1"/"%2" patterns in one left-to-right pass.
 */
#include "wizard/WizardWords.h"

namespace orv {

const ChoiceWords& EnglishChoiceWords()
{
    static const ChoiceWords words;
    return words;
}

const ConfirmWords& EnglishConfirmWords()
{
    static const ConfirmWords words;
    return words;
}

std::u16string FillTwo(std::u16string_view pattern, std::u16string_view first, std::u16string_view second)
{
    std::u16string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A "%" not followed by 1 or 2, or last in the pattern, is copied as it is, so "%3" and a
        // trailing "%" stay.
        if (pattern[i] == u'%' && i + 1 < pattern.size() && (pattern[i + 1] == u'1' || pattern[i + 1] == u'2')) {
            out += pattern[i + 1] == u'1' ? first : second;
            ++i;
        } else {
            out.push_back(pattern[i]);
        }
    }
    return out;
}

} // namespace orv
