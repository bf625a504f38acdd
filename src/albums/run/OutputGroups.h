// The output groups of an album job (`psel`): one entry per output file, each
// the album page numbers it holds, every number followed by one blank.
//
// Saved by substrate: one entry per substrate row, in list order; by
// lamination: one per lamination row, after those. Neither: one entry. A page
// goes to the entry of its substrate's place among the substrate names (by
// substrate), else of its lamination's place (by lamination), else to entry
// 0; a place beyond the entries (names and rows out of step) goes to entry 0
// too. Names are compared exactly.
#pragma once

#include <QStringList>

namespace albums {

struct GroupRule
{
    bool bySubstrate = false, byLamination = false;
    int substrateRows = 0, laminationRows = 0; // rows of the DEFAULTS lists
    QStringList paper, lamination;             // their names
};

// `pages`, `substrates` and `laminations`: columns 1, 2 and 3 of the page rows.
QStringList outputGroups(const GroupRule& rule, const QStringList& pages, const QStringList& substrates,
                         const QStringList& laminations);

} // namespace albums
