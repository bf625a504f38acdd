#include "AppFixture.h"

#include "app/Startup.h"

#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

using Preferences = AppTest;

TEST_F(Preferences, ReadingTheLine)
{
    const struct
    {
        const char* file;
        const char* unit;
        double tol;
        const char* tolText;
        bool view;
        const char* unitRow; // what the unit pop-up shows
    } cases[] = {
        {"pref_unit~cm|tolerance~2|view_imposed~1\r", "cm", 2, "2", true, "cm"},
        {"PREF_UNIT~cm|VIEW_IMPOSED~1\n", "cm", 0, "0", true, "cm"},
        {"pref_unit~in", "in", 0, "0", false, "in"},
        {"pref_unit~pt|tolerance~2.5", "pt", 2.5, "2.5", false, "pt"},
        {"tolerance~", "mm", 0, "0", false, "mm"},
        {"tolerance~abc", "mm", 0, "abc", false, "mm"},
        {"tolerance~-1|tolerance~3pt", "mm", 3, "3pt", false, "mm"},
        {"pref_unit~|view_imposed~|junk|~x|other~1", "mm", 0, "0", false, "mm"},
        {"view_imposed~1~ignored", "mm", 0, "0", true, "mm"},
        {"pref_unit~mm\rpref_unit~in|view_imposed~1\r", "mm", 0, "0", false, "mm"},
        {"", "mm", 0, "0", false, "mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeSettingsFile("pref.txt", c.file);
        MainMenu* w = start();
        EXPECT_EQ(Module1::pref_unit, c.unit);
        EXPECT_DOUBLE_EQ(Module1::size_tol, c.tol);
        EXPECT_EQ(w->tolerance()->text(), c.tolText);
        EXPECT_EQ(Module1::view_imposed, c.view);
        EXPECT_EQ(w->view_imposed_pdf()->isChecked(), c.view);
        EXPECT_EQ(w->unit_menu()->currentText(), c.unitRow);
        EXPECT_EQ(Module1::start_units, c.unit);
        EXPECT_DOUBLE_EQ(Module1::start_tol, c.tol);
        EXPECT_EQ(Module1::start_view_imposed, c.view);
        delete w;
        flushDeletes();
        Module1::reset();
    }
}

TEST_F(Preferences, UnknownUnitStaysPreferredWithNoRowSelected)
{
    writeSettingsFile("pref.txt", "pref_unit~furlong");
    MainMenu* w = start();
    EXPECT_EQ(Module1::pref_unit, "furlong");
    EXPECT_EQ(w->unit_menu()->currentIndex(), -1);
}

namespace {
enum class Change { None, Unit, ToleranceSameNumber, ToleranceText, View };
}

TEST_F(Preferences, ClosingAsksOnlyWhenSomethingChanged)
{
    const QByteArray kept = "pref_unit~mm|tolerance~5|view_imposed~0|extra~1\r";
    const struct
    {
        const char* name;
        const char* before; // nullptr: no file
        Change change;
        bool asked;
        bool yes;
        const char* after; // nullptr: file as before
    } cases[] = {
        {"unchanged", kept.constData(), Change::None, false, false, nullptr},
        {"same number", kept.constData(), Change::ToleranceSameNumber, false, false, nullptr},
        {"unit, no", kept.constData(), Change::Unit, true, false, nullptr},
        {"unit, yes", kept.constData(), Change::Unit, true, true,
         "pref_unit~in|tolerance~5|view_imposed~0\r"},
        {"view, yes", kept.constData(), Change::View, true, true,
         "pref_unit~mm|tolerance~5|view_imposed~1\r"},
        {"text, yes", kept.constData(), Change::ToleranceText, true, true,
         "pref_unit~mm|tolerance~abc|view_imposed~0\r"},
        {"no file", nullptr, Change::None, true, true, "pref_unit~mm|tolerance~0|view_imposed~0\r"},
        {"no file, no", nullptr, Change::None, true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settingsFile("pref.txt"));
        if (c.before)
            writeSettingsFile("pref.txt", c.before);
        MainMenu* w = start();
        switch (c.change) {
        case Change::None: break;
        case Change::Unit: w->unit_menu()->setCurrentIndex(1); break;
        case Change::ToleranceSameNumber: w->tolerance()->setText("5.0"); break;
        case Change::ToleranceText: w->tolerance()->setText("abc"); break;
        case Change::View: w->view_imposed_pdf()->setChecked(true); break;
        }
        {
            ScriptedDialogs dialogs;
            if (c.asked)
                dialogs.expectConfirm(c.yes, "Save Preferences ?");
            EXPECT_TRUE(w->close());
        }
        EXPECT_EQ(Module1::pref_change, c.asked && c.yes);
        if (c.after)
            EXPECT_EQ(readFile(settingsFile("pref.txt")), QByteArray(c.after));
        else if (c.before)
            EXPECT_EQ(readFile(settingsFile("pref.txt")), QByteArray(c.before));
        else
            EXPECT_FALSE(QFile::exists(settingsFile("pref.txt")));
        flushDeletes();
        Module1::reset();
    }
}

TEST_F(Preferences, SavedPreferencesComeBackOnTheNextStart)
{
    MainMenu* w = start();
    w->unit_menu()->setCurrentIndex(2);
    w->tolerance()->setText("1.5");
    w->view_imposed_pdf()->setChecked(true);
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true, "Save Preferences ?");
        w->close();
    }
    flushDeletes();
    Module1::reset();

    w = start();
    EXPECT_EQ(Module1::pref_unit, "cm");
    EXPECT_EQ(w->unit_menu()->currentText(), "cm");
    EXPECT_DOUBLE_EQ(Module1::size_tol, 1.5);
    EXPECT_EQ(w->tolerance()->text(), "1.5");
    EXPECT_TRUE(Module1::view_imposed);
    ScriptedDialogs none; // closing now asks nothing
    w->close();
}

TEST_F(Preferences, AFailedSaveIsReported)
{
    MainMenu* w = start();
    w->unit_menu()->setCurrentIndex(1);
    // A folder in the file's place cannot be replaced by the file.
    QFile::remove(settingsFile("pref.txt"));
    ASSERT_TRUE(QDir().mkpath(settingsFile("pref.txt") + "/inside"));
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true, "Save Preferences ?");
        dialogs.expectMessage();
        EXPECT_TRUE(w->close());
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages().first().startsWith(
            "Unable to save preferences in " + QDir::toNativeSeparators(settingsFile("pref.txt")) + ": "))
            << dialogs.messages().first().toStdString();
    }
    EXPECT_TRUE(QFileInfo(settingsFile("pref.txt") + "/inside").isDir());
    QDir(settingsFile("pref.txt")).removeRecursively();
    flushDeletes();
}

// A full disk (the file size limit stands in for it): the earlier file stays
// whole and the message says why.
TEST_F(Preferences, AFullDiskKeepsTheEarlierPreferences)
{
    const QByteArray earlier = "pref_unit~cm|tolerance~0|view_imposed~0\r";
    writeSettingsFile("pref.txt", earlier);
    MainMenu* w = start();
    w->unit_menu()->setCurrentIndex(1);
    {
        testenv::FileSizeLimit limit(8);
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true, "Save Preferences ?");
        dialogs.expectMessage("Unable to save preferences in "
                              + QDir::toNativeSeparators(settingsFile("pref.txt")) + ": File too large");
        EXPECT_TRUE(w->close());
    }
    EXPECT_EQ(readFile(settingsFile("pref.txt")), earlier);
    flushDeletes();
}

TEST(PrefLine, ParsesAndWritesTheItems)
{
    EXPECT_EQ(startup::prefLine("cm", "2", true), "pref_unit~cm|tolerance~2|view_imposed~1");
    const startup::PrefItems p = startup::parsePrefLine("pref_unit~cm|tolerance~2|view_imposed~1");
    EXPECT_EQ(p.unit.value_or(""), "cm");
    EXPECT_EQ(p.tolerance.value_or(""), "2");
    EXPECT_EQ(p.view.value_or(false), true);
    const startup::PrefItems e = startup::parsePrefLine("");
    EXPECT_FALSE(e.unit || e.tolerance || e.view);
}
