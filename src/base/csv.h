// Comma-separated text, the form of the tables and the texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zy {

struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

// Blank lines and lines that start with '#' are not rows. Spaces around a cell are dropped, so columns can be
// aligned; a quoted cell keeps its spaces, commas and line breaks, and doubles its quotes.
// An unclosed quote throws std::runtime_error, naming `fileName` and the line.
std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view fileName);

}  // namespace zy
