// The variable-data window's opening steps and closing, and its settings
// record at work: reading a record into the controls (also while a script
// replays), Save, Load and append, and the streams of a script under way.
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "controls/HelpWindow.h"
#include "controls/color_picker.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "script/StepProtocol.h"
#include "vardata/VardataWindows.h"
#include "vardata/settings/RecordWriter.h"
#include "vardata/window/VariableDataWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

using vardata::settings::SettingsRecord;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList row(const QString& type, const QString& text = {})
{
    QStringList r(12, QString());
    r[0] = type;
    r[7] = text;
    return r;
}

} // namespace

class VariableDataSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileTypes1::_Initialize();
        Module1::reset();
        Module1::pref_unit = "in";
        Module1::fonts = {"Arial", "Courier", "Helvetica", "Times", "Verdana"};
        Module1::font_types = {"Normal", "Bold", "Italic", "BoldItalic"};
        Module1::default_font = "Helvetica";
        Module1::default_group_name = {"SRA3"};
        help::registerHelpWindows();
        folder = testenv::freshFolder("vdsettings");
    }
    void TearDown() override
    {
        delete w.data();
        Module1::script_file.close();
        Module1::script_file_out.close();
        Module1::reset();
    }
    VariableDataWindow* open()
    {
        delete w.data();
        w = new VariableDataWindow;
        w->Event_Open();
        return w;
    }
    template <class T> T* c(const char* name) { return w->control<T>(name); }
    QLineEdit* text(const char* name) { return c<QLineEdit>(name); }
    ui::CellList* box() { return c<ui::CellList>("variable_box"); }
    QString path(const QString& name) const { return QDir(folder).filePath(name); }

    // Stand-ins for handlers other parts of the window add, with the effects
    // their own code gives: the cascades a record's items run into.
    void installCascades()
    {
        w->setHandler("layout_Action", [this](const QVariant&) {
            if (!c<QCheckBox>("layout")->isChecked()) {
                ui::setIndex(c<QComboBox>("start"), 0);
                ui::setIndex(c<QComboBox>("colrow"), 0);
            }
        });
        w->setHandler("pg_set_TextChange", [this](const QVariant&) {
            const double n = text("pg_set")->text().toDouble();
            if (n > 0)
                ui::setText(text("qty_per_file"),
                            QString::number(text("cols")->text().toInt() * text("rows")->text().toInt() * n));
        });
        w->setHandler("fill_opacity_TextChange", [this](const QVariant&) {
            ui::setValue(c<QSlider>("fill_opacity_slider"), int(text("fill_opacity")->text().toDouble()));
        });
        w->setHandler("fill_opacity_slider_ValueChanged", [this](const QVariant& v) {
            ui::setText(text("fill_opacity"), QString::number(v.toInt()));
        });
        w->setHandler("text_color_picker_Change", [this](const QVariant&) {
            auto* p = c<color_picker>("text_color_picker");
            if (p->currentText() != "Custom")
                ui::setText(text("text_col"), p->color_value(p->currentIndex()));
            else if (!w->f.no_disp)
                ui::dialogs().runDialog("cmyk_values", {});
        });
    }

    void saveTo(const QString& file)
    {
        ScriptedDialogs d;
        d.expectSaveFile(file);
        w->save_settings_Action();
    }
    void loadFrom(const QString& file)
    {
        ScriptedDialogs d;
        d.expectOpenFiles({file});
        w->load_settings_Action();
    }

    QPointer<VariableDataWindow> w;
    QString folder;
};

TEST_F(VariableDataSettings, OpeningGivesTheTabsTheirStartingStates)
{
    open();
    // Measuring: "1 Point" applied, the entry boxes unchecked and disabled.
    for (const char* name : {"enter_x", "enter_y", "enter_a"}) {
        EXPECT_FALSE(c<QCheckBox>(name)->isChecked()) << name;
        EXPECT_FALSE(c<QCheckBox>(name)->isEnabled()) << name;
    }
    EXPECT_EQ(c<QCheckBox>("enter_x")->text(), "Enter X,Y");
    EXPECT_EQ(c<QCheckBox>("enter_y")->text(), "Enter Hor. Dist");
    EXPECT_EQ(c<QLabel>("Label6")->text(), "Point");
    // The preferred unit.
    EXPECT_EQ(box()->horizontalHeaderItem(1)->text(), "X (in)");
    EXPECT_EQ(box()->horizontalHeaderItem(2)->text(), "Y (in)");
    for (const char* l : {"lunits1", "lunits2", "lunits3"})
        EXPECT_EQ(c<QLabel>(l)->text(), "in") << l;
    EXPECT_EQ(c<QLabel>("unit_label")->text(), "Units : in");
    for (int col = 1; col <= 6; ++col)
        EXPECT_EQ(box()->columnAlignment(col), Qt::AlignRight | Qt::AlignVCenter) << col;
    EXPECT_EQ(box()->columnAlignment(7), Qt::Alignment());
    // SELECT / VIEW DATA.
    EXPECT_EQ(text("var_start")->text(), "[");
    EXPECT_EQ(text("var_end")->text(), "]");
    EXPECT_EQ(text("multiples")->text(), "1");
    EXPECT_EQ(text("qty_field_name")->text(), "");
    EXPECT_EQ(text("group")->text(), "1");
    EXPECT_EQ(text("missing_glyph")->text(), "?");
    EXPECT_EQ(c<QPushButton>("data_button")->text(), "Select Data File");
    EXPECT_TRUE(text("datafile_name")->isReadOnly());
    EXPECT_EQ(text("datafile_name")->text(), "None");
    EXPECT_FALSE(text("text_sep")->isEnabled());
    EXPECT_EQ(c<QComboBox>("in_file_encoding")->count(), 5);
    EXPECT_EQ(c<ui::CellList>("konstants")->columnCount(), 2);
    // VARIABLE SETTING and PRINT LAYOUT.
    EXPECT_EQ(c<QComboBox>("system_variables")->count(), 17);
    EXPECT_EQ(c<QComboBox>("text_styles")->count(), 26);
    EXPECT_EQ(c<QComboBox>("text_styles")->itemText(11), "\\le#");
    EXPECT_EQ(c<QComboBox>("mtext_align")->itemText(3), "Decimal");
    EXPECT_EQ(c<QComboBox>("htext_align")->count(), 3);
    EXPECT_EQ(c<QCheckBox>("reverse")->text(), "Back");
    EXPECT_FALSE(c<QComboBox>("start")->isEnabled());
    EXPECT_FALSE(c<QComboBox>("colrow")->isEnabled());
    EXPECT_EQ(c<QLabel>("Label59")->text(), "Stroke");
    EXPECT_EQ(w->findChildren<QWidget*>("box_line").size(), 4);
}

// The steps run in their order: the preset's handler takes the focus before
// the numbering start takes it back; the record is read last.
TEST_F(VariableDataSettings, OpeningStepsRunInTheirOrder)
{
    w = new VariableDataWindow;
    QStringList fired;
    for (const char* h : {"set_names_Change", "font_name_Change",
                          "text_color_picker_Change", "use_as_template_Action", "measure_mode_Change"})
        w->setHandler(h, [&fired, h](const QVariant&) { fired << h; });
    w->setHandler("set_names_Change", [&](const QVariant&) {
        fired << "set_names_Change";
        c<QLineEdit>("sheetx")->setFocus();
    });
    w->setHandler("num_start_TextChange", [&](const QVariant&) { fired << "load_script"; });
    const QString step = path("step.txt");
    writeFile(step, "num_start~42|\n");
    ASSERT_TRUE(Module1::script_file.open(step));
    Module1::run_mode = "r";
    w->Event_Open();
    EXPECT_EQ(fired, (QStringList{"set_names_Change", "font_name_Change",
                                  "text_color_picker_Change", "use_as_template_Action",
                                  "measure_mode_Change", "load_script"}));
    EXPECT_EQ(w->focusWidget(), text("num_start"));
    EXPECT_EQ(text("num_start")->text(), "42");
}

TEST_F(VariableDataSettings, MeasuringModeOpensTheEntryBoxesWhileARowIsEdited)
{
    open();
    box()->addRow(row("Text"));
    w->f.crow = 0;
    auto* mode = c<QComboBox>("measure_mode");
    ui::setIndex(mode, 3);
    EXPECT_EQ(c<QLabel>("Label6")->text(), "Angle & Distance");
    EXPECT_EQ(c<QCheckBox>("enter_y")->text(), "Enter Distance");
    EXPECT_EQ(c<QCheckBox>("enter_a")->text(), "Enter Angle");
    EXPECT_TRUE(c<QCheckBox>("enter_x")->isChecked() && c<QCheckBox>("enter_x")->isEnabled());
    EXPECT_TRUE(c<QCheckBox>("enter_y")->isChecked() && c<QCheckBox>("enter_y")->isEnabled());
    EXPECT_TRUE(!c<QCheckBox>("enter_a")->isChecked() && c<QCheckBox>("enter_a")->isEnabled());
    ui::setText(text("px_1"), "1.00");
    ui::setIndex(mode, 0);
    EXPECT_FALSE(c<QCheckBox>("enter_y")->isChecked());
    EXPECT_TRUE(c<QCheckBox>("enter_y")->isEnabled());
    EXPECT_EQ(text("px_1")->text(), "");
    EXPECT_EQ(w->f.c_point, 1);
}

TEST_F(VariableDataSettings, ClosingPutsBackTheUnitAndReleasesAViewedTemplate)
{
    open();
    Module1::openwindows = {"main", "variable_data", "variable_data"};
    w->f.viewing = true;
    w->enable_nav();
    Module1::pref_unit = "pt";
    w->close();
    EXPECT_EQ(Module1::pref_unit, "in");
    EXPECT_EQ(Module1::openwindows, (QStringList{"main", "variable_data"}));
    EXPECT_FALSE(w->f.viewing);
    EXPECT_FALSE(c<QPushButton>("go_button")->isEnabled());
    EXPECT_FALSE(text("page_field")->isEnabled());
    // Without a template shown the navigation is left alone.
    open();
    w->enable_nav();
    w->close();
    EXPECT_TRUE(c<QPushButton>("go_button")->isEnabled());
}

TEST_F(VariableDataSettings, ReopeningGivesAFreshWindow)
{
    registerVardataWindows();
    w = variable_data();
    ASSERT_TRUE(w);
    box()->addRow(row("Text"));
    ui::setText(text("num_start"), "77");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = variable_data();
    ASSERT_TRUE(w);
    EXPECT_EQ(box()->rowCount(), 0);
    EXPECT_EQ(text("num_start")->text(), "1");
    w->close();
}

TEST_F(VariableDataSettings, TheSqlButtonOpensTheTableImport)
{
    open();
    ScriptedDialogs d;
    d.expectDialog("get_sql", {});
    c<QPushButton>("PushButton12")->click();
    EXPECT_TRUE(d.allAnswered());
}

// What single items do to their controls.
TEST_F(VariableDataSettings, ItemsSetTheirControls)
{
    const struct
    {
        const char* line;
        const char* control;
        QString expected; // a pop-up's row text, a field's text, "1"/"0" for a box
    } cases[] = {
        {"FONT_NAME~3.9|", "font_name", "Times"},
        {"font_name~-1|", "font_name", ""},
        {"font_name~99|", "font_name", ""},
        {"start~-1|", "start", ""},
        {"start~2|", "start", "BL"},
        {"reg_mark~Circle|", "reg_mark", "None"},
        {"colrow~1.9|", "colrow", "Column Wise"},
        {"skip|", "skip", ""},
        {"num_start~5|num_start~7|", "num_start", "7"},
        {"prefix_text~a~b|", "prefix_text", "a"},
        {"of_pages~1|", "of_pages", "1"},
        {"place_template~0|", "place_template", "0"},
        {"place_template~yes|", "place_template", "0"},
        {"stroke_color_picker~LINEAR@0 0 0 1@1 0 0 0|", "stroke_color_picker", "Gradient"},
        {"stroke_color_picker~linear|", "stroke_color_picker", "Gradient"},
        {"stroke_color_picker~5|", "stroke_color_picker", "Blue"},
        {"text_color_picker~3|", "text_color_picker", "None"},
        {"text_color_picker~3|text_col~0 0 0 1|", "text_color_picker", "Black"},
        {"text_col~0 1 1 0|", "text_color_picker", "Red"},
        {"text_col~.1 .2 .3 .4|", "text_color_picker", "Custom"},
        {"text_col~.1 .2 .3 .4|", "text_col", ".1 .2 .3 .4"},
        {"var_start~{{|", "var_start", "{{"},
        {"qty_per_file~24|", "qty_per_file", "24"},
    };
    for (const auto& k : cases) {
        open();
        installCascades();
        ScriptedDialogs none; // reading never asks
        w->load_script_line(k.line);
        QObject* o = w->findChild<QObject*>(k.control);
        QString got;
        if (auto* p = qobject_cast<QComboBox*>(o))
            got = p->currentText();
        else if (auto* b = qobject_cast<QCheckBox*>(o))
            got = b->isChecked() ? "1" : "0";
        else
            got = qobject_cast<QLineEdit*>(o)->text();
        EXPECT_EQ(got, k.expected) << k.line;
        EXPECT_FALSE(w->f.var_add) << k.line;
    }
}

TEST_F(VariableDataSettings, ReadingHoldsTheRowEditorAndSelectsTheLastRow)
{
    open();
    box()->addRow(row("Text"));
    w->f.crow = 0;
    QList<bool> varAdd, noDisp;
    QList<qint64> crow;
    w->setHandler("num_start_TextChange", [&](const QVariant&) {
        varAdd << w->f.var_add;
        crow << w->f.crow;
    });
    w->setHandler("stroke_color_picker_Change", [&](const QVariant&) { noDisp << w->f.no_disp; });
    w->load_script_line(QStringLiteral("variable_box~a#b#c|num_start~9|stroke_color_picker~11|"));
    EXPECT_EQ(varAdd, QList<bool>{true});
    EXPECT_EQ(crow, QList<qint64>{-1}); // no row is written into during the read
    EXPECT_EQ(noDisp, QList<bool>{true});
    EXPECT_FALSE(w->f.var_add);
    EXPECT_FALSE(w->f.no_disp);
    EXPECT_EQ(w->f.crow, 0);
    EXPECT_EQ(box()->rowCount(), 3);
    EXPECT_EQ(box()->selectedRow(), 2);
    EXPECT_EQ(box()->selectionModel()->selectedRows().size(), 1);

    // An empty line applies nothing.
    const SettingsRecord before = w->collect_settings();
    w->load_script_line({});
    EXPECT_EQ(w->collect_settings().values, before.values);
    EXPECT_EQ(box()->rowCount(), 3);
    EXPECT_FALSE(w->f.var_add);

    // However the read ends, var_add is False after it.
    w->setHandler("num_start_TextChange", [](const QVariant&) { throw std::runtime_error("x"); });
    EXPECT_THROW(w->load_script_line("num_start~1|"), std::runtime_error);
    EXPECT_FALSE(w->f.var_add);
    EXPECT_EQ(w->f.crow, 0);
}

// Later items' handlers overwrite earlier items; the record still reads back
// as it was written.
TEST_F(VariableDataSettings, ARecordReadsBackDespiteTheHandlersOfLaterItems)
{
    open();
    installCascades();
    ui::setChecked(c<QCheckBox>("layout"), true);
    w->load_script_line("fill_opacity~40.5|start~2|colrow~1|layout~0|cols~2|rows~3|"
                        "qty_per_file~10|pg_set~4|text_color_picker~2|text_col~0 0 1 0|");
    EXPECT_EQ(c<QComboBox>("start")->currentIndex(), 2);
    EXPECT_EQ(c<QComboBox>("colrow")->currentIndex(), 1);
    EXPECT_EQ(text("qty_per_file")->text(), "10");
    EXPECT_EQ(text("fill_opacity")->text(), "40.5");
    EXPECT_EQ(c<QSlider>("fill_opacity_slider")->value(), 40);
    EXPECT_EQ(c<QComboBox>("text_color_picker")->currentText(), "Yellow");
    EXPECT_EQ(text("text_col")->text(), "0 0 1 0");
}

TEST_F(VariableDataSettings, SaveThenLoadGivesBackEveryStoredSetting)
{
    open();
    installCascades();
    box()->addRow({"Text", "10", "", "L", "0", "", "", "a\r\nb|c~d", "Arial*Bold", "12", "0 0 0 1", ""});
    box()->addRow({"H_Line", "-5", "3", "", "", "1", "", "", "", "", "", "[q]=2"});
    auto* kon = c<ui::CellList>("konstants");
    kon->addRow({"price", "a~b"});
    kon->addRow({"n", ""});
    auto* orient = c<ui::CellList>("orientation");
    orient->addRow({"1", "90"});
    orient->addRow({"2", "0"});
    int n = 0;
    for (const auto& spec : vardata::settings::currentKeys()) {
        const QString key = spec.key;
        ++n;
        if (spec.kind == vardata::settings::ItemKind::Text)
            ui::setText(ui::control<QLineEdit>(w, key), QString::number(n) + ".50");
        else if (spec.kind == vardata::settings::ItemKind::Check)
            ui::setChecked(ui::control<QAbstractButton>(w, key), n % 2);
        else if (spec.kind == vardata::settings::ItemKind::Popup)
            ui::setIndex(ui::control<QComboBox>(w, key), 1 + n % 2);
    }
    ui::setIndex(c<QComboBox>("text_color_picker"), 3);
    ui::setText(text("text_col"), "0 1 1 0");
    ui::setText(text("pg_no"), "1-3");
    ui::setText(text("var_start"), "<<");
    ui::setText(text("var_end"), ">>");
    const SettingsRecord saved = w->collect_settings();
    const QString file = path("variable_data.txt");
    saveTo(file);
    const QList<QByteArray> lines = fileBytes(file).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "variable_data");
    EXPECT_TRUE(lines[1].startsWith("variable_box~Text\t10\t*\tL\t0\t*\t*\ta^2^b&&c^^d\t"));

    open();
    installCascades();
    loadFrom(file);
    const SettingsRecord back = w->collect_settings();
    EXPECT_EQ(back.rows, saved.rows);
    EXPECT_EQ(back.constants, saved.constants);
    EXPECT_EQ(back.angles, saved.angles);
    for (auto it = saved.values.cbegin(); it != saved.values.cend(); ++it)
        EXPECT_EQ(back.values.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(w->f.crow, 0);
    EXPECT_EQ(box()->selectedRow(), 0);
    EXPECT_EQ(c<ui::CellList>("orientation")->cell(1, 0), "2");
}

TEST_F(VariableDataSettings, SaveRefusesWhatTheFileCannotHoldAndKeepsAnEarlierFile)
{
    open();
    const QString file = path("variable_data.txt");
    writeFile(file, "earlier\n");
    box()->addRow(row("Text"));
    box()->setCell(0, 1, "1#2");
    {
        ScriptedDialogs d;
        d.expectMessage("The settings were not saved: row 1, column \"X (in)\" of the element list "
                        "holds \"#\", which a settings file cannot keep.");
        w->save_settings_Action();
    }
    EXPECT_EQ(fileBytes(file), "earlier\n");

    // A file that cannot be written whole is named; the earlier one stays.
    box()->setCell(0, 1, QString(4000, 'x'));
    {
        testenv::FileSizeLimit limit(2048);
        ScriptedDialogs d;
        d.expectSaveFile(file).expectMessage("The file variable_data.txt could not be written.");
        w->save_settings_Action();
    }
    EXPECT_EQ(fileBytes(file), "earlier\n");
    {
        ScriptedDialogs d;
        d.expectSaveFile(folder).expectMessage("The file " + QFileInfo(folder).fileName()
                                               + " could not be written.");
        w->save_settings_Action();
    }
    // Cancelling writes nothing.
    {
        ScriptedDialogs d;
        d.expectSaveFile({});
        w->save_settings_Action();
    }
    EXPECT_EQ(fileBytes(file), "earlier\n");
}

// Save and Load have streams of their own: a recording keeps writing its
// script and a replay keeps reading its own.
TEST_F(VariableDataSettings, ScriptStreamsSurviveSaveAndLoad)
{
    open();
    const QString script = path("script.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    Module1::script_file_out.setLineEnd("\n");
    Module1::run_mode = "n";
    ASSERT_TRUE(Module1::script_file_out.writeLine("first"));
    const QString file = path("settings.txt");
    saveTo(file);
    ASSERT_TRUE(Module1::script_file_out.isOpen());
    ASSERT_TRUE(Module1::script_file_out.writeLine("second"));
    Module1::script_file_out.close();
    EXPECT_EQ(fileBytes(script), "first\nsecond\n");

    writeFile(script, "one\ntwo\nthree\n");
    ASSERT_TRUE(Module1::script_file.open(script));
    EXPECT_EQ(Module1::script_file.readLine(), "one");
    loadFrom(file);
    EXPECT_EQ(Module1::script_file.readLine(), "two");
}

TEST_F(VariableDataSettings, LoadReadsWholeIntoAnEmptyListAndAppendsToRows)
{
    const QString file = path("two_rows.txt");
    writeFile(file, "variable_data\r\nvariable_box~First\t*\t*\t*\t*\t*\t*\tx^2^y#Second|"
                    "num_start~9|konstants~k^v|\r\n");
    open();
    loadFrom(file);
    EXPECT_EQ(box()->rowCount(), 2);
    EXPECT_EQ(box()->cell(0, 7), "x\r\ny");
    EXPECT_EQ(text("num_start")->text(), "9");
    EXPECT_EQ(c<ui::CellList>("konstants")->rowCount(), 1);
    EXPECT_EQ(box()->selectedRow(), 0);
    EXPECT_EQ(w->f.crow, 0);

    // With rows in the list only the record's rows are added, each time.
    open();
    box()->addRow(row("Mine"));
    ui::setText(text("num_start"), "1");
    loadFrom(file);
    loadFrom(file);
    QStringList types;
    for (int r = 0; r < box()->rowCount(); ++r)
        types << box()->cell(r, 0);
    EXPECT_EQ(types, (QStringList{"Mine", "First", "Second", "First", "Second"}));
    EXPECT_EQ(box()->cell(1, 7), "x\r\ny");
    EXPECT_EQ(text("num_start")->text(), "1");
    EXPECT_EQ(c<ui::CellList>("konstants")->rowCount(), 0);
    EXPECT_EQ(box()->selectedRow(), 0);
    EXPECT_EQ(w->f.crow, 0);
    EXPECT_FALSE(w->f.var_add);

    // "Old" reads the older form whatever the list holds.
    const QString old = path("old.txt");
    writeFile(old, "variable_data\nvariable_box~Text^*^*^L^0^*^*^a&&b$$c|qty_per_file~5|\n");
    ui::setText(text("qty_per_file"), "7");
    ui::setChecked(c<QCheckBox>("old_script"), true);
    loadFrom(old);
    ASSERT_EQ(box()->rowCount(), 1);
    EXPECT_EQ(box()->cell(0, 7), "a|b~c");
    EXPECT_EQ(box()->cell(0, 3), "L");
    EXPECT_EQ(text("qty_per_file")->text(), "7");
}

TEST_F(VariableDataSettings, LoadRefusesAFileThatIsNoSettingsRecord)
{
    const struct
    {
        QByteArray content;
        bool accepted;
    } cases[] = {
        {"VARIABLE_DATA\nnum_start~4|\n", true},
        {"Variable_Data\rnum_start~4|", true},
        {"\xEF\xBB\xBFvariable_data\nnum_start~4|\n", true}, // the encoding mark is no text
        {"variable_data \nnum_start~4|\n", false},
        {" variable_data\nnum_start~4|\n", false},
        {"split\nnum_start~4|\n", false},
        {"", false},
    };
    for (const auto& k : cases) {
        open();
        const QString file = path("case.txt");
        writeFile(file, k.content);
        ScriptedDialogs d;
        d.expectOpenFiles({file});
        if (!k.accepted)
            d.expectMessage("Invalid file.");
        w->load_settings_Action();
        EXPECT_EQ(text("num_start")->text(), k.accepted ? "4" : "1") << k.content.constData();
    }
    open();
    ScriptedDialogs d;
    d.expectOpenFiles({}).expectOpenFiles({path("missing.txt")})
        .expectMessage("The file missing.txt could not be read.");
    w->load_settings_Action();
    w->load_settings_Action();
}

// In a replay the step's item line is read while the window opens, before
// its timer presses the script button.
TEST_F(VariableDataSettings, AReplayedStepReadsItsRecordWhileOpening)
{
    const QString script = path("replay.sts");
    writeFile(script, "variable_box~A#B|num_start~12|ignore_linebreak~1|orientation~0#90|\nnext\n");
    ASSERT_TRUE(Module1::script_file.open(script));
    Module1::run_mode = "r";
    open();
    EXPECT_EQ(box()->rowCount(), 2);
    EXPECT_EQ(box()->selectedRow(), 1);
    EXPECT_EQ(w->f.crow, -1);
    EXPECT_EQ(text("num_start")->text(), "12");
    EXPECT_TRUE(c<QCheckBox>("ignore_linebreak")->isChecked());
    EXPECT_EQ(c<ui::CellList>("orientation")->rowCount(), 2);
    EXPECT_EQ(Module1::script_file.readLine(), "next");
    EXPECT_TRUE(w->Timer1->isActive());
}
