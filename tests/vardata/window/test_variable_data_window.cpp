// The variable-data window after opening: frame, tabs, the element types and
// function templates, headings, field limits, handlers bound by name, the
// refused templates and the status timer.
#include "CaptionCheck.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "controls/HelpWindow.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "vardata/VardataWindows.h"
#include "vardata/window/VariableDataLayout.h"
#include "vardata/window/VariableDataWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

using vardata::Binding;

class VariableDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileTypes1::_Initialize();
        Module1::reset();
        Module1::copyright = "Notice line";
        Module1::pref_unit = "in";
        Module1::fonts = {"Arial", "Helvetica", "Times"};
        Module1::font_types = {"Regular", "Bold"};
        Module1::default_font = "Helvetica";
        Module1::default_group_name = {"A4 sheet"};
        help::registerHelpWindows();
    }
    void TearDown() override
    {
        delete w.data();
        Module1::reset();
    }
    VariableDataWindow* open()
    {
        w = new VariableDataWindow;
        w->Event_Open();
        return w;
    }
    template <class T> T* c(const char* name) { return w->control<T>(name); }
    static QStringList rows(const QComboBox* p)
    {
        QStringList out;
        for (int i = 0; i < p->count(); ++i)
            out << p->itemText(i);
        return out;
    }

    QPointer<VariableDataWindow> w;
};

TEST_F(VariableDataTest, OpensWithItsFrameTabsAndStartingStates)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Variable Data");
    EXPECT_EQ(w->size(), QSize(900, 600));
    ASSERT_EQ(w->TabPanel1->count(), 4);
    EXPECT_EQ(w->TabPanel1->tabText(2), "SELECT / VIEW DATA");
    EXPECT_EQ(w->TabPanel1->currentIndex(), 0);
    EXPECT_EQ(c<QLabel>("copyright_label")->text(), "Notice line");
    EXPECT_FALSE(w->script_button->isVisibleTo(w));
    EXPECT_FALSE(w->progress->isVisibleTo(w));
    EXPECT_EQ(w->f.crow, -1);
    EXPECT_EQ(w->f.v_start, "[");
    EXPECT_EQ(w->f.v_end, "]");
    EXPECT_EQ(w->f.z_value, 1.0);
    EXPECT_EQ(w->f.cmax_w, 320);
    EXPECT_EQ(w->f.next_page, 2);

    auto* types = c<QComboBox>("variable_type");
    const QStringList t = rows(types);
    ASSERT_EQ(t.size(), 39);
    EXPECT_EQ(types->currentText(), "Text");
    EXPECT_EQ(t.mid(33), (QStringList{"Tick", "PDF 417", "VERTEX", "OPA", "L MARK", "TOYO"}));
    const QStringList fn = rows(c<QComboBox>("function_names"));
    ASSERT_EQ(fn.size(), 46);
    EXPECT_EQ(fn.first(), "Select Function");
    EXPECT_EQ(fn.last(), "@@count_all{c~tp~ti~ts}");
    EXPECT_TRUE(fn.contains("@@left{x~i}"));

    auto* box = c<ui::CellList>("variable_box");
    ASSERT_EQ(box->columnCount(), 12);
    QStringList headings;
    for (int i = 0; i < 12; ++i)
        headings << box->horizontalHeaderItem(i)->text();
    EXPECT_EQ(headings, (QStringList{"Type", "X (in)", "Y (in)", "Align", "Angle", "Max.Wd",
                                     "Leading", "Text", "Font", "Size", "Color", "If"}));
    const QStringList colours = rows(c<QComboBox>("text_color_picker"));
    ASSERT_EQ(colours.size(), 14);
    EXPECT_EQ(colours.mid(11), (QStringList{"Custom", "Gradient", "Random"}));
    EXPECT_EQ(rows(c<QComboBox>("stroke_color_picker")), colours);
    EXPECT_EQ(c<QComboBox>("text_color_picker")->currentText(), "Black");
    EXPECT_EQ(c<QComboBox>("stroke_color_picker")->currentText(), "None");
    EXPECT_EQ(c<QComboBox>("font_name")->currentText(), "Helvetica");
    EXPECT_EQ(c<QComboBox>("font_type")->currentText(), "Regular");
    EXPECT_FALSE(c<QComboBox>("field_names")->isEnabled());
    EXPECT_FALSE(c<QComboBox>("vtext_align")->isVisibleTo(w));
    EXPECT_TRUE(c<QCheckBox>("use_as_template")->isChecked());
    EXPECT_TRUE(c<QCheckBox>("place_template")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("linear")->isEnabled());
    EXPECT_FALSE(c<QComboBox>("ang_menu")->isVisibleTo(w));
    EXPECT_EQ(c<QLabel>("text_label")->text(), "e.g. ABC [Var. Field]");
    EXPECT_EQ(c<QSlider>("fill_opacity_slider")->value(), 100);
    EXPECT_EQ(c<QSlider>("zoom")->minimum(), 100);
    EXPECT_EQ(c<QSlider>("zoom")->maximum(), 1000);

    EXPECT_EQ(c<QComboBox>("anchor")->currentIndex(), 2);
    EXPECT_FALSE(c<QComboBox>("anchor")->isEnabled());
    EXPECT_EQ(c<QComboBox>("measure_mode")->currentIndex(), 0);
    EXPECT_EQ(c<QLabel>("unit_label")->text(), "Units : in");
    EXPECT_EQ(c<QLineEdit>("view_res")->text(), "150");
    EXPECT_EQ(rows(c<QComboBox>("set_names")), (QStringList{"Custom", "A4 sheet"}));
    EXPECT_EQ(c<QComboBox>("set_names")->currentText(), "A4 sheet");
    EXPECT_EQ(c<QLabel>("lunits2")->text(), "in");
    EXPECT_EQ(rows(c<QComboBox>("reg_mark")).size(), 6);
    EXPECT_EQ(rows(c<QComboBox>("start")), (QStringList{"TL", "TR", "BL", "BR"}));
    EXPECT_EQ(c<ui::CellList>("data_list")->columnCount(), 1);
    EXPECT_EQ(c<ui::CellList>("orientation")->columnCount(), 2);
}

TEST_F(VariableDataTest, NumberStartTakesThirteenDigitsAtMost)
{
    open();
    auto* start = c<QLineEdit>("num_start");
    start->clear();
    QTest::keyClicks(start, "12ab34567890123456");
    EXPECT_EQ(start->text(), "1234567890123");
}

TEST_F(VariableDataTest, EveryBindingReachesItsHandlerByName)
{
    open();
    QStringList fired;
    // Every bound name, provided or not, is replaced by a recorder.
    for (const QString& h : w->boundHandlers())
        w->setHandler(h, [&fired, h](const QVariant&) { fired << h; });
    c<QPushButton>("PushButton4")->click();
    ui::setChecked(c<QCheckBox>("layout"), true);
    c<QComboBox>("reg_mark")->setCurrentIndex(2);
    ui::setText(c<QLineEdit>("pg_set"), "4");
    c<QSlider>("zoom")->setValue(300);
    EXPECT_EQ(fired, (QStringList{"PushButton4_Action", "layout_Action", "reg_mark_Change",
                                  "pg_set_TextChange", "zoom_ValueChanged"}));
    // Handlers not yet provided do nothing.
    VariableDataWindow* fresh = new VariableDataWindow;
    fresh->Event_Open();
    fresh->control<QPushButton>("gr_add")->click();
    delete fresh;
}

TEST_F(VariableDataTest, TemplatesThatAreNoPdfAreRefused)
{
    open();
    const QString txt = QDir(testenv::freshFolder("vd")).filePath("data.txt");
    QStringList loaded;
    w->setHandler("pdf_view_button_Load", [&loaded](const QVariant& v) { loaded << v.toStringList(); });
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Template is not a PDF file.")
        .expectMessage("Template is not a PDF file.")
        .expectMessage("Template is not a PDF file.");
    w->fire("action_button_DropObject", QStringList{txt});
    w->fire("pdf_view_button_DropObject", QStringList{txt});
    w->fire("pdf_canvas_DropObject", QStringList{txt});
    EXPECT_TRUE(Module1::files.isEmpty());
    w->fire("pdf_view_button_DropObject", QStringList{"/x/t.pdf"});
    EXPECT_EQ(loaded, QStringList{"/x/t.pdf"});
}

TEST_F(VariableDataTest, StatusTimerTicksEverySecond)
{
    open();
    EXPECT_EQ(w->thread_timer->interval(), 1000);
    EXPECT_FALSE(w->thread_timer->isSingleShot());
}

TEST_F(VariableDataTest, LayoutNamesEveryBoundControl)
{
    open();
    // One control each: a row binds every control of its name.
    for (const Binding& b : vardata::bindings())
        EXPECT_EQ(w->findChildren<QObject*>(b.control).size(), 1) << b.control;
    EXPECT_EQ(w->findChildren<QWidget*>("frame").size(), 4);
}

TEST_F(VariableDataTest, CaptionsFitTheirBoxes)
{
    open();
    expectCaptionsFit(w);
}

TEST_F(VariableDataTest, RegisteredUnderItsNameAndClosingRestoresTheUnit)
{
    registerVardataWindows();
    ASSERT_TRUE(ui::windowAvailable("variable_data"));
    w = variable_data();
    ASSERT_TRUE(w);
    EXPECT_EQ(variable_data(), w.data());
    Module1::openwindows = {"variable_data"};
    Module1::pref_unit = "pt";
    w->close();
    EXPECT_EQ(Module1::pref_unit, "in");
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}
