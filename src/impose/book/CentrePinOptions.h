// What the book writers read of the book imposition window, taken in one go
// when a document is run (CentrePin::collectOptions).
//
// Members carry the names of the controls they come from. Texts are the
// fields' texts exactly as shown: lengths are numbers in Module1::pref_unit,
// section fields are free text read by their leading number, colours are
// colour texts ("0 0 0 1", "None" ...). The defaults are the window's own
// after opening.
#pragma once

#include <QString>

struct CentrePinOptions
{
    QString pdf_in; // the document to impose (full path)

    // Orientation and blank pages
    bool hor = true; // "Hor" selected; false: "Ver"
    bool last_rotate = false;
    bool add_blanks = false;  // "Blanks at last": add them without asking
    bool before_last = false; // "Blanks before last page"

    // Sections
    QString sec_pages;  // empty: one saddle-stitched section
    QString custom_sec; // "8x16,1x8,1x16"; not empty: these sections
    bool right_binding = false;
    QString min_pages;
    QString odd_sec_no = "1";

    // Section marker
    bool sec_mark = false;
    QString sm_width = "1";
    QString scut_color = "None";

    // Description ("[filename]", "[date]" replaced by the writer)
    QString desc;

    // Bleed, extra space, creep
    QString bleed;
    bool centre_bleed = false;
    QString extra = "0";
    QString thick;
    bool creep_scale = false;

    // Cut marks
    bool cut_marks = false;
    QString cut_color = "None";
    bool ecut_marks = false;
    QString ecut_color = "None";
};
