#pragma once
// Printing of field tables and payloads for `orvanta-cli template`, as plain
// text for people or as JSON for scripts.
#include <cstdint>
#include <string>

namespace orv {
class TemplateTable;
}

// Text safe to print: control characters become \xNN (the JSON output
// escapes them through CliJson).
std::string TemplateTextForTerminal(const std::u16string& text);

// `parse`: every entry in use, with what the parser kept; says when the abort
// rule emptied the table (`text` is the template text that was parsed).
void PrintParsedTable(const orv::TemplateTable& t, const std::u16string& text, const std::string& file, bool json);
// `encode`: the payload bytes in hex and their count.
void PrintPayload(const orv::TemplateTable& t, bool json);
// `decode`: every NAME=VALUE of the table after decoding.
void PrintDecoded(const orv::TemplateTable& t, int type, bool json);
