#pragma once
// The language of the wizard's windows, chosen once at start from the
// desktop's locale (skin/core/UiLanguage.h) among the translations beside
// the settings file in use.
#include <string>

namespace orv {

// Chooses the language for the program folder in use (call after any
// folder override), makes the skin read its texts and pictures, and gives
// the toolkit's own words (the message boxes' Yes, No, Cancel ...) in it
// when the system has them. Returns the code, "" for English.
std::string StartUiLanguage();

} // namespace orv
