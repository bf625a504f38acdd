// Expansion of a page-range text into the list a window searches for ",n,".
// Pure functions, no widgets.
#pragma once

#include <QString>

namespace pagerange {

// The two field flavours differ in what they accept.
enum class Flavour {
    Full, // progressions with "...", the empty text selects every page
    Only  // no progressions, "Others" selects every page, the empty text selects none
};

// Expands `text` for a document of `count` pages. The result is "," followed by
// each entry and a "," after it (",1,3,5,"), or "," with no entries; for
// Flavour::Only an empty text (after removing blanks) gives the empty text.
//   - blanks are removed first; words and "L-1" are matched in any letter case;
//   - "Odd" / "Even": the odd / even pages up to `count`;
//   - "All", "Right,Left", "Bottom,Top", the empty text (Full) and "Others"
//     (Only): every page 1..count;
//   - Full only, a text holding "...": the first two comma-separated numbers give
//     the start and the step; upwards while not above `count`, downwards while
//     not below it; a step of 0 gives the start once;
//   - otherwise a list: the first "L-1" becomes count-1; items split at ",";
//     "a-b" adds a..b when a <= b and nothing otherwise; any other item is
//     copied as written (so "07" stays "07" and an empty item an empty entry).
// Ranges and progressions are not compared with the page count, but entries
// farther than kMaxBeyond from 1..count are left out: they select no page, and
// leaving them out keeps "1-100000000" within memory.
// A text that would give more than Module1::page_list_entries entries (ranges
// repeated many times) gives "," and, in `refusal`, Module1::page_list_refusal().
QString expand(const QString& text, int count, Flavour flavour, QString* refusal = nullptr);

inline constexpr long long kMaxBeyond = 100000;


} // namespace pagerange
