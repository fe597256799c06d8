#pragma once
// Template files: where they live and how one is read and handed to a field
// table. Template text is narrow (ANSI code page), lines ended by CR LF.
//
// The grammar, one field per line:
//   name;length;extra1;extra2=extra3;textlength;default;transform
// with comment lines starting "/" or "[" and empty lines skipped.
#include <string>
#include <string_view>

namespace orv {

class TemplateTable;

constexpr std::size_t kTemplateTextBytes = 10000; // the pages' text area
constexpr std::size_t kTemplateKeptBytes = 9999;  // bytes of a file that count
constexpr std::size_t kTemplatePieceBytes = 257;  // read size

// The one place the template folder is made: programDir + "/" when missing +
// "tOrvanta/".
std::string TemplateFolderOf(std::string_view programDir);
// The template folder in the program's data folder (platform/core/DataFolder.h).
std::string TemplateFolder();

// Reads folder + fileName into `text` (zeroed first): at most the first 9999
// bytes, always zero-terminated. Returns 0, or 1 when the file cannot be
// opened (text then stays all zeros).
int ReadTemplateFile(std::string_view folder, std::string_view fileName, char (&text)[kTemplateTextBytes]);

// Hands template text to a table as every template operation starts: the
// text converted to wide, then TemplateTable::Load.
void HandTemplateToTable(TemplateTable& table, const char (&text)[kTemplateTextBytes]);

// Both steps. False when the file cannot be opened: the field table is then
// left as it was, still the last template's, and nothing may be encoded or
// sent through it.
[[nodiscard]] bool LoadTemplateInto(TemplateTable& table, std::string_view folder, std::string_view fileName,
    char (&text)[kTemplateTextBytes]);

} // namespace orv
