// What the single-copy sheet writer reads of the single-copy window, taken in
// one go when a run starts (SingleCopyWindow::collectOptions).
//
// Members carry the names of the controls they come from. Texts are the
// fields' texts exactly as shown: lengths are numbers in Module1::pref_unit
// (or "Auto", "max", an empty text meaning automatic ...), colours are colour
// texts ("0 0 0 1", "None", "Gradient" ...). Pop-ups give the selected row
// (-1 for none) and its text. The plate values are numbers in the preferred
// unit, valid only while plate_names is above row 0.
//
// The writer reports back through the window, not through this value: the
// run button's progress captions, hiding the progress bar, and the scale it
// found when fitting on a number of sheets (scale_x as a whole percentage,
// percent ticked).
#pragma once

#include <QString>

struct SingleCopyOptions
{
    // Sheet and print area
    bool auto_sheet = false; // "Auto Sheet Size" (`auto`): sheet from the grid
    QString sh_wd, sh_ht, prt_wd, prt_ht;

    // Plate (row 0 "None": no plate)
    int plate_names = 0;
    QString plate_name;
    double pl_x = 0, pl_y = 0, pl_o = 0, pl_g = 0;

    // Bleed, cut marks, folds
    QString bleed;
    bool ext_bleed = false;
    QString bleed_length, bleed_offset, spine;
    QString fold_h, fold_v;
    bool cut_marks = true;
    bool inner = false;
    QString cut_mark_color;

    // Sheet marks
    bool sheet_centre = false, sheet_outline = false, side_lay = false, align_gripper = false;
    bool r_mark = false;
    QString r_offset;
    bool top_strip = false;
    int job_color_picker = 0; // row; the job mark is drawn unless the row reads "None"
    QString job_color_picker_text;
    QString job_color;

    // Grid, gutters, margins, centring
    QString rows, columns, xg, yg, left_margin, bottom_margin;
    bool equal_margins = false, c_hor = false, c_ver = false;

    // Scale and fitting
    bool fit_page = false;
    QString no_pg;
    bool fit_to_page = false;
    QString scale_x, scale_y;
    bool percent = false;

    // Descriptions ("[filename]", "[page]" ... replaced by the writer)
    QString job_desc, job_desc_size;
    int job_location = 0; // 0 "Right Bottom", 1 "Bottom Right"
    QString plate_desc, plate_desc_size;

    // Page order and placing
    int repeat = 0; // "Repeat Off", "Repeat On", "Page Wise", "Column Wise", "Row Wise"
    QString repeat_text;
    bool duplex = true, cut_stack = true;
    QString pages_per_stack; // not empty: cut-and-stack output
    bool flip_back = false;
    bool auto_rotate = true;
    QString auto_rotate_caption; // "Auto Rotate": best fit; "Rotate": quarter turn
    bool top_down = false, rotate_alternate = false, head_to_head = false;
    bool place_template = true;
    QString layout; // manual layout text

    // Special registration marks (at most one ticked)
    bool circle = false, lmark = false, toyo = false, rect = false;
    QString opa_dia, s_margin, t_margin, w_margin;
};
