// The album window's own state as plain values: everything that is not a
// control's value. A job takes what it needs of it into its AlbumJob
// (albums/run/AlbumJob.h) when it starts.
//
// The handshake between a writer and the window (job_status, pv, m_message,
// get_reply, reply, cancel_job) is the job's ui::JobStatus record.
#pragma once

#include "albums/run/AlbumJob.h"
#include "albums/run/AlbumResult.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace albums {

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
};

} // namespace albums
