// Opening the album window: the opening values by unit and settings, the
// order of the opening steps and the handlers they run, substrates and fonts,
// a replayed step; the controls by name; closing, the main window's button
// and reopening; what each control takes when files are dropped on it.
#include "AlbumFixture.h"
#include "FileDrag.h"
#include "albums/AlbumWindows.h"
#include "app/MainMenu.h"
#include "app/Module1_units.h"
#include "platform/ui/CellList.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "script/ScriptFormat.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>

#include <map>

using albums::AlbumWindow;

namespace {

// Album settings as the settings reader would set them, so the opening's
// order can be seen: bar code sizes, substrates and laminations.
struct Settings
{
    QString bc_w; // as stored, e.g. "20.00mm"; empty: not in the file
    QStringList substrates, laminations;
};

void installSettings(AlbumWindow* w, const Settings& s)
{
    w->setHandler("read_defaults", [w, s](const QVariant&) {
        if (!s.bc_w.isEmpty())
            ui::setText(w->control<QLineEdit>("bc_w"), Module1::convert_units(s.bc_w));
        const std::pair<const char*, const char*> lists[] = {{"substrate_list", "substrate_picker"},
                                                              {"lamination_list", "lamination_picker"}};
        for (const auto& [list, picker] : lists) {
            const QStringList& names = QString(list) == "substrate_list" ? s.substrates : s.laminations;
            for (const QString& n : names) {
                w->control<ui::CellList>(list)->addRow({n});
                w->control<QComboBox>(picker)->addItem(n);
            }
        }
    });
}

QStringList images(const QString& folder, const QStringList& names)
{
    QStringList out;
    for (const QString& n : names) {
        QFile f(folder + "/" + n);
        f.open(QIODevice::WriteOnly);
        out << f.fileName();
    }
    return out;
}

} // namespace

class AlbumOpening : public AlbumTest
{
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        Module1::font_types = {"Normal", "Bold", "Italic", "BoldItalic"};
    }
};

// No settings file, or one with a bar code width: what the window shows once open.
TEST_F(AlbumOpening, OpeningValuesByUnitAndSettings)
{
    const struct
    {
        const char* unit;
        const char* stored; // bc_w in the settings file
        const char* bc_w;
        const char* bc_h;
        const char* bc_s;
    } cases[] = {
        {"mm", "", "30.00", "10.00", "25.00"},
        {"in", "", "1.18", "0.39", "0.98"},
        {"mm", "20.00mm", "20.00", "10.00", "25.00"},
        {"in", "20.00mm", "0.79", "0.39", "0.98"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.unit) + " " + k.stored);
        Module1::pref_unit = k.unit;
        Module1::files = {"/earlier/step.jpg"};
        ScriptedDialogs dialogs; // the opening says nothing
        build(false);
        if (*k.stored)
            installSettings(w, {k.stored, {}, {}});
        w->Event_Open();
        EXPECT_EQ(c<QLineEdit>("bc_w")->text(), k.bc_w);
        EXPECT_EQ(c<QLineEdit>("bc_h")->text(), k.bc_h);
        EXPECT_EQ(c<QLineEdit>("bc_s")->text(), k.bc_s);
        for (int i = 0; i <= 12; ++i)
            EXPECT_EQ(w->unit_label.at(i)->text(), k.unit) << i;
        EXPECT_TRUE(w->unit_label.at(7)->isHidden());
        EXPECT_EQ(c<QLineEdit>("max_quality")->text(), "90");
        EXPECT_TRUE(c<QCheckBox>("combine_jpegs")->isChecked());
        EXPECT_FALSE(c<QCheckBox>("split_jpeg")->isChecked());
        EXPECT_FALSE(c<QCheckBox>("centre_image")->isChecked());
        EXPECT_EQ(c<QLineEdit>("bind_margin")->text(), "");
        EXPECT_EQ(c<QLineEdit>("desc_margin")->text(), "");
        EXPECT_TRUE(w->opa_cnc.at(0)->isChecked());
        EXPECT_FALSE(w->thread_timer->isActive());
        EXPECT_TRUE(w->progress->isHidden());
        if (!*k.stored) { // the settings reader's own choice otherwise
            EXPECT_EQ(rows(c<QComboBox>("set_names")), QStringList{"Album Format"});
            EXPECT_EQ(c<QComboBox>("set_names")->currentIndex(), 0);
            EXPECT_TRUE(Module1::files.isEmpty()) << "no replay: the template choice empties the step's files";
        }
        EXPECT_EQ(c<ui::CellList>("file_list")->rowCount(), 0);
        EXPECT_EQ(c<QLabel>("total")->text(), "0");
        // No settings: lists, pickers and the substrate selections stay empty.
        EXPECT_EQ(c<ui::CellList>("substrate_list")->rowCount(), 0);
        EXPECT_EQ(c<QComboBox>("substrate_picker")->currentIndex(), -1);
        EXPECT_EQ(c<QComboBox>("lamination_picker")->currentIndex(), -1);
        EXPECT_TRUE(w->st.paper.isEmpty());
        EXPECT_TRUE(w->st.psel.isEmpty());
        EXPECT_TRUE(w->st.lamination.isEmpty());
        EXPECT_EQ(w->st.last_folder, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        EXPECT_TRUE(w->Timer1->isActive());
        EXPECT_TRUE(dialogs.calls().isEmpty());
    }
}

// The handlers the opening runs, once each and in order, and what each sees:
// the bar code defaults before the settings, the quality before the job values.
TEST_F(AlbumOpening, OpeningStepsRunInOrder)
{
    build(false);
    QStringList ran;
    auto record = [this, &ran](const char* handler, std::function<QString()> seen) {
        w->setHandler(handler, [&ran, handler, seen](const QVariant& arg) {
            ran << QString("%1(%2)%3").arg(handler, arg.toString(), seen());
        });
    };
    record("read_defaults", [this] { return " bc_w=" + c<QLineEdit>("bc_w")->text(); });
    record("set_names_Change", [this] { return " max_quality=" + c<QLineEdit>("max_quality")->text(); });
    record("font_name_Change", [this] { return " " + c<QComboBox>("font_name")->currentText(); });
    record("opa_cnc_Action", [] { return QString(); });
    record("combine_jpegs_Action", [] { return QString(); });
    record("split_jpeg_Action", [] { return QString(); });
    record("centre_image_Action", [] { return QString(); });
    record("bind_margin_TextChange", [] { return QString(); });
    record("desc_margin_TextChange", [] { return QString(); });
    record("bc_w_TextChange", [] { return QString(); });
    w->Event_Open();
    // Values already in place run nothing: combine_jpegs is built ticked,
    // "NONE" chosen; the margins change from "0" to empty.
    EXPECT_EQ(ran, (QStringList{"bind_margin_TextChange()", "desc_margin_TextChange()", "bc_w_TextChange()",
                                "read_defaults() bc_w=30.00", "font_name_Change() Times"}))
        << "the settings reader chooses the template row itself";

    // Without a settings reader the opening chooses "Album Format" as a change.
    ran.clear();
    build(false);
    record("set_names_Change", [this] { return " max_quality=" + c<QLineEdit>("max_quality")->text(); });
    record("font_name_Change", [this] { return " " + c<QComboBox>("font_name")->currentText(); });
    w->Event_Open();
    EXPECT_EQ(ran, (QStringList{"set_names_Change() max_quality=90", "font_name_Change() Times"}));
}

TEST_F(AlbumOpening, SubstratesLaminationsAndFonts)
{
    build(false);
    installSettings(w, {{}, {"Gloss", "Matt", "Silk"}, {"Velvet", "None"}});
    w->Event_Open();
    EXPECT_EQ(w->st.paper, (QStringList{"Gloss", "Matt", "Silk"}));
    EXPECT_EQ(w->st.psel, (QStringList{"", "", ""}));
    EXPECT_EQ(w->st.lamination, (QStringList{"Velvet", "None"}));
    EXPECT_EQ(c<QComboBox>("substrate_picker")->currentText(), "Gloss");
    EXPECT_EQ(c<QComboBox>("lamination_picker")->currentText(), "Velvet");
    EXPECT_EQ(rows(c<QComboBox>("font_name")), (QStringList{"Arial", "Helvetica", "Times"}));
    EXPECT_EQ(c<QComboBox>("font_name")->currentText(), "Times");
    EXPECT_EQ(rows(c<QComboBox>("font_type")), (QStringList{"Normal", "Bold", "Italic", "BoldItalic"}));
    EXPECT_EQ(c<QComboBox>("font_type")->currentText(), "Normal");

    // A default font that is not installed: the rows, none chosen, no message.
    Module1::default_font = "Garamond";
    ScriptedDialogs dialogs;
    build();
    EXPECT_EQ(c<QComboBox>("font_name")->count(), 3);
    EXPECT_EQ(c<QComboBox>("font_name")->currentIndex(), -1);
    // No fonts or styles at all: empty pop-ups.
    Module1::fonts.clear();
    Module1::font_types.clear();
    build();
    EXPECT_EQ(c<QComboBox>("font_name")->count(), 0);
    EXPECT_EQ(c<QComboBox>("font_type")->count(), 0);
}

// A replayed step: its values win over the opening's, and the files the
// replay put in reach the step's run although the opening empties the list.
TEST_F(AlbumOpening, AReplayedStepKeepsItsValuesAndItsFiles)
{
    const QStringList stepFiles = {"/photos/a.jpg", "/photos/b.jpg"};
    ASSERT_TRUE(startReplay("combine_jpegs~0|bind_margin~5\n", stepFiles));
    build(false);
    // The step reader: applies the items of its line.
    w->setHandler("load_script", [this](const QVariant&) {
        for (const script::StepItem& item : script::splitParamLine(script::readStepLine())) {
            if (item.key == "combine_jpegs")
                ui::setChecked(c<QCheckBox>("combine_jpegs"), item.value == "1");
            if (item.key == "bind_margin")
                ui::setText(c<QLineEdit>("bind_margin"), item.value);
        }
    });
    QStringList reached;
    int listed = -1;
    w->setHandler("script_button_Action", [&](const QVariant&) {
        reached = Module1::files;
        listed = c<ui::CellList>("file_list")->rowCount();
    });
    w->Event_Open();
    EXPECT_FALSE(c<QCheckBox>("combine_jpegs")->isChecked()) << "the step's combine_jpegs~0 wins";
    EXPECT_EQ(c<QLineEdit>("bind_margin")->text(), "5");
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed >= 0; }, 2000)) << "Timer1 presses script_button";
    EXPECT_EQ(reached, stepFiles);
    EXPECT_EQ(listed, 0) << "the list is the step run's to fill";
    Module1::script_file.close();
}

TEST_F(AlbumOpening, ControlsByNameAndClass)
{
    for (const char* name : {"image_pdf", "jpeg_pdf"}) {
        SCOPED_TRACE(name);
        build(true, name);
        // Sets: their indexes, nothing past the end, no error.
        for (int i = 0; i <= 12; ++i)
            EXPECT_TRUE(w->unit_label.at(i)) << i;
        EXPECT_EQ(w->unit_label.at(13), nullptr);
        for (int i = 0; i <= 3; ++i)
            EXPECT_TRUE(w->opa_cnc.at(i)) << i;
        EXPECT_EQ(w->opa_cnc.at(4), nullptr);
        EXPECT_EQ(w->output.at(3), nullptr);
        EXPECT_EQ(w->unit_label.at(-1), nullptr);
        // The window's own object, the same each time.
        EXPECT_EQ(c<QLineEdit>("sh_wd"), c<QLineEdit>("sh_wd"));
        EXPECT_EQ(c<QWidget>("sh_wd"), c<QLineEdit>("sh_wd")) << "a base class reaches it too";
        // A wrong class is the type-cast error, a name not there the lookup error; both name it.
        try {
            c<QCheckBox>("sh_wd");
            ADD_FAILURE() << "no type-cast error";
        } catch (const std::logic_error& e) {
            EXPECT_TRUE(QString(e.what()).contains("type-cast error: sh_wd")) << e.what();
        }
        try {
            c<QLabel>("no_such_control");
            ADD_FAILURE() << "no lookup error";
        } catch (const std::logic_error& e) {
            EXPECT_TRUE(QString(e.what()).contains("no_such_control")) << e.what();
        }
        // Every name stands for one control, except the members of the three sets.
        std::map<QString, int> count;
        for (QObject* o : w->findChildren<QObject*>())
            if (!o->objectName().isEmpty() && !o->objectName().startsWith("qt_")
                && !o->objectName().startsWith("TabPanel1_page") && !qobject_cast<ui::UpDownArrows*>(o->parent()))
                ++count[o->objectName()];
        for (const auto& [n, k] : count) {
            const int expect = n == "unit_label" ? 13 : n == "opa_cnc" ? 4 : n == "output" ? 3 : 1;
            EXPECT_EQ(k, expect) << n.toStdString();
        }
    }
}

// Closing takes the first entry of its name out; the main window's button
// opens one window and, while it is open, no second; a new opening starts
// from the opening values again.
TEST_F(AlbumOpening, ClosingTheMenuButtonAndReopening)
{
    build();
    Module1::openwindows = {"pdf_info", "image_pdf", "ups", "image_pdf"};
    w->close();
    EXPECT_EQ(Module1::openwindows, (QStringList{"pdf_info", "ups", "image_pdf"}));
    build(true, "jpeg_pdf");
    Module1::openwindows = {"pdf_info", "image_pdf"};
    w->close();
    EXPECT_EQ(Module1::openwindows, (QStringList{"pdf_info", "image_pdf"})) << "not its name: nothing";

    registerAlbumWindows();
    int shown = 0;
    QStringList seen;
    MainMenu* menu = main_menu();
    ui::setModalRunner([&](QWidget* win) {
        ++shown;
        auto* album = qobject_cast<AlbumWindow*>(win);
        seen << QString("%1 combine=%2 bind=\"%3\" opa=%4")
                    .arg(album->name())
                    .arg(album->control<QCheckBox>("combine_jpegs")->isChecked())
                    .arg(album->control<QLineEdit>("bind_margin")->text())
                    .arg(album->opa_cnc.at(0)->isChecked() ? "NONE" : "other");
        menu->menu_Action(125); // while open: nothing
        EXPECT_EQ(Module1::openwindows.count("image_pdf"), 1);
        ui::setChecked(album->control<QCheckBox>("combine_jpegs"), false);
        ui::setText(album->control<QLineEdit>("bind_margin"), "12");
        ui::setChecked(album->opa_cnc.at(2), true);
        win->close();
        return 0;
    });
    Module1::openwindows.clear();
    menu->menu_Action(125);
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    menu->menu_Action(125);
    ui::setModalRunner({});
    delete existing_main_menu();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(seen, (QStringList{"image_pdf combine=1 bind=\"\" opa=NONE", "image_pdf combine=1 bind=\"\" opa=NONE"}));
}

// file_list takes JPEG, PNG and TIFF files (the twin JPEG only) and reports
// the others; bg_name takes JPEG files only; file_list_single takes none.
TEST_F(AlbumOpening, WhatEachControlTakesWhenFilesAreDropped)
{
    const QString folder = testenv::freshFolder("albumdrops");
    const QStringList dropped = images(folder, {"a.jpg", "b.PNG", "c.tiff", "d.pdf", "e.JPEG"});
    const struct
    {
        const char* window;
        QStringList taken;
        QStringList ignored;
    } cases[] = {
        {"image_pdf", {"a.jpg", "b.PNG", "c.tiff", "e.JPEG"}, {"Ignoring file d.pdf"}},
        {"jpeg_pdf", {"a.jpg", "e.JPEG"}, {"Ignoring file b.PNG", "Ignoring file c.tiff", "Ignoring file d.pdf"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.window);
        build(true, k.window);
        QList<QStringList> got;
        w->setHandler("file_list_DropObject", [&got](const QVariant& v) { got << v.toStringList(); });
        w->setHandler("bg_name_DropObject", [&got](const QVariant& v) { got << v.toStringList(); });
        w->setHandler("file_list_single_DropObject", [&got](const QVariant& v) { got << v.toStringList(); });
        auto* list = c<ui::CellList>("file_list");
        {
            ScriptedDialogs dialogs;
            for (const QString& m : k.ignored)
                dialogs.expectMessage(m);
            EXPECT_TRUE(filedrag::drop(list->viewport(), dropped));
        }
        ASSERT_EQ(got.size(), 1);
        QStringList names;
        for (const QString& p : got[0])
            names << QFileInfo(p).fileName();
        EXPECT_EQ(names, k.taken);

        // A drag with nothing the list takes is refused.
        got.clear();
        EXPECT_FALSE(filedrag::drop(list->viewport(), images(folder, {"x.pdf"})));
        EXPECT_EQ(filedrag::drop(list->viewport(), images(folder, {"y.png"})), QString(k.window) == "image_pdf");
        got.clear();

        // bg_name: a JPEG file, never a PNG file.
        auto* bg = c<QLineEdit>("bg_name");
        EXPECT_FALSE(filedrag::drop(bg, images(folder, {"back.png"})));
        EXPECT_TRUE(got.isEmpty());
        EXPECT_TRUE(filedrag::drop(bg, images(folder, {"back.jpg"})));
        ASSERT_EQ(got.size(), 1);
        EXPECT_EQ(QFileInfo(got[0].value(0)).fileName(), "back.jpg");

        got.clear();
        auto* single = c<ui::CellList>("file_list_single");
        EXPECT_FALSE(single->acceptDrops() || single->viewport()->acceptDrops());
        EXPECT_FALSE(w->acceptDrops());
        EXPECT_FALSE(c<QPushButton>("action_button")->acceptDrops());
    }
}

TEST_F(AlbumOpening, HelpDoesNothing)
{
    build();
    ScriptedDialogs dialogs;
    c<QPushButton>("help_button")->click();
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_FALSE(w->property("tvClosed").toBool());
}
