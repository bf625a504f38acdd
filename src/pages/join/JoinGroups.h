// Which input pages go together onto each joined page: the page-group texts
// of the join writer, one per output page, and the entries they hold.
//
// Page-group text: entries separated by ","; a page entry is a number with an
// optional "R" and an angle ("3R90"; "3R" turns by 180), "^" ends a row, and
// an entry whose number reads as 0 ("0", "", "x") is a placeholder. The join
// field separates groups by ";"; a field ending in "..." is a pattern repeated
// block by block over the document.
#pragma once

#include "pages/join/JoinOptions.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace page_join {

struct Entry
{
    enum Kind { Row, Page, Placeholder };
    Kind kind = Placeholder;
    long long page = 0; // page entries: the page number (may lie outside the file)
    int angle = 0;      // 180 for a trailing "R", else the number after the first "R"
    // Angles other than 0 and 180 exchange the slot's width and height.
    bool turned() const { return angle != 0 && angle != 180; }
};

Entry parseEntry(const QString& text);
// The entries of one group text, split at every ",".
QList<Entry> parseGroup(const QString& group);

// Facing spreads of n pages: the cover group, then 2,3 / 4,5 ... (3,2 / 5,4
// ... when vertical), then page n alone unless the cover takes it.
QStringList facingGroups(int n, bool cover, bool vertical);
// Pairs whose order alternates: 1,2 / 4,3 / 5,6 ... (`leftFirst`) or 2,1 / 3,4 ...
QStringList leftRightGroups(int n, bool leftFirst);

struct Groups
{
    QStringList groups; // one text per output page
    int blanks = 0;     // blank pages a repeated pattern added after page n
    bool singleRow = true; // false when a repeated pattern holds row marks
    QString error;      // not empty: the groups cannot be joined (nothing else is set)
};

// The groups of a document of n pages (n >= 1) by the first rule that gives
// any: facing pages, pairs left and right, the constant and merge options,
// the repeated pattern, the typed groups, the group size. Every page number
// is checked against the document: a number below 0 or beyond the last page
// (or beyond the blank pages a pattern adds) gives `error`.
Groups buildGroups(const JoinOptions& opt, int n);

} // namespace page_join
