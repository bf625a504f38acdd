// One album page in its cell, as a writer's placement sees it: the drawing
// context with the cell's coordinates in force (origin at the cell's
// lower-left corner, turned for head-to-head work), the page's image held,
// and what the page needs. The placement draws the fill and the image; the
// frame (AlbumRun) draws descriptions, default texts and marks after it.
#pragma once

#include "albums/sheet/SheetDraw.h"
#include "albums/sheet/SheetLayout.h"
#include "albums/sheet/SourceImage.h"

#include <QString>

#include <initializer_list>

namespace albums {

struct PageCell
{
    PageCell(SheetDraw& d, SourceImage& image) : d(d), image(image) {}

    SheetDraw& d;
    SourceImage& image; // the page's image, held
    int page = 0;       // album page number
    int imageIndex = 0;
    bool odd = false;   // side "o": binding margin left (across) or at the top (down)
    qint64 parts = 1;   // album pages of the image
    qint64 part = 1;    // which of them this page is, from 1
    QString fill;       // pageFill(): "", "None", a picture name or a colour text
    QString fillPicture; // the fill picture's path
    double albumW = 0, albumH = 0; // album page in points
    QString splitFile;  // "Save Split Images": the file the page image goes to, else ""
};

// The part of a spread image a page shows, cut at the seam: a two-page
// spread's halves reach past the seam by the bleed (Extend Image at the
// image's resolution; with the unit "pt" 72 points to the inch), limited to
// half a part; the parts of a spread of three or more pages have none.
// `bleed` is the bleed in points the placement adds at the seam (the job's
// Extend Image, scaled down when it was limited). An image of one page is
// shown whole.
struct SpreadCut
{
    img::Geometry crop;
    double bleed = 0;
};
SpreadCut spreadCut(const PageCell& c, SpreadAxis axis);

// The free room `d` of an album page along the spread's axis, before and
// after the image: shared out for an image of one page; a spread's part keeps
// to its seam, the room all after it (`after`) or all before it.
struct Gaps
{
    double before = 0, after = 0;
};
Gaps seamGaps(double d, qint64 parts, bool after);

// Writes the page image to its split file when there is one.
void saveSplit(PageCell& c, const SpreadCut& cut);

// A band of the colour fill around the image (points, cell coordinates).
struct Band
{
    bool on = false;
    double x = 0, y = 0, w = 0, h = 0;
};

// The page's fill behind the image: nothing for "" or "None"; a fill picture
// stretched over the album page (x, y, w, h); else the colour painted in the
// bands that are on, in DeviceCMYK (the colour space in force restored).
void paintFill(PageCell& c, double x, double y, double w, double h, std::initializer_list<Band> bands);

} // namespace albums
