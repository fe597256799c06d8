#pragma once
// The words of the wizard's logic (WizardWords) in the language the skin
// speaks: each from its key of the [Wizard] section, which a translation
// fills; a key the file lacks or leaves empty keeps the English word.
#include "skin/core/ProfileFile.h"
#include "wizard/WizardWords.h"

#include <string>

namespace orv {

ChoiceWords ReadChoiceWords(const CProfileFile& profile);
ConfirmWords ReadConfirmWords(const CProfileFile& profile);

// Texts of the program outside the pages: the About page's version line
// (%1 the version number) and the start-up refusal when the program may not
// open a network socket.
std::u16string VersionLineText(const CProfileFile& profile, std::u16string_view version);
std::u16string SocketsFailedText(const CProfileFile& profile);

} // namespace orv
