// The state of one variable-data run that the element writers, the field
// substitution and the run's own stages read and move: where the run is
// (card, row, sheet, cell), the card's record, the running numbers, the
// "Variable" values and unique draws of the current pass, the size the rows
// are placed against, and what the text writers leave for the next text row.
// One value per run, owned by the worker; nothing in it outlives the run, and
// nothing per card outlives its card. QtCore only.
#pragma once

#include "vardata/data/NameMap.h"
#include "vardata/functions/SubstitutionContext.h"

#include <QString>

#include <cstdint>

namespace vardata::run {

struct RunState
{
    // WHERE THE RUN IS
    int64_t cv = 0;        // the card being made, 1 to `sides` (0 before the first)
    int64_t cr = 0;        // the element row being drawn (index into m_var); -1 while the data filter runs
    int64_t var_head = 0;  // 1 during a sheet's header pass, 0 during a card pass
    int64_t sheet_no = 0;  // sheets that have had a header pass
    int64_t card_no = 0;   // the card's place on its sheet in filling order, 1 for the first
    int64_t shc = 1;       // the card's cell: column from the left, 1-based
    int64_t shr = 1;       // the card's cell: row from the bottom, 1-based
    int64_t sides = 0;     // cards of the run

    // THE CARD
    QString var_data; // the card's record (fields separated by TAB), or ""
    // The size, in points, that the rows are placed against: the card (or the
    // page a "Next Page" / "Add Pages" row opened), the sheet in a header pass.
    // An empty X or Y cell means pw / 2 or ph / 2; a negative one is measured
    // from the right or top edge.
    double pw = 0, ph = 0;

    // RUNNING NUMBERS
    int64_t page_no = 0;           // the running number ("[$number]")
    int64_t saved_page_number = 0; // "Save Number" and "[$save]"
    int64_t counter = 0;           // "[$counter]"
    // Quantity and pages per set as the run has them (the run rewrites both:
    // page mode takes the page count, cut-and-stack whole sheets).
    QString m_pg_qty, m_pg_set;

    // THE CURRENT PASS
    NameMap vars;         // "Variable" rows drawn so far in this header or card pass
    UniqueValues u_array; // values the random functions drew in their unique mode; emptied per card copy

    // TEXT STATE: set by each text row as it starts, read by the rows after it.
    double fscale = 1;
    QString default_font;
    int64_t default_type = 0;
    double default_size = 0;
    QString new_line = QStringLiteral("|");
};

} // namespace vardata::run
