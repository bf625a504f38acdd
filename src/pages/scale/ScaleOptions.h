// What the scale writer reads of the scale window: a snapshot taken when the
// run starts.
#pragma once

#include <QString>

namespace page_scale {

struct ScaleOptions
{
    bool percentage = false;         // targets are percentages of each page
    bool max = false, min = false;   // targets are the document's largest / smallest page
    QString s_width, s_height;       // target lengths in Module1::pref_unit ("" not given)
    QString p_width, p_height;       // target percentages ("" not given)
    bool exact = false;              // fit inside, centred, bands in the fill colour
    bool crop = false;               // cover, centred, overflow cut by the page edge
    bool stretch = false;            // stretched to both targets
    bool repeat = false;             // one target: copies side by side / stacked
    bool stretchSide = false;        // one target: stretched along that side only
    QString fillRow = QStringLiteral("White"); // the fill pop-up's row name
    QString fill_col = QStringLiteral("0 0 0 0"); // its colour text, or "Random"
    bool allPages = true;
    QString pg_no;                   // page-range text when not allPages
};

} // namespace page_scale
