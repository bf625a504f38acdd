// The run snapshot: every setting a variable-data run reads, taken from the
// window once when the run starts, with the records of the data file. An
// immutable value shared implicitly: copies are cheap, and a run keeps the
// one it was given however the window changes afterwards (reloading, sorting
// or editing the data, editing constants or markers). QtCore only.
#pragma once

#include "vardata/data/NameMap.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace vardata {

using TextTable = QList<QStringList>;

// The snapshot's fields. Text fields hold the control's text unchanged
// (lengths keep their unit text; numbers stay text), flags a check box,
// choices the text of the selected pop-up row.
struct RunSettingsValues
{
    // The 46 scalar fields, in the order they are taken.
    QString m_num_start, m_digits, m_skip;
    bool m_of_pages = false;
    QString m_prefix_text, m_suffix_text;
    bool m_number_selected = false, m_save_number = false, m_use_as_template = false,
         m_place_template = false;
    QString m_pg_qty, m_qty_per_file, m_qty_field_name, m_multiples, m_start, m_colrow;
    bool m_reverse = false;
    QString m_pg_no, m_filter, m_ang_rad;
    bool m_layout = false;
    QString m_sheetx, m_sheety, m_printx, m_printy, m_cols, m_rows, m_cardx, m_cardy, m_gutterx,
        m_guttery, m_marginl, m_marginb;
    bool m_cut_stack = false;
    QString m_pg_set, m_bleed, m_reg_mark, m_rm_width, m_rm_height, m_rm_offset, m_rm_align;
    double m_rm_stroke = 0; // the leading number of its text; the only field converted
    QString m_var_start, m_var_end;
    bool m_ignore_linebreak = false;
    QString m_missing_glyph;

    // Element rows, each exactly 12 cells, header rows included; v_count is
    // the index of the last row (-1 for none).
    TextTable m_var;
    int64_t v_count = -1;
    // Gradient stops: colour and location texts; g_count as v_count.
    TextTable m_gbox;
    int64_t g_count = -1;
    // Constants by name, letter case ignored: the later row of equal names wins.
    NameMap konstant;
    // The constants' names in the order of their rows (a repeated name once,
    // where it first stands).
    QStringList konstant_names;
    // Card angles, one per card position.
    QList<int64_t> m_orient;

    QString pref_unit;
    // The record model (shared, not copied) and the files of the run.
    QStringList filedata, head;
    QString template_path, data_file, spot_path;
};

class RunSettings
{
public:
    RunSettings() : d(std::make_shared<const RunSettingsValues>()) {}
    explicit RunSettings(RunSettingsValues values)
        : d(std::make_shared<const RunSettingsValues>(std::move(values)))
    {
    }
    const RunSettingsValues& operator*() const { return *d; }
    const RunSettingsValues* operator->() const { return d.get(); }

private:
    std::shared_ptr<const RunSettingsValues> d;
};

// One scalar field and the control it is taken from; exactly one member
// pointer is set.
struct SnapshotField
{
    const char* control;
    QString RunSettingsValues::*text = nullptr;  // text field, or choice when `choice`
    bool RunSettingsValues::*flag = nullptr;     // check box
    double RunSettingsValues::*number = nullptr; // leading number of the text
    bool choice = false;                         // pop-up: the selected row's text
};
// The 46 fields in the order they are taken.
const QList<SnapshotField>& snapshotFields();

// The window's lists as read, cell by cell.
struct SnapshotTables
{
    TextTable elementRows;          // variable_box
    TextTable gradientStops;        // gradient_box
    TextTable constants;            // konstants: name, value
    QStringList orientationAngles;  // the "Angle" column of orientation
};

// Card positions made for an empty orientation list at most; the run refuses
// a larger layout.
inline constexpr int64_t kMaxCardPositions = 100000;

// `load_memory`: the scalars as read, completed by the structured fields:
// rows and stops copied (element rows padded or cut to 12 cells), the counts,
// the constants, and the angles: layout off gives [0]; with orientation rows
// each angle's leading number cut toward zero; with none, one 0 for each of
// (rows read) x (cols read) positions (none when the product is below 1, and
// kMaxCardPositions at most).
RunSettings load_memory(RunSettingsValues scalars, const SnapshotTables& tables);

} // namespace vardata
