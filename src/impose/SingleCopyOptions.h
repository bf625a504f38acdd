// The settings of the single-copy window as its controls hold them when a run
// starts. Each member carries the control's name (`auto_` for `auto`). Texts
// are kept exactly as typed: an empty text means "automatic" for counts,
// margins and scales, lengths are read in the preferred unit. Nothing here
// refers to a widget, so writers and tests fill it directly.
#pragma once

#include <QString>

struct SingleCopyOptions
{
    // Sheet and print area
    bool auto_ = false; // "Auto Sheet Size": the sheet follows columns and rows
    QString sh_wd, sh_ht, prt_wd, prt_ht;

    // Plate: selected row of `plate_names` (0 = "None") and the plate values of
    // the chosen preset, in the preferred unit.
    int plate_names = 0;
    double pl_x = 0, pl_y = 0, pl_o = 0, pl_g = 0;

    // Bleed and cut marks
    bool cut_marks = false;
    QString bleed, bleed_length, bleed_offset = "0";
    bool ext_bleed = false;
    QString cut_mark_color = "0 0 0 1";
    QString spine = "0";
    QString fold_h = "0", fold_v = "0";
    bool inner = false;

    // Grid, gutters and margins
    QString columns, rows;
    QString xg, yg;
    QString left_margin, bottom_margin;
    bool c_hor = false, c_ver = false, equal_margins = false;
    bool align_gripper = false;

    // Fitting and scaling. A fit into `no_pg` sheets writes its scale back into
    // `scale_x` and ticks `percent` (the writer changes these two members).
    bool fit_to_page = false;
    bool fit_page = false;
    QString no_pg;
    QString scale_x, scale_y;
    bool percent = false;

    // Orientation and order
    bool auto_rotate = true;
    QString auto_rotate_caption = "Auto Rotate"; // "Rotate" once a count is typed
    QString repeat = "Repeat Off";               // text of the selected row
    bool duplex = false;
    bool flip_back = false;
    bool rotate_alternate = false;
    bool head_to_head = false;
    bool top_down = false;
    bool place_template = true;

    // Cut and stack: a non-empty `pages_per_stack` writes a folder of files.
    bool cut_stack = false;
    QString pages_per_stack;

    // Sheet marks
    QString job_color_picker = "None"; // caption of the selected row
    QString job_color;
    bool sheet_outline = false;
    bool sheet_centre = false;
    bool r_mark = false;
    QString r_offset;
    bool top_strip = false;
    bool side_lay = false;

    // Registration marks for finishing machines (at most one ticked)
    bool rect = false, circle = false, lmark = false, toyo = false;
    QString opa_dia, s_margin, t_margin, w_margin;

    // Descriptions
    QString job_desc;
    QString job_desc_size = "10";
    int job_location = 0; // 0 "Right Bottom", 1 "Bottom Right"
    QString plate_desc;
    QString plate_desc_size = "36";
};
