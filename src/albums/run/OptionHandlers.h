// The album window's option rules, installed by name (installRunHandlers
// calls each). Values set from code run these handlers as typing does, so
// templates, the script step and the fit go through them too.
//
// LENGTH FIELDS (SizeHandlers.cpp)
// s_margin, t_margin, w_margin, opa_dia, desc_margin, gutter_x, gutter_y,
// columns, rows, left_margin, top_margin, extend_image: the length-field rule
// (convertedLength, OptionRules.h) and nothing else.
// sh_wd, sh_ht: the rule, then the mark types (opa_cnc 0-3) usable only while
// both sheet sizes are above 0; "Save Preferences" disabled either way.
// alb_wd, alb_ht: the rule, then with either size above 0 "Check Sizes"
// enabled (and, while no image is listed, "Check Sizes" and "Split Images"
// ticked), else "Check Sizes" cleared and disabled; `blanks` usable only
// while both texts are filled, else back on its first row and disabled.
// bind_margin: "Extend Image" enabled while it holds text, else emptied and
// disabled; then the rule. duplex: "One Side" enabled (ticked ones stay) and
// "Change Front & Back" ticked, or both cleared and "One Side" disabled.
// even_start: the listed pages' sides relabelled (alternateSides).
//
// LAYOUT, MARKS AND CODES (LayoutHandlers.cpp)
// head: row_col usable while ticked. centre_page ticked: both gutters emptied.
// cut_stack ticked without duplex and with fewer than 2 sheets to fit in:
// cleared again. auto_fit ticked with rows or columns reading 0: "Rows and
// Columns must be specified", then cleared. centre_image ticked: desc_loc
// "At Top & Bottom" unless it is "In Binding Margin".
// ex_pages: focus selects its text; a text starting with "a" or "A" becomes
// "All". left_right, top_bottom: their rows kept as `lr`, `tb`.
// fill_color_picker: fill_col takes the colour text of the chosen row.
// (The code sizes bc_w, bc_h and bc_s: the rule, then "Save" enabled, on the
// DEFAULTS tab: settings/AlbumDefaults.h.)
//
// PAGE DESCRIPTION (DescriptionHandlers.cpp)
// font_size: with a description and a size, desc_margin from the size
// (descriptionMargin). desc: not empty, a margin that is empty or reads 0
// computed; empty, the margin emptied and desc_loc back to "At Bottom".
// font_name: Module1::default_font follows the chosen font. "Edit": the nine
// parts in the "get_album_desc" dialog; "Clear": "Delete all descriptions ?".
//
// OUTPUT FOLDERS, BACKGROUND IMAGE, NEW (OutputHandlers.cpp)
// output: m_output, and the destination emptied ("Default Folder") or the
// Desktop ("Desktop"); "Custom Folder" keeps it. A click on the destination
// (custom mode only) or on the print folder opens a folder dialog at the
// shown destination or last_folder; cancelled, the destination goes back to
// "Default Folder" and the print folder is emptied. bg_name: a JPEG by dialog
// or drop, its name shown. "NEW": the template pop-up's first row, a new job.
//
// PAGE-COUNT FIT (FitHandlers.cpp): fit_page, PageCountFit.h.
#pragma once

class QLineEdit;

namespace albums {

class AlbumWindow;

void installSizeHandlers(AlbumWindow& w);
void installLayoutHandlers(AlbumWindow& w);
void installDescriptionHandlers(AlbumWindow& w);
void installOutputHandlers(AlbumWindow& w);
void installFitHandlers(AlbumWindow& w);

// The length-field rule on a field; true when it rewrote the text (which ran
// the field's handler again, nested).
bool applyLengthRule(QLineEdit* field);

} // namespace albums
