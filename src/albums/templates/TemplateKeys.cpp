#include "albums/templates/TemplateKeys.h"

namespace albums::templates {

const QList<TemplateKey>& templateKeys()
{
    using K = KeyKind;
    // clang-format off
    static const QList<TemplateKey> t = {
        {"output",              "output",              K::Button,  "also kept as m_output"},
        {"output_folder_name",  "output_folder_name",  K::Text,    "applied also when empty; kept as m_output_folder_name"},
        {"print_folder_name",   "print_folder_name",   K::Text,    "applied also when empty; kept as m_print_folder_name"},
        {"sh_wd",               "sh_wd",               K::Length,  ""},
        {"sh_ht",               "sh_ht",               K::Length,  ""},
        {"alb_wd",              "alb_wd",              K::Length,  ""},
        {"alb_ht",              "alb_ht",              K::Length,  ""},
        {"check_size",          "check_size",          K::Tick,    ""},
        {"trans",               "trans",               K::Tick,    ""},
        {"blanks",              "blanks",              K::Row,     ""},
        {"min_res",             "min_res",             K::Text,    ""},
        {"quality",             "max_res",             K::Text,    "empty gives \"200\""},
        {"jpeg_quality",        "max_quality",         K::Text,    "empty gives the default JPEG quality"},
        {"render",              "render",              K::Row,     ""},
        {"even_start",          "even_start",          K::Tick,    ""},
        {"fill_color_picker",   "fill_color_picker",   K::Row,     "with a fill_col line only the row is set"},
        {"fill_col",            "fill_col",            K::Text,    "the fill colour's text"},
        {"split_jpeg",          "split_jpeg",          K::Tick,    ""},
        {"hor_ver",             "hor_ver",             K::Row,     ""},
        {"save_split",          "save_split",          K::Tick,    ""},
        {"combine_jpegs",       "combine_jpegs",       K::Tick,    ""},
        {"desc",                "desc",                K::Text,    ""},
        {"font_name",           "font_name",           K::RowText, "no match leaves the font as it was"},
        {"font_type",           "font_type",           K::RowText, "no match leaves the last row"},
        {"font_size",           "font_size",           K::Text,    ""},
        {"desc_margin",         "desc_margin",         K::Length,  ""},
        {"bind_margin",         "bind_margin",         K::Length,  ""},
        {"extend_image",        "extend_image",        K::Length,  ""},
        {"left_margin",         "left_margin",         K::Length,  ""},
        {"top_margin",          "top_margin",          K::Length,  ""},
        {"centre_image",        "centre_image",        K::Tick,    ""},
        {"desc_loc",            "desc_loc",            K::Row,     ""},
        {"sheet_outline",       "sheet_outline",       K::Tick,    ""},
        {"head",                "head",                K::Tick,    ""},
        {"row_col",             "row_col",             K::Row,     ""},
        {"centre_page",         "centre_page",         K::Tick,    ""},
        {"cut_stack",           "cut_stack",           K::Tick,    "applied after duplex and fit_page"},
        {"duplex",              "duplex",              K::Tick,    ""},
        {"one_side",            "one_side",            K::Tick,    ""},
        {"gutter_x",            "gutter_x",            K::Length,  ""},
        {"gutter_y",            "gutter_y",            K::Length,  ""},
        {"rows",                "rows",                K::Text,    "a count"},
        {"columns",             "columns",             K::Text,    "a count"},
        {"fit_page",            "fit_page",            K::Text,    "its value only: the stored sizes stay"},
        {"repeat_pages",        "repeat_pages",        K::Tick,    ""},
        {"cut_marks",           "cut_marks",           K::Tick,    ""},
        {"centre_mark",         "centre_mark",         K::Tick,    ""},
        {"empty",               "empty",               K::Tick,    ""},
        {"top_down",            "top_down",            K::Tick,    ""},
        {"running",             "running",             K::Tick,    ""},
        {"separate_substrate",  "separate_substrate",  K::Tick,    ""},
        {"separate_lamination", "separate_lamination", K::Tick,    ""},
        {"default_file_front",  "default_file_front",  K::File,    ""},
        {"default_file_back",   "default_file_back",   K::File,    ""},
        {"dp_textf",            "dp_textf",            K::Text,    ""},
        {"dp_sizef",            "dp_sizef",            K::Text,    "a point size"},
        {"dp_textb",            "dp_textb",            K::Text,    ""},
        {"dp_sizeb",            "dp_sizeb",            K::Text,    "a point size"},
        {"bc_w",                "bc_w",                K::Length,  ""},
        {"bc_h",                "bc_h",                K::Length,  ""},
        {"bc_s",                "bc_s",                K::Length,  ""},
    };
    // clang-format on
    return t;
}

const TemplateKey* findKey(const QString& key)
{
    for (const TemplateKey& k : templateKeys())
        if (key.compare(QLatin1String(k.key), Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

const QList<StartValue>& startValues()
{
    using S = StartKind;
    // clang-format off
    static const QList<StartValue> t = {
        {"output",            S::Radio, ""},
        {"print_folder_name", S::Text,  ""},
        {"sh_wd",             S::Text,  ""},
        {"sh_ht",             S::Text,  ""},
        {"alb_wd",            S::Text,  ""},
        {"alb_ht",            S::Text,  ""},
        {"bind_margin",       S::Text,  ""},
        {"extend_image",      S::Text,  ""},
        {"font_size",         S::Text,  "10"},
        {"desc_loc",          S::Row,   "0"},
        {"left_margin",       S::Text,  ""},
        {"top_margin",        S::Text,  ""},
        {"centre_image",      S::Tick,  "0"},
        {"render",            S::Row,   "0"},
        {"min_res",           S::Text,  "150"},
        {"max_res",           S::Text,  "200"},
        {"max_quality",       S::Text,  "90"},
        {"save_split",        S::Tick,  "0"},
        {"cut_marks",         S::Tick,  "1"},
        {"desc",              S::Text,  ""},
        {"fit_page",          S::Text,  ""},
        {"rows",              S::Text,  ""},
        {"columns",           S::Text,  ""},
        {"gutter_x",          S::Text,  ""},
        {"gutter_y",          S::Text,  ""},
        {"duplex",            S::Tick,  "1"},
        {"centre_page",       S::Tick,  "0"},
        {"head",              S::Tick,  "0"},
        {"sheet_outline",     S::Tick,  "0"},
        {"opa_cnc",           S::Radio, ""},
        {"var_list",          S::Clear, ""},
    };
    // clang-format on
    return t;
}

} // namespace albums::templates
