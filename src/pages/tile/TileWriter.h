// Poster tiling: every page larger than the print area is cut into a grid of
// overlapping tiles, one tile per output page of sheet size, each clipped to
// the print area centred on the sheet, with a border, dashed guide lines where
// the next tile begins and a caption naming page, row and column. With duplex
// the pages are taken in pairs and every front tile is followed by the
// matching part of the next page. The output is "<name up to .pdf>_tile.pdf"
// beside the input; an earlier file of that name is replaced only by a
// complete new one.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class PdfEngine;

namespace pdf_tile {

// Lengths as the window's fields hold them, in the preferred unit; the sign
// is ignored.
struct TileSettings
{
    QString sh_wd, sh_ht, prt_wd, prt_ht, overlap, info_space;
    bool duplex = false;
    bool auto_rotate = true;
};

// One input page as measured: displayed size in points and its rotation.
struct SurveyedPage
{
    int page = 0;
    double w = 0, h = 0;
    int rotation = 0;
};

// Most pages one run may write (front and back tiles); more is refused
// with "Too many tiles for <name>.".
inline constexpr long long kMaxTilePages = 100000;

struct TileResult
{
    bool written = false;
    QString pdf_out;  // set even when nothing was written
    QString message;  // why nothing was written
    QStringList notes; // the engine's notes on a written output
    int tiles = 0;    // front tile pages written
    // Sheet geometry in points of the last page tiled (after any turn).
    double osx = 0, osy = 0, opx = 0, opy = 0, plm = 0, pbm = 0;
    std::vector<SurveyedPage> pages;
};

// "<name up to its first .pdf, any case>_tile.pdf" in the input's folder.
QString outputFor(const QString& pdfIn);

// Smallest count c >= 0 with c * tile + (c - 1) * overlap > extent
// (tile + overlap must be above 0).
int countFor(double tile, double overlap, double extent);

// The caption of a tile page.
QString caption(int page, int row, int column, bool duplex, bool back);

// Tiles `pdfIn`. `notice` is told of every page that fits as it is
// ("Page k does not need tiling."). Refused with a message, nothing written:
// an input that cannot be read, a page without a usable size, pages of a
// duplex pair that differ, more than kMaxTilePages pages to write.
TileResult write_tile(const TileSettings& s, PdfEngine& engine, const QString& pdfIn,
                      const std::function<void(const QString&)>& notice = {});

} // namespace pdf_tile
