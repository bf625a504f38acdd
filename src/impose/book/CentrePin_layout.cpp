// The book window's controls, from its design table. Positions on the tab
// page are in page coordinates.
#include "impose/book/CentrePin.h"

#include "app/MainMenu.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "platform/ui/BaseFont.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

template <class T>
T* at(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h)
{
    return ui::place<T>(parent, QString::fromLatin1(name), caption, l, t, w, h);
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int l, int t, int w,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, int fontSize = 0)
{
    QLabel* lb = at<QLabel>(parent, name, caption, l, t, w, 20);
    lb->setAlignment(align);
    if (fontSize > 0)
        ui::setFontSize(lb, fontSize);
    return lb;
}

QLineEdit* field(QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                 bool right = false)
{
    QLineEdit* e = at<QLineEdit>(parent, name, text, l, t, w, 22);
    if (right)
        e->setAlignment(Qt::AlignRight);
    return e;
}

template <class T> T* rightAligned(T* e)
{
    e->setAlignment(Qt::AlignRight);
    return e;
}

QLineEdit* colourText(QWidget* parent, const char* name, int l, int t)
{
    QLineEdit* e = field(parent, name, "None", l, t, 100);
    e->setReadOnly(true);
    e->setVisible(false);
    return e;
}

} // namespace

void CentrePin::buildControls()
{
    TabPanel1 = at<QTabWidget>(this, "TabPanel1", {}, 50, 23, 800, 525);
    auto* page = new QWidget;
    page->setObjectName("TabPanel1_page0");
    ui::addTab(TabPanel1, page, "CENTRE PIN BOOK & SECTIONS");
    TabPanel1->setCurrentIndex(0);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignCenter;

    Canvas1 = at<QLabel>(page, "Canvas1", {}, 740, 4, 50, 50);
    Canvas1->setPixmap(TorvanePDFPROSmall().scaled(50, 50, Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation));

    Label13 = label(page, "Label13", "SADDLE STITCH", 250, 30, 300, centred);

    Canvas2 = at<QWidget>(page, "Canvas2", {}, 220, 50, 357, 58);
    hor.add(0, at<QRadioButton>(Canvas2, "hor", "Hor", 10, 4, 60, 20));
    hor.add(1, at<QRadioButton>(Canvas2, "hor", "Ver", 80, 4, 60, 20));
    hor(0)->setChecked(true);
    last_rotate = at<QCheckBox>(Canvas2, "last_rotate", "Rotate Last Page", 160, 4, 180, 20);
    add_blanks = at<QCheckBox>(Canvas2, "add_blanks", "Blanks at last", 10, 32, 150, 20);
    before_last = at<QCheckBox>(Canvas2, "before_last", "Blanks before last page", 160, 32, 190, 20);

    Label12 = label(page, "Label12", "Pages / section", 20, 107, 110, right);
    sec_pages = field(page, "sec_pages", {}, 135, 107, 40, true);
    Label25 = label(page, "Label25", "Custom Sections", 200, 107, 110, right);
    custom_sec = field(page, "custom_sec", {}, 315, 107, 143);
    Label27 = label(page, "Label27", "e.g. 8x16,1x8,1x16", 315, 130, 143, centred, 10);
    right_binding = at<QCheckBox>(page, "right_binding", "Right Binding", 480, 107, 130, 20);

    Label19 = label(page, "Label19", "Min. pages in the odd section", 20, 155, 200, right);
    min_pages = field(page, "min_pages", {}, 225, 155, 40, true);
    min_pages->setEnabled(false);
    odd_sec_no = field(page, "odd_sec_no", "1", 290, 155, 34);
    odd_sec_no->setEnabled(false);
    Label23 = label(page, "Label23", "section before last", 330, 155, 170);
    Label24 = label(page, "Label24", "Leave blank for middle section", 330, 176, 220,
                    Qt::AlignLeft | Qt::AlignVCenter, 10);

    sec_mark = at<QCheckBox>(page, "sec_mark", "Section marker", 20, 193, 130, 20);
    scut_color_picker = at<color_picker>(page, "scut_color_picker", {}, 155, 193, 97, 22);
    Label17 = label(page, "Label17", "Width", 262, 193, 45, right);
    sm_width = rightAligned(at<measure>(page, "sm_width", "1", 310, 193, 36, 22));
    unit_label.add(3, label(page, "unit_label", {}, 350, 193, 30));
    unit_label(3)->setVisible(false);
    scut_color = colourText(page, "scut_color", 390, 193);

    Label26 = label(page, "Label26", "Description", 20, 225, 80, right);
    desc = field(page, "desc", {}, 105, 225, 260);
    Label28 = label(page, "Label28", "[filename] for name of file, [date] for date.", 370, 225, 330,
                    Qt::AlignLeft | Qt::AlignVCenter, 10);

    Label20 = label(page, "Label20", "Bleed", 20, 257, 45, right);
    bleed = field(page, "bleed", "0", 70, 257, 40, true);
    unit_label.add(0, label(page, "unit_label", {}, 113, 257, 30));
    centre_bleed = at<QCheckBox>(page, "centre_bleed", "Centre", 145, 257, 70, 20);
    Label22 = label(page, "Label22", "Extra Space", 220, 257, 80, right);
    extra = rightAligned(at<measure>(page, "extra", "0", 305, 257, 40, 22));
    unit_label.add(1, label(page, "unit_label", {}, 348, 257, 30));
    Label30 = label(page, "Label30", "Creep Value", 385, 257, 85, right);
    thick = field(page, "thick", "0", 475, 257, 50, true);
    unit_label.add(2, label(page, "unit_label", {}, 528, 257, 30));
    creep_scale = at<QCheckBox>(page, "creep_scale", "Scale", 565, 257, 70, 20);

    cut_marks = at<QCheckBox>(page, "cut_marks", "Cut Marks", 20, 290, 100, 20);
    Label14 = label(page, "Label14", "Color", 130, 290, 40, right);
    cut_color_picker = at<color_picker>(page, "cut_color_picker", {}, 175, 290, 97, 22);
    cut_color = colourText(page, "cut_color", 280, 290);

    ecut_marks = at<QCheckBox>(page, "ecut_marks", "External Cut Marks", 20, 322, 160, 20);
    Label15 = label(page, "Label15", "Color", 185, 322, 40, right);
    ecut_color_picker = at<color_picker>(page, "ecut_color_picker", {}, 230, 322, 97, 22);
    ecut_color = colourText(page, "ecut_color", 335, 322);

    Label1 = label(page, "Label1", "PDF Filename", 100, 351, 100, right);
    pdf_file = field(page, "pdf_file", {}, 205, 351, 298);
    pdf_file->setEnabled(false);

    action_button = at<QPushButton>(page, "action_button", "Impose Pages", 202, 382, 396, 78);
    progress = at<QProgressBar>(action_button, "progress", {}, 11, 52, 374, 20);
    progress->setRange(0, 100);
    progress->setValue(0);
    Label11 = label(page, "Label11",
                    "Drop pdf files into the above button or Click the button to select pdf files",
                    202, 463, 396, centred, 11);

    help_button = at<QPushButton>(this, "help_button", "HELP", 840, 10, 50, 20);
    script_button = at<QPushButton>(this, "script_button", "SCRIPT", 10, 10, 80, 20);
    script_button->setVisible(false);
    copyright_label = label(this, "copyright_label", {}, 709, 552, 141, right);
}
