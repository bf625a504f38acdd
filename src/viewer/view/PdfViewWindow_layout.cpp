// The viewer's controls: the "PDF VIEW" tab (canvas, loading, navigation,
// zoom and the measuring panel) and the "MARGINS" tab (the margin table).
#include "viewer/view/PdfViewWindow.h"

#include "window_kit/FormLayout.h"
#include "platform/ui/BaseFont.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>

namespace {

template <class T> T* put(QWidget* parent, const char* name, const char* caption, int l, int t, int w, int h)
{
    return ui::place<T>(parent, QString::fromLatin1(name), QString::fromLatin1(caption), l, t, w, h);
}

QLineEdit* readOnly(QWidget* parent, const char* name, int l, int t, int w)
{
    auto* f = put<QLineEdit>(parent, name, "", l, t, w, 22);
    f->setReadOnly(true);
    f->setAlignment(Qt::AlignRight);
    return f;
}

QLabel* label(QWidget* parent, const char* name, const char* caption, int l, int t, int w,
              Qt::Alignment a = Qt::AlignRight)
{
    auto* lb = put<QLabel>(parent, name, caption, l, t, w, 20);
    lb->setAlignment(a | Qt::AlignVCenter);
    return lb;
}

QComboBox* popup(QWidget* parent, const char* name, const QStringList& rows, int l, int t, int w)
{
    auto* p = put<QComboBox>(parent, name, "", l, t, w, 24);
    const QSignalBlocker block(p);
    p->addItems(rows);
    p->setCurrentIndex(0);
    return p;
}

} // namespace

void PdfViewWindow::build()
{
    help_button = put<QPushButton>(this, "help_button", "HELP", 790, 3, 60, 24);
    copyright_label = label(this, "copyright_label", "", 350, 565, 500);
    auto* tabs = put<QTabWidget>(this, "TabPanel1", "", 50, 29, 796, 519);
    auto* viewTab = new QWidget;
    viewTab->setObjectName(QStringLiteral("TabPanel1_page0"));
    auto* margins = new QWidget;
    margins->setObjectName(QStringLiteral("TabPanel1_page1"));
    ui::addTab(tabs, viewTab, QStringLiteral("PDF VIEW"));
    ui::addTab(tabs, margins, QStringLiteral("MARGINS"));

    // ---- "PDF VIEW"
    QWidget* v = viewTab;
    zoom = put<QSlider>(v, "zoom", "", 400, 210, 390, 30);
    zoom->setOrientation(Qt::Horizontal);
    zoom->setRange(100, 1000);
    zoom->setValue(100);
    zoom->setSingleStep(1);
    zoom->setPageStep(50);
    zoom->setTracking(false);
    zoom->setTickPosition(QSlider::TicksBelow);
    live = put<QCheckBox>(v, "live", "LIve Zoom", 400, 184, 130, 22);
    live->setChecked(true);
    label(v, "Label1", "X", 600, 240, 80, Qt::AlignHCenter);
    label(v, "Label14", "Y", 685, 240, 80, Qt::AlignHCenter);
    px_1 = readOnly(v, "px_1", 600, 285, 80);
    py_1 = readOnly(v, "py_1", 685, 285, 80);
    px_2 = readOnly(v, "px_2", 600, 310, 80);
    py_2 = readOnly(v, "py_2", 685, 310, 80);
    px_3 = readOnly(v, "px_3", 600, 335, 80);
    py_3 = readOnly(v, "py_3", 685, 335, 80);
    p1_label = label(v, "p1_label", "Point 1", 492, 286, 104);
    p2_label = label(v, "p2_label", "Point 2", 492, 311, 104);
    Label6 = label(v, "Label6", "Distance", 492, 336, 104);
    px_0 = readOnly(v, "px_0", 600, 260, 80);
    py_0 = readOnly(v, "py_0", 685, 260, 80);
    label(v, "Label7", "Paper Size", 492, 261, 104);
    clear_button = put<QPushButton>(v, "clear_button", "C", 768, 334, 24, 24);
    hor = put<QScrollBar>(v, "hor", "", kCanvasLeft - 1, kCanvasTop + 462, 321, 15);
    hor->setOrientation(Qt::Horizontal);
    ver = put<QScrollBar>(v, "ver", "", kCanvasLeft + 321, kCanvasTop, 15, 460);
    ver->setOrientation(Qt::Vertical);
    for (QScrollBar* s : {hor, ver}) {
        s->setRange(0, 100);
        s->setValue(0);
        s->setSingleStep(5);
        s->setTracking(true);
    }
    hor->setPageStep(1);
    ver->setPageStep(20);
    view_res = put<QLineEdit>(v, "view_res", "150", 475, 158, 50, 22);
    view_res->setAlignment(Qt::AlignRight);
    label(v, "Label13", "Resolution", 400, 159, 72, Qt::AlignLeft);
    pdf_file1 = put<QLineEdit>(v, "pdf_file1", "", 495, 8, 230, 22);
    pdf_file1->setEnabled(false);
    label(v, "Label2", "PDF Filename", 385, 9, 105);
    page_field = put<QLineEdit>(v, "page_field", "1", 640, 158, 50, 22);
    page_field->setAlignment(Qt::AlignRight);
    Prev_button = put<QPushButton>(v, "Prev_button", "<", 602, 157, 36, 24);
    first_button = put<QPushButton>(v, "first_button", "<<", 564, 157, 36, 24);
    next_button = put<QPushButton>(v, "next_button", ">", 692, 157, 36, 24);
    last_button = put<QPushButton>(v, "last_button", ">>", 730, 157, 36, 24);
    go_button = put<QPushButton>(v, "go_button", "GO", 640, 184, 50, 24);
    unit_label = label(v, "unit_label", "Units : mm", 700, 186, 90, Qt::AlignHCenter);
    pdf_canvas = new viewer::PageCanvas(v, &view);
    pdf_canvas->setObjectName(QStringLiteral("pdf_canvas"));
    pdf_canvas->setGeometry(kCanvasLeft, kCanvasTop, 320, 460);
    auto* hint = put<QLabel>(v, "Label28",
                             "Drop pdf files into the above button or Click the button to select pdf files",
                             352, 116, 438, 40);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    ui::setFontSize(hint, 11);
    pdf_view_button = put<QPushButton>(v, "pdf_view_button", "Select PDF", 375, 36, 396, 78);
    form_layout::build(this, {{form_layout::Kind::Canvas, "Canvas1", -1, "", 735, 0, 50, 50, form_layout::OnWindow}});
    if (QWidget* logo = findChild<QWidget*>(QStringLiteral("Canvas1")); logo)
        logo->setParent(v);
    successive = put<QCheckBox>(v, "successive", "Successive", 360, 370, 110, 22);
    measure_mode = popup(v, "measure_mode",
                         {"1 Point", "Centre - 2 Points", "Distance - 2 Points", "Ang.Dist - 2 Points",
                          "Angle - 2 Points", "White Space", "Color Space", "margins"},
                         350, 335, 140);
    anchor = popup(v, "anchor", {"Top Left", "Top Right", "Bottom Left", "Bottom Right"}, 350, 285, 140);
    for (int i : {0, 1, 3, 2}) {
        auto* line = new QFrame(v);
        line->setObjectName(QStringLiteral("Frame"));
        line->setProperty("tvIndex", i);
        line->setFrameShape(i == 0 || i == 2 ? QFrame::VLine : QFrame::HLine);
        line->setStyleSheet(QStringLiteral("background: black; border: none;"));
        line->hide();
        Frame.add(i, line);
    }
    all_pages = put<QCheckBox>(v, "all_pages", "All Pages", 360, 400, 100, 22);
    copy_margins = put<QPushButton>(v, "copy_margins", "Copy", 512, 432, 90, 24);
    bounding = put<QCheckBox>(v, "bounding", "Bounding Margin", 462, 400, 150, 22);

    // ---- "MARGINS"
    QWidget* m = margins;
    margin_box = new ui::CellList(m, {"Page", "Left Margin", "Right Margin", "Top Margin",
                                      "Bottom Margin", "Alignment", "Angle"});
    margin_box->setObjectName(QStringLiteral("margin_box"));
    margin_box->setGeometry(10, 60, 618, 366);
    margin_box->setFixedColumnWidths({50, 100, 100, 100, 100, 100, 50});
    margin_box->setSelectionMode(QAbstractItemView::ExtendedSelection);
    margin_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto range = [m](const char* name, int column, int top) {
        return readOnly(m, name, 10 + 50 + (column - 1) * 100 + 5, top, 90);
    };
    min_lm = range("min_lm", 1, 432);
    min_rm = range("min_rm", 2, 432);
    min_tm = range("min_tm", 3, 432);
    min_bm = range("min_bm", 4, 432);
    max_lm = range("max_lm", 1, 458);
    max_rm = range("max_rm", 2, 458);
    max_tm = range("max_tm", 3, 458);
    max_bm = range("max_bm", 4, 458);
    label(m, "Label15", "MIN", 10, 433, 50, Qt::AlignHCenter);
    label(m, "Label16", "MAX", 10, 459, 50, Qt::AlignHCenter);
    auto* group = put<QGroupBox>(m, "GroupBox1", "Margin Range", 640, 250, 140, 150);
    get_range = put<QPushButton>(group, "get_range", "Get Range", 27, 100, 86, 42);
    const char* oe[] = {"Odd", "Even", "All"};
    for (int i : {1, 2, 0}) {
        auto* r = put<QRadioButton>(group, "o_e", oe[i], 15, 22 + i * 24, 110, 22);
        r->setProperty("tvIndex", i);
        o_e.add(i, r);
    }
    read_margins = put<QPushButton>(v, "read_margins", "Measure", 420, 432, 90, 24);
    const QStringList nine = {"TOP LEFT", "TOP CENTRE", "TOP RIGHT", "CENTRE LEFT", "CENTRE CENTRE",
                              "CENTRE RIGHT", "BOTTOM LEFT", "BOTTOM CENTRE", "BOTTOM RIGHT"};
    align_menu = popup(v, "align_menu", nine, 620, 399, 165);
    PushButton1 = put<QPushButton>(m, "PushButton1", "Change", 640, 34, 100, 24);
    align_change = popup(m, "align_change", nine, 640, 6, 150);
    snap_edge = put<QCheckBox>(v, "snap_edge", "Snap to Edge", 360, 310, 140, 22);
    copy_color = put<QCheckBox>(v, "copy_color", "Copy Color", 360, 260, 110, 22);
    copied_color = put<QLabel>(v, "copied_color", "", 472, 261, 20, 20);
    copied_color->setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));
    reset_margins = put<QPushButton>(v, "reset_margins", "Reset", 696, 432, 90, 24);
    label(v, "Label29", "Margins", 356, 434, 62, Qt::AlignLeft);
    ssign = popup(v, "ssign", {"++", "-+", "+-"}, 480, 369, 70);
    last_part = put<QPushButton>(v, "last_part", "?", 556, 368, 45, 24);
    clear_margins = put<QPushButton>(v, "clear_margins", "Clear", 604, 432, 90, 24);
    save_data = put<QPushButton>(m, "save_data", "SAVE DATA", 640, 428, 110, 24);
    load_data = put<QPushButton>(m, "load_data", "LOAD DATA", 640, 456, 110, 24);
    script_button = put<QPushButton>(this, "script_button", "SCRIPT", 50, 2, 60, 24);
    script_button->hide();
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}
