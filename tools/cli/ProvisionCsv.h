#pragma once
// Comma-separated text as RFC 4180 writes it, split into records: cells
// separated by commas, records by CR LF (a lone LF is accepted too), a cell
// in double quotes may hold commas, line breaks and doubled quotes. Every
// record remembers the line it starts on, so a plan's faults can be named
// by line number. Spreadsheets in many locales separate cells by semicolons
// (or tabs) and save in Windows-1252: both are read as well.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvcli {

struct CsvRecord {
    int Line = 0;                   // 1 for the file's first line
    std::vector<std::string> Cells; // as written, quotes removed
    std::string Error;              // why the record does not parse; empty when it does
};

// Bounds on what one file may make the reader hold.
constexpr std::size_t kCsvMaxCellBytes = 1024;
constexpr std::size_t kCsvMaxCells = 64;

// The records of `text` (decoded, without a byte-order mark: ReadPlan
// strips it) in order, at most `maxRecords` (the rest is not
// read). Empty lines are skipped. A record that breaks the quoting rules, or
// holds a cell or a number of cells over the bounds above, keeps its line
// number and an Error; reading goes on with the next record.
// Rows made only of separators and spaces (what a spreadsheet leaves after
// cleared rows) are skipped as well.
std::vector<CsvRecord> ReadCsvRecords(std::string_view text, std::size_t maxRecords, char separator = ',');

// The separator the first line uses most, outside quotes: ',', ';' or '\t'
// (',' when none, or on a tie).
char DetectCsvSeparator(std::string_view text);

// Windows-1252 bytes as UTF-8 (the five bytes it leaves undefined become
// the control characters of their code).
std::string Windows1252ToUtf8(std::string_view bytes);

} // namespace orvcli
