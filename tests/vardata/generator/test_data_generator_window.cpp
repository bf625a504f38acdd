// The data generator window offscreen: every control where the window's
// places put it, the start values after each opening, the keyboard order of
// the fields, the chains of the generation options, the main window's button,
// and the tool buttons with their dialogs and messages.
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/FileTypes1.h"
#include "app/MainMenu.h"
#include "app/Module1.h"
#include "controls/HelpWindow.h"
#include "platform/ui/Layout.h"
#include "platform/ui/WindowRegistry.h"
#include "vardata/generator/DataGeneratorWindow.h"
#include "vardata/generator/DataGeneratorWindowLayout.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class DataGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileTypes1::_Initialize();
        Module1::reset();
        Module1::copyright = "Notice line";
        help::registerHelpWindows();
        registerDataGeneratorWindow();
        ui::setModalRunner([](QWidget* w) {
            w->show();
            return 0;
        });
    }
    void TearDown() override
    {
        if (w)
            w->close();
        QTest::qWait(1);
        ui::setModalRunner({});
        Module1::reset();
    }
    DataGeneratorWindow* open()
    {
        w = data_generator();
        w->show();
        return w;
    }
    template <class T> T* c(const char* name) const { return ui::control<T>(w, QString::fromLatin1(name)); }
    QLineEdit* field(const char* name) const { return c<QLineEdit>(name); }
    QCheckBox* box(const char* name) const { return c<QCheckBox>(name); }
    void press(const char* name) const { c<QPushButton>(name)->click(); }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The state a fresh window opens with.
    void expectOpeningState()
    {
        const std::pair<const char*, const char*> texts[] = {
            {"start_num", "1"}, {"no_digits", ""},  {"num_count", "1"},  {"skip", ""},        {"skip_after", ""},
            {"num_prefix", ""}, {"num_suffix", ""}, {"repeat_each", ""}, {"repeat_after", ""}, {"field_name", ""},
            {"ftypes", ""},     {"per_file", "1"},  {"cards_page", "1"}, {"Pages_set", "1"},   {"num_line", ""},
        };
        for (const auto& [name, text] : texts) {
            EXPECT_EQ(field(name)->text(), QString::fromLatin1(text)) << name;
            EXPECT_TRUE(field(name)->isEnabled()) << name;
        }
        for (QCheckBox* b : w->findChildren<QCheckBox*>()) {
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
            EXPECT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        }
        EXPECT_EQ(c<QLabel>("Label40")->text(), "Prefix");
        EXPECT_EQ(c<QLabel>("Label41")->text(), "Suffix");
        EXPECT_EQ(c<QLabel>("copyright_label")->text(), "Notice line");
        EXPECT_TRUE(c<QPushButton>("PushButton14")->isVisible() && c<QPushButton>("PushButton14")->isEnabled());
        EXPECT_TRUE(w->fs.isEmpty() && w->min_num.isEmpty() && w->max_num.isEmpty());
    }

    QPointer<DataGeneratorWindow> w;
};

QRect placeInWindow(const QWidget* c, const QWidget* window)
{
    return QRect(c->mapTo(window, QPoint()), c->size());
}

} // namespace

TEST_F(DataGeneratorTest, EveryControlStandsAtItsWindowPlaceWithItsCaption)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Data Generator");
    EXPECT_EQ(w->size(), QSize(900, 600));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    auto* tabs = c<QTabWidget>("TabPanel1");
    EXPECT_EQ(tabs->geometry(), QRect(50, 29, 800, 525));
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), "DATA GENERATOR");
    // Places are the window's, also on the tab page (taken from the window's
    // top-left corner, whatever the height of the tab bar).
    const struct
    {
        const char* name;
        QRect place;
        const char* caption;
    } spots[] = {
        {"help_button", {785, 20, 50, 19}, "HELP"},
        {"Canvas1", {785, 60, 50, 50}, nullptr},
        {"Label44", {610, 76, 45, 20}, "Skip"},
        {"start_num", {369, 100, 139, 22}, nullptr},
        {"skip_after", {665, 99, 45, 22}, nullptr},
        {"calendar", {149, 135, 147, 20}, "Generate Calendar"},
        {"PushButton5", {277, 282, 342, 20}, "GENERATE DATA"},
        {"Line1", {55, 365, 790, 1}, nullptr},
        {"page_wise", {751, 385, 90, 20}, "Page Wise"},
        {"num_line", {100, 491, 37, 22}, nullptr},
        {"PushButton14", {462, 524, 342, 20}, "GENERATE SCRATCH DATA"},
        {"copyright_label", {705, 560, 141, 20}, nullptr},
    };
    for (const auto& s : spots) {
        QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(s.name));
        ASSERT_TRUE(c) << s.name;
        EXPECT_EQ(placeInWindow(c, w), s.place) << s.name;
        if (s.caption) {
            EXPECT_EQ(ui::caption(c), QString::fromLatin1(s.caption)) << s.name;
        }
    }
    // Every row of the table lands where it says, inside the tab page.
    QWidget* page = tabs->widget(0);
    for (const auto& r : datagen::pageRows()) {
        QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(r.name));
        ASSERT_TRUE(c) << r.name;
        EXPECT_EQ(c->parentWidget(), page) << r.name;
        EXPECT_EQ(placeInWindow(c, w), QRect(r.left, r.top, r.width, r.height)) << r.name;
        EXPECT_TRUE(page->rect().contains(c->geometry())) << r.name << " reaches outside the page";
    }
    EXPECT_EQ(field("start_num")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(field("field_name")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(c<QLabel>("Label48")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(w->acceptDrops());
}

TEST_F(DataGeneratorTest, EveryOpeningGivesTheSameStartState)
{
    open();
    expectOpeningState();
    // Change everything, close, open again.
    for (QLineEdit* f : w->findChildren<QLineEdit*>())
        f->setText("7");
    for (QCheckBox* b : w->findChildren<QCheckBox*>())
        b->setChecked(true);
    w->close();
    QTest::qWait(1);
    ASSERT_FALSE(w);
    open();
    expectOpeningState();
}

TEST_F(DataGeneratorTest, TheMainWindowButtonOpensItOnceAndItsCloseUnlistsIt)
{
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", testenv::freshFolder("data").toUtf8());
    QStringList listedWhileOpen;
    ui::setModalRunner([&](QWidget* m) {
        listedWhileOpen = Module1::openwindows;
        m->show();
        return 0;
    });
    ScriptedDialogs dialogs;
    dialogs.allowAnyMessages(); // the main window's opening may report missing settings
    MainMenu* main = main_menu();
    main->menu(130)->click();
    main->menu(130)->click();
    w = ui::existingWindow<DataGeneratorWindow>("data_generator");
    ASSERT_TRUE(w);
    EXPECT_EQ(listedWhileOpen, QStringList{"data_generator"});
    EXPECT_EQ(Module1::openwindows, QStringList{"data_generator"});
    press("help_button");
    EXPECT_TRUE(ui::existingWindow("help_data_generator"));
    w->close();
    QTest::qWait(1);
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    EXPECT_FALSE(ui::existingWindow("help_data_generator"));
    delete main;
    QTest::qWait(1);
    qputenv("XDG_DATA_HOME", oldHome);
}

TEST_F(DataGeneratorTest, TabRunsThroughTheFieldsInTheWindowsOrder)
{
    open();
    QStringList order;
    QWidget* f = field("start_num");
    for (int i = 0; i < 15; ++i, f = f->nextInFocusChain()) {
        while (!qobject_cast<QLineEdit*>(f))
            f = f->nextInFocusChain();
        order << f->objectName();
    }
    EXPECT_EQ(order, QStringList({"start_num", "no_digits", "num_count", "cards_page", "Pages_set", "num_prefix",
                                  "num_suffix", "field_name", "skip", "per_file", "repeat_after", "repeat_each",
                                  "ftypes", "num_line", "skip_after"}));
}

TEST_F(DataGeneratorTest, StartNumberGivesTheDigitsUnlessARandomOptionKeepsThem)
{
    open();
    const struct
    {
        const char* text;
        const char* digits;
    } cases[] = {{"0007", "4"}, {"12", "2"}, {" 12", "3"}, {"", ""}, {"99", "2"}, {"   ", ""}};
    for (const auto& k : cases) {
        field("start_num")->setText(k.text);
        EXPECT_EQ(field("no_digits")->text(), k.digits) << k.text;
    }
    field("no_digits")->setText("6");
    box("random_numbers")->setChecked(true);
    EXPECT_EQ(field("start_num")->text(), "");
    EXPECT_EQ(field("no_digits")->text(), "6");
}

TEST_F(DataGeneratorTest, RandomOptionsExcludeEachOtherAndSkipNumbering)
{
    open();
    field("skip_after")->setText("5");
    box("random_numbers")->setChecked(true);
    EXPECT_EQ(field("start_num")->text(), "");
    EXPECT_EQ(field("skip")->text(), "0");
    EXPECT_FALSE(field("skip")->isEnabled());
    EXPECT_EQ(field("skip_after")->text(), "");
    EXPECT_FALSE(field("skip_after")->isEnabled());
    EXPECT_TRUE(box("unique")->isVisible() && box("unique_digits")->isVisible());
    EXPECT_TRUE(box("random_alpha")->isEnabled() && box("unique")->isEnabled());

    box("random_alpha")->setChecked(true);
    EXPECT_FALSE(box("random_numbers")->isChecked());
    EXPECT_TRUE(box("random_alpha")->isChecked());
    EXPECT_TRUE(box("unique")->isVisible());
    EXPECT_EQ(field("skip")->text(), "0");
    EXPECT_FALSE(field("skip")->isEnabled());

    box("unique")->setChecked(true);
    box("random_alpha")->setChecked(false);
    EXPECT_TRUE(field("skip")->isEnabled());
    EXPECT_EQ(field("skip")->text(), "0");
    EXPECT_FALSE(box("unique")->isVisible());
    EXPECT_FALSE(box("unique_digits")->isVisible());
    EXPECT_TRUE(box("unique")->isChecked()); // hidden, it keeps its tick
}

TEST_F(DataGeneratorTest, ASkipOtherThanZeroOpensTheAfterFieldAndLocksTheRandomOptions)
{
    open();
    field("cards_page")->setText("4");
    const struct
    {
        const char* skip;
        bool skipping;
    } cases[] = {{"3", true}, {"", false}, {"-2", true}, {"abc", false}, {"0.5", true}, {"0", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.skip);
        field("skip")->setText(k.skip);
        for (const char* b : {"random_numbers", "random_alpha", "unique"}) {
            EXPECT_EQ(box(b)->isEnabled(), !k.skipping) << b;
            EXPECT_FALSE(box(b)->isChecked()) << b;
        }
        EXPECT_EQ(field("skip_after")->isEnabled(), k.skipping);
        EXPECT_EQ(field("skip_after")->text(), k.skipping ? "1" : "");
    }
    EXPECT_EQ(field("cards_page")->text(), "1");
}

TEST_F(DataGeneratorTest, AddColumnAddToDataAndAddRowsExcludeEachOther)
{
    open();
    field("num_count")->setText("25");
    box("add_column")->setChecked(true);
    EXPECT_EQ(field("num_count")->text(), "");
    EXPECT_FALSE(field("num_count")->isEnabled());
    box("add_to_data")->setChecked(true);
    EXPECT_FALSE(box("add_column")->isChecked());
    EXPECT_EQ(field("num_count")->text(), "");
    EXPECT_FALSE(field("num_count")->isEnabled());
    box("add_rows")->setChecked(true);
    EXPECT_FALSE(box("add_to_data")->isChecked());
    EXPECT_EQ(field("num_count")->text(), "1");
    EXPECT_TRUE(field("num_count")->isEnabled());
    field("num_count")->setText("9");
    box("add_rows")->setChecked(false);
    EXPECT_EQ(field("num_count")->text(), "9");
    box("add_column")->setChecked(true);
    box("add_column")->setChecked(false);
    EXPECT_EQ(field("num_count")->text(), "1");
    EXPECT_TRUE(field("num_count")->isEnabled());
}

TEST_F(DataGeneratorTest, RepeatFieldsExcludeEachOtherAndCalendarRelabels)
{
    open();
    field("repeat_each")->setText("4");
    field("repeat_after")->setText("2");
    EXPECT_EQ(field("repeat_each")->text(), "");
    EXPECT_FALSE(field("repeat_each")->isEnabled());
    field("repeat_after")->setText(" ");
    EXPECT_FALSE(field("repeat_each")->isEnabled()); // a blank is text
    field("repeat_after")->setText("");
    EXPECT_TRUE(field("repeat_each")->isEnabled());
    EXPECT_EQ(field("repeat_each")->text(), "");

    box("calendar")->setChecked(true);
    EXPECT_EQ(c<QLabel>("Label40")->text(), "Start Dt.");
    EXPECT_EQ(c<QLabel>("Label41")->text(), "End Dt.");
    box("calendar")->setChecked(false);
    EXPECT_EQ(c<QLabel>("Label40")->text(), "Prefix");
    EXPECT_EQ(c<QLabel>("Label41")->text(), "Suffix");
}

// The generation buttons run the routines on the options as the controls hold
// them at the press, and keep the number format of a written run.
TEST_F(DataGeneratorTest, GenerationButtonsRunTheRoutinesOnTheShownOptions)
{
    open();
    const QString dir = testenv::freshFolder("generate");
    field("start_num")->setText("1");
    field("no_digits")->setText("3");
    field("num_count")->setText("5");
    field("num_prefix")->setText("A-");
    field("num_suffix")->setText("/X");
    {
        ScriptedDialogs d;
        d.expectSaveFile(dir + "/numbers.txt").expectMessage("Data file numbers.txt created.");
        press("PushButton5");
        EXPECT_TRUE(d.allAnswered());
    }
    EXPECT_EQ(read(dir + "/numbers.txt"), "A-001/X\nA-002/X\nA-003/X\nA-004/X\nA-005/X");
    EXPECT_FALSE(w->fs.isEmpty());

    // "after" above 0 runs the skip numbering: 3 numbers, then 2 skipped, up
    // to the count.
    field("num_prefix")->setText("");
    field("num_suffix")->setText("");
    field("no_digits")->setText("2");
    field("num_count")->setText("6");
    field("skip")->setText("2");
    field("skip_after")->setText("3");
    {
        ScriptedDialogs d;
        d.expectSaveFile(dir + "/skip.txt").expectMessage("Data file skip.txt created.");
        press("PushButton5");
        EXPECT_TRUE(d.allAnswered());
    }
    EXPECT_EQ(read(dir + "/skip.txt"), "01\n02\n03\n06");

    // LIST FOLDER with the window's types; a cancelled folder writes nothing.
    QDir().mkpath(dir + "/in");
    write(dir + "/in/a.pdf", "x");
    write(dir + "/in/b.txt", "x");
    field("ftypes")->setText("pdf");
    {
        ScriptedDialogs d;
        d.expectChooseFolder(dir + "/in", "Folder Selection")
            .expectSaveFile(dir + "/names.txt")
            .expectMessage("names.txt created.");
        press("PushButton12");
        d.expectChooseFolder({});
        press("PushButton12");
        EXPECT_TRUE(d.allAnswered());
    }
    EXPECT_EQ(read(dir + "/names.txt"), "a.pdf\n");
}

TEST_F(DataGeneratorTest, ToolButtonsAskForTheirFilesAndShowTheirMessages)
{
    open();
    const QString dir = testenv::freshFolder("tools");
    write(dir + "/a.txt", "a1\na2\na3");
    write(dir + "/b.txt", "b1\n");
    {
        ScriptedDialogs d;
        d.expectOpenFiles({dir + "/a.txt", dir + "/b.txt"}, "Select Files to combine")
            .expectSaveFile(dir + "/datac.txt")
            .expectMessage("Data file datac.txt created.");
        press("PushButton6");
        EXPECT_EQ(read(dir + "/datac.txt"), "a1\tb1\na2\t\na3\t");
        d.expectOpenFiles({}, "Select Files to combine"); // cancelled: nothing more
        press("PushButton15");
        d.expectOpenFiles({dir + "/a.txt", dir + "/b.txt"}).expectSaveFile(dir + "/b.txt");
        d.expectMessage("b.txt is one of the chosen files: choose another name for the output.");
        press("PushButton7");
        EXPECT_EQ(read(dir + "/b.txt"), "b1\n");
    }
    {
        ScriptedDialogs d;
        field("cards_page")->setText("2");
        field("Pages_set")->setText("1.9");
        box("page_wise")->setChecked(true);
        d.expectOpenFiles({dir + "/a.txt"}).expectSaveFile(dir + "/data.txt");
        d.expectConfirm(false, "a1\rAre these field names ?").expectMessage("Data file data.txt created.");
        press("PushButton8");
        EXPECT_EQ(read(dir + "/data.txt"), "a1\ta2\na3\t");
    }
    {
        ScriptedDialogs d;
        field("num_line")->setText("2");
        d.expectOpenFiles({dir + "/a.txt"}).expectMessage("a_tab.txt : Created with 2 rows and 2 columns.");
        press("PushButton10");
        box("blanks")->setChecked(true);
        d.expectOpenFiles({dir + "/a_tab.txt"})
            .expectMessage("a_tab_line.txt : Created with 2 sets of data.\rMaximum lines : 2");
        press("PushButton11");
        EXPECT_EQ(read(dir + "/a_tab_line.txt"), "a1\na2\na3");
        d.expectOpenFiles({dir + "/b.txt"}).expectMessage("b_tab.txt : Created with 1 rows and 3 columns.");
        press("PushButton13");
        field("per_file")->setText("2");
        d.expectOpenFiles({dir + "/a.txt"}).expectConfirm(false).expectMessage("a.txt split into 2 files.");
        press("PushButton9");
        EXPECT_EQ(read(dir + "/Split Files from a/a_002.txt"), "a3");
    }
}

TEST_F(DataGeneratorTest, CountsBelowOneAreRefusedBeforeAnyDialog)
{
    open();
    ScriptedDialogs d;
    const struct
    {
        const char* field;
        const char* text;
        const char* button;
        const char* message;
    } cases[] = {
        {"cards_page", "0", "PushButton8", "Cards / Page should be at least 1."},
        {"cards_page", "", "PushButton8", "Cards / Page should be at least 1."},
        {"Pages_set", "-3", "PushButton8", "Pages / Set should be at least 1."},
        {"Pages_set", "0.9", "PushButton8", "Pages / Set should be at least 1."},
        {"per_file", "abc", "PushButton9", "Cards / File should be at least 1."},
    };
    for (const auto& k : cases) {
        for (const char* f : {"cards_page", "Pages_set", "per_file"})
            field(f)->setText("1");
        field(k.field)->setText(k.text);
        d.expectMessage(k.message);
        press(k.button);
    }
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(d.calls().size(), 5);
}
