// What the multiple-copies writers (plain, work-and-turn, work-and-tumble)
// read of the multiple-copies window, taken in one go when a run starts
// (UpsWindow::collectOptions).
//
// Members carry the names of the controls they come from. Texts are the
// fields' texts exactly as shown: lengths are numbers in `pref_unit` (or
// "Auto", an empty text meaning automatic or centred ...), colours are colour
// texts ("0 0 0 1", "None", "Gradient" ...). Pop-ups give the selected row
// (-1 for none) and its text. The plate values are numbers in the preferred
// unit, valid only while plate_names is above row 0 (a plate is chosen).
//
// The writers report back through the window, not through this value: the
// run button's stage captions and the progress bar.
#pragma once

#include <QString>

struct UpsOptions
{
    QString pref_unit; // the unit of every length below

    // Sheet and print area
    bool auto_sheet = false; // "Auto Sheet Size" (`auto`): sheet from the grid
    QString sh_wd, sh_ht, prt_wd, prt_ht;
    bool flexible_height = false; // the writer sets each sheet's height from the rows laid

    // Presets and plate (plate row 0 "None": no plate)
    int set_names = 0;
    QString set_name;
    int plate_names = 0;
    QString plate_name;
    double pl_x = 0, pl_y = 0, pl_o = 0, pl_g = 0;
    bool plateChosen() const { return plate_names > 0; }

    // Bleed, cut marks, folds, spine
    QString bleed, bleed_length, bleed_offset, spine;
    QString fold_h, fold_v;
    bool cut_marks = true;
    bool inner = false;
    int cut_color_picker = 0;
    QString cut_mark_color; // outline, centre mark, cut and side-lay marks

    // Job identification bar: drawn unless the pop-up shows "None"
    int job_color_picker = 0;
    QString job_color_picker_text;
    QString job_color;

    // Grid, gutters, margins, centring, scale
    QString rows, columns;
    bool fit_page = false;
    bool c_hor = false, c_ver = false, equal_margins = false;
    QString scale_x, scale_y;
    bool percent = false; // scale fields are percentages, else lengths
    QString xg, yg, left_margin, bottom_margin;

    // Sheet marks
    bool r_mark = false;
    QString r_offset;
    bool top_strip = false;
    bool sheet_outline = false, side_lay = false, sheet_centre = false, align_gripper = false;

    // Descriptions ("[filename]", "[page]", "[pageof]", "[date]" replaced by the writers)
    QString plate_desc, plate_desc_size;
    QString job_desc, job_desc_size;
    int job_location = 0; // 0 "Right Bottom", 1 "Bottom Right"
    QString job_location_text;

    // Layout modes
    bool mixed = false, flip_back = false, auto_rotate = true, head = false,
         rotate_alternate = false, turn = false, tumble = false, duplex = true,
         fill_blanks = false;
    QString auto_rotate_caption; // "Auto Rotate" with a blank grid, "Rotate" otherwise
    QString cg;                  // centre gap of work-and-turn and work-and-tumble
    bool place_template = true;  // the plain writer places the pages only while ticked

    // Special registration marks (at most one ticked); for `rect` s_margin and
    // t_margin are the counts of squares across and up
    bool rect = false, circle = false, lmark = false, toyo = false;
    QString opa_dia, s_margin, t_margin, w_margin;
};
