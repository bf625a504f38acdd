#include "albums/run/BuildJob.h"

#include "albums/run/OutputGroups.h"
#include "albums/window/AlbumWindow.h"
#include "app/Module1.h"
#include "app/Numbers.h"
#include "controls/album_color_picker.h"
#include "controls/page_list.h"
#include "controls/page_list_only.h"
#include "platform/ui/CellList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace albums {

namespace {

QStringList column(const ui::CellList& list, int c)
{
    QStringList out;
    out.reserve(list.rowCount());
    for (int r = 0; r < list.rowCount(); ++r)
        out << list.cell(r, c);
    return out;
}

} // namespace

AlbumJob buildJob(const AlbumWindow& w)
{
    const auto text = [&w](const char* n) { return w.control<QLineEdit>(n)->text(); };
    const auto number = [&text](const char* n) { return num::val(text(n)); };
    const auto whole = [&number](const char* n) { return qint64(number(n)); };
    const auto ticked = [&w](const char* n) { return w.control<QCheckBox>(n)->isChecked(); };
    const auto row = [&w](const char* n) { return w.control<QComboBox>(n)->currentText(); };
    const AlbumState& st = w.st;
    AlbumJob j;
    j.m_sh_wd = text("sh_wd");
    j.m_sh_ht = text("sh_ht");
    j.m_auto_rotate = ticked("auto_rotate");
    j.m_alb_wd = text("alb_wd");
    j.m_alb_ht = text("alb_ht");
    j.m_bind_margin = number("bind_margin");
    j.m_extend_image = number("extend_image");
    j.m_max_quality = whole("max_quality");
    j.m_max_res = whole("max_res");
    j.m_fit_page = whole("fit_page");
    j.m_repeat_pages = ticked("repeat_pages");
    j.m_rows = text("rows");
    j.m_columns = text("columns");
    j.m_duplex = ticked("duplex");
    j.m_one_side = ticked("one_side");
    j.m_running = ticked("running");
    j.m_auto_fit = ticked("auto_fit");
    j.m_gutter_x = number("gutter_x");
    j.m_gutter_y = number("gutter_y");
    j.m_left_margin = text("left_margin");
    j.m_top_margin = text("top_margin");
    j.m_cut_stack = ticked("cut_stack");
    j.m_centre_page = ticked("centre_page");
    j.m_sheet_outline = ticked("sheet_outline");
    j.m_head = ticked("head");
    j.m_row_col = row("row_col");
    j.m_render = row("render");
    j.m_desc = text("desc");
    j.m_desc_margin = number("desc_margin");
    j.m_desc_loc = row("desc_loc");
    j.m_font_name = row("font_name");
    j.m_font_type = row("font_type");
    j.m_font_size = number("font_size");
    j.m_separate_substrate = ticked("separate_substrate");
    j.m_separate_lamination = ticked("separate_lamination");
    j.m_co_name = text("co_name");
    j.m_dp_textf = text("dp_textf");
    j.m_dp_textb = text("dp_textb");
    j.m_dp_sizef = number("dp_sizef");
    j.m_dp_sizeb = number("dp_sizeb");
    j.m_bc_w = number("bc_w");
    j.m_bc_h = number("bc_h");
    j.m_bc_s = number("bc_s");
    j.m_combine_jpegs = ticked("combine_jpegs");
    j.m_split_jpeg = ticked("split_jpeg");
    j.m_hor_ver = row("hor_ver");
    j.m_save_split = ticked("save_split");
    j.m_trans = ticked("trans");
    j.m_even_start = ticked("even_start");
    j.m_top_down = ticked("top_down");
    j.m_cut_marks = ticked("cut_marks");
    j.m_centre_mark = ticked("centre_mark");
    j.m_empty = ticked("empty");
    j.m_opa_cnc = st.opa_mark;
    j.m_opa_dia = number("opa_dia");
    j.m_s_margin = number("s_margin");
    j.m_t_margin = number("t_margin");
    j.m_w_margin = number("w_margin");
    j.m_centre_image = ticked("centre_image");
    j.m_left_right = row("left_right");
    j.m_top_bottom = row("top_bottom");

    // One entry per image row.
    const auto* images = w.control<ui::CellList>("file_list");
    for (int r = 0; r < images->rowCount(); ++r) {
        j.m_width << num::val(images->cell(r, 1));
        j.m_height << num::val(images->cell(r, 2));
        j.m_res << qint64(num::val(images->cell(r, 3)));
        j.m_parts << qint64(num::val(images->cell(r, 4)));
        j.m_pages << images->cell(r, 5);
        j.m_default << images->cell(r, 10);
        j.files << images->cell(r, 9);
    }
    // One entry per page row, per column.
    const auto* pages = w.control<ui::CellList>("var_list");
    for (int c = 0; c < 9; ++c)
        j.m_v << column(*pages, c);

    GroupRule groups;
    groups.bySubstrate = j.m_separate_substrate;
    groups.byLamination = j.m_separate_lamination;
    groups.substrateRows = w.control<ui::CellList>("substrate_list")->rowCount();
    groups.laminationRows = w.control<ui::CellList>("lamination_list")->rowCount();
    groups.paper = st.paper;
    groups.lamination = st.lamination;
    j.psel = outputGroups(groups, j.m_v[1], j.m_v[2], j.m_v[3]);

    j.total_pages = st.total_pages;
    j.m_select_pages_actual = text("select_pages");
    j.m_select_pages = w.control<page_list_only>("select_pages")->pages(int(st.total_pages));
    j.m_ex_pages = w.control<page_list>("ex_pages")->pages(int(st.total_pages));

    const auto* colours = w.control<album_color_picker>("fill_color_picker");
    j.color_names = colours->cname();
    j.color_values = colours->cvalue();
    j.lr = st.lr;
    j.tb = st.tb;
    j.pgi = st.pgi;
    j.pgs = st.pgs;
    j.pgo = st.pgo;
    j.paper = st.paper;
    j.lamination = st.lamination;
    j.default_font = Module1::default_font;
    j.m_output = st.m_output;
    j.m_output_folder_name = st.m_output_folder_name;
    j.m_print_folder_name = st.m_print_folder_name;
    j.default_folder = st.default_folder;
    j.custom_layout = st.custom_layout;
    const QStringList named = Module1::user_input.split(QLatin1Char('~'));
    j.album = named.value(0);
    j.order = named.value(1);
    j.customer = named.value(2);
    j.pdf_pages_saved = st.pdf_pages_saved;
    j.pref_unit = Module1::pref_unit;
    return j;
}

} // namespace albums
