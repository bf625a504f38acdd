#include "pages/blanks/BlankLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"

namespace blank_layout {

namespace {
using namespace form_layout;
using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;
} // namespace

void buildBlankPage(QWidget* window)
{
    // Places on the tab page, except the rows on the window and in the run button.
    // clang-format off
    static const QList<Row> rows = {
        {K::PushButton,  "help_button",     -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::Label,       "copyright_label", -1, "", 705, 560, 141, 20, OnWindow | R},
        {K::PushButton,  "script_button",   -1, "SCRIPT", 39, 8, 80, 20, OnWindow | Hidden},
        {K::TabPanel,    "TabPanel1",       -1, "BLANK PAGES", 50, 29, 800, 525, OnWindow},
        {K::BevelButton, "action_button",   -1, "Add Blank Pages", 255, 374, 396, 76},
        {K::ProgressBar, "progress",        -1, "", 11, 53, 374, 20, InButton | Hidden},
        {K::TextField,   "pdf_file",        -1, "", 349, 340, 302, 22, Disabled},
        {K::Label,       "Label1",          -1, "PDF Filename", 241, 340, 100, 20, R},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 150, 453, 600, 20, C, nullptr, 11},
        {K::Label,       "Label12",         -1, "Add", 294, 155, 100, 20, R},
        {K::TextField,   "fblanks",         -1, "", 407, 153, 50, 22, R},
        {K::Label,       "Label13",         -1, "blank pages at the beginning", 469, 155, 194, 20, L},
        {K::Label,       "Label14",         -1, "pages at the end", 469, 189, 152, 20, L},
        {K::TextField,   "lblanks",         -1, "", 407, 187, 50, 22, R},
        {K::Label,       "Label15",         -1, "Add", 294, 189, 100, 20, R},
        {K::Label,       "Label16",         -1, "pages after", 469, 223, 77, 20, L},
        {K::TextField,   "ablanks",         -1, "", 407, 221, 50, 22, R},
        {K::Label,       "Label17",         -1, "Add", 294, 223, 100, 20, R},
        {K::Label,       "vlabel1",         -1, "pages after every", 469, 255, 118, 20, L},
        {K::TextField,   "vblanks",         -1, "", 407, 255, 50, 22, R},
        {K::Label,       "Label19",         -1, "Add", 294, 257, 100, 20, R},
        {K::Label,       "Label20",         -1, "e.g. 10,20,25,L-1", 700, 221, 96, 20, L, nullptr, 8},
        {K::Canvas,      "Canvas1",         -1, "", 785, 60, 50, 50, OnWindow},
        {K::TextField,   "vpage",           -1, "", 592, 255, 34, 22, R},
        {K::Label,       "vlabel2",         -1, "pages", 638, 255, 77, 20, L},
        {K::TextField,   "mblanks",         -1, "", 406, 289, 50, 22, R},
        {K::Label,       "Label21",         -1, "Add blanks to make it multiples of", 170, 291, 224, 20, R},
        {K::Label,       "vlabel3",         -1, "pages", 469, 291, 77, 20, L},
    };
    static const QList<form_controls::Row> extra = {
        {form_controls::Kind::PageField, "pg_after", -1, "", 552, 221, 145, 22},
    };
    // clang-format on
    build(window, rows);
    form_controls::build(window, extra);
}

void buildBlankPdf(QWidget* window)
{
    // Places in window coordinates.
    // clang-format off
    static const QList<Row> rows = {
        {K::PushButton,  "help_button",     -1, "HELP", 785, 20, 50, 19, OnWindow},
        {K::Label,       "copyright_label", -1, "", 705, 560, 141, 20, OnWindow | R},
        {K::PushButton,  "script_button",   -1, "OK", 50, 7, 80, 20, OnWindow | Hidden},
        {K::TabPanel,    "TabPanel1",       -1, "BLANK PDF", 50, 29, 800, 525, OnWindow},
        {K::TextField,   "pdf_file",        -1, "", 349, 340, 299, 22, Disabled},
        {K::Label,       "Label1",          -1, "PDF Filename", 238, 341, 100, 20, R},
        {K::Canvas,      "Canvas1",         -1, "", 785, 60, 50, 50, OnWindow},
        {K::Label,       "Label13",         -1, "Width", 307, 236, 45, 20, R},
        {K::Measure,     "page_width",      -1, "320", 359, 236, 50, 22, R},
        {K::Label,       "Label14",         -1, "Height", 450, 236, 51, 20, R},
        {K::Measure,     "page_height",     -1, "475", 509, 236, 50, 22, R},
        {K::Label,       "Label15",         -1, "Pages", 307, 271, 45, 20, R},
        {K::TextField,   "page_nos",        -1, "1", 359, 271, 50, 22, R},
        {K::Label,       "Label16",         -1, "mm", 413, 236, 32, 20, L},
        {K::Label,       "Label17",         -1, "mm", 562, 236, 32, 20, L},
        {K::BevelButton, "action_button",   -1, "Create BLANK PDF", 252, 372, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 53, 374, 20, InButton | Hidden},
    };
    // clang-format on
    build(window, rows, Frame::Window);
}

} // namespace blank_layout
