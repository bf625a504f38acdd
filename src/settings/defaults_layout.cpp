// Layout of the presets window: controls with their names, captions, initial
// values and places. Handlers are connected after the layout is built.
#include "defaults.h"

#include "app/MainMenu.h"
#include "app/Module1.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UpDownArrows.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace settings {

namespace {

QLabel* label(QWidget* w, const QString& name, const QString& text, int l, int t, int wd, int h,
              Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* lab = ui::place<QLabel>(w, name, text, l, t, wd, h);
    lab->setAlignment(align);
    return lab;
}

QLineEdit* field(QWidget* w, const QString& name, const QString& text, int l, int t, int wd,
                 int h, Qt::Alignment align = Qt::AlignRight)
{
    auto* f = ui::place<QLineEdit>(w, name, text, l, t, wd, h);
    f->setAlignment(align);
    return f;
}

template <class T> T* length(QWidget* w, const QString& name, const QString& text, int l, int t)
{
    auto* f = ui::place<T>(w, name, text, l, t, 65, 22);
    f->setAlignment(Qt::AlignRight);
    return f;
}

QTableWidget* presetList(QWidget* w, const QString& name, const QString& heading, int l, int t)
{
    auto* list = ui::place<QTableWidget>(w, name, {}, l, t, 140, 263);
    const QSignalBlocker block(list);
    list->setColumnCount(1);
    list->setHorizontalHeaderLabels({heading});
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->hide();
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setTabKeyNavigation(false); // Tab leaves the list
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setShowGrid(true);
    list->setDragEnabled(false);
    list->setSortingEnabled(false);
    return list;
}

QPushButton* bevel(QWidget* w, const QString& name, const QString& caption, int l, int t,
                   int wd, int h)
{
    auto* b = ui::place<QPushButton>(w, name, caption, l, t, wd, h);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

void defaults::buildLayout()
{
    ui::setCaption(this, "DEFAULTS");
    setFixedSize(900, 600);

    TabPanel1 = ui::place<QTabWidget>(this, "TabPanel1", {}, 50, 29, 800, 525);
    ui::addTab(TabPanel1, new QWidget, "DEFAULTS");
    TabPanel1->setFocusPolicy(Qt::NoFocus);

    help_button = ui::place<QPushButton>(this, "help_button", "HELP", 785, 19, 50, 20);
    Label2 = label(this, "Label2", Module1::copyright, 705, 560, 141, 20);

    // The tab panel has one page; its controls are placed in window coordinates
    // above it.
    QWidget* p = this;

    label(p, "Label6", "Default Font", 100, 87, 100, 20);
    font_menu = ui::place<QComboBox>(p, "font_menu", {}, 210, 86, 194, 20);
    label(p, "Label7", "Default Style & Size", 70, 119, 130, 20);
    style_menu = ui::place<QComboBox>(p, "style_menu", {}, 212, 118, 116, 20);
    font_size = field(p, "font_size", {}, 340, 118, 43, 22);

    paper_names = presetList(p, "paper_names", "Paper Size", 95, 156);
    UpDownArrows1 = ui::place<ui::UpDownArrows>(p, "UpDownArrows1", {}, 76, 168, 13, 23);
    del_paper = ui::place<QPushButton>(p, "del_paper", "Delete Paper Size", 95, 431, 140, 20);
    plate_names = presetList(p, "plate_names", "Plate Size", 250, 156);
    UpDownArrows2 = ui::place<ui::UpDownArrows>(p, "UpDownArrows2", {}, 398, 168, 13, 23);
    del_plate = ui::place<QPushButton>(p, "del_plate", "Delete Plate Size", 250, 431, 140, 20);
    clear_button = bevel(p, "clear_button", "Clear Defaults", 180, 470, 140, 30);
    export_button = bevel(p, "export_button", "Export Defaults", 95, 512, 140, 30);
    import_button = bevel(p, "import_button", "Import Defaults", 250, 512, 140, 30);

    Canvas1 = ui::place<QLabel>(p, "Canvas1", {}, 785, 60, 50, 50);
    Canvas1->setPixmap(TorvanePDFPROSmall());
    Canvas1->setScaledContents(true);
    standard_sizes = ui::place<QComboBox>(p, "standard_sizes", {}, 550, 85, 150, 23);
    standard_sizes->addItems({"Add Standard Sizes", "A5", "A4", "A3", "19x26"});
    label(p, "Label1", "Name", 440, 120, 100, 20);
    set_name = field(p, "set_name", {}, 550, 119, 150, 22, Qt::AlignLeft);
    label(p, "Label3", "Units", 501, 154, 39, 20);
    unit = ui::place<QComboBox>(p, "unit", {}, 552, 152, 150, 20);
    unit->addItems({"mm", "in", "cm"});

    const auto centred = Qt::AlignCenter;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    label(p, "Label33", "Plate Size", 472, 189, 68, 20);
    pl_wd = field(p, "pl_wd", {}, 550, 186, 65, 22);
    label(p, "xlabel1", "x", 616, 187, 20, 20, centred);
    pl_ht = field(p, "pl_ht", {}, 635, 186, 65, 22);
    unit_label.add(4, label(p, "unit_label", "mm", 702, 187, 31, 20, centred));
    label(p, "Label5", "Offset / Gripper", 438, 217, 110, 20, centred);
    pl_o = field(p, "pl_o", {}, 550, 217, 63, 22);
    pl_g = field(p, "pl_g", {}, 635, 217, 63, 22);
    unit_label.add(5, label(p, "unit_label", "mm", 702, 217, 31, 20, centred));

    label(p, "Label32", "Sheet Size", 472, 251, 68, 20);
    sh_wd = length<measure>(p, "sh_wd", "320.00", 550, 248);
    label(p, "xlabel", "x", 616, 249, 20, 20, centred);
    sh_ht = length<measure>(p, "sh_ht", "475.00", 635, 248);
    unit_label.add(0, label(p, "unit_label", "mm", 702, 249, 31, 20, centred));
    PushButton4 = ui::place<QPushButton>(p, "PushButton4", "Switch", 745, 249, 80, 20);
    label(p, "Label30", "Print Size", 472, 282, 68, 20);
    prt_wd = length<measure>(p, "prt_wd", "315.00", 550, 279);
    label(p, "xlabel2", "x", 615, 280, 20, 20, centred);
    prt_ht = length<measure>(p, "prt_ht", "450.00", 635, 279);
    unit_label.add(1, label(p, "unit_label", "mm", 702, 280, 31, 20, centred));
    label(p, "Label28", "Bleed", 438, 331, 100, 20);
    bleed = length<measure>(p, "bleed", "0.00", 550, 329);
    unit_label.add(2, label(p, "unit_label", "mm", 619, 330, 31, 20));
    label(p, "Label26", "Cut Mark Length", 422, 366, 118, 20);
    bleed_length = length<measure>(p, "bleed_length", "1.00", 550, 363);
    unit_label.add(3, label(p, "unit_label", "mm", 619, 364, 31, 20));
    bleed_offset = length<measure_n>(p, "bleed_offset", "1.00", 649, 363);
    label(p, "Label24", "offset", 718, 364, 43, 20, left);
    label(p, "Label23", "Cut Mark Color", 429, 400, 111, 20);
    cut_color_picker = ui::place<color_picker>(p, "cut_color_picker", {}, 550, 397, 97, 20);
    cut_mark_color = ui::place<QLineEdit>(p, "cut_mark_color", "0 0 0 1", 650, 397, 80, 20);
    cut_mark_color->hide();
    add_button = ui::place<QPushButton>(p, "add_button", "Add/Update Setting", 501, 447, 250, 20);
    save_button = bevel(p, "save_button", "Save Defaults", 550, 492, 145, 50);

    const QList<QWidget*> order = {
        sh_wd,  sh_ht,     prt_wd,       prt_ht,      bleed,       bleed_length,
        bleed_offset, set_name, paper_names, add_button, cut_color_picker, unit,
        del_paper, standard_sizes, pl_wd, pl_ht, pl_o, pl_g, plate_names, del_plate,
        font_menu, style_menu, font_size, PushButton4, help_button,
    };
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    setTabOrderByPlace(false); // the order above is the window's own
}

} // namespace settings
