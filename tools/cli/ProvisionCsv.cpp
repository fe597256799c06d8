/*
 * Splits decoded CSV text into records, and provides the two helpers ReadPlan runs first: picking
 * the separator from the first line and turning Windows-1252 bytes into UTF-8. CsvScanner keeps a
 * position and a line counter across calls to Next, so each record starts where the previous one
 * ended and remembers the line it began on. A record that breaks a rule gets an Error and loses
 * its cells. Scanning then resumes at the next physical line.
 */
#include "ProvisionCsv.h"

#include <iterator>

namespace orvcli {

namespace {

class CsvScanner {
public:
    CsvScanner(std::string_view text, char separator) : m_Text(text), m_Sep(separator) {}

    bool AtEnd() const { return m_Pos >= m_Text.size(); }

    // One record; false for an empty line (nothing to report).
    bool Next(CsvRecord& rec)
    {
        // Resetting here lets ReadCsvRecords reuse a moved-from record. Line is taken before any
        // embedded line breaks advance m_Line.
        rec = CsvRecord{};
        rec.Line = m_Line;
        std::string cell;
        bool quoted = false;    // inside a quoted cell
        bool wasQuoted = false; // the current cell was quoted and is closed
        bool anyQuoted = false; // a quoted cell makes the row more than blank
        while (!AtEnd()) {
            const char c = m_Text[m_Pos++];
            if (quoted) {
                if (c == '"') {
                    // Inside quotes, "" stands for one literal quote and a lone " closes the cell.
                    // For example, "a""b" yields a"b.
                    if (!AtEnd() && m_Text[m_Pos] == '"') {
                        ++m_Pos;
                        cell += '"';
                    } else {
                        quoted = false;
                        wasQuoted = true;
                    }
                    continue;
                }
                // A line break inside quotes stays in the cell but still counts, so the next
                // record's Line is right.
                if (c == '\n')
                    ++m_Line;
                cell += c;
            } else if (c == m_Sep) {
                if (!Push(rec, cell))
                    return Fail(rec, rec.Error);
                wasQuoted = false;
            } else if (c == '\r' || c == '\n') {
                // CR, LF and CR LF each end a record. EndLine swallows the LF of a CR LF so it
                // does not produce an empty record.
                EndLine(c);
                break;
            } else if (wasQuoted) {
                return Fail(rec, "text follows a closing quote");
            } else if (c == '"') {
                if (!cell.empty())
                    return Fail(rec, "a quote inside a cell that does not start with one");
                quoted = true;
                anyQuoted = true;
            } else {
                cell += c;
            }
            // Checked after every character, quoted or not, so an oversize cell is refused as soon
            // as it passes 1024 bytes.
            if (cell.size() > kCsvMaxCellBytes)
                return Fail(rec, "a cell is longer than " + std::to_string(kCsvMaxCellBytes) + " bytes");
        }
        // Text ended inside an open quote. The cells read so far stay, with the Error.
        if (quoted) {
            rec.Error = "a quoted cell is not closed";
            return true;
        }
        // Only a line with no characters at all is dropped here. A lone "" still counts as a cell.
        if (rec.Cells.empty() && cell.empty() && !wasQuoted)
            return false;
        Push(rec, cell);
        // A row like ";  ;" gives cells "", "  " and "". All of them are blank, so it is skipped.
        // A row holding a quoted empty cell is kept.
        return anyQuoted || !Blank(rec);
    }

private:
    static bool Blank(const CsvRecord& rec)
    {
        for (const std::string& cell : rec.Cells)
            if (cell.find_first_not_of(' ') != std::string::npos)
                return false;
        return true;
    }

    bool Push(CsvRecord& rec, std::string& cell)
    {
        // The check comes before the push, so at most kCsvMaxCells cells are held and the 65th
        // separator-ended cell fails the record.
        if (rec.Cells.size() >= kCsvMaxCells) {
            rec.Error = "more than " + std::to_string(kCsvMaxCells) + " cells";
            return false;
        }
        rec.Cells.push_back(std::move(cell));
        cell.clear();
        return true;
    }

    void EndLine(char c)
    {
        if (c == '\r' && !AtEnd() && m_Text[m_Pos] == '\n')
            ++m_Pos;
        ++m_Line;
    }

    // The rest of the physical line belongs to the broken record: skip it
    // (its quoting can no longer be trusted) and go on with the next line.
    bool Fail(CsvRecord& rec, const std::string& why)
    {
        rec.Error = why;
        rec.Cells.clear();
        while (!AtEnd()) {
            const char c = m_Text[m_Pos++];
            if (c == '\r' || c == '\n') {
                EndLine(c);
                break;
            }
        }
        return true;
    }

    std::string_view m_Text;
    char m_Sep;
    std::size_t m_Pos = 0;
    int m_Line = 1;
};

} // namespace

std::vector<CsvRecord> ReadCsvRecords(std::string_view text, std::size_t maxRecords, char separator)
{
    std::vector<CsvRecord> out;
    CsvScanner scanner(text, separator);
    CsvRecord rec;
    // Records for which Next returns false, meaning blank lines, do not count toward maxRecords.
    while (!scanner.AtEnd() && out.size() < maxRecords) {
        if (scanner.Next(rec))
            out.push_back(std::move(rec));
    }
    return out;
}

char DetectCsvSeparator(std::string_view text)
{
    constexpr char kSeparators[] = {',', ';', '\t'};
    std::size_t count[std::size(kSeparators)] = {};
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted; // a doubled quote toggles twice
        else if (!quoted && (c == '\r' || c == '\n'))
            break;
        for (std::size_t k = 0; k < std::size(kSeparators) && !quoted; ++k)
            count[k] += c == kSeparators[k] ? 1 : 0;
    }
    // Strictly greater only, so a tie keeps the earlier entry. Comma comes first, and ',' wins
    // when nothing was counted.
    std::size_t best = 0;
    for (std::size_t k = 1; k < std::size(kSeparators); ++k)
        if (count[k] > count[best])
            best = k;
    return kSeparators[best];
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    // 0x80..0x9F; 0 where Windows-1252 leaves the byte undefined.
    static constexpr char16_t kHigh[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
        0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        char16_t c = u;
        // Only 0x80..0x9F are remapped. Entries of 0 leave the byte as its own code, so 0x81
        // becomes the two bytes C2 81.
        if (u >= 0x80 && u < 0xA0 && kHigh[u - 0x80] != 0)
            c = kHigh[u - 0x80];
        // Every table value is below 0x10000, so at most three UTF-8 bytes are needed. For
        // example, 0xE9 gives 0xC0|0x03 and 0x80|0x29, that is C3 A9.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace orvcli
