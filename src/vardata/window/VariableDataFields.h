// The fields the variable-data window's editor, preview, data view and
// settings snapshot share. A run keeps its own state (vardata/run) and
// reports through its job's status record (vardata/run/RunStatus.h).
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace vardata {

using TextTable = QList<QStringList>;

struct Fields
{
    // window and units
    QString old_pref_unit;
    // row editor and the lists of the data tab
    int64_t crow = 0;
    bool var_add = false;
    bool no_disp = false;
    int64_t ccrow = 0;
    QString v_start, v_end;
    int64_t next_page = 0;
    QList<int64_t> drow;
    int64_t dcrow = -1; // the data viewer's row last clicked
    // data file
    QStringList filedata;
    int64_t datacount = 0;
    QStringList head;
    QString data_file;
    QString m_field_sep;
    // template preview
    double cmax_w = 0, cmax_h = 0, p_x = 0, p_y = 0, pc_x = 0, pc_y = 0, z_value = 0;
    double pic_x = 0, pic_y = 0, pw_width = 0, pw_height = 0;
    int64_t c_point = 0;
    QImage pdf_page;
    QImage surf;
    double img_width = 0, img_height = 0, pdf_width = 0, pdf_height = 0;
    bool viewing = false;
    QString view_pdf;
    int64_t o_x = 0, o_y = 0, prev_x = 0, prev_y = 0, drect_width = 0, drect_height = 0;
};

} // namespace vardata
