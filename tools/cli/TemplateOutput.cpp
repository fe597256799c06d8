/*
 * Prints what a template table holds after parse, encode or decode, either as text for people or
 * as compact JSON. Field strings are fixed-size wide arrays, read up to their terminator into
 * u16strings and then turned into UTF-8. Text output passes every string through
 * TemplateTextForTerminal, while JSON leaves escaping to CliJson. The parse report also checks the
 * source text to tell whether an empty table means the parser stopped.
 */
#include "TemplateOutput.h"

#include <cstdio>

#include "CliJson.h"
#include "CliText.h"
#include "template/TemplateTable.h"

using namespace orv;

namespace {

// WLen is bounded by cap, so an array with no terminator ends at its own size.
std::u16string Str(const wchar* s, std::size_t cap)
{
    return {s, WLen(s, cap)};
}

// Takes the cap from the array's type, so a field array can be passed without a size.
template <std::size_t N>
std::u16string Str(const wchar (&s)[N])
{
    return Str(s, N);
}

// Every field line either adds an entry or stops the parse, so an empty
// table from text that holds a field line means the abort rule struck.
bool ParseAborted(const TemplateTable& t, std::u16string_view text)
{
    // A table with any entry was not aborted; only an empty table needs the text scanned.
    if (t.FieldCount() != 0)
        return false;
    // Text after the first NUL is ignored, and lines are split only on CRLF, so a text with bare
    // LF line ends counts as one line.
    text = text.substr(0, text.find(u'\0'));
    std::size_t pos = 0;
    for (;;) {
        const std::size_t end = text.find(u"\r\n", pos);
        const std::u16string_view line = text.substr(pos, end == std::u16string_view::npos ? end : end - pos);
        // A non-empty line that starts with neither '/' nor '[' counts as a field line: in
        // "[Cam]\r\n// x\r\nName=1" the third line gives true.
        if (!line.empty() && line.front() != u'/' && line.front() != u'[')
            return true;
        if (end == std::u16string_view::npos)
            return false;
        pos = end + 2;
    }
}

} // namespace

std::string TemplateTextForTerminal(const std::u16string& text)
{
    std::u16string safe;
    std::string out;
    for (char16_t c : text) {
        // Control characters and DEL become \xNN in uppercase hex, for example a tab gives "\x09";
        // the printable run before them is flushed first, so order is kept.
        if (c < 0x20 || c == 0x7F) {
            out += Utf8(safe);
            safe.clear();
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(c));
            out += hex;
        } else {
            safe.push_back(c);
        }
    }
    return out + Utf8(safe);
}

void PrintParsedTable(const TemplateTable& t, const std::u16string& text, const std::string& file, bool json)
{
    const bool aborted = ParseAborted(t, text);
    if (json) {
        orvcli::Json fields = orvcli::Json::array();
        for (int i = 0; i < t.FieldCount(); ++i) {
            const TemplateField& f = t.Field(i);
            fields.push_back({{"name", Utf8(Str(f.Name))}, {"length", f.Length}, {"extra1", Utf8(Str(f.Extra1))},
                {"extra2", Utf8(Str(f.Extra2))}, {"extra3", Utf8(Str(f.Extra3))}, {"textLength", f.TextLength},
                {"default", Utf8(Str(f.DefaultValue))}, {"value", Utf8(Str(f.Value))},
                {"transform", Utf8(Str(f.Transform))}});
        }
        orvcli::PrintJson({{"file", file}, {"aborted", aborted}, {"fields", std::move(fields)}}, stdout,
            orvcli::JsonLayout::Compact);
        return;
    }
    std::printf("%s: %d field(s)\n", file.c_str(), t.FieldCount());
    if (aborted)
        std::printf("parsing stopped: a line with \"=\" before the last line lacks its length, extra1 or extra2 "
                    "item (or one holds a space); the table reads as empty\n");
    // The '@' column is the running sum of the positive lengths before each field; lengths 4, 0, 2
    // give offsets 0, 4, 4, and a zero or negative length adds nothing.
    int offset = 0;
    for (int i = 0; i < t.FieldCount(); ++i) {
        const TemplateField& f = t.Field(i);
        std::printf("%3d  @%-5d %-24s len=%-4d extra=%s;%s;%s textlen=%d default=\"%s\" conversion=%s\n", i, offset,
            TemplateTextForTerminal(Str(f.Name)).c_str(), f.Length, TemplateTextForTerminal(Str(f.Extra1)).c_str(),
            TemplateTextForTerminal(Str(f.Extra2)).c_str(), TemplateTextForTerminal(Str(f.Extra3)).c_str(),
            f.TextLength, TemplateTextForTerminal(Str(f.DefaultValue)).c_str(),
            f.Transform[0] ? TemplateTextForTerminal(Str(f.Transform)).c_str() : "(none: zeros)");
        offset += f.Length > 0 ? f.Length : 0;
    }
}

void PrintPayload(const TemplateTable& t, bool json)
{
    std::string hex;
    for (uint8_t byte : t.Payload()) {
        char b[4];
        std::snprintf(b, sizeof b, "%02x", byte);
        hex += b;
    }
    const int length = static_cast<int>(t.Payload().size());
    if (json) {
        orvcli::PrintJson({{"length", length}, {"payload", hex}}, stdout, orvcli::JsonLayout::Compact);
        return;
    }
    std::printf("length %d\n", length);
    for (std::size_t i = 0; i < hex.size(); i += 32) {
        std::string line;
        for (std::size_t k = i; k < i + 32 && k < hex.size(); k += 2)
            line += hex.substr(k, 2) + " ";
        // Removes the space after the line's last byte; the line always holds at least one byte,
        // since i is below hex.size().
        line.pop_back();
        std::printf("%04zx  %s\n", i / 2, line.c_str());
    }
}

void PrintDecoded(const TemplateTable& t, int type, bool json)
{
    orvcli::Json fields = orvcli::Json::array();
    for (int i = 0; i < t.FieldCount(); ++i) {
        const TemplateField& f = t.Field(i);
        if (json)
            fields.push_back({{"name", Utf8(Str(f.Name))}, {"value", Utf8(Str(f.Value))}});
        else
            std::printf("%s=%s\n", TemplateTextForTerminal(Str(f.Name)).c_str(),
                TemplateTextForTerminal(Str(f.Value)).c_str());
    }
    // Text output prints each pair as it goes; JSON output is gathered and printed once, with the
    // TYPE echoed back.
    if (json)
        orvcli::PrintJson({{"type", type}, {"fields", std::move(fields)}}, stdout, orvcli::JsonLayout::Compact);
}
