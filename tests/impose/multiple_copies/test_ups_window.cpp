// The multiple-copies window: its controls as built, its opening values, the
// registry, help and closing, and the replay through its timer.
#include "UpsFixture.h"

#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "impose/ImposeWindows.h"
#include "impose/multiple_copies/UpsLayout.h"

#include <QApplication>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>

namespace {

using UpsLayoutTest = UpsTest;

QString kindOf(const QWidget* w)
{
    if (qobject_cast<const measure*>(w))
        return "measure";
    if (qobject_cast<const measure_n*>(w))
        return "measure_n";
    if (qobject_cast<const color_picker*>(w))
        return "color_picker";
    if (qobject_cast<const QLineEdit*>(w))
        return "field";
    if (qobject_cast<const QCheckBox*>(w))
        return "check";
    if (qobject_cast<const QComboBox*>(w))
        return "popup";
    if (qobject_cast<const QPushButton*>(w))
        return "button";
    if (qobject_cast<const QLabel*>(w))
        return "label";
    if (qobject_cast<const QProgressBar*>(w))
        return "bar";
    return "other";
}

// What a user reads on a check box: one "&" for the "&&" that Qt needs.
QString shownCaption(const QWidget* w) { return ui::caption(w).replace("&&", "&"); }

} // namespace

TEST_F(UpsLayoutTest, SampleOfControlsHasItsKindPlaceAndCaption)
{
    UpsWindow* w = built();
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
        {"action_button", "button", "page", "Impose Pages", 396, 78},
        {"progress", "bar", "action_button", "", 0, 0},
        {"help_button", "button", "window", "HELP", 0, 0},
        {"script_button", "button", "window", "SCRIPT", 0, 0},
        {"copyright_label", "label", "window", "", 0, 0},
        {"sh_wd", "measure", "page", "320.00", 0, 0},
        {"prt_wd", "measure", "page", "315.00", 0, 0},
        {"bleed_offset", "measure_n", "page", "1.00", 0, 0},
        {"spine", "measure_n", "page", "", 0, 0},
        {"cg", "measure", "page", "", 0, 0},
        {"r_offset", "measure", "page", "", 0, 0},
        {"fold_h", "field", "page", "0", 0, 0},
        {"scale_x", "field", "page", "", 0, 0},
        {"job_desc_size", "field", "page", "10", 0, 0},
        {"plate_desc_size", "field", "page", "36", 0, 0},
        {"cut_mark_color", "field", "page", "0 0 0 1", 0, 0},
        {"job_color", "field", "page", "0 0 0 1", 0, 0},
        {"cut_color_picker", "color_picker", "page", "", 0, 0},
        {"job_color_picker", "color_picker", "page", "", 0, 0},
        {"unit", "popup", "page", "", 0, 0},
        {"turn", "check", "page", "Work & Turn", 0, 0},
        {"tumble", "check", "page", "Work & Tumble", 0, 0},
        {"head", "check", "page", "Head-Head", 0, 0},
        {"r_mark", "check", "page", "Side Reg. Mark Offset", 0, 0},
        {"BevelButton1", "button", "page", "Switch", 0, 0},
        {"PushButton6", "button", "page", "Save Desc.", 0, 0},
        {"PushButton7", "button", "page", "Load Desc.", 0, 0},
        {"Label38", "label", "page", "Job", 0, 0},
        {"Label37", "label", "page", "Plate", 0, 0},
        {"Label41", "label", "page", "Centre Page", 0, 0},
        {"cg_label", "label", "page", "Centre Gap", 0, 0},
        {"Label39", "label", "page", "[filename], [page], [pageof], [date] for substitution", 0, 0},
        {"Label11", "label", "page",
         "Drop pdf files into the above button or Click the button to select pdf files", 0, 0},
        {"Canvas1", "other", "page", "", 50, 50},
    };
    for (const Row& r : sample) {
        QWidget* ctl = c(w, r.name);
        EXPECT_EQ(kindOf(ctl), r.kind) << r.name;
        const QString parent = r.parent;
        QWidget* expected = parent == "page"     ? page
                            : parent == "window" ? static_cast<QWidget*>(w)
                                                 : w->action_button;
        EXPECT_EQ(ctl->parentWidget(), expected) << r.name;
        EXPECT_EQ(shownCaption(ctl), QString::fromUtf8(r.caption)) << r.name;
        if (r.width) {
            EXPECT_EQ(ctl->size(), QSize(r.width, r.height)) << r.name;
        }
    }
    EXPECT_EQ(w->TabPanel1->geometry(), QRect(50, 29, 800, 525));
    EXPECT_EQ(w->TabPanel1->count(), 1);
    EXPECT_EQ(w->TabPanel1->tabText(0), "MULTIPLE COPIES");
    EXPECT_EQ(w->windowTitle(), "MULTIPLE COPIES");
    EXPECT_EQ(w->size(), QSize(900, 600));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->Label11->font().pixelSize(), 11);
    for (const char* hint : {"Label12", "Label21", "Label39"})
        EXPECT_EQ(c(w, hint)->font().pixelSize(), 10) << hint;
    EXPECT_EQ(ui::captionColor(w->Label37), QColor(0, 128, 0));
    EXPECT_EQ(ui::captionColor(w->Label38), QColor(0, 128, 0));
    EXPECT_EQ(w->progress->maximum(), 100);
    EXPECT_EQ(w->progress->value(), 0);
    EXPECT_EQ(w->job_location->currentText(), "Right Bottom");
    EXPECT_EQ(w->unit->currentText(), "Change Units to");
    EXPECT_EQ(w->unit->count(), 4);
    EXPECT_EQ(w->set_names->count(), 0);
    EXPECT_EQ(w->plate_names->count(), 0);
}

TEST_F(UpsLayoutTest, BuiltStateHasOnlyTheDesignedTicksHiddenAndDisabledControls)
{
    UpsWindow* w = built();
    QStringList ticked, hidden, disabled;
    for (const form_layout::Row& r : ups_layout::rows()) {
        if (r.index >= 0 || r.kind == form_layout::Kind::Timer)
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
    EXPECT_EQ(ticked, QStringList({"auto_rotate", "cut_marks", "duplex", "place_template"}));
    EXPECT_EQ(hidden,
              QStringList({"Label2", "cut_mark_color", "job_color", "script_button", "unit"}));
    EXPECT_EQ(disabled, QStringList({"pdf_file"}));
}

TEST_F(UpsLayoutTest, UnitLabelsAreTwelveEachBesideItsField)
{
    UpsWindow* w = built();
    EXPECT_EQ(w->unit_label.at(12), nullptr);
    const QList<std::pair<int, const char*>> beside = {
        {0, "sh_wd"},      {1, "prt_wd"},   {2, "bleed"},    {3, "bleed_length"},
        {4, "xg"},         {5, "left_margin"}, {6, "scale_x"}, {7, "s_margin"},
        {8, "t_margin"},   {9, "w_margin"}, {10, "opa_dia"}, {11, "r_offset"}};
    for (const auto& [i, field] : beside) {
        ASSERT_NE(w->unit_label.at(i), nullptr) << i;
        QWidget* f = c(w, field);
        EXPECT_EQ(w->unit_label.at(i)->y(), f->y()) << i;
        EXPECT_GE(w->unit_label.at(i)->x(), f->x() + f->width()) << i;
    }
}

TEST_F(UpsLayoutTest, ShownControlsStayOnTheTabPageAndDoNotOverlap)
{
    UpsWindow* w = open();
    w->show();
    QWidget* page = w->TabPanel1->widget(0);
    const QRect area(QPoint(0, 0), page->size());
    const QStringList neverShown = {"unit", "Label2", "cut_mark_color", "job_color"};
    QList<QWidget*> controls;
    for (QObject* o : page->children())
        if (auto* ctl = qobject_cast<QWidget*>(o);
            ctl && !neverShown.contains(ctl->objectName()))
            controls << ctl; // hidden ones too: they are shown in some mode
    for (QWidget* a : controls) {
        EXPECT_TRUE(area.contains(a->geometry())) << a->objectName().toStdString();
        for (QWidget* b : controls)
            if (a < b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " and " << b->objectName().toStdString();
            }
    }
    w->close();
}

// ---- Opening

TEST_F(UpsTest, OpeningGivesTheDefaultForm)
{
    UpsWindow* w = open();
    expectStates(w, {{"copyright_label", "Notice line"},
                     {"rows", ""}, {"columns", ""}, {"xg", ""}, {"yg", ""},
                     {"left_margin", ""}, {"bottom_margin", ""},
                     {"fold_h", "0"}, {"fold_v", "0"},
                     {"r_offset", "3.00"}, {"r_mark", "0"},
                     {"opa_dia", "4.00"}, {"s_margin", "3.00"}, {"t_margin", "12.50"},
                     {"w_margin", "2.00"},
                     {"lmark", "0"}, {"toyo", "0"}, {"circle", "0"}, {"rect", "0"},
                     {"place_template", "1", 1, 1},
                     {"set_names", "Custom"}, {"plate_names", "None"},
                     {"sh_wd", "320.00"}, {"sh_ht", "475.00"},
                     {"prt_wd", "310.00"}, {"prt_ht", "450.00"},
                     {"bleed", "0.00"}, {"bleed_length", "1.00"}, {"bleed_offset", "1.00"},
                     {"cut_color_picker", "Black"}, {"cut_mark_color", "0 0 0 1"},
                     {"job_color_picker", "None"}, {"job_color", "None"},
                     {"auto", "0", 1},
                     {"mixed", "0", 1}, {"turn", "0", 1}, {"tumble", "0", 1}, {"head", "0", 1},
                     {"duplex", "1", 1}, {"auto_rotate", "1", 1}, {"flip_back", "0", 1},
                     {"sheet_centre", "0", -1, 0}, {"fill_blanks", "0", -1, 0},
                     {"cg_label", nullptr, -1, 0}, {"cg", "", -1, 0},
                     {"progress", nullptr, -1, 0},
                     {"plate_label", ""}, {"plate_desc", "", 0}, {"plate_desc_size", "36", 0},
                     {"side_lay", "0", 0}, {"sheet_outline", "0", 0}, {"align_gripper", "0", 0},
                     {"pdf_file", "", 0}});
    EXPECT_EQ(Module1::delimiter, QString("</> \n\r"));
    EXPECT_TRUE(w->action_button->acceptDrops());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(w->unit_label.at(i)->text(), "mm") << i;
}

TEST_F(UpsTest, OpeningInInchesLabelsAndConvertsTheMarkLengths)
{
    Module1::pref_unit = "in";
    UpsWindow* w = open();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(w->unit_label.at(i)->text(), "in") << i;
    expectStates(w, {{"r_offset", "0.12"}, {"opa_dia", "0.16"}, {"s_margin", "0.12"},
                     {"t_margin", "0.49"}, {"w_margin", "0.08"},
                     {"sh_wd", "12.60"}, {"sh_ht", "18.70"}, {"prt_wd", "12.20"},
                     {"prt_ht", "17.72"}});
}

TEST_F(UpsTest, RegisteredWindowOpensOnceAndClosingTakesItsNameAndHelpAway)
{
    registerImposeWindows();
    QList<QWidget*> shown;
    ui::setModalRunner([&shown](QWidget* h) {
        shown << h;
        return 0;
    });
    Module1::openwindows << "main" << "ups";
    QPointer<QWidget> w = ui::window("ups");
    ASSERT_TRUE(qobject_cast<UpsWindow*>(w));
    EXPECT_EQ(ui::window("ups"), w.data());
    EXPECT_EQ(stateOf(w, "sh_wd"), "320.00"); // the factory ran the opening
    static_cast<UpsWindow*>(w.data())->help_button->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->objectName(), "help_ups");
    w->close();
    EXPECT_EQ(Module1::openwindows, QStringList({"main"}));
    EXPECT_EQ(ui::existingWindow("help_ups"), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }, 10000));
}

// ---- Replay: the window opened by the script runner

namespace {

class UpsReplay : public UpsTest
{
protected:
    void SetUp() override
    {
        UpsTest::SetUp();
        ui::registerWindow("ups", [this] { return open(); });
        Module1::run_mode = "r";
    }
    void TearDown() override
    {
        registerImposeWindows();
        UpsTest::TearDown();
    }
    // Opens the window as the runner does and gives the timer time to fire.
    QPointer<RecordingUps> runStep(const QString& line)
    {
        replayLine(line);
        Module1::openwindows << "ups";
        QPointer<RecordingUps> w = static_cast<RecordingUps*>(ui::window("ups"));
        w->show();
        QTest::qWait(250);
        return w;
    }
};

} // namespace

TEST_F(UpsReplay, StepWithDocumentsRunsWithTheStepsSettingsAndCloses)
{
    Module1::files = {"/tmp/a.pdf", "/tmp/b.pdf"};
    // The step's value replaces the opening's default.
    QPointer<RecordingUps> w = runStep("rows~2|columns~3|r_offset~5|fold_h~4|");
    EXPECT_TRUE(!w || !w->isVisible());
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}

TEST_F(UpsReplay, StepRunsOnceWithSettingsInPlace)
{
    Module1::files = {"/tmp/a.pdf"};
    RecordingUps* seen = nullptr;
    ui::registerWindow("ups", [this, &seen] {
        seen = open();
        seen->setAttribute(Qt::WA_DeleteOnClose, false); // read it after it closed
        return seen;
    });
    runStep("rows~2|columns~3|r_offset~5|");
    ASSERT_TRUE(seen);
    ASSERT_EQ(seen->runs.size(), 1);
    EXPECT_EQ(seen->runs[0], QStringList({"/tmp/a.pdf"}));
    EXPECT_EQ(seen->options[0].rows, "2");
    EXPECT_EQ(seen->options[0].columns, "3");
    EXPECT_EQ(seen->options[0].r_offset, "5");
    EXPECT_FALSE(seen->isVisible());
}

TEST_F(UpsReplay, StepWithoutDocumentsStaysOpenForTheUser)
{
    QPointer<RecordingUps> w = runStep("fold_h~2|");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->runs.isEmpty());
    EXPECT_EQ(w->fold_h->text(), "2");
    EXPECT_EQ(Module1::openwindows, QStringList({"ups"}));
    w->close();
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}

TEST_F(UpsReplay, WaitingStepShowsResumeAndRunsFromTheButtonWithoutDialog)
{
    ScriptedDialogs dialogs; // no dialog may open
    Module1::files = {"/tmp/a.pdf"};
    Module1::wait = true;
    QPointer<RecordingUps> w = runStep("");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->action_button->text(), "RESUME");
    EXPECT_TRUE(w->runs.isEmpty());
    w->action_button->click();
    EXPECT_EQ(w->runs, QList<QStringList>({{"/tmp/a.pdf"}}));
    w->close();
}

TEST_F(UpsReplay, InteractiveTimerDoesNothing)
{
    Module1::run_mode = "";
    Module1::files = {"/tmp/a.pdf"};
    RecordingUps* w = open();
    w->show();
    QTest::qWait(250);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->runs.isEmpty());
    w->close();
}
