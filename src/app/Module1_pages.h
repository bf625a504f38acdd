// Page-range texts expanded into explicit page lists.
#pragma once

#include <QString>

namespace Module1 {

// How far an expanded range or progression may run beyond the pages 1..N:
// numbers further out are never pages and are left out, so a text such as
// "1-100000000" stays small for a short document.
inline constexpr long long page_list_reach = 1000;

// Expands a page-range text for a document of `count` pages into page numbers
// joined by ",". Spaces are removed first. Forms, in this order (keywords in
// any letter case):
//   ""                          ""
//   "Odd" / "Even"              1,3,5... / 2,4,6... up to count
//   text holding "..."          progression: first field, step = second - first
//                               (whole parts), up to count (down to it when the
//                               step is negative); a step of 0 gives the first
//                               number once
//   "All", "Right,Left", "Bottom,Top"   1..count
//   anything else               comma items: "a-b" counts from a to b (up or
//                               down, whole parts), other items stay as written
// Duplicates stay; ranges are not cut at the page count except that numbers
// more than page_list_reach outside 1..count are dropped. A text that would
// list more than page_list_entries numbers and items gives "" and, in
// `refusal`, page_list_refusal().
QString get_page_list(const QString& text, int count, QString* refusal = nullptr);

inline constexpr long long page_list_entries = 1000000;
// "The page range lists more than 1000000 pages."
QString page_list_refusal();

} // namespace Module1
