// Fitting an album to a number of press sheets ("Fit in" n "Pages"): how many
// album pages go across and down one sheet, and by how much the album page
// must shrink so that every page fits in n sheets. Pure: the window reads its
// fields into FitInput and writes FitGrid back (FitHandlers.cpp).
//
// The search: the target is total pages / (sheets x sides), sides 2 for
// duplex printed on both sides, else 1. A target of 1 or less gives 1 x 1 at
// full size. Otherwise, from scale 1.00 down in steps of 0.01: the columns are
// one less than the least i >= 1 with i x cell width x scale + (i - 1) x gap X
// (+ i x description room for "Ver") reaching the usable width (sheet width
// less one inch), at least 1; the rows likewise down the sheet (the
// description room per row for "Hor"). The first grid that holds the target
// ends the search, at the scale it was found at; the search also ends below
// scale 0.02 with the last grid found, and when a step across or down could
// never reach the usable size (a step of 0 or less), with the grid found so
// far. Then the smaller count is trimmed by one while the other count still
// holds more than the target (trimGrid).
//
// The cell: album width + binding allowance across ("Hor") or album height +
// binding allowance down ("Ver"). The description margin is room at the
// bottom ("At Bottom"), top ("At Top"), both, or, "In Binding Margin", widens
// the binding allowance to at least the margin and takes no room of its own.
#pragma once

#include "albums/list/AlbumRows.h"

#include <QString>

#include <optional>

namespace albums {

struct FitInput
{
    double sheets = 0;     // the "Fit in" count
    bool hor = true;       // "Hor": the pages of a spread side by side
    double albWd = 0, albHt = 0;
    double shWd = 0, shHt = 0;
    double inch = 0;       // one inch in the preferred unit
    double gutterX = 0, gutterY = 0;
    QString descLoc;       // "At Bottom", "At Top", "At Top & Bottom", "In Binding Margin"
    double descMargin = 0;
    double bindMargin = 0;
    bool duplex = false, oneSide = false;
    qint64 totalPages = 0;
};

struct FitGrid
{
    int rows = 1, cols = 1;
    double scale = 1.0;
};

FitGrid fitGrid(const FitInput& in);

// The smaller count (rows on a tie) less one when the grid without that row
// or column still holds more than `target` pages, else the other count
// likewise; at most one of the two changes.
void trimGrid(FitGrid& g, double target);

// The list's Width and Height cells from the album size: "Hor" makes Width
// Split x album width ("0.00") and Height the album height text; "Ver" the
// other way round.
void fitListSizes(AlbumRows& rows, bool hor, const QString& albWd, const QString& albHt);

// An album size field left empty, from the first row: for "Hor" the width is
// Width / Split ("0.00") and the height Height; for "Ver" the width is Width
// and the height Height / Split. No value without a row.
struct AlbumSizeTexts
{
    QString width, height;
};
std::optional<AlbumSizeTexts> albumSizeOfFirstRow(const AlbumRows& rows, bool hor);

} // namespace albums
