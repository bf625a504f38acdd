// The resize window's settings as its writers read them: a snapshot of the
// form taken for each document. Lengths are the fields' texts in
// Module1::pref_unit (numbers, "max"/"min", or the codes "W...", "M...", "R").
#pragma once

#include <QString>

namespace page_resize {

struct ResizeOptions
{
    QString topm, bottomm, leftm, rightm;
    QString cut_mark_length;
    QString fill_col = QStringLiteral("0 0 0 0"); // colour text, or "None", "White", "Random"
    QString font_size = QStringLiteral("10");
    QString desc;                                  // caption with [filename], [date], [page]
    int sides = 2;                                 // 0 odd, 1 even, 2 all, 3 selected
    QString pg_no = QStringLiteral("All");
    bool mixed_alignments = false; // set size: anchors from the viewer's table
    bool common = false;           // image bleed: page 1's rendering for every page
    int anchor_index = 4;          // set size: 0 top left .. 8 bottom right

    bool allPages() const { return sides == 2; }
    bool selected() const { return sides == 3; }
};

// What the set-size writer keeps on the window between documents.
struct SetSizeState
{
    double min_wd = 0, min_ht = 0, max_wd = 0, max_ht = 0;
    int anchor_index = 0; // overwritten page by page while "Mixed" is ticked
};

} // namespace page_resize
