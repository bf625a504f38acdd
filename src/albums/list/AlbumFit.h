// The fit-and-warn pass over the album list (with "Check Sizes" ticked, after
// images were added or dropped): every row, blank and default page rows and
// rows of earlier additions included, is decided as one album page or a
// spread, fitted proportionally into that target, and marked bold and
// reported when it is out of proportion or below the minimum resolution.
//
// Split: q = (W / H) / (AW / AH) for "Hor", (H / W) / (AH / AW) otherwise; a
// spread (Split "2", target cor_wd2 x cor_ht2) when q >= 1.5 (a quotient that
// is not a number counts as >=) and Split Images is ticked, else one page
// (Split "1", target cor_wd x cor_ht). A row equal to its target as numbers is
// left as it is. Otherwise the width-limited fit is made when the scaled
// height fits (the height-limited one when only the height differs and the
// scaled width fits), writing, in order, the other side "0.00", Res from the
// originals (columns 6-8) "0", the limited side "0.00". A row is out of
// proportion when its sides written "0.00" differ from the target's.
//
// A target side of 0 (an album size empty or 0) or a row side of 0 would
// divide by zero: such a row keeps its sizes and Res and is never out of
// proportion (its Split is still decided).
#pragma once

#include "albums/list/AlbumRows.h"

#include <QStringList>

namespace albums {

struct FitOptions
{
    double corWd = 0, corHt = 0;   // the album page
    double corWd2 = 0, corHt2 = 0; // the spread
    double albWd = 0, albHt = 0;   // the album size fields as numbers
    bool hor = true;               // "Hor" in hor_ver
    bool split = false;            // Split Images, as it stands now
    double minRes = 0;             // min_res as a number
};

struct FitReport
{
    // The proportion message, then the low-resolution message (each only
    // when some row was reported).
    QStringList messages;
    QStringList opf;       // names of the rows out of proportion, one per row
    int firstFlagged = -1; // the first row reported, -1 when none
};

FitReport fitAndWarn(AlbumRows& rows, const FitOptions& options);

} // namespace albums
