#include "vardata/window/VariableDataLayout.h"

#include "controls/page_list.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UpDownArrows.h"
#include "viewer/view/PageCanvas.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>

namespace vardata {

using namespace form_layout;
using K = Kind;
// Rows are placed on the widget they are built on (the window or a page).
constexpr unsigned P = OnWindow, R = P | AlignRight, C = P | AlignCenter;

const QList<Row>& windowRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::PushButton, "help_button",     -1, "HELP", 785, 20, 50, 19, P},
        {K::Label,      "copyright_label", -1, "", 705, 560, 141, 20, R},
        {K::PushButton, "script_button",   -1, "SCRIPT", 50, 10, 80, 20, P | Hidden},
    };
    // clang-format on
    return t;
}

const QList<Row>& settingRows()
{
    // clang-format off
    static const QList<Row> t = {
        // settings and numbering
        {K::Label,       "Label21",         -1, "Settings", 5, 2, 163, 18, C},
        {K::CheckBox,    "old_script",      -1, "Old", 170, 2, 60, 18, P},
        {K::PushButton,  "PushButton3",     -1, "New", 5, 22, 50, 20, P},
        {K::PushButton,  "save_settings",   -1, "Save", 60, 22, 50, 20, P},
        {K::PushButton,  "load_settings",   -1, "Load", 115, 22, 50, 20, P},
        {K::Label,       "Label23",         -1, "Start", 248, 2, 68, 20, R},
        {K::TextField,   "num_start",       -1, "1", 320, 2, 100, 22, R},
        {K::Label,       "Label22",         -1, "Min. Digits", 423, 2, 70, 20, R},
        {K::TextField,   "digits",          -1, "1", 497, 2, 40, 22, R},
        {K::Label,       "Label37",         -1, "Skip", 540, 2, 32, 20, R},
        {K::TextField,   "skip",            -1, "1", 575, 2, 36, 22, R},
        {K::CheckBox,    "of_pages",        -1, "of pages", 616, 2, 77, 20, P},
        {K::Label,       "Label20",         -1, "Prefix Text", 216, 26, 100, 20, R},
        {K::TextField,   "prefix_text",     -1, "", 320, 26, 100, 22, P},
        {K::Label,       "Label19",         -1, "Suffix Text", 423, 26, 70, 20, R},
        {K::TextField,   "suffix_text",     -1, "", 497, 26, 100, 22, P},
        {K::CheckBox,    "number_selected", -1, "Number only selected pages", 320, 50, 209, 20, P},
        {K::CheckBox,    "save_number",     -1, "Save Number", 535, 50, 109, 20, P},
        {K::Canvas,      "Canvas1",         -1, "", 745, 2, 50, 50, P},
        // element toolbar
        {K::PopupMenu,   "variable_header", -1, "", 5, 52, 119, 22, P, "Variable|Header"},
        {K::PopupMenu,   "variable_type",   -1, "", 5, 76, 119, 22, P},
        {K::PushButton,  "PushButton4",     -1, "++", 130, 52, 37, 20, P},
        {K::TextField,   "xy_step",         -1, "0,0", 170, 52, 53, 20, R},
        {K::PushButton,  "PushButton1",     -1, "+", 130, 76, 37, 20, P},
        {K::PushButton,  "PushButton2",     -1, "-", 186, 76, 37, 20, P},
        {K::PopupMenu,   "mtext_align",     -1, "", 228, 76, 80, 22, P, "Left|Centre|Right|Decimal"},
        {K::PopupMenu,   "htext_align",     -1, "", 311, 76, 80, 22, P, "Left|Centre|Right"},
        {K::PopupMenu,   "vtext_align",     -1, "", 311, 76, 80, 22, P, "Bottom|Centre|Top"},
        {K::PopupMenu,   "field_names",     -1, "", 395, 76, 154, 22, P, "Select Fields"},
        {K::PopupMenu,   "system_variables", -1, "", 600, 26, 141, 22, P},
        {K::PopupMenu,   "text_styles",     -1, "", 645, 52, 141, 22, P},
        {K::Label,       "Label44",         -1, "Functions", 572, 76, 69, 20, R},
        {K::PopupMenu,   "function_names",  -1, "", 645, 76, 141, 22, P},
        // hints under the element list
        {K::Label,       "Label35",         -1, "Blank-centre, Negative-distance from right/top", 5, 212, 312, 16, P, nullptr, 10},
        {K::Label,       "text_label",      -1, "e.g. a.pdf or a.pdf(page)", 320, 212, 212, 16, P, nullptr, 10},
        {K::Label,       "Label40",         -1, "S - Font Size, B - Border, G - Gap", 536, 212, 260, 16, P, nullptr, 10},
        // colours and font
        {K::Label,       "Label12",         -1, "Text Color", 0, 234, 76, 20, R},
        {K::ColorPicker, "text_color_picker", -1, "", 80, 234, 97, 22, P},  // its own 14 rows
        {K::Label,       "stroke_label",    -1, "Stroke Color", 180, 234, 95, 20, R},
        {K::ColorPicker, "stroke_color_picker", -1, "", 279, 234, 97, 22, P},
        {K::TextField,   "stroke_width",    -1, ".25", 380, 234, 43, 22, R},
        {K::Label,       "Label14",         -1, "Font", 428, 234, 32, 20, R},
        {K::PopupMenu,   "font_name",       -1, "", 464, 234, 173, 22, P},
        {K::PopupMenu,   "font_type",       -1, "", 641, 234, 101, 22, P},
        {K::TextField,   "text_col",        -1, "0 0 0 1", 746, 234, 50, 22, P | Hidden},
        {K::TextField,   "stroke_col",      -1, "0 0 0 1", 746, 258, 50, 22, P | Hidden},
        // overprint and gradient
        {K::CheckBox,    "over_print",      -1, "Over Print", 5, 262, 100, 20, P},
        {K::Label,       "Label36",         -1, "Gradient", 5, 286, 58, 20, P},
        {K::PushButton,  "PushButton7",     -1, "C", 66, 286, 30, 20, P},
        {K::PushButton,  "gr_add",          -1, "+", 99, 286, 30, 20, P},
        {K::PushButton,  "gr_del",          -1, "-", 132, 286, 30, 20, P},
        {K::CheckBox,    "linear",          -1, "Linear", 5, 404, 70, 20, P | Disabled},
        {K::CheckBox,    "Radial",          -1, "Radial", 80, 404, 70, 20, P | Disabled},
        {K::Label,       "ang_rad_label",   -1, "Angle", 5, 428, 43, 20, P},
        {K::PopupMenu,   "ang_menu",        -1, "", 52, 428, 52, 22, P | Disabled, "0|90|180|270"},
        {K::TextField,   "ang_rad",         -1, "0", 52, 428, 53, 22, R | Disabled},
        // template pages, filter and run
        {K::CheckBox,    "use_as_template", -1, "Use selected page as Template", 200, 262, 218, 20, P},
        {K::CheckBox,    "place_template",  -1, "Place Template", 420, 262, 118, 20, P | Checked},
        {K::Label,       "Label15",         -1, "Pages", 200, 286, 43, 20, R},
        {K::Label,       "pg_label",        -1, "e.g. All or Even or Odd or 1,5-10,12 etc.", 246, 310, 325, 16, C, nullptr, 10},
        {K::Label,       "Label1",          -1, "Data Filter", 180, 332, 100, 20, R},
        {K::TextField,   "filter",          -1, "", 284, 332, 237, 22, P},
        {K::BevelButton, "action_button",   -1, "Variable Data", 200, 394, 396, 78, P},
        {K::ProgressBar, "progress",        -1, "", 11, 53, 374, 20, InButton},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 200, 474, 396, 18, C, nullptr, 11},
        // opacity and quantities
        {K::Label,       "Label27",         -1, "Text & Stroke Opacity", 612, 262, 142, 20, C},
        {K::TextField,   "fill_opacity",    -1, "100", 700, 286, 38, 22, R},
        {K::TextField,   "stroke_opacity",  -1, "100", 700, 310, 38, 22, R},
        {K::Label,       "qty_label",       -1, "Qty", 612, 340, 70, 20, R},
        {K::TextField,   "pg_qty",          -1, "1", 686, 340, 70, 22, R},
        {K::Label,       "qty_label1",      -1, "Qty / File", 612, 364, 70, 20, R},
        {K::TextField,   "qty_per_file",    -1, "", 686, 364, 70, 22, R},
        {K::CheckBox,    "reverse",         -1, "Back", 686, 388, 70, 20, P},
    };
    // clang-format on
    return t;
}

const QList<Row>& templateRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::Label,       "Label2",          -1, "PDF Filename", 390, 5, 90, 20, R},
        {K::TextField,   "pdf_file1",       -1, "", 484, 5, 302, 22, P | Disabled},
        {K::BevelButton, "pdf_view_button", -1, "Select PDF", 390, 30, 396, 78, P},
        {K::Label,       "Label28",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 390, 110, 396, 36, C, nullptr, 11},
        {K::CheckBox,    "live",            -1, "LIve Zoom", 660, 150, 100, 20, P | Checked},
        {K::Label,       "unit_label",      -1, "Units : mm", 600, 206, 134, 20, C},
        {K::PushButton,  "first_button",    -1, "<<", 390, 180, 40, 22, P},
        {K::PushButton,  "Prev_button",     -1, "<", 432, 180, 40, 22, P},
        {K::TextField,   "page_field",      -1, "1", 474, 180, 40, 22, R},
        {K::PushButton,  "next_button",     -1, ">", 516, 180, 40, 22, P},
        {K::PushButton,  "last_button",     -1, ">>", 558, 180, 40, 22, P},
        {K::PushButton,  "go_button",       -1, "GO", 474, 206, 40, 22, P},
        {K::Label,       "Label13",         -1, "Resolution", 620, 180, 68, 20, P},
        {K::TextField,   "view_res",        -1, "150", 692, 180, 38, 22, R},
        {K::Label,       "Label38",         -1, "X", 620, 240, 60, 20, C},
        {K::Label,       "Label39",         -1, "Y", 684, 240, 60, 20, C},
        {K::CheckBox,    "copy_color",      -1, "Copy Color", 385, 262, 95, 20, P},
        {K::Label,       "Label7",          -1, "Paper Size", 503, 262, 115, 20, R},
        {K::TextField,   "px_0",            -1, "", 620, 262, 60, 22, R},
        {K::TextField,   "py_0",            -1, "", 684, 262, 60, 22, R},
        {K::PopupMenu,   "anchor",          -1, "", 385, 286, 115, 22, P | Disabled, "Top Left|Top Right|Bottom Left|Bottom Right"},
        {K::Label,       "p1_label",        -1, "Point 1", 503, 286, 115, 20, R},
        {K::TextField,   "px_1",            -1, "", 620, 286, 60, 22, R},
        {K::TextField,   "py_1",            -1, "", 684, 286, 60, 22, R},
        {K::Label,       "p2_label",        -1, "Point 2", 503, 310, 115, 20, R},
        {K::TextField,   "px_2",            -1, "", 620, 310, 60, 22, R},
        {K::TextField,   "py_2",            -1, "", 684, 310, 60, 22, R},
        {K::PopupMenu,   "measure_mode",    -1, "", 385, 334, 115, 22, P, "1 Point|Centre of 2 Points|Distance of 2 Points|Ang & Dist. of 2 Points"},
        {K::Label,       "Label6",          -1, "Distance", 503, 334, 115, 20, R},
        {K::TextField,   "px_3",            -1, "", 620, 334, 60, 22, R},
        {K::TextField,   "py_3",            -1, "", 684, 334, 60, 22, R},
        {K::PushButton,  "clear_button",    -1, "C", 748, 334, 35, 22, P},
        {K::CheckBox,    "enter_x",         -1, "Enter X", 385, 360, 120, 20, P | Checked},
        {K::CheckBox,    "enter_y",         -1, "Enter Y", 385, 384, 120, 20, P | Checked},
        {K::CheckBox,    "enter_a",         -1, "Enter Angle", 385, 408, 120, 20, P | Checked},
        {K::PushButton,  "PushButton8",     -1, "Button", 620, 408, 80, 22, P | Hidden},
    };
    // clang-format on
    return t;
}

const QList<Row>& dataRows()
{
    // clang-format off
    static const QList<Row> t = {
        // reading the file
        {K::Label,       "encoding_label",   -1, "Encoding", 5, 5, 62, 20, R},
        {K::PopupMenu,   "in_file_encoding", -1, "", 70, 5, 120, 22, P, "UTF8|UTF16|ASCII|MacRoman|WindowsLatin1"},
        {K::Label,       "Label56",          -1, "Field Separator", 195, 5, 100, 20, R},
        {K::TextField,   "field_sep",        -1, "", 298, 5, 30, 22, P},
        {K::Label,       "Label62",          -1, "Text Separator", 333, 5, 100, 20, R},
        {K::TextField,   "text_sep",         -1, "", 436, 5, 30, 22, P | Disabled},
        {K::TextField,   "sort_fields",      -1, "", 600, 5, 100, 22, P},
        {K::PushButton,  "sort_button",      -1, "Sort", 705, 5, 80, 22, P},
        {K::PushButton,  "PushButton12",     -1, "SQL", 5, 32, 60, 22, P},
        {K::PushButton,  "data_button",      -1, "Select Data File", 70, 32, 130, 22, P},
        {K::Label,       "Label41",          -1, "Group by", 205, 32, 65, 20, R},
        {K::TextField,   "group",            -1, "1", 273, 32, 60, 22, P},
        {K::Label,       "Label57",          -1, "Data Rows", 338, 32, 75, 20, R},
        {K::PushButton,  "view_data_button", -1, "View Data", 645, 32, 90, 22, P},
        {K::Label,       "datafile",         -1, "Data File", 5, 59, 75, 20, R},
        {K::TextField,   "datafile_name",    -1, "None", 83, 59, 600, 22, P},
        // the record grid and its row
        {K::Label,       "Label61",          -1, "Row Number : ", 5, 282, 90, 20, R},
        {K::TextField,   "row_number",       -1, "", 98, 282, 70, 22, R},
        {K::BevelButton, "edit_button",      -1, "EDIT", 172, 281, 60, 24, P},
        {K::BevelButton, "BevelButton1",     -1, "UPDATE", 236, 281, 75, 24, P},
        {K::BevelButton, "save_button",      -1, "SAVE", 315, 281, 60, 24, P},
        {K::Label,       "field_label",      -1, "Qty Field", 400, 282, 70, 20, R},
        {K::TextField,   "qty_field_name",   -1, "", 473, 282, 120, 22, P},
        {K::Label,       "multiples_label",  -1, "Multiples of", 598, 282, 90, 20, R},
        {K::TextField,   "multiples",        -1, "", 691, 282, 60, 22, R},
        // constants, markers and paragraph text
        {K::Label,       "Label48",          -1, "konstants", 5, 312, 200, 20, P},
        {K::PushButton,  "PushButton9",      -1, "+", 310, 334, 30, 22, P},
        {K::PushButton,  "PushButton10",     -1, "-", 310, 360, 30, 22, P},
        {K::PushButton,  "PushButton11",     -1, "C", 310, 386, 30, 22, P},
        {K::Label,       "Label53",          -1, "Variable Marker", 380, 334, 110, 20, R},
        {K::Measure,     "var_start",        -1, "[", 493, 334, 40, 22, P},
        {K::Label,       "Label54",          -1, "End", 538, 334, 35, 20, R},
        {K::Measure,     "var_end",          -1, "]", 576, 334, 40, 22, P},
        {K::CheckBox,    "ignore_linebreak", -1, "Ignore Line Breaks", 380, 362, 160, 20, P},
        {K::Label,       "Label55",          -1, "Missing Glyph", 380, 390, 110, 20, R},
        {K::Measure,     "missing_glyph",    -1, "?", 493, 390, 40, 22, P},
        {K::PushButton,  "reat_text",        -1, "Read text from file", 5, 462, 150, 22, P},
        {K::PopupMenu,   "read_file_encoding", -1, "", 160, 462, 120, 22, P, "UTF8|UTF16|ASCII|MacRoman|WindowsLatin1"},
    };
    // clang-format on
    return t;
}

const QList<Row>& layoutRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::PushButton,  "orient_button",   -1, "Orientation", 10, 10, 95, 22, P},
        {K::CheckBox,    "layout",          -1, "LAYOUT", 250, 10, 77, 20, P},
        {K::PopupMenu,   "set_names",       -1, "", 390, 10, 140, 22, P},
        {K::CheckBox,    "variable_height", -1, "Variable Height", 660, 10, 119, 20, P},
        {K::Label,       "Label24",         -1, "Sheet Size", 250, 40, 130, 20, C},
        {K::Label,       "Label4",          -1, "Print Size", 390, 40, 130, 20, C},
        {K::CheckBox,    "auto_rotate",     -1, "Auto Rotate", 140, 62, 100, 20, P},
        {K::MeasureN,    "sheetx",          -1, "", 250, 62, 60, 22, R},
        {K::MeasureN,    "sheety",          -1, "", 320, 62, 60, 22, R},
        {K::MeasureN,    "printx",          -1, "", 390, 62, 60, 22, R},
        {K::MeasureN,    "printy",          -1, "", 460, 62, 60, 22, R},
        {K::Label,       "lunits1",         -1, "mm", 525, 62, 34, 20, P},
        {K::PushButton,  "switch_button",   -1, "Switch", 565, 62, 100, 22, P},
        {K::Label,       "Label5",          -1, "Columns", 250, 92, 60, 20, C},
        {K::Label,       "Label42",         -1, "Rows", 320, 92, 60, 20, C},
        {K::Label,       "Label8",          -1, "X", 390, 92, 60, 20, C},
        {K::Label,       "Label9",          -1, "Y", 460, 92, 60, 20, C},
        {K::PushButton,  "max_button",      -1, "Maximum", 160, 114, 80, 22, P},
        {K::TextField,   "cols",            -1, "1", 250, 114, 60, 22, R},
        {K::TextField,   "rows",            -1, "1", 320, 114, 60, 22, R},
        {K::MeasureN,    "cardx",           -1, "", 390, 114, 60, 22, R},
        {K::MeasureN,    "cardy",           -1, "", 460, 114, 60, 22, R},
        {K::Label,       "lunits2",         -1, "mm", 525, 114, 34, 20, P},
        {K::BevelButton, "template_button", -1, "Template", 565, 92, 100, 63, P},
        {K::Label,       "Label10",         -1, "Gutter X", 250, 146, 60, 20, C},
        {K::Label,       "Label29",         -1, "Gutter Y", 320, 146, 60, 20, C},
        {K::Label,       "Label30",         -1, "Margin L", 390, 146, 60, 20, C},
        {K::Label,       "Label31",         -1, "Margin B", 460, 146, 60, 20, C},
        {K::MeasureN,    "gutterx",         -1, "", 250, 168, 60, 22, R},
        {K::MeasureN,    "guttery",         -1, "", 320, 168, 60, 22, R},
        {K::MeasureN,    "marginl",         -1, "", 390, 168, 60, 22, R},
        {K::MeasureN,    "marginb",         -1, "", 460, 168, 60, 22, R},
        {K::PushButton,  "centrebutton",    -1, "<>", 525, 168, 34, 22, P},
        {K::Label,       "Label43",         -1, "Start", 565, 168, 40, 20, R},
        {K::PopupMenu,   "start",           -1, "", 608, 168, 60, 22, P | Disabled, "TL|TR|BL|BR"},
        {K::PopupMenu,   "colrow",          -1, "", 672, 168, 110, 22, P | Disabled, "Row Wise|Column Wise"},
        {K::Label,       "max_x",           -1, "", 250, 192, 60, 20, C},
        {K::Label,       "max_y",           -1, "", 320, 192, 60, 20, C},
        {K::Label,       "Label52",         -1, "Bleed", 250, 220, 60, 20, C},
        {K::Measure,     "bleed",           -1, "", 250, 242, 60, 22, R},
        {K::CheckBox,    "cut_stack",       -1, "Cut & Stack", 320, 242, 100, 20, P},
        {K::Label,       "card_label",      -1, "Pages / Set", 420, 242, 80, 20, R},
        {K::TextField,   "pg_set",          -1, "", 505, 242, 48, 22, R},
        {K::Label,       "card_label1",     -1, "Blank for all pages", 460, 266, 140, 16, C, nullptr, 9},
        {K::Label,       "Label51",         -1, "Registration Mark", 5, 300, 125, 20, R},
        {K::PopupMenu,   "reg_mark",        -1, "", 135, 300, 98, 22, P, "None|Outer Cut|Cut Marks|Rectangle|Circle|Cross Hair"},
        {K::Label,       "Label49",         -1, "Width & Height", 236, 300, 102, 20, R},
        {K::Measure,     "rm_width",        -1, "", 342, 300, 40, 22, R},
        {K::Measure,     "rm_height",       -1, "", 386, 300, 40, 22, R},
        {K::Label,       "lunits3",         -1, "mm", 430, 300, 34, 20, P},
        {K::Label,       "Label50",         -1, "Offset", 464, 300, 46, 20, R},
        {K::Measure,     "rm_offset",       -1, "", 514, 300, 40, 22, R},
        {K::PopupMenu,   "rm_align",        -1, "", 560, 300, 128, 22, P, "Die Top|Design Top|Die Bottom|Design Bottom"},
        {K::Label,       "Label59", -1, "Stroke", 505, 330, 50, 20, R},
        {K::Measure,     "rm_stroke",       -1, "1", 560, 330, 40, 22, R},
        {K::Label,       "Label60",  -1, "Pts.", 604, 330, 30, 20, P},
    };
    // clang-format on
    return t;
}

QStringList elementTypes()
{
    return {"Next Page", "Add Pages", "Variable", "Text", "Text Kern", "Text Fit", "Text Circle",
            "Text Vertical", "Text Split", "Text Swing", "Text Random", "Text Para",
            "Text Transform", "Text Repeat", "Text Fill", "Text Clip", "Start Clip", "Clip",
            "Set Clip", "End Clip", "Image", "PDF", "PDF Function", "Code 128", "EAN 13", "UPC A",
            "Code 39", "Code i25", "QR Code", "Data Matrix", "Line", "Rectangle", "Circle", "Tick"};
}

QStringList systemVariables()
{
    return {"Sys. Variables", "[$number]", "[$enumber]", "[$page]", "[$pagefb]", "[$stack]",
            "[$row]", "[$col]", "[$infile]", "[$datafile]", "[$outfile]", "[$set]",
            "[$setpage]", "[$save]", "[$restore]", "[$all]", "[$reset]"};
}

QStringList textStyles()
{
    return {"Text Style   e.g", "~$fnArial~", "~$fs18~", "~$ftNormal~", "~$df~", "~$cc1010~",
            "~$dc~", "~$fnArial~$fs18~$cc1010~", "", "Para Style", "Alignment", "\\le#",
            "\\re#", "\\ce#", "\\ju#", "formats", "\\ul#", "\\st#", "\\us#", "\\CS(float)",
            "\\FT(Helvetica,Regular,18)", "\\LD(t or 12)", "\\FC(100)", "\\FS(float)",
            "\\TL(5)", "\\TR(100)"};
}

QStringList addedElementTypes() { return {"PDF 417", "VERTEX", "OPA", "L MARK", "TOYO"}; }

QStringList functionTemplates()
{
    return {"Select Function", "@@date{}", "@@trim{x}", "@@ltrim{x}", "@@rtrim{x}",
            "@@single_space{x}", "@@reverse_text{x}", "@@chr{i}", "@@chr_hex{h}", "@@asc{x}",
            "@@asc_hex{x}", "@@in_words{x}", "@@in_words_upper{x}", "@@in_words_lower{x}",
            "@@in_digits{x}", "@@in_digits_upper{x}", "@@in_digits_lower{x}", "@@left{x~i}",
            "@@mid{x~i~j}", "@@right{x~i}", "@@field{x~y~i}", "@@upper{x}", "@@lower{x}",
            "@@title{x}", "@@replace{x~y~z}", "@@if{c~x~y}", "@@spell{x~i}", "@@sum{i~j}",
            "@@mul{i~j}", "@@div{i~j}", "@@min{i~j~d}", "@@max{i~j~d}", "@@mod{i~j}",
            "@@modv{i~j}", "@@abs{n}", "@@floor{n~m}", "@@ceil{n~m}", "@@randomr{r1~r2~u}",
            "@@randomn{u}", "@@randomd{n~u}", "@@randoma{n~u}", "@@format{n~m~d~r}",
            "@@total{x~s~e}", "@@count{c~=~x}", "@@count_val{c~=~x}", "@@count_all{c~tp~ti~ts}"};
}

QStringList elementHeadings(const QString& unit, const QString& param)
{
    return {"Type", "X (" + unit + ")", "Y (" + unit + ")", "Align", "Angle", param, "Leading",
            "Text", "Font", "Size", "Color", "If"};
}

const QList<Binding>& bindings()
{
    // clang-format off
    static const QList<Binding> t = {
        {"help_button", "Action", "help_button_Action"},
        {"script_button", "Action", "script_button_Action"},
        // VARIABLE SETTING
        {"variable_box", "CellClick", "variable_box_CellClick"},
        {"variable_box", "CellTextChange", "variable_box_CellTextChange"},
        {"variable_box", "CellBackgroundPaint", "variable_box_CellBackgroundPaint"},
        {"PushButton4", "Action", "PushButton4_Action"},
        {"PushButton1", "Action", "PushButton1_Action"},
        {"UpDownArrows1", "Up", "UpDownArrows1_Up"},
        {"UpDownArrows1", "Down", "UpDownArrows1_Down"},
        {"PushButton2", "Action", "PushButton2_Action"},
        {"field_names", "Change", "field_names_Change"},
        {"font_name", "Change", "font_name_Change"},
        {"font_type", "Change", "font_type_Change"},
        {"text_color_picker", "Change", "text_color_picker_Change"},
        {"stroke_color_picker", "Change", "stroke_color_picker_Change"},
        {"stroke_width", "TextChange", "stroke_width_TextChange"},
        {"over_print", "Action", "over_print_Action"},
        {"fill_opacity_slider", "ValueChanged", "fill_opacity_slider_ValueChanged"},
        {"fill_opacity", "TextChange", "fill_opacity_TextChange"},
        {"stroke_opacity_slider", "ValueChanged", "stroke_opacity_slider_ValueChanged"},
        {"stroke_opacity", "TextChange", "stroke_opacity_TextChange"},
        {"PushButton7", "Action", "PushButton7_Action"},
        {"gr_add", "Action", "gr_add_Action"},
        {"gr_del", "Action", "gr_del_Action"},
        {"gradient_box", "CellClick", "gradient_box_CellClick"},
        {"gradient_box", "CellBackgroundPaint", "gradient_box_CellBackgroundPaint"},
        {"linear", "Action", "linear_Action"},
        {"Radial", "Action", "Radial_Action"},
        {"ang_menu", "Change", "ang_menu_Change"},
        {"ang_rad", "TextChange", "ang_rad_TextChange"},
        {"num_start", "GotFocus", "num_start_GotFocus"},
        {"num_start", "TextChange", "num_start_TextChange"},
        {"digits", "GotFocus", "digits_GotFocus"},
        {"prefix_text", "GotFocus", "prefix_text_GotFocus"},
        {"use_as_template", "Action", "use_as_template_Action"},
        {"pg_no", "TextChange", "pg_no_TextChange"},
        {"pg_qty", "GotFocus", "pg_qty_GotFocus"},
        {"qty_per_file", "GotFocus", "qty_per_file_GotFocus"},
        {"reverse", "Action", "reverse_Action"},
        {"action_button", "DropObject", "action_button_DropObject"},
        {"action_button", "DragEnter", "action_button_DragEnter"},
        {"action_button", "DragExit", "action_button_DragExit"},
        {"action_button", "Action", "action_button_Action"},
        {"PushButton3", "Action", "PushButton3_Action"},
        {"save_settings", "Action", "save_settings_Action"},
        {"load_settings", "Action", "load_settings_Action"},
        // VIEW TEMPLATE
        {"pdf_view_button", "Action", "pdf_view_button_Action"},
        {"pdf_view_button", "DropObject", "pdf_view_button_DropObject"},
        {"pdf_view_button", "DragExit", "pdf_view_button_DragExit"},
        {"pdf_view_button", "DragEnter", "pdf_view_button_DragEnter"},
        {"pdf_canvas", "Paint", "pdf_canvas_Paint"},
        {"pdf_canvas", "DropObject", "pdf_canvas_DropObject"},
        {"pdf_canvas", "MouseDown", "pdf_canvas_MouseDown"},
        {"hor", "ValueChanged", "hor_ValueChanged"},
        {"ver", "ValueChanged", "ver_ValueChanged"},
        {"live", "Action", "live_Action"},
        {"zoom", "ValueChanged", "zoom_ValueChanged"},
        {"first_button", "Action", "first_button_Action"},
        {"Prev_button", "Action", "Prev_button_Action"},
        {"page_field", "KeyUp", "page_field_KeyUp"},
        {"next_button", "Action", "next_button_Action"},
        {"last_button", "Action", "last_button_Action"},
        {"go_button", "Action", "go_button_Action"},
        {"p1_label", "MouseDown", "p1_label_MouseDown"},
        {"p2_label", "MouseDown", "p2_label_MouseDown"},
        {"clear_button", "Action", "clear_button_Action"},
        {"measure_mode", "Change", "measure_mode_Change"},
        {"anchor", "Change", "anchor_Change"},
        {"copy_color", "Action", "copy_color_Action"},
        {"copied_color", "MouseDown", "copied_color_MouseDown"},
        // PRINT LAYOUT
        {"layout", "Action", "layout_Action"},
        {"set_names", "Change", "set_names_Change"},
        {"variable_height", "Action", "variable_height_Action"},
        {"switch_button", "Action", "switch_button_Action"},
        {"max_button", "Action", "max_button_Action"},
        {"template_button", "Action", "template_button_Action"},
        {"template_button", "DropObject", "template_button_DropObject"},
        {"template_button", "DragOver", "template_button_DragOver"},
        {"template_button", "DragExit", "template_button_DragExit"},
        {"centrebutton", "Action", "centrebutton_Action"},
        {"cut_stack", "Action", "cut_stack_Action"},
        {"pg_set", "GotFocus", "pg_set_GotFocus"},
        {"pg_set", "TextChange", "pg_set_TextChange"},
        {"reg_mark", "Change", "reg_mark_Change"},
        {"orient_button", "Action", "orient_button_Action"},
        {"orientation", "CellClick", "orientation_CellClick"},
        {"orientation", "CellBackgroundPaint", "orientation_CellBackgroundPaint"},
        // SELECT / VIEW DATA
        {"data_button", "Action", "data_button_Action"},
        {"in_file_encoding", "Change", "in_file_encoding_Change"},
        {"field_sep", "TextChange", "field_sep_TextChange"},
        {"view_data_button", "Action", "view_data_button_Action"},
        {"datafile", "MouseDown", "datafile_MouseDown"},
        {"PushButton12", "Action", "PushButton12_Action"},
        {"sort_button", "Action", "sort_button_Action"},
        {"data_list", "CellClick", "data_list_CellClick"},
        {"data_list", "CellBackgroundPaint", "data_list_CellBackgroundPaint"},
        {"row_number", "TextChange", "row_number_TextChange"},
        {"edit_button", "Action", "edit_button_Action"},
        {"BevelButton1", "Action", "BevelButton1_Action"},
        {"save_button", "Action", "save_button_Action"},
        {"qty_field_name", "GotFocus", "qty_field_name_GotFocus"},
        {"qty_field_name", "TextChange", "qty_field_name_TextChange"},
        {"multiples", "GotFocus", "multiples_GotFocus"},
        {"konstants", "CellClick", "konstants_CellClick"},
        {"konstants", "CellBackgroundPaint", "konstants_CellBackgroundPaint"},
        {"PushButton9", "Action", "PushButton9_Action"},
        {"PushButton10", "Action", "PushButton10_Action"},
        {"PushButton11", "Action", "PushButton11_Action"},
        {"var_start", "SelChange", "var_start_SelChange"},
        {"var_end", "SelChange", "var_end_SelChange"},
        {"reat_text", "Action", "reat_text_Action"},
    };
    // clang-format on
    return t;
}

namespace {

ui::CellList* list(QWidget* page, const char* name, const QStringList& headings, QRect g)
{
    auto* l = new ui::CellList(page, headings);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(g);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return l;
}

QSlider* slider(QWidget* page, const char* name, QRect g, int value, int min, int max, int pageStep)
{
    auto* s = new QSlider(Qt::Horizontal, page);
    const QSignalBlocker block(s);
    s->setObjectName(QString::fromLatin1(name));
    s->setGeometry(g);
    s->setRange(min, max);
    s->setValue(value);
    s->setSingleStep(1);
    s->setPageStep(pageStep);
    s->setTickPosition(QSlider::NoTicks);
    return s;
}

QScrollBar* scrollBar(QWidget* page, const char* name, Qt::Orientation o, QRect g, int pageStep)
{
    auto* s = new QScrollBar(o, page);
    const QSignalBlocker block(s);
    s->setObjectName(QString::fromLatin1(name));
    s->setGeometry(g);
    s->setRange(0, 100);
    s->setValue(0);
    s->setSingleStep(5);
    s->setPageStep(pageStep);
    return s;
}

void buildSettingExtras(QWidget* page)
{
    auto* box = list(page, "variable_box", elementHeadings("mm", "Kern"), {0, 102, 799, 107});
    box->setSelectionMode(QAbstractItemView::MultiSelection);
    box->setFixedColumnWidths({80, 60, 60, 40, 55, 55, 55, 180, 35, 50, 65});
    box->setLastColumnFills();
    auto* arrows = new ui::UpDownArrows(page);
    arrows->setObjectName(QStringLiteral("UpDownArrows1"));
    arrows->setGeometry(170, 75, 13, 23);
    auto* stops = list(page, "gradient_box", {"Color", "Loc"}, {5, 310, 183, 90});
    stops->setFixedColumnWidths({110});
    stops->setLastColumnFills();
    slider(page, "fill_opacity_slider", {615, 286, 81, 20}, 100, 0, 100, 20)->setTracking(true);
    slider(page, "stroke_opacity_slider", {615, 310, 81, 20}, 100, 0, 100, 20)->setTracking(true);
    ui::place<page_list>(page, "pg_no", {}, 246, 286, 325, 22);
}

void buildTemplateExtras(QWidget* page)
{
    // The viewer's page canvas, showing what its view state holds.
    auto* view = new viewer::ViewState;
    view->setParent(page);
    view->setObjectName(QStringLiteral("pdf_canvas_view"));
    auto* canvas = new viewer::PageCanvas(page, view);
    canvas->setObjectName(QStringLiteral("pdf_canvas"));
    canvas->setGeometry(10, 17, 320, 460);
    canvas->setFocusPolicy(Qt::NoFocus);
    scrollBar(page, "hor", Qt::Horizontal, {10, 482, 320, 15}, 1);
    scrollBar(page, "ver", Qt::Vertical, {335, 17, 15, 460}, 20);
    auto* zoom = slider(page, "zoom", {390, 150, 171, 20}, 100, 100, 1000, 50);
    zoom->setTracking(false);
    // The four frame lines: left, bottom, right, top of the canvas.
    const QRect c = canvas->geometry();
    const QList<QRect> edges{{c.left() - 1, c.top(), 1, c.height()},
                             {c.left(), c.bottom() + 1, c.width(), 1},
                             {c.right() + 1, c.top(), 1, c.height()},
                             {c.left(), c.top() - 1, c.width(), 1}};
    for (int i = 0; i < 4; ++i) {
        auto* line = new QFrame(page);
        line->setObjectName(QStringLiteral("frame"));
        line->setProperty("tvIndex", i);
        line->setGeometry(edges[i]);
        line->setStyleSheet(QStringLiteral("background: black; border: none;"));
        line->setVisible(false);
    }
    // The box lines: four hidden lines nothing shows.
    for (int i = 0; i < 4; ++i) {
        auto* line = new QFrame(page);
        line->setObjectName(QStringLiteral("box_line"));
        line->setProperty("tvIndex", i);
        line->setGeometry(c.left(), c.top(), 1, 1);
        line->setStyleSheet(QStringLiteral("background: black; border: none;"));
        line->setVisible(false);
    }
    auto* copied = new QFrame(page);
    copied->setObjectName(QStringLiteral("copied_color"));
    copied->setGeometry(482, 262, 20, 20);
    copied->setStyleSheet(QStringLiteral("background: #FFFFFF; border: 1px solid black;"));
}

void buildDataExtras(QWidget* page)
{
    ui::place<page_list>(page, "view_rows", {}, 416, 32, 224, 22)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* data = list(page, "data_list", {" "}, {5, 86, 790, 190});
    data->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    data->setSelectionMode(QAbstractItemView::SingleSelection);
    data->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    data->horizontalHeader()->setStretchLastSection(false); // every column 100 wide
    auto* konstants = list(page, "konstants", {"Name", "Value"}, {5, 334, 300, 120});
    konstants->setSelectionMode(QAbstractItemView::SingleSelection);
    konstants->setFixedColumnWidths({80});
    konstants->setLastColumnFills();
    page->findChild<QLineEdit*>(QStringLiteral("datafile_name"))->setReadOnly(true);
    page->findChild<QWidget*>(QStringLiteral("group"))->setToolTip(QStringLiteral("3*1"));
    page->findChild<QWidget*>(QStringLiteral("sort_fields"))->setToolTip(QStringLiteral("1;2"));
}

void buildLayoutExtras(QWidget* page)
{
    auto* orient = list(page, "orientation", {"No.", "Angle"}, {10, 36, 108, 187});
    orient->setFixedColumnWidths({30, 60});
}

} // namespace

QTabWidget* buildLayout(QWidget* window)
{
    build(window, windowRows());
    auto* tabs = new QTabWidget(window);
    tabs->setObjectName(QStringLiteral("TabPanel1"));
    tabs->setGeometry(50, 29, 800, 519);
    QList<QWidget*> pages;
    for (const char* caption : {"VARIABLE SETTING", "VIEW TEMPLATE", "SELECT / VIEW DATA",
                                "PRINT LAYOUT"}) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabPanel1_page%1").arg(pages.size()));
        ui::addTab(tabs, page, QString::fromLatin1(caption));
        pages << page;
    }
    build(pages[0], settingRows());
    buildSettingExtras(pages[0]);
    build(pages[1], templateRows());
    buildTemplateExtras(pages[1]);
    build(pages[2], dataRows());
    buildDataExtras(pages[2]);
    build(pages[3], layoutRows());
    buildLayoutExtras(pages[3]);
    for (const char* wrapped : {"Label11", "Label28"})
        if (auto* l = window->findChild<QLabel*>(QString::fromLatin1(wrapped)))
            l->setWordWrap(true);
    tabs->setCurrentIndex(0);
    return tabs;
}

} // namespace vardata
