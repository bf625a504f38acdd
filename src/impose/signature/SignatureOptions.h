// What the signature writer reads of the folded-signature window, taken in
// one go before each document (SignatureWindow::collectOptions).
//
// Members carry the names of the controls they come from; texts are the
// fields' texts as shown (lengths in `pref_unit`, colour texts "0 0 0 1").
// The plate values are numbers in the preferred unit, valid while
// plate_names is above row 0.
#pragma once

#include <QString>

struct SignatureOptions
{
    QString pref_unit; // the unit of every length below
    QString pdf_in;

    // Sheet
    QString set_name; // text of set_names: "None" fits the sheet to the grid
    QString sh_wd, sh_ht;

    // Plate (row 0 "None": no plate)
    int plate_names = 0;
    double pl_x = 0, pl_y = 0, pl_o = 0, pl_g = 0;
    bool plateChosen() const { return plate_names > 0; }
    bool align_gripper = false;

    // Grid of one side, the side lines and the section gaps
    QString rows, columns, sec_pages;
    QString custom;          // one side line per side
    bool rotatepage = false; // the template turns pages a quarter
    QString h_gap, v_gap;

    // Sections
    bool last_section = false;
    QString odd_section;
    bool add_blanks = false;
    // Where an earlier full run of this same document left its odd section:
    // the page offset it starts after and its page count; -1 when none was
    // recorded (a run with `last_section` is then refused).
    int last_sec_start = -1;
    int last_sec_pages = 0;

    // Cut marks
    bool cut_marks = true, inner = true;
    QString bleed, bleed_length, bleed_offset;
    QString cut_mark_color = QStringLiteral("0 0 0 1");

    // Sheet marks
    bool draw_sheet = false;
    bool r_mark = false;
    QString r_offset;
    bool top_strip = false;
    bool side_lay = false;

    // Pages, section marks and descriptions
    bool pageno = false;
    QString sec_color = QStringLiteral("0 0 0 1");
    QString sec_width; // "width,step,F"
    QString job_desc, job_desc_size;
    QString plate_desc, plate_desc_size;
};
