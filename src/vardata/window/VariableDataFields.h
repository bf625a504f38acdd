// The fields the variable-data window's editor, preview, data view, settings
// snapshot and run share. The worker reports through RunStatus, a record
// behind a mutex that the window's one-second status timer polls.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVariant>

#include <memory>

#include <cstdint>

namespace vardata {

// The worker's report: "START", "ERROR" or "END", the card in progress, the
// message of an error, the output and the errors logged.
struct RunStatusValues
{
    QString job_status;
    int64_t cv = 0;
    QString m_message;
    QString pdf_out;
    int64_t error_count = 0;
};

class RunStatus
{
public:
    RunStatusValues read() const
    {
        QMutexLocker lock(&m_mutex);
        return m_values;
    }
    void write(const RunStatusValues& v)
    {
        QMutexLocker lock(&m_mutex);
        m_values = v;
    }
    void setStatus(const QString& status, const QString& message = {})
    {
        QMutexLocker lock(&m_mutex);
        m_values.job_status = status;
        m_values.m_message = message;
    }
    void setCard(int64_t cv)
    {
        QMutexLocker lock(&m_mutex);
        m_values.cv = cv;
    }

private:
    mutable QMutex m_mutex;
    RunStatusValues m_values;
};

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
    // snapshot of the settings
    TextTable m_var;
    int64_t v_count = 0;
    QString m_num_start, m_digits, m_skip;
    bool m_of_pages = false;
    QString m_prefix_text, m_suffix_text;
    bool m_number_selected = false, m_save_number = false;
    bool m_use_as_template = false, m_place_template = false;
    QString m_pg_qty, m_qty_per_file, m_qty_field_name, m_multiples, m_start, m_colrow;
    bool m_reverse = false;
    QString m_pg_no, m_filter;
    bool m_layout = false;
    QString m_sheetx, m_sheety, m_printx, m_printy, m_cols, m_rows, m_cardx, m_cardy;
    QString m_gutterx, m_guttery, m_marginl, m_marginb;
    bool m_cut_stack = false;
    QString m_pg_set, m_bleed, m_reg_mark, m_rm_width, m_rm_height, m_rm_offset, m_rm_align;
    QString m_var_start, m_var_end;
    bool m_ignore_linebreak = false;
    QString m_missing_glyph, m_ang_rad;
    TextTable m_gbox;
    int64_t g_count = 0;
    QList<int64_t> m_orient;
    double m_rm_stroke = 0;
    QHash<QString, QString> konstant;
    // run state: the worker's own; it reports the status, the card, the
    // message, the output and the error count through RunStatus only
    QString pdf_out;
    int64_t page_no = 0, cr = 0, cv = 0;
    double pw = 0, ph = 0;
    int64_t saved_page_number = 0, sides = 0;
    QList<int64_t> spot;
    QStringList spot_name;
    QString fe;
    std::shared_ptr<QTextStream> feo;
    int64_t error_count = 0;
    QHash<QString, QVariant> vars;
    int64_t var_head = 0, sheet_no = 0, template_file = 0;
    QStringList auto_number;
    QString var_data;
    QList<int64_t> data_sequence;
    int64_t cards_per_page = 0;
    QStringList cpdf_file;
    QList<int64_t> cpdf_handle, cpdf_template, cpdf_rot;
    QList<double> cpdf_width, cpdf_height;
    QStringList m_cpdf;
    int64_t card_no = 0, shr = 0, shc = 0;
    QStringList u_array;
    QList<int64_t> m_cpdfp;
    QStringList m_cpdfn;
    int64_t counter = 0;
    // text measuring
    QString new_line;
    int64_t str_len = 0;
    double fscale = 0, default_size = 0;
    int64_t default_type = 0;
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
