#include "Module1.h"

namespace Module1 {

// A one-page A4 PDF 1.5 with CR line ends; opened at start-up to ready the engine.
const char* const startpdf =
    "255044462D312E350D312030206F626A0D3C3C2F54797065202F436174616C6F67202F50616765732032203020523E3E"
    "0D656E646F626A0D322030206F626A0D3C3C2F436F756E7420312F547970652F50616765732F4B6964735B3320302052"
    "5D3E3E0D656E646F626A0D332030206F626A0D3C3C2F506172656E742032203020522F436F6E74656E74735B5D2F4D65"
    "646961426F785B302E3020302E30203539352E3238203834312E38395D2F54797065202F506167653E3E0D656E646F62"
    "6A0D787265660D3020340A303030303030303030302036353533352066200D3030303030303030303920303030303020"
    "6E200D30303030303030303536203030303030206E200D30303030303030313037203030303030206E200D747261696C"
    "65720D3C3C2F53697A652034202F526F6F742031203020523E3E0D7374617274787265660D3139340D2525454F46"
    ;

QByteArray startPdfBytes() { return QByteArray::fromHex(QByteArray(startpdf)); }

void reset()
{
    run_mode.clear();
    openwindows.clear();
    files.clear();
    wait = false;
    base_file.clear();
    script_temp.clear();
    script_name.clear();
    script_file.close();
    script_file_out.close();
    script_key.clear();
    script_var.clear();
    view_imposed = false;
    filter_warning = false;

    pdfo.reset();
    sysfonts.clear();
    fonts.clear();
    font_types.clear();
    default_font.clear();
    default_style.clear();
    default_size = 0;
    filters.clear();

    pref_unit.clear();
    unit_array.clear();
    size_tol = 0;
    pi = 3.14159;
    start_units.clear();
    start_tol = 0;
    start_view_imposed = false;
    pref_change = false;

    default_group_name.clear();
    default_group_val.clear();
    default_plate_name.clear();
    default_plate_val.clear();
    album_format_name.clear();
    album_format_val.clear();

    get_input_text.clear();
    user_input.clear();
    var_text_title.clear();
    var_text_template.clear();
    cmyk.clear();
    color_in_memory = 0;
    pdf_name.clear();
    pdf_left.clear();
    pdf_right.clear();
    pdf_top.clear();
    pdf_bottom.clear();
    pdf_align.clear();
    pdf_angle.clear();
    ali_array.clear();
    split_x.clear();
    split_y.clear();
    scale_x = scale_y = 0;
    scale_pages.clear();
    opa_pref.clear();
    cnc_pref.clear();
    plus_pref.clear();
    logo_file.clear();
    default_file_front.clear();
    default_file_back.clear();

    defaults_folder.clear();
    pref_folder.clear();
    plate_desc_folder.clear();
    opa_pref_folder.clear();
    scripts_folder.clear();
    album_formats_folder.clear();
    start_pdf_folder.clear();
    spot_folder.clear();
    default_jpegs_folder.clear();
    opa_folder.clear();

    actual_product_name.clear();
    actual_product_version.clear();
    build_type.clear();
    copyright.clear();
    delimiter.clear();

    d.clear();
    mf.clear();
    md.clear();
}

} // namespace Module1
