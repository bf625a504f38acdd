// The join window's settings as the join writer reads them: a snapshot of the
// form taken when a run starts. Lengths are texts in Module1::pref_unit.
#pragma once

#include <QString>

#include <functional>

namespace page_join {

// Orientation of the pages of a group (the hor_ver buttons).
enum Orientation { Horizontal = 0, Vertical = 1, Merge = 2 };

struct JoinOptions
{
    QString jpages;              // page-group text
    bool left_right = false;     // pairs of two, first pair in page order
    bool right_left = false;     // first pair reversed
    bool facing = false;         // facing-page spreads
    bool cover = false;          // first and last page as the cover spread
    bool constant_start = false; // last page before each page
    bool constant_end = false;   // last page after each page
    bool template_oe = false;    // last two pages behind odd / even pages
    bool template_oe_f = false;  // ... in front of them
    bool templ = false;          // last page behind the pages of mpages
    bool template_f = false;     // ... in front of them
    QString mpages;              // page-range text for templ / template_f
    int sindex = Horizontal;     // orientation last chosen
    bool hor_ver[3] = {true, false, false}; // the buttons themselves
    QString g_x = QStringLiteral("0"), g_y = QStringLiteral("0");
    QString bleed = QStringLiteral("0"), bleed_len = QStringLiteral("0");
    QString stroke_row = QStringLiteral("None"); // chosen row of the cut-mark pop-up
    QString stroke_col = QStringLiteral("None"); // colour text of the cut marks
    QString fill_col = QStringLiteral("None");   // colour text of the gutter fill
};

// A whole number from lo to hi, both included ("Random" colours).
using RandomInt = std::function<int(int lo, int hi)>;

} // namespace page_join
