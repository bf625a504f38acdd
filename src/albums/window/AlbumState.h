// The album window's state as plain values: one record per job (the `m_`
// snapshot the writers read instead of the controls) and one for the window.
//
// AlbumJob is built on the UI thread just before a writer starts and is only
// read afterwards: a change made in the window while a job runs reaches the
// next job only. Besides the options it carries a copy of everything a writer
// would otherwise read from the window: the page index, the file list, the
// substrate and lamination names, the sides of the marks, the colour rows, the
// default font, the output, print and default folders and the pages already
// printed. Lengths are in the preferred unit; a field read as a number is read
// by its leading numeric part (0 when there is none).
//
// The handshake between a writer and the window (job_status, pv, m_message,
// get_reply, reply, cancel_job) is the job's ui::JobStatus record.
#pragma once

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace albums {

struct AlbumJob
{
    // Sizes and GENERATE PDF options
    QString m_sh_wd, m_sh_ht;   // sheet width and height as typed
    QString m_alb_wd, m_alb_ht; // album page width and height as typed
    double m_bind_margin = 0;
    double m_extend_image = 0;
    bool m_auto_rotate = false;
    bool m_combine_jpegs = false, m_save_split = false, m_trans = false;
    QString m_hor_ver; // "Hor" or "Ver"
    bool m_duplex = false, m_one_side = false, m_running = false;
    bool m_top_down = false, m_cut_marks = false, m_centre_mark = false, m_empty = false;
    QString m_select_pages_actual; // as typed
    QString m_select_pages;        // expanded for total_pages: ",1,2,...,"
    // SETTINGS
    qint64 m_max_quality = 0; // JPEG quality
    qint64 m_max_res = 0;     // largest image resolution
    bool m_repeat_pages = false, m_auto_fit = false;
    QString m_rows, m_columns;
    double m_gutter_x = 0, m_gutter_y = 0;
    QString m_left_margin, m_top_margin;
    bool m_cut_stack = false, m_centre_page = false, m_sheet_outline = false, m_head = false;
    QString m_row_col; // "Column" or "Row"
    QString m_render;  // the chosen rendering intent row
    QString m_desc;    // nine-part page description
    double m_desc_margin = 0;
    QString m_desc_loc;
    QString m_font_name, m_font_type;
    double m_font_size = 0;
    // PAGE INFO
    bool m_separate_substrate = false, m_separate_lamination = false;
    QList<QStringList> m_v; // columns 0 to 8 of var_list, one list per column
    QStringList color_names, color_values; // the rows of fill_color_picker
    // REGISTRATION MARKS
    qint64 m_opa_cnc = 0; // 0 NONE, 1 OPA, 2 L-MARK, 3 PLUS-MARK
    double m_opa_dia = 0, m_s_margin = 0, m_t_margin = 0, m_w_margin = 0;
    QString m_ex_pages; // expanded for total_pages
    qint64 lr = 0, tb = 0; // chosen rows of left_right and top_bottom
    // DEFAULTS
    QString m_co_name, m_dp_textf, m_dp_textb;
    double m_dp_sizef = 0, m_dp_sizeb = 0;
    double m_bc_w = 0, m_bc_h = 0, m_bc_s = 0;
    // One entry per row of file_list (and document of the step)
    QList<double> m_width, m_height;
    QList<qint64> m_res, m_parts;
    QStringList m_default; // "Defaultf", "Defaultb" or ""
    QStringList files;
    // Copies of the window's state
    qint64 total_pages = 0;
    QList<qint64> pgi, pgs; // per album page: its row and which part of a split image
    QStringList pgo;        // per album page: "o" or "e"
    QStringList paper, lamination;
    QString default_font;
    qint64 m_output = 0;
    QString m_output_folder_name, m_print_folder_name; // as they stood at the start
    QString default_folder;
    bool custom_layout = false;
    QString album, order, customer; // from the album-name dialog
    QStringList pdf_pages_saved;    // pages printed by earlier jobs
    // Further options of the tabs
    bool m_split_jpeg = false, m_even_start = false, m_centre_image = false;
    qint64 m_fit_page = 0;                // album pages fitted on a sheet, whole number
    QStringList m_pages;                  // per file_list row: its album pages ("1,2")
    QString m_left_right, m_top_bottom;   // the sides carrying marks, as the rows read
};

// What a writer hands back with "END".
struct AlbumResult
{
    QString pdf_out;           // the output file written last
    QStringList pdf_pages;     // page positions of that output; "0" for none
    qint64 out_files = 0;      // files written when saved by substrate or lamination
    QString album;             // the album name
    QStringList pagesRecorded; // album pages written, for pdf_pages_saved
};

// The window's own state (everything that is not a control's value).
struct AlbumState
{
    // Output folders, kept up to date by their handlers
    qint64 m_output = 0;
    QString m_output_folder_name, m_print_folder_name;
    // Job identity and results
    QString album, order, customer;
    qint64 total_pages = 0;
    QStringList pdf_pages, pdf_pages_saved;
    qint64 out_files = 0;
    QString pdf_out;
    // Geometry of the fit
    double bm = 0, dm = 0, tdm = 0, ps_w = 0, ps_h = 0, g_x = 0, g_y = 0;
    QString old_wd, old_ht, old_bm, old_ext;
    bool scale_change = false;
    double img_scale = 0;
    // Image lists
    qint64 crow = 0, ccol = 0;
    double cor_wd = 0, cor_ht = 0, cor_wd2 = 0, cor_ht2 = 0;
    QStringList opf;
    QList<qint64> pgi, pgs;
    QStringList pgo;
    QImage p;
    QString default_folder, last_folder;
    // Registration marks
    qint64 opa_mark = 0, lr = 0, tb = 0;
    // Album settings and pictures
    QStringList paper, lamination, psel;
    QImage logo_picture, default_picture_front, default_picture_back;
    QString default_desc, old_desc, old_dpf, old_dpb;
    qint64 default_quality = 0;
    QString bg_folder;
    bool custom_layout = false;
    // Description text
    QStringList string_parts;
    QString actual_string;
    // Edit mode of file_list ("EDIT" captioned red while it is on)
    bool edit_mode = false;
    // desc was emptied by a reader: default_desc is the description to keep
    bool desc_reset = false;
};

} // namespace albums

Q_DECLARE_METATYPE(albums::AlbumResult)
