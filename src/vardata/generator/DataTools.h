// The data generator's tools on data files, as transforms of line streams
// (no file, dialog or window): combining, collating, splitting names, and the
// line, tab and number conversions. Lines are read and written as
// DataToolsLines.h says; each transform holds one row, set or line at a time.
#pragma once

#include "vardata/generator/DataToolsLines.h"

#include <cstddef>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace datatools {

// HEADING QUESTION
// Collating and splitting show the input's first line and ask whether it
// holds the field names; the text asked is headingQuestion(firstLine).
using Question = std::function<bool(const std::string& text)>;
std::string headingQuestion(std::string_view firstLine);

// Reads the first line and asks the question. True: it is the heading, given
// back in `heading`. False: it stays the first line of the reader. An empty
// input is asked about the empty line.
bool takeHeading(LineReader& in, const Question& ask, std::string& heading);

// COMBINING
// ROW WISE (separator TAB) and INTERLEAVE (separator CR): the n-th lines of
// the inputs joined by the separator, a missing line as the empty text; a row
// that is blank from end to end is not written. Returns the rows written.
std::size_t combineRows(const std::vector<LineReader*>& inputs, LineWriter& out, char separator);

// APPEND FILES: the first input byte for byte, then for each further input a
// line end and its whole text. False when an input failed to read.
bool appendTexts(const std::vector<std::istream*>& inputs, std::ostream& out);

// COLLATING for cut and stack
// Sets of cards x pages records; cell (card j, page k) holds the set's record
// (j - 1) * pages + k. The last set is laid over P' = ceil(R / cards) pages,
// cells beyond its R records empty. Stack order writes page by page, card by
// card, one record a line; page-wise order one line per page, its cards joined
// by TAB. Both counts must be at least 1 (std::logic_error otherwise).
struct CollateOptions
{
    long long cards = 1; // C, cards per page
    long long pages = 1; // P, pages per set
    bool pageWise = false;
};
// The pages of a last set that needed fewer than P pages, else 0.
long long collate(LineReader& in, LineWriter& out, const CollateOptions& options);
// "\rWarning : Last set has only <pages> pages."
std::string shortSetWarning(long long pages);

// LINE, TAB AND NUMBER CONVERSIONS
struct Shape
{
    std::size_t rows = 0;
    std::size_t columns = 0; // the most fields of a row
};
// LINE TO TAB: runs of `perRow` lines joined by TAB. perRow > 0: a row every
// perRow lines, blank lines kept as fields; 0: a blank line ends the row and is
// dropped (a blank line with no line before it gives an empty row); < 0: all
// lines one row.
Shape lineToTab(LineReader& in, LineWriter& out, long long perRow);
// NUMBER TO TAB: each line, then each of its characters, joined by TAB.
Shape numberToTab(LineReader& in, LineWriter& out);

struct Sets
{
    std::size_t sets = 0;     // input lines
    std::size_t maxLines = 1; // the most lines written for one set, at least 1
};
// TAB TO LINE: each field of each line on a line of its own, blank fields
// only with `blanks`; a line end between two sets, two with `separator`.
Sets tabToLine(LineReader& in, std::ostream& out, bool blanks, bool separator);

// SPLITTING
// The file name up to its first "."; the whole name when it holds none.
std::string baseName(std::string_view fileName);
// The record up to its first TAB.
std::string_view firstField(std::string_view record);
// The number part of split file k: k as "000", or with `includeStart` the
// first field of the file's first record.
std::string splitNumberPart(std::size_t k, std::string_view firstRecord, bool includeStart);
// Why a first field cannot name a split file: empty, "/", "\", ":", "..", or a
// NUL character; an empty text when it can.
std::string startNameProblem(std::string_view field);
// The text between double quotes.
std::string quoted(std::string_view text);

} // namespace datatools
