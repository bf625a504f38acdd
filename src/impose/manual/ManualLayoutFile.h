// The manual layout file ("layout.txt"): thirteen lines, the ten field texts
// (sheet width and height, print width and height, left and top margins,
// gutters X and Y, bleed, bleed offset), "1"/"0" for duplex, the sheet count,
// then every page-list row, its eight cells joined by "~", the rows joined
// by "^". Rows may also be spread over further lines, one row per part between "^".
#pragma once

#include "impose/manual/ManualPages.h"

#include <QStringList>

#include <optional>

namespace impose::manual {

struct Layout
{
    QStringList fields; // the ten field texts, in file order
    bool duplex = false;
    int sheetCount = 1;
    PageTable rows;
};

// Highest sheet count a layout file may carry.
inline constexpr int kMostSheets = 100000;

// The file's text: lines 1 to 12 each end with a line feed, line 13 has none.
QString layoutText(const Layout& l);

// The first cell that cannot be written because it holds "~" or "^" (which
// would split it on reading), as row and column; nullopt when none does.
std::optional<std::pair<int, int>> unsavableCell(const PageTable& t);

// Reads a layout file's text. A file that is short, whose sheet count is not
// a whole number from 1 to kMostSheets, or whose rows do not have eight cells
// each with a page number is refused: nullopt, and `why` tells what is wrong.
std::optional<Layout> parseLayout(const QString& text, QString* why = nullptr);

} // namespace impose::manual
