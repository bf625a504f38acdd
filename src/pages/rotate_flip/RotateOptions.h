// What the rotate and flip writers read of the rotate window, taken when the
// run starts.
#pragma once

#include <QString>

namespace page_rotate {

enum Orientation { AnyOrientation, Landscape, Portrait };

struct RotateOptions
{
    int angle = 90;                 // added to a turned page's /Rotate
    Orientation only = AnyOrientation; // turn only pages displayed the other way
    bool horizontal = true;         // flip: left and right exchanged (else top and bottom)
    bool allPages = true;
    QString ex_pages;               // page-range text when not allPages ("" every page)
};

} // namespace page_rotate
