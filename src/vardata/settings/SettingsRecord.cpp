#include "vardata/settings/SettingsRecord.h"

namespace vardata::settings {

using K = ItemKind;

const QList<ItemSpec>& currentKeys()
{
    static const QList<ItemSpec> t = {
        {"variable_box", K::Rows},       {"num_start", K::Text},
        {"digits", K::Text},             {"skip", K::Text},
        {"of_pages", K::Check},          {"prefix_text", K::Text},
        {"suffix_text", K::Text},        {"group", K::Text},
        {"font_name", K::Popup},         {"text_color_picker", K::Popup},
        {"text_col", K::Text},           {"over_print", K::Check},
        {"fill_opacity", K::Text},       {"stroke_color_picker", K::Popup},
        {"stroke_col", K::Text},         {"stroke_opacity", K::Text},
        {"stroke_width", K::Text},       {"use_as_template", K::Check},
        {"place_template", K::Check},    {"pg_no", K::Text},
        {"qty_field_name", K::Text},     {"multiples", K::Text},
        {"reverse", K::Check},           {"start", K::Popup},
        {"colrow", K::Popup},            {"layout", K::Check},
        {"auto_rotate", K::Check},       {"sheetx", K::Text},
        {"sheety", K::Text},             {"printx", K::Text},
        {"printy", K::Text},             {"cols", K::Text},
        {"rows", K::Text},               {"cardx", K::Text},
        {"cardy", K::Text},              {"gutterx", K::Text},
        {"guttery", K::Text},            {"marginl", K::Text},
        {"marginb", K::Text},            {"cut_stack", K::Check},
        {"qty_per_file", K::Text},       {"pg_set", K::Text},
        {"bleed", K::Text},              {"reg_mark", K::Popup},
        {"rm_width", K::Text},           {"rm_height", K::Text},
        {"rm_offset", K::Text},          {"rm_align", K::Popup},
        {"rm_stroke", K::Text},          {"var_start", K::Text},
        {"var_end", K::Text},            {"missing_glyph", K::Text},
        {"ignore_linebreak", K::Check},  {"orientation", K::Angles},
        {"konstants", K::Constants},
    };
    return t;
}

const QList<ItemSpec>& olderKeys()
{
    static const QList<ItemSpec> t = [] {
        // The older record knows the current keys but these seven, and holds
        // `start` and `colrow` before `reverse`.
        static const QStringList absent = {"qty_per_file", "cut_stack", "pg_set", "rm_stroke",
                                           "missing_glyph", "ignore_linebreak", "orientation"};
        QList<ItemSpec> out;
        for (const ItemSpec& s : currentKeys())
            if (!absent.contains(QLatin1String(s.key)))
                out << s;
        qsizetype reverse = 0;
        while (QLatin1String(out[reverse].key) != QLatin1String("reverse"))
            ++reverse;
        out.move(reverse, reverse + 2);
        return out;
    }();
    return t;
}

const ItemSpec* findKey(const QList<ItemSpec>& table, const QString& key)
{
    for (const ItemSpec& s : table)
        if (key.compare(QLatin1String(s.key), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

} // namespace vardata::settings
