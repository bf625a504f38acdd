// One album job as the writers see it: every option of the album window taken
// at the start (the `m_` snapshot), the per-image and per-page lists, the
// output groups and expanded selections, and a copy of everything a writer
// would otherwise read from the window while it works.
//
// Built on the UI thread just before a writer starts (buildJob) and only read
// afterwards, by one worker: a change made in the window while a job runs
// reaches the next job only. A writer keeps its working values (derived
// sizes, counts, page order) to itself and never writes into the job.
//
// Units: lengths in the preferred unit of the window (Module1::pref_unit when
// the job started). A field read as a number is the leading number of its
// control's text (0 when there is none), a whole number that number cut toward
// zero; a pop-up gives its row text; a check box its tick.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace albums {

struct AlbumJob
{
    // Sizes and GENERATE PDF options
    QString m_sh_wd, m_sh_ht;   // sheet width and height as typed ("" leaves the sheet open)
    QString m_alb_wd, m_alb_ht; // album page width and height as typed
    double m_bind_margin = 0;
    double m_extend_image = 0;
    bool m_auto_rotate = false;
    bool m_combine_jpegs = false, m_save_split = false, m_trans = false;
    QString m_hor_ver; // "Hor" or "Ver"
    bool m_duplex = false, m_one_side = false, m_running = false;
    bool m_top_down = false, m_cut_marks = false, m_centre_mark = false, m_empty = false;
    QString m_select_pages_actual; // as typed ("All", "Others", "1,5-7,10")
    QString m_select_pages;        // expanded for total_pages: ",1,5,6,7,10,"
    // SETTINGS
    qint64 m_max_quality = 0; // JPEG quality
    qint64 m_max_res = 0;     // largest image resolution
    bool m_repeat_pages = false, m_auto_fit = false;
    QString m_rows, m_columns; // as typed; "" when not given
    double m_gutter_x = 0, m_gutter_y = 0;
    QString m_left_margin, m_top_margin; // as typed; "" centres the grid
    bool m_cut_stack = false, m_centre_page = false, m_sheet_outline = false, m_head = false;
    QString m_row_col; // "Column" or "Row"
    QString m_render;  // the chosen rendering intent row
    QString m_desc;    // nine-part page description, its variables filled in
    double m_desc_margin = 0;
    QString m_desc_loc; // "At Bottom", "At Top", "At Top & Bottom", "In Binding Margin"
    QString m_font_name, m_font_type;
    double m_font_size = 0;
    // PAGE INFO
    bool m_separate_substrate = false, m_separate_lamination = false;
    QList<QStringList> m_v;                // m_v0 to m_v8: column N of var_list is m_v[N], one entry per page row
    QStringList color_names, color_values; // the rows of fill_color_picker and their colour texts
    // REGISTRATION MARKS
    qint64 m_opa_cnc = 0; // 0 NONE, 1 OPA, 2 L-MARK, 3 PLUS-MARK
    double m_opa_dia = 0, m_s_margin = 0, m_t_margin = 0, m_w_margin = 0;
    QString m_ex_pages;    // expanded for total_pages: ",1,2,"
    qint64 lr = 0, tb = 0; // chosen rows of left_right and top_bottom
    // DEFAULTS
    QString m_co_name, m_dp_textf, m_dp_textb; // the default texts with their variables filled in
    double m_dp_sizef = 0, m_dp_sizeb = 0;
    double m_bc_w = 0, m_bc_h = 0, m_bc_s = 0;
    // One entry per row of file_list
    QList<double> m_width, m_height;
    QList<qint64> m_res, m_parts;
    QStringList m_default; // "Defaultf", "Defaultb" or ""
    QStringList files;     // the row's native path; "" for a blank page
    // Copies of the window's state
    qint64 total_pages = 0;
    QList<qint64> pgi, pgs; // per album page (from index 1): its row and which part of a split image
    QStringList pgo;        // per album page (from index 1): "o" or "e"
    QStringList paper, lamination;
    QString default_font;
    qint64 m_output = 0;
    QString m_output_folder_name, m_print_folder_name; // "" : default folder, no print copy
    QString default_folder;
    bool custom_layout = false;     // rows or columns were given
    QString album, order, customer; // the album name's three "~" fields
    QStringList pdf_pages_saved;    // pages printed by earlier jobs
    // Further options of the tabs
    bool m_split_jpeg = false, m_even_start = false, m_centre_image = false;
    qint64 m_fit_page = 0;              // sheets the album is fitted to, whole number
    QStringList m_pages;                // per file_list row: its album pages ("1,2")
    QString m_left_right, m_top_bottom; // the sides carrying marks, as the rows read
    // Output groups: one entry per output file, its album page numbers each
    // followed by one blank ("2 ", "1 3 "); an empty entry writes no file.
    QStringList psel;
    // The preferred unit every length of the job is in ("mm", "cm", "in", "pt").
    QString pref_unit;
};

} // namespace albums
