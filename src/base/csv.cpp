/*
 * Splits a text into rows of cells in one pass, without backtracking. The parser holds the unread
 * rest as a view, and its helpers take pieces off the front, so the text must outlive the parser.
 * The line counter moves with the rest and serves both the rows and the error messages.
 */
#include "base/csv.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/text.h"

namespace zy {
namespace {

class CsvParser {
public:
    CsvParser(std::string_view text, std::string_view fileName) : mRest(text), mFileName(fileName) {}

    std::vector<CsvRow> Rows() {
        std::vector<CsvRow> rows;
        for (; !mRest.empty(); ++mLine) {
            const std::string_view line = Trim(mRest.substr(0, mRest.find('\n')));
            if (line.empty() || line.starts_with('#')) {
                TakeUntil("\n");
            } else {
                rows.push_back(Row());
            }
            Accept('\n');
        }
        return rows;
    }

private:
    CsvRow Row() {
        CsvRow row{mLine, {}};
        do {
            while (Accept(' ')) continue;
            // A comma always starts another cell, so "a," gives "a" and an empty one.
            row.cells.push_back(Accept('"') ? QuotedCell() : std::string(Trim(TakeUntil(",\n"))));
        } while (Accept(','));
        return row;
    }

    std::string QuotedCell() {
        std::string cell;
        while (true) {
            cell += TakeUntil("\"");
            // The text ran out before a closing quote.
            if (!Accept('"')) Fail("a quote is not closed");
            // A second quote right after the first stands for one quote in the cell: "a""b"
            // becomes a"b.
            if (!Accept('"')) break;
            cell += '"';
        }
        // Added only once the cell is closed, so the error for an unclosed quote names the line
        // where the cell began.
        mLine += static_cast<int>(std::count(cell.begin(), cell.end(), '\n'));
        if (!Trim(TakeUntil(",\n")).empty()) Fail("text follows a closing quote");
        return cell;
    }

    std::string_view TakeUntil(std::string_view stops) {
        // With no stop left, find_first_of gives npos and substr takes all the rest.
        const std::string_view taken = mRest.substr(0, mRest.find_first_of(stops));
        mRest.remove_prefix(taken.size());
        return taken;
    }

    bool Accept(char c) {
        if (!mRest.starts_with(c)) return false;
        mRest.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw std::runtime_error(fmt::format("{}:{}: {}", mFileName, mLine, what));
    }

    std::string_view mRest;
    std::string_view mFileName;
    int mLine = 1;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view fileName) {
    return CsvParser(text, fileName).Rows();
}

}  // namespace zy
