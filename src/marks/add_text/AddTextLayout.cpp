#include "marks/add_text/AddTextLayout.h"

#include "app/MainMenu.h"
#include "controls/color_picker.h"
#include "controls/page_list.h"
#include "platform/ui/CellList.h"
#include "platform/ui/BaseFont.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

namespace add_text_layout {

namespace {

enum class K {
    TabPanel, Bevel, Push, Check, Radio, Text, Pages, Popup, Colour, Label, Canvas, Progress,
    Slider, List
};
enum Flag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Left = 1u << 2,
    Right = 1u << 3,
    Centre = 1u << 4,
    OnWindow = 1u << 5,
    InButton = 1u << 6,
    On = 1u << 7,
};

struct Row
{
    K kind;
    const char* name;
    int index; // member of odd_even, else -1
    const char* caption;
    int left, top, width, height; // window coordinates (InButton: the button's)
    unsigned flags = 0;
    const char* items = nullptr; // pop-up rows joined by "|"
    int pointSize = 0;
};

constexpr unsigned L = Left, R = Right, C = Centre;

// clang-format off
const Row kBatch0[] = {
    {K::Push,     "help_button",       -1, "HELP", 785, 19, 50, 20, OnWindow},
    {K::Label,    "copyright_label",   -1, "", 705, 560, 141, 20, OnWindow | R},
    {K::TabPanel, "TabPanel1",         -1, "ADD TEXT", 46, 23, 800, 525, OnWindow},
    {K::Bevel,    "action_button",     -1, "Add Text", 248, 448, 396, 78},
    {K::Progress, "progress",          -1, "", 11, 53, 374, 20, InButton},
    {K::Text,     "pdf_file",          -1, "", 345, 423, 299, 22, Disabled | L},
    {K::Label,    "Label1",            -1, "PDF Filename", 234, 423, 100, 20, R},
    {K::Label,    "Label11",           -1, "Drop pdf files into the above button or Click the button to select pdf files", 248, 528, 396, 20, C, nullptr, 11},
    {K::Canvas,   "Canvas1",           -1, "", 781, 54, 50, 50},
    {K::Colour,   "text_color_picker", -1, "", 328, 286, 97, 20},
    {K::Label,    "Label12",           -1, "Text Color", 248, 286, 71, 20, R},
    {K::Text,     "text_size",         -1, "10", 654, 250, 31, 22, R},
    {K::Label,    "Label13",           -1, "Size", 615, 250, 32, 20, R},
    {K::Popup,    "font_name",         -1, "", 328, 250, 173, 20, 0,
     "OpenSans-Regular|OpenSans-Italic|OpenSans-Bold|OpenSans-Bold Italic|TimesRoman-Regular|TimesRoman-Italic|TimesRoman-Bold|TimesRoman-Bold Italic"},
    {K::Label,    "Label14",           -1, "Text Font", 213, 250, 100, 20, R},
    {K::Label,    "Label15",           -1, "Blank-centre, Negative-distance from right/top", 325, 195, 261, 16, L, nullptr, 10},
    {K::Popup,    "text_align",        -1, "", 590, 171, 80, 20, 0, "Left|Centre|Right"},
    {K::Label,    "Label16",           -1, "Alignment", 517, 171, 69, 20, L},
    {K::Text,     "p_y",               -1, "", 407, 171, 50, 22, R},
    {K::Label,    "Label17",           -1, "Y", 379, 171, 21, 20, R},
    {K::Text,     "p_x",               -1, "", 325, 171, 50, 22, R},
    {K::Label,    "Label18",           -1, "Location X", 213, 171, 100, 20, R},
    {K::Text,     "suffix_text",       -1, "", 325, 137, 345, 22, L},
    {K::Label,    "Label19",           -1, "Suffix Text", 218, 137, 100, 20, R},
    {K::Text,     "prefix_text",       -1, "Page ", 325, 111, 345, 22, L},
    {K::Label,    "Label20",           -1, "Prefix Text", 218, 111, 100, 20, R},
    {K::Text,     "num_start",         -1, "1", 325, 81, 67, 22, R},
    {K::Label,    "Label23",           -1, "Number Start", 192, 81, 126, 20, R},
    {K::Text,     "field",             -1, "", 794, 345, 40, 22, L},
    {K::Label,    "field_label",       -1, "Field", 794, 325, 40, 20, C},
};
const Row kBatch1[] = {
    {K::Push,     "data_file",         -1, "Data File", 752, 304, 80, 20},
    {K::Radio,    "odd_even",           0, "Odd Pages", 345, 345, 94, 20},
    {K::Radio,    "odd_even",           1, "Even Pages", 449, 345, 100, 20},
    {K::Radio,    "odd_even",           2, "All Pages", 244, 345, 85, 20, On},
    {K::Label,    "Label24",           -1, "Rotate", 676, 171, 48, 20, R},
    {K::Label,    "qty_label",         -1, "Qty", 658, 345, 27, 20, L},
    {K::Text,     "pg_qty",            -1, "", 686, 345, 54, 22, R},
    {K::Text,     "digits",            -1, "1", 553, 81, 40, 22, R},
    {K::Label,    "Label22",           -1, "Min. Digits", 481, 81, 70, 20, L},
    {K::Text,     "rot",               -1, "", 736, 171, 43, 22, R},
    {K::Label,    "Label21",           -1, "mm", 463, 171, 28, 20, L},
    {K::Pages,    "pg_no",             -1, "", 270, 373, 345, 22, L},
    {K::Text,     "text_col",          -1, "0 0 0 1", 721, 480, 80, 22, Hidden | L},
    {K::Text,     "p_lead",            -1, "", 325, 215, 50, 22, R},
    {K::Label,    "Label25",           -1, "Leading", 213, 215, 100, 20, R},
    {K::Label,    "Label26",           -1, "mm", 380, 215, 28, 20, L},
    {K::Check,    "first_page",        -1, "Skip First Page", 109, 345, 121, 20, Hidden},
    {K::Label,    "Label27",           -1, "Opacity", 427, 286, 55, 20, R},
    {K::Text,     "fill_opacity",      -1, "100", 491, 286, 38, 22, R},
    {K::Slider,   "fill_opacity_slider", -1, "", 534, 286, 81, 23},
    {K::Colour,   "stroke_color_picker", -1, "", 328, 316, 97, 20},
    {K::Label,    "Label28",           -1, "Stroke Color", 248, 316, 71, 20, R},
    {K::Label,    "Label29",           -1, "Opacity", 427, 316, 55, 20, R},
    {K::Text,     "stroke_opacity",    -1, "100", 491, 316, 38, 22, R},
    {K::Slider,   "stroke_opacity_slider", -1, "", 534, 316, 81, 23},
    {K::Text,     "stroke_col",        -1, "0 0 0 1", 721, 514, 80, 22, Hidden | L},
    {K::Label,    "Label30",           -1, "Width", 619, 316, 42, 20, R},
    {K::Text,     "stroke_width",      -1, "0.25", 666, 316, 43, 22, R},
    {K::Label,    "Label31",           -1, "pt.", 716, 316, 28, 20, L},
    {K::Check,    "of_pages",          -1, "of pages", 398, 81, 77, 20},
};
const Row kBatch2[] = {
    {K::Radio,    "odd_even",           3, "Selected", 562, 345, 84, 20},
    {K::Label,    "pg_label",          -1, "e.g. 1,5-10,12 or Right,Left or Bottom,Top", 345, 395, 203, 20, C, nullptr, 10},
    {K::Text,     "increase_by",       -1, "0", 782, 250, 36, 22, R},
    {K::Label,    "Label32",           -1, "Increase by", 697, 250, 77, 20, R},
    {K::Text,     "p_kern",            -1, "", 475, 215, 50, 22, R},
    {K::Label,    "Label33",           -1, "Kern", 421, 215, 42, 20, R},
    {K::Label,    "Label34",           -1, "mm", 530, 215, 28, 20, L},
    {K::Popup,    "kern_align",        -1, "", 564, 215, 80, 20, 0, "Left|Centre|Right"},
    {K::Text,     "d_page",            -1, "", 752, 345, 40, 22, L},
    {K::Label,    "page_label",        -1, "Pages", 752, 325, 40, 20, C},
    {K::List,     "gradient_box",      -1, "", 58, 250, 183, 82, Hidden},
    {K::Label,    "Label35",           -1, "Gradient", 58, 226, 58, 20, Hidden | L},
    {K::Push,     "PushButton3",       -1, "C", 124, 226, 30, 20, Hidden},
    {K::Check,    "linear",            -1, "Linear", 74, 168, 70, 20, Hidden},
    {K::Check,    "Radial",            -1, "Radial", 144, 168, 70, 20, Hidden},
    {K::Label,    "ang_rad_label",     -1, "Angle", 74, 192, 43, 20, Hidden | L},
    {K::Push,     "PushButton4",       -1, "Clear Data", 752, 373, 80, 20},
    {K::Check,    "only_selected",     -1, "Only Selected", 613, 81, 116, 20},
    {K::Popup,    "font_type",         -1, "", 510, 250, 97, 20, 0, "Normal|Bold|Italic|BoldItalic"},
    {K::Text,     "ang_rad",           -1, "0", 125, 192, 52, 22, Hidden | R},
    {K::Popup,    "ang_menu",          -1, "", 124, 192, 52, 20, Hidden, "0|90|180|270"},
    {K::Push,     "gr_del",            -1, "-", 208, 226, 30, 20, Hidden},
    {K::Push,     "gr_add",            -1, "+", 166, 226, 30, 20, Hidden},
    {K::Label,    "Label36",           -1, "[filename] [outfile] [date]", 682, 111, 152, 20, L},
    {K::Label,    "Label37",           -1, "[page], $ for line break", 682, 137, 152, 20, L},
    {K::Push,     "script_button",     -1, "SCRIPT", 50, 10, 80, 20, OnWindow | Hidden},
};
// clang-format on

// The 50 x 50 logo canvas: the program's small logo as its backdrop.
class LogoCanvas : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(rect(), TorvanePDFPROSmall());
    }
};

struct Builder
{
    QWidget* window;
    QWidget* page = nullptr;
    QWidget* button = nullptr;
    int created = 0;

    QWidget* make(const Row& r, QWidget* parent, int left, int top)
    {
        const QString name = QString::fromLatin1(r.name);
        const QString caption = QString::fromUtf8(r.caption);
        const int w = r.width, h = r.height;
        switch (r.kind) {
        case K::TabPanel: return ui::place<QTabWidget>(parent, name, {}, left, top, w, h);
        case K::Bevel:
        case K::Push: return ui::place<QPushButton>(parent, name, caption, left, top, w, h);
        case K::Check: return ui::place<QCheckBox>(parent, name, caption, left, top, w, h);
        case K::Radio: return ui::place<QRadioButton>(parent, name, caption, left, top, w, h);
        case K::Text: return ui::place<QLineEdit>(parent, name, caption, left, top, w, h);
        case K::Pages: return ui::place<page_list>(parent, name, caption, left, top, w, h);
        case K::Popup: return ui::place<QComboBox>(parent, name, {}, left, top, w, h);
        case K::Colour: return ui::place<color_picker>(parent, name, {}, left, top, w, h);
        case K::Label: return ui::place<QLabel>(parent, name, caption, left, top, w, h);
        case K::Canvas: return ui::place<LogoCanvas>(parent, name, {}, left, top, w, h);
        case K::Progress: return ui::place<QProgressBar>(parent, name, {}, left, top, w, h);
        case K::Slider: return ui::place<QSlider>(parent, name, {}, left, top, w, h);
        case K::List: {
            auto* list = new ui::CellList(parent, {QStringLiteral("Color"), QStringLiteral("Loc")});
            list->setObjectName(name);
            list->setGeometry(left, top, w, h);
            return list;
        }
        }
        return nullptr;
    }

    void settings(QWidget* w, const Row& r)
    {
        const QSignalBlocker block(w);
        if (r.index >= 0)
            w->setProperty("tvIndex", r.index);
        if (auto* b = qobject_cast<QRadioButton*>(w))
            b->setChecked(r.flags & On);
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(false);
        if (auto* p = qobject_cast<QComboBox*>(w); p && r.items) {
            p->addItems(QString::fromUtf8(r.items).split(QLatin1Char('|')));
            p->setCurrentIndex(0);
        }
        if (auto* bar = qobject_cast<QProgressBar*>(w)) {
            bar->setRange(0, 100);
            bar->setValue(0);
            bar->setTextVisible(false);
        }
        if (auto* s = qobject_cast<QSlider*>(w)) {
            s->setOrientation(Qt::Horizontal);
            s->setRange(0, 100);
            s->setValue(100);
            s->setSingleStep(1);
            s->setPageStep(20);
            s->setTracking(true);
            s->setTickPosition(QSlider::NoTicks);
        }
        if (auto* list = qobject_cast<ui::CellList*>(w)) {
            list->setFixedColumnWidths({110, r.width - 110 - 18});
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setSelectionBehavior(QAbstractItemView::SelectRows);
            list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        if (r.kind == K::Canvas) {
            w->setAttribute(Qt::WA_TranslucentBackground);
            w->setFocusPolicy(Qt::NoFocus);
        }
        if (QLatin1String(r.name) == QLatin1String("action_button"))
            w->setFocusPolicy(Qt::NoFocus);
        Qt::Alignment align;
        if (r.flags & Left)
            align = Qt::AlignLeft;
        if (r.flags & Right)
            align = Qt::AlignRight;
        if (r.flags & Centre)
            align = Qt::AlignHCenter;
        if (align) {
            if (auto* l = qobject_cast<QLabel*>(w))
                l->setAlignment(align | Qt::AlignVCenter);
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setAlignment(align | Qt::AlignVCenter);
        }
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setTextInteractionFlags(Qt::NoTextInteraction);
        if (r.pointSize > 0)
            ui::setFontSize(w, r.pointSize); // the table's sizes count as pixels
        if (r.flags & Disabled)
            w->setEnabled(false);
        if (r.flags & Hidden)
            w->setVisible(false);
    }

    void add(const Row& r)
    {
        QWidget* parent = page;
        int left = r.left - kPageLeft, top = r.top - kPageTop;
        if (r.flags & OnWindow) {
            parent = window;
            left = r.left;
            top = r.top;
        } else if (r.flags & InButton) {
            parent = button;
            left = r.left;
            top = r.top;
        }
        // The page-choice buttons are the only radio buttons of the page:
        // they exclude one another.
        QWidget* w = make(r, parent, left, top);
        w->setProperty("tvCreated", ++created);
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            const QSignalBlocker block(tabs);
            page = new QWidget;
            page->setObjectName(QStringLiteral("TabPanel1_page0"));
            ui::addTab(tabs, page, QString::fromUtf8(r.caption));
            tabs->setCurrentIndex(0);
        }
        if (QLatin1String(r.name) == QLatin1String("action_button"))
            button = w;
        settings(w, r);
    }

    template <size_t N> void batch(const Row (&rows)[N])
    {
        for (const Row& r : rows)
            add(r);
    }
};

// Keyboard focus order of the tab page ("odd_even:n" = member n).
const char* const kFocusOrder[] = {
    "text_color_picker", "text_size", "font_name", "text_align", "p_y", "p_x", "suffix_text",
    "prefix_text", "digits", "num_start", "field", "data_file", "odd_even:0", "odd_even:1",
    "odd_even:2", "pg_qty", "rot", "pg_no", "p_lead", "fill_opacity", "fill_opacity_slider",
    "stroke_color_picker", "stroke_opacity", "stroke_opacity_slider", "stroke_width", "of_pages",
    "odd_even:3", "increase_by", "p_kern", "kern_align", "d_page", "gradient_box", "PushButton3",
    "linear", "Radial", "ang_menu", "ang_rad", "PushButton4", "only_selected", "font_type",
    "gr_del", "gr_add"};

QWidget* focusStop(QWidget* window, const QString& entry)
{
    const QString name = entry.section(QLatin1Char(':'), 0, 0);
    if (!entry.contains(QLatin1Char(':')))
        return window->findChild<QWidget*>(name);
    const int index = entry.section(QLatin1Char(':'), 1).toInt();
    for (QWidget* w : window->findChildren<QWidget*>(name))
        if (w->property("tvIndex").toInt() == index)
            return w;
    return nullptr;
}

} // namespace

void build(QWidget* window)
{
    Builder b{window};
    b.batch(kBatch0);
    b.batch(kBatch1);
    b.batch(kBatch2);
    QWidget* previous = nullptr;
    for (const char* entry : kFocusOrder) {
        QWidget* w = focusStop(window, QString::fromLatin1(entry));
        if (previous && w)
            QWidget::setTabOrder(previous, w);
        if (w)
            previous = w;
    }
    if (QWidget* tabs = window->findChild<QWidget*>(QStringLiteral("TabPanel1")))
        QWidget::setTabOrder(tabs, window->findChild<QWidget*>(QStringLiteral("help_button")));
}

} // namespace add_text_layout
