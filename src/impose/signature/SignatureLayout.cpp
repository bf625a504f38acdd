#include "impose/signature/SignatureLayout.h"

#include "impose/signature/SignatureTemplates.h"
#include "platform/ui/Layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace signature_layout {

using namespace form_layout;
using K = Kind;
namespace {
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

QTextEdit* textArea(QWidget* page, const char* name, int left, int top, int width, int height)
{
    auto* a = ui::place<QTextEdit>(page, QString::fromLatin1(name), {}, left, top, width, height);
    a->setAcceptRichText(false);
    a->setLineWrapMode(QTextEdit::NoWrap);
    a->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return a;
}
} // namespace

const QList<Row>& rows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::TabPanel,    "TabPanel1",       -1, "FOLDED SIGNATURES", 50, 20, 800, 525, OnWindow},
        {K::Canvas,      "Canvas1",         -1, "", 740, 5, 50, 50},
        // Run area
        {K::Label,       "Label1",          -1, "PDF Filename", 100, 374, 95, 20, R},
        {K::TextField,   "pdf_file",        -1, "", 199, 374, 396, 20, Disabled},
        {K::BevelButton, "action_button",   -1, "Impose Folded Signatures", 199, 396, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 54, 374, 20, InButton},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 118, 476, 560, 16, C, nullptr, 10},
        // Plate, sheet preset, sheet and print size
        {K::Label,       "Label36",         -1, "Plate Size", 10, 8, 90, 20, R},
        {K::PopupMenu,   "plate_names",     -1, "", 105, 8, 160, 20},
        {K::Label,       "plate_label",     -1, "", 270, 8, 125, 20, L},
        {K::Label,       "Label34",         -1, "Sheet Size", 10, 30, 90, 20, R},
        {K::PopupMenu,   "set_names",       -1, "", 105, 30, 160, 20},
        {K::Label,       "Label2",          -1, "Units", 270, 30, 40, 20, Hidden | R},
        {K::PopupMenu,   "unit",            -1, "", 270, 30, 125, 20, Hidden, "Change Units to|mm|in|cm"},
        {K::Label,       "Label39",         -1, "Sheet Size", 10, 52, 90, 20, R},
        {K::Measure,     "sh_wd",           -1, "320.00", 105, 52, 70, 20, R | Disabled},
        {K::Label,       "unit_label",       0, "mm", 177, 52, 30, 20, C},
        {K::Measure,     "sh_ht",           -1, "475.00", 209, 52, 70, 20, R | Disabled},
        {K::BevelButton, "BevelButton1",    -1, "Switch", 285, 52, 60, 20},
        {K::Label,       "Label30",         -1, "Print Size", 10, 74, 90, 20, R | Hidden},
        {K::Measure,     "prt_wd",          -1, "315.00", 105, 74, 70, 20, R | Hidden},
        {K::Label,       "unit_label",       1, "mm", 177, 74, 30, 20, C | Hidden},
        {K::Measure,     "prt_ht",          -1, "450.00", 209, 74, 70, 20, R | Hidden},
        // Marks
        {K::Label,       "Label28",         -1, "Bleed", 10, 96, 90, 20, R},
        {K::Measure,     "bleed",           -1, "0.00", 105, 96, 70, 20, R},
        {K::Label,       "unit_label",       2, "mm", 177, 96, 30, 20, C},
        {K::CheckBox,    "cut_marks",       -1, "Cut Marks", 215, 96, 95, 20, Checked},
        {K::CheckBox,    "inner",           -1, "Inner", 315, 96, 70, 20, Checked},
        {K::Label,       "Label26",         -1, "Cut Mark", 10, 118, 90, 20, R},
        {K::Measure,     "bleed_length",    -1, "1.00", 105, 118, 70, 20, R},
        {K::Label,       "unit_label",       3, "mm", 177, 118, 30, 20, C},
        {K::MeasureN,    "bleed_offset",    -1, "1.00", 209, 118, 60, 20, R},
        {K::Label,       "Label24",         -1, "offset", 271, 118, 50, 20, L},
        {K::Label,       "Label23",         -1, "Cut Mark Color", 5, 140, 95, 20, R},
        {K::ColorPicker, "cut_color_picker", -1, "", 105, 140, 110, 20},
        {K::TextField,   "cut_mark_color",  -1, "0 0 0 1", 220, 140, 50, 20, Hidden | L},
        {K::CheckBox,    "pageno",          -1, "Page", 275, 140, 80, 20},
        {K::Label,       "Label40",         -1, "Sec. Mark Color", 5, 162, 95, 20, R},
        {K::ColorPicker, "sec_color_picker", -1, "", 105, 162, 110, 20},
        {K::TextField,   "sec_color",       -1, "0 0 0 1", 220, 162, 50, 20, Hidden | L},
        {K::Label,       "Label44",         -1, "Sec.Mark", 10, 184, 90, 20, R},
        {K::TextField,   "sec_width",       -1, "", 105, 184, 140, 20, R},
        {K::CheckBox,    "side_lay",        -1, "Side Lay Marks", 10, 206, 125, 20},
        {K::CheckBox,    "r_mark",          -1, "Side Reg. Mark", 140, 206, 125, 20},
        {K::MeasureN,    "r_offset",        -1, "3.00", 270, 206, 60, 20, R},
        {K::CheckBox,    "top_strip",       -1, "Top Color Strip", 10, 228, 125, 20},
        {K::CheckBox,    "draw_sheet",      -1, "Sheet Reference", 140, 228, 135, 20},
        // Sections
        {K::CheckBox,    "last_section",    -1, "Last", 10, 254, 60, 20},
        {K::Label,       "Label42",         -1, "Odd Section", 75, 254, 85, 20, R},
        {K::TextField,   "odd_section",     -1, "", 165, 254, 50, 20, R},
        {K::CheckBox,    "add_blanks",      -1, "Add blank pages at end", 220, 254, 180, 20},
        {K::Label,       "Label43",         -1, "e.g M or L or 3", 105, 276, 170, 16, C, nullptr, 10},
        // Signature template
        {K::PopupMenu,   "signature_type",  -1, "", 410, 8, 250, 20},
        {K::Label,       "Label21",         -1, "Sides", 410, 34, 40, 20, R},
        {K::TextField,   "sides",           -1, "", 452, 34, 35, 20, R},
        {K::Label,       "Label20",         -1, "Rows", 490, 34, 40, 20, R},
        {K::TextField,   "rows",            -1, "", 532, 34, 35, 20, R},
        {K::Label,       "Label19",         -1, "Cols", 570, 34, 35, 20, R},
        {K::TextField,   "columns",         -1, "", 607, 34, 35, 20, R},
        {K::Label,       "Label41",         -1, "Pages", 645, 34, 45, 20, R},
        {K::TextField,   "sec_pages",       -1, "", 693, 34, 40, 20, R},
        {K::Label,       "page_order_label", -1, "Page Order", 410, 60, 100, 20, L},
        {K::PushButton,  "copy_to_custom",  -1, "Copy to Custom", 640, 58, 145, 22},
        {K::Label,       "page_order_help_label", -1, "One line per side", 410, 204, 380, 16, C},
        {K::PushButton,  "load_from",       -1, "Load from", 410, 224, 100, 22},
        {K::PushButton,  "save_as",         -1, "Save as", 515, 224, 100, 22},
        {K::PushButton,  "join_button",     -1, "Save Join", 620, 224, 100, 22, Hidden},
        {K::Label,       "Label33",         -1, "Section Gap  Hor", 410, 250, 125, 20, R},
        {K::TextField,   "h_gap",           -1, "", 540, 250, 50, 20, R},
        {K::Label,       "Label31",         -1, "Ver", 595, 250, 30, 20, R},
        {K::TextField,   "v_gap",           -1, "", 630, 250, 50, 20, R},
        {K::CheckBox,    "align_gripper",   -1, "Align to Gripper", 410, 270, 150, 20},
        // Descriptions
        {K::Label,       "Label38",         -1, "Job", 410, 292, 40, 20, R},
        {K::TextField,   "job_desc",        -1, "[filename] Plate : [pagefb]", 455, 292, 290, 20},
        {K::TextField,   "job_desc_size",   -1, "6", 750, 292, 35, 20, R},
        {K::Label,       "Label35",         -1, "[filename], [page], [pageof], [pagefb], [section], [date] for substitution", 400, 313, 395, 16, C, nullptr, 8},
        {K::Label,       "Label37",         -1, "Plate", 410, 330, 40, 20, R},
        {K::TextField,   "plate_desc",      -1, "", 455, 330, 290, 20},
        {K::TextField,   "plate_desc_size", -1, "36", 750, 330, 35, 20, R},
        {K::PushButton,  "PushButton7",     -1, "Load Desc.", 455, 352, 95, 20},
        {K::PushButton,  "PushButton6",     -1, "Save Desc.", 555, 352, 95, 20},
        // Window-level controls
        {K::PushButton,  "help_button",     -1, "HELP", 800, 5, 50, 20, OnWindow},
        {K::Label,       "copyright_label", -1, "", 450, 556, 400, 20, OnWindow | R},
        {K::Timer,       "Timer1",          -1, "", 0, 0, 0, 0, OnWindow},
        {K::PushButton,  "script_button",   -1, "SCRIPT", 50, 5, 70, 20, OnWindow},
    };
    // clang-format on
    return table;
}

void build(QWidget* window)
{
    form_layout::build(window, rows());
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("TabPanel1_page0"));
    QTextEdit* custom = textArea(page, "custom", 410, 82, 380, 120);
    custom->setReadOnly(true);
    QTextEdit* tmpl = textArea(page, "template", 790, 0, 10, 10);
    tmpl->setPlainText(sig_templates::builtInTemplates());
    tmpl->setVisible(false);
    ui::control<QLineEdit>(window, QStringLiteral("plate_desc"))
        ->setPlaceholderText(QStringLiteral("[filename], [page], [pageof], [pagefb], [section], [date]"));
    // "Job" and "Plate" take clicks and are drawn in green.
    for (const char* name : {"Label38", "Label37"})
        ui::setCaptionColor(ui::control<QLabel>(window, QLatin1String(name)), QColor(0, 128, 0));
}

} // namespace signature_layout
