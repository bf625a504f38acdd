// Reading order of an imposed book's spreads: the sections of the book, which
// book page lies on each half of each spread, and which half carries each
// page. Plain functions, no engine.
#pragma once

#include <QString>

#include <vector>

namespace spreads {

// The sections of a section-sewn book from its breakup text, e.g.
// "8x16,1x8+4,1x8": items cut at ",", each "count x pages" (an upper-case "X"
// too). The count is cut to a whole number, the pages keep their fraction;
// what follows a number is ignored ("+4"), a count below 1 adds nothing.
// An empty text, or an item without "x", gives `error` and no sections.
// At most `maxSections` sections are listed; a breakup with more is marked
// `tooMany` (its sections cannot all lie on the spreads at hand).
struct Breakup
{
    std::vector<double> sections; // pages of each section, in binding order
    double pages = 0;             // pages of all sections together
    bool tooMany = false;
    QString error;
};
Breakup readBreakup(const QString& text, size_t maxSections);

// The order list: for spread s, entries 2s-1 and 2s (counted from 1) are the
// book pages on its first half (left, or bottom) and its second half (right,
// or top). Pages are numbered through the whole book; a section of an odd
// number of pages puts its middle page twice.
std::vector<int> orderList(const std::vector<double>& sections, bool horizontal);

// Where each output page comes from: element k (from 1 to the length of the
// order list) gives the spread (from 1) and the half of the first place of
// page k in the list; spread 0 when no half carries page k.
struct Half
{
    int spread = 0;
    bool second = false;
};
std::vector<Half> pageHalves(const std::vector<int>& order);

} // namespace spreads
