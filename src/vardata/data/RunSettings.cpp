#include "vardata/data/RunSettings.h"

#include "vardata/data/TextRules.h"

#include <cmath>

namespace vardata {

const QList<SnapshotField>& snapshotFields()
{
    using V = RunSettingsValues;
    auto text = [](const char* c, QString V::*m) { return SnapshotField{c, m, nullptr, nullptr, false}; };
    auto flag = [](const char* c, bool V::*m) { return SnapshotField{c, nullptr, m, nullptr, false}; };
    auto choice = [](const char* c, QString V::*m) { return SnapshotField{c, m, nullptr, nullptr, true}; };
    static const QList<SnapshotField> t = {
        text("num_start", &V::m_num_start),
        text("digits", &V::m_digits),
        text("skip", &V::m_skip),
        flag("of_pages", &V::m_of_pages),
        text("prefix_text", &V::m_prefix_text),
        text("suffix_text", &V::m_suffix_text),
        flag("number_selected", &V::m_number_selected),
        flag("save_number", &V::m_save_number),
        flag("use_as_template", &V::m_use_as_template),
        flag("place_template", &V::m_place_template),
        text("pg_qty", &V::m_pg_qty),
        text("qty_per_file", &V::m_qty_per_file),
        text("qty_field_name", &V::m_qty_field_name),
        text("multiples", &V::m_multiples),
        choice("start", &V::m_start),
        choice("colrow", &V::m_colrow),
        flag("reverse", &V::m_reverse),
        text("pg_no", &V::m_pg_no),
        text("filter", &V::m_filter),
        text("ang_rad", &V::m_ang_rad),
        flag("layout", &V::m_layout),
        text("sheetx", &V::m_sheetx),
        text("sheety", &V::m_sheety),
        text("printx", &V::m_printx),
        text("printy", &V::m_printy),
        text("cols", &V::m_cols),
        text("rows", &V::m_rows),
        text("cardx", &V::m_cardx),
        text("cardy", &V::m_cardy),
        text("gutterx", &V::m_gutterx),
        text("guttery", &V::m_guttery),
        text("marginl", &V::m_marginl),
        text("marginb", &V::m_marginb),
        flag("cut_stack", &V::m_cut_stack),
        text("pg_set", &V::m_pg_set),
        text("bleed", &V::m_bleed),
        choice("reg_mark", &V::m_reg_mark),
        text("rm_width", &V::m_rm_width),
        text("rm_height", &V::m_rm_height),
        text("rm_offset", &V::m_rm_offset),
        choice("rm_align", &V::m_rm_align),
        SnapshotField{"rm_stroke", nullptr, nullptr, &V::m_rm_stroke, false},
        text("var_start", &V::m_var_start),
        text("var_end", &V::m_var_end),
        flag("ignore_linebreak", &V::m_ignore_linebreak),
        text("missing_glyph", &V::m_missing_glyph),
    };
    return t;
}

RunSettings load_memory(RunSettingsValues v, const SnapshotTables& tables)
{
    v.m_var.clear();
    v.m_var.reserve(tables.elementRows.size());
    for (QStringList row : tables.elementRows) {
        row.resize(12);
        v.m_var << row;
    }
    v.v_count = v.m_var.size() - 1;

    v.m_gbox.clear();
    for (QStringList stop : tables.gradientStops) {
        stop.resize(2);
        v.m_gbox << stop;
    }
    v.g_count = v.m_gbox.size() - 1;

    v.konstant.clear();
    v.konstant_names.clear();
    for (const QStringList& row : tables.constants) {
        if (!v.konstant.contains(row.value(0)))
            v.konstant_names << row.value(0);
        v.konstant.insert(row.value(0), row.value(1));
    }

    v.m_orient.clear();
    if (!v.m_layout) {
        v.m_orient << 0;
    } else if (!tables.orientationAngles.isEmpty()) {
        for (const QString& angle : tables.orientationAngles)
            v.m_orient << wholeOf(angle);
    } else {
        const double positions = std::floor(numberOf(v.m_rows) * numberOf(v.m_cols));
        const int64_t n = positions >= 1 ? int64_t(std::min(positions, double(kMaxCardPositions))) : 0;
        v.m_orient.fill(0, n);
    }
    return RunSettings(std::move(v));
}

} // namespace vardata
