// The single-copy window as built, before its opening runs.
#include "SingleCopyFixture.h"

#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "impose/single_copy/SingleCopyLayout.h"

#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>

namespace {

class SingleCopyLayout : public SingleCopyTest
{
protected:
    // Built only: no opening, so no handler has run.
    SingleCopyWindow* built()
    {
        auto* w = new RecordingSingleCopy;
        m_windows << w;
        return w;
    }
};

bool isKind(const QWidget* w, const char* kind)
{
    const QString k = kind;
    if (k == "measure")
        return qobject_cast<const measure*>(w);
    if (k == "measure_n")
        return qobject_cast<const measure_n*>(w);
    if (k == "color_picker")
        return qobject_cast<const color_picker*>(w);
    if (k == "field")
        return qobject_cast<const QLineEdit*>(w) && !qobject_cast<const LengthField*>(w);
    if (k == "check")
        return qobject_cast<const QCheckBox*>(w);
    if (k == "popup")
        return qobject_cast<const QComboBox*>(w) && !qobject_cast<const ColorPopup*>(w);
    if (k == "button")
        return qobject_cast<const QPushButton*>(w);
    if (k == "label")
        return qobject_cast<const QLabel*>(w);
    if (k == "bar")
        return qobject_cast<const QProgressBar*>(w);
    return false;
}

} // namespace

TEST_F(SingleCopyLayout, SampleOfControlsHasItsKindPlaceAndCaption)
{
    SingleCopyWindow* w = built();
    QWidget* page = w->TabPanel1->widget(0);
    struct Row
    {
        const char* name;
        const char* kind;
        const char* parent; // "page", "window" or "action_button"
        const char* caption;
        int width, height; // 0: not fixed by the design
    };
    const Row sample[] = {
        {"action_button", "button", "page", "Impose Single Copy", 396, 78},
        {"progress", "bar", "action_button", "", 374, 20},
        {"help_button", "button", "window", "HELP", 50, 20},
        {"script_button", "button", "window", "SCRIPT", 0, 0},
        {"copyright_label", "label", "window", "", 0, 0},
        {"sh_wd", "measure", "page", "320.00", 0, 0},
        {"bleed_offset", "measure_n", "page", "1.00", 0, 0},
        {"spine", "measure_n", "page", "0", 0, 0},
        {"opa_dia", "measure", "page", "4", 0, 0},
        {"t_margin", "measure", "page", "13.5", 0, 0},
        {"xg", "field", "page", "0", 0, 0},
        {"plate_desc_size", "field", "page", "36", 0, 0},
        {"cut_mark_color", "field", "page", "0 0 0 1", 0, 0},
        {"cut_color_picker", "color_picker", "page", "", 0, 0},
        {"unit", "popup", "page", "", 0, 0},
        {"cut_stack", "check", "page", "Cut & Stack", 0, 0},
        {"BevelButton1", "button", "page", "Switch", 0, 0},
        {"Label40", "label", "page", "Job", 0, 0},
        {"Label42", "label", "page",
         "[filename], [page], [pagefb], [pageof], [date] for substitution", 0, 0},
        {"Label11", "label", "page",
         "Drop pdf files into the above button or Click the button to select pdf files", 0, 0},
        {"Canvas1", "", "page", "", 50, 50},
    };
    for (const Row& r : sample) {
        QWidget* ctl = c(w, r.name);
        if (*r.kind) {
            EXPECT_TRUE(isKind(ctl, r.kind)) << r.name;
        }
        const QString parent = r.parent;
        QWidget* expected = parent == "page"     ? page
                            : parent == "window" ? static_cast<QWidget*>(w)
                                                 : w->action_button;
        EXPECT_EQ(ctl->parentWidget(), expected) << r.name;
        if (*r.caption) {
            EXPECT_EQ(ui::caption(ctl), QString::fromUtf8(r.caption)) << r.name;
        }
        if (r.width) {
            EXPECT_EQ(ctl->size(), QSize(r.width, r.height)) << r.name;
        }
    }
    EXPECT_EQ(w->TabPanel1->geometry(), QRect(46, 23, 800, 525));
    EXPECT_EQ(w->TabPanel1->count(), 1);
    EXPECT_EQ(w->TabPanel1->tabText(0), "IMPOSE SINGLE COPY");
    EXPECT_EQ(w->size(), QSize(900, 600));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->windowTitle(), "Impose Single Copy");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(c<QLabel>(w, "Label11")->font().pixelSize(), 11);
    EXPECT_EQ(c<QLabel>(w, "Label21")->font().pixelSize(), 10);
    EXPECT_EQ(ui::captionColor(w->Label40), QColor(0, 138, 57));
    EXPECT_EQ(ui::captionColor(w->Label39), QColor(0, 121, 54));
    EXPECT_EQ(w->progress->maximum(), 100);
    EXPECT_EQ(w->progress->value(), 0);
}

TEST_F(SingleCopyLayout, BuiltStateHasOnlyTheDesignedTicksHiddenAndDisabledControls)
{
    SingleCopyWindow* w = built();
    QStringList ticked, hidden, disabled;
    for (const single_copy_layout::Row& r : single_copy_layout::rows()) {
        if (r.index >= 0 || r.kind == single_copy_layout::Kind::Timer)
            continue;
        QWidget* ctl = c(w, r.name);
        if (auto* b = qobject_cast<QCheckBox*>(ctl); b && b->isChecked())
            ticked << b->objectName();
        if (ctl->isHidden())
            hidden << ctl->objectName();
        if (!ctl->isEnabled())
            disabled << ctl->objectName();
    }
    ticked.sort();
    hidden.sort();
    EXPECT_EQ(ticked, QStringList({"auto_rotate", "cut_marks", "cut_stack", "duplex",
                                   "place_template"}));
    EXPECT_EQ(hidden, QStringList({"Label2", "PushButton6", "PushButton7", "auto",
                                   "cut_mark_color", "job_color", "pages_per_stack",
                                   "script_button", "unit"}));
    EXPECT_EQ(disabled, QStringList({"pdf_file"}));
}

TEST_F(SingleCopyLayout, UnitLabelsAreTwelveIndexedFromZero)
{
    SingleCopyWindow* w = built();
    for (int i = 0; i < 12; ++i) {
        ASSERT_NE(w->unit_label.at(i), nullptr) << i;
        EXPECT_EQ(w->unit_label.at(i)->objectName(), "unit_label");
    }
    EXPECT_EQ(w->unit_label.at(12), nullptr);
    EXPECT_EQ(w->unit_label.at(-1), nullptr);
    // Each stands beside its field, on the same line.
    const QList<std::pair<int, const char*>> beside = {
        {0, "sh_wd"}, {1, "prt_wd"}, {2, "bleed"},   {3, "bleed_length"}, {4, "xg"},
        {5, "left_margin"}, {6, "s_margin"}, {7, "t_margin"}, {8, "w_margin"},
        {9, "opa_dia"}, {10, "scale_x"}, {11, "r_offset"}};
    for (const auto& [i, field] : beside) {
        QWidget* f = c(w, field);
        EXPECT_EQ(w->unit_label.at(i)->y(), f->y()) << i;
        EXPECT_GT(w->unit_label.at(i)->x(), f->x()) << i;
    }
}

TEST_F(SingleCopyLayout, ShownControlsStayOnTheTabPageAndDoNotOverlap)
{
    SingleCopyWindow* w = built();
    w->show();
    QWidget* page = w->TabPanel1->widget(0);
    const QRect area(QPoint(0, 0), page->size());
    QList<QWidget*> shown;
    for (QObject* o : page->children())
        if (auto* ctl = qobject_cast<QWidget*>(o); ctl && !ctl->isHidden())
            shown << ctl;
    for (QWidget* a : shown) {
        EXPECT_TRUE(area.contains(a->geometry())) << a->objectName().toStdString();
        for (QWidget* b : shown) {
            if (a < b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " and " << b->objectName().toStdString();
            }
        }
    }
    w->close();
}

TEST_F(SingleCopyLayout, TableNamesEveryControlOnce)
{
    QStringList names;
    for (const single_copy_layout::Row& r : single_copy_layout::rows())
        if (r.index < 0)
            names << r.name;
    const QStringList unique(QSet<QString>(names.begin(), names.end()).values());
    EXPECT_EQ(unique.size(), names.size());
    SingleCopyWindow* w = built();
    for (const QString& n : names) {
        if (n != "Timer1") {
            EXPECT_NE(w->findChild<QWidget*>(n), nullptr) << n.toStdString();
        }
    }
    EXPECT_NE(w->findChild<QTimer*>("Timer1"), nullptr);
}
