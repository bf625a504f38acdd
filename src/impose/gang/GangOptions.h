// What the gang writers read of the gang window, taken in one go when a run
// starts (GangWindow::collectOptions).
//
// The gang window is built on the shared sheet set-up form, so the sheet,
// plate, bleed, mark and description settings are those of the multiple-copies
// options (same names, same texts); the shared sheet furniture reads them
// directly. Of those, the gang writers use: sh_wd, sh_ht, prt_wd, prt_ht, xg,
// yg, bleed, bleed_length, bleed_offset, cut_marks, cut_mark_color, plate
// (plate_names, pl_x, pl_y, pl_o, pl_g), job_color_picker_text, job_color,
// sheet_outline, sheet_centre, r_mark, r_offset, top_strip, side_lay, duplex,
// circle (the window's "opa" box), lmark, opa_dia, s_margin, t_margin,
// w_margin, job_desc, job_desc_size, plate_desc, plate_desc_size, auto_sheet,
// rows and columns (the run's check).
#pragma once

#include "impose/multiple_copies/UpsOptions.h"

struct GangOptions : UpsOptions
{
    bool height_wise = true; // order by height (the height-wise writer)
    bool width_wise = false; // order by width; runs the width-wise writer
    bool reverse = false;    // largest first

    GangOptions()
    {
        duplex = false;
        cut_marks = false;
        job_desc_size = QStringLiteral("10");
        plate_desc_size = QStringLiteral("36");
        cut_mark_color = QStringLiteral("0 0 0 1");
        job_color_picker_text = QStringLiteral("None");
    }
};
