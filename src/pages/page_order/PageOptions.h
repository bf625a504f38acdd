// The page window's settings as its operations read them: a snapshot of the
// form taken when a run starts.
#pragma once

#include <QString>

namespace page_order {

// The nine options of the window, by the index of their radio button.
enum Option {
    SelectPages = 0,
    EvenPages = 1,
    OddPages = 2,
    ReversePages = 3,
    Interleave = 4,
    DeletePages = 5,
    SplitIntoFiles = 6,
    CalendarOrder = 7,
    SeparateBwColor = 8
};

struct PageOptions
{
    int ex_index = SelectPages;
    QString ex_pages;                            // page list, or how to split into files
    bool back = false;                           // "Include Back"
    bool last_page = false;                      // "Last Page" (interleave)
    QString inter_pages = QStringLiteral("2");   // "Sections"
};

} // namespace page_order
