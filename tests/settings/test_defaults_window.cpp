#include "settings/PresetFile.h"
#include "settings/SettingsWindows.h"
#include "settings/defaults.h"

#include "ScriptedDialogs.h"
#include "TestEnv.h"

#include "app/Module1.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using settings::defaults;

namespace {

QStringList rows(const QTableWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->rowCount(); ++i)
        out << list->item(i, 0)->text();
    return out;
}

int selected(const QTableWidget* list)
{
    const auto items = list->selectedItems();
    return items.isEmpty() ? -1 : items.first()->row();
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QString sheetBlock(const QString& name, const QString& unit, const QString& w, const QString& h)
{
    return presets::makeBlock(name, {"sheet", unit, "", "", "", "", w, h, w, h, "0.00", "1.00",
                                     "-1.00", "Black"});
}

QString plateBlock(const QString& name, const QString& unit, const QString& w, const QString& h)
{
    return presets::makeBlock(name, {"plate", unit, w, h, "10.00", "12.00", "", "", "", "", "",
                                     "", "", "None"});
}

class DefaultsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::unit_array = {"mm", "in", "cm", "pt"};
        Module1::pref_unit = "mm";
        Module1::fonts = {"Arial", "Courier", "Helvetica"};
        Module1::font_types = {"Normal", "Bold", "Italic", "BoldItalic"};
        Module1::default_font = "Helvetica";
        Module1::default_style = "Bold";
        Module1::default_size = 10;
        m_dir = testenv::freshFolder("defaults");
        Module1::defaults_folder = m_dir + "/defaults.txt";
        registerSettingsWindows();
    }

    void TearDown() override { closeWindow(); }

    // A defaults.txt with the given sheet and plate blocks.
    void writeDefaults(const QStringList& sheets, const QStringList& plates)
    {
        QByteArray bytes = "default_font~Helvetica,Bold,10\r";
        for (const QString& b : sheets + plates)
            bytes += b.toUtf8() + "\r";
        writeFile(Module1::defaults_folder, bytes);
    }

    defaults* open()
    {
        Module1::openwindows << "defaults";
        w = ui::window<defaults>("defaults");
        return w;
    }

    void closeWindow()
    {
        if (!w)
            return;
        w->save_button->setEnabled(false);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = nullptr;
    }

    QStringList form() const
    {
        QStringList out;
        for (QLineEdit* f : w->lengthFields())
            out << f->text();
        return out;
    }

    QStringList unitLabels() const
    {
        QStringList out;
        for (int i = 0; QLabel* l = w->unit_label.at(i); ++i)
            out << l->text();
        return out;
    }

    // Names the preset first (which resets the form), then fills the sheet size.
    void storeSheet(const QString& name, const QString& width, const QString& height)
    {
        w->set_name->setText(name);
        w->sh_wd->setText(width);
        w->sh_ht->setText(height);
        w->add_button->click();
    }

    QString m_dir;
    defaults* w = nullptr;
};

} // namespace

TEST_F(DefaultsWindow, OpensOnTheFirstSheetPresetWithNothingUnsaved)
{
    writeDefaults({sheetBlock("A4", "in", "8.27", "11.69"), sheetBlock("B2", "mm", "500", "700")},
                  {plateBlock("GTO", "mm", "340.00", "460.00")});
    Module1::default_size = 0;
    open();
    EXPECT_EQ(w->windowTitle(), "DEFAULTS");
    EXPECT_EQ(rows(w->paper_names), QStringList({"A4", "B2"}));
    EXPECT_EQ(rows(w->plate_names), QStringList({"GTO"}));
    EXPECT_EQ(selected(w->paper_names), 0);
    EXPECT_EQ(selected(w->plate_names), -1);
    EXPECT_EQ(w->set_name->text(), "A4");
    // The preset's own unit, its numbers unconverted.
    EXPECT_EQ(w->unit->currentText(), "in");
    EXPECT_EQ(w->unit->count(), 4);
    EXPECT_EQ(unitLabels(), QStringList(6, "in"));
    EXPECT_EQ(w->sh_wd->text(), "8.27");
    EXPECT_EQ(w->bleed_offset->text(), "-1.00");
    EXPECT_EQ(w->cut_color_picker->currentText(), "Black");
    EXPECT_EQ(w->cut_mark_color->text(), "0 0 0 1");
    EXPECT_EQ(w->font_menu->currentText(), "Helvetica");
    EXPECT_EQ(w->style_menu->currentText(), "Bold");
    EXPECT_EQ(w->font_size->text(), "10");
    EXPECT_FALSE(w->save_button->isEnabled());
    EXPECT_EQ(w->unit_label.at(6), nullptr);

    // Closing gives back the unit that was preferred before opening.
    closeWindow();
    EXPECT_EQ(Module1::pref_unit, "mm");
    EXPECT_FALSE(Module1::openwindows.contains("defaults"));
}

TEST_F(DefaultsWindow, OpensOnThePlatePresetOrOnANewPreset)
{
    writeDefaults({}, {plateBlock("GTO", "mm", "340.00", "460.00")});
    open();
    EXPECT_EQ(w->set_name->text(), "GTO");
    EXPECT_EQ(selected(w->plate_names), 0);
    EXPECT_EQ(w->pl_wd->text(), "340.00");
    EXPECT_EQ(w->pl_g->text(), "12.00");
    EXPECT_EQ(w->sh_wd->text(), "");
    EXPECT_FALSE(w->sh_wd->isEnabled());
    EXPECT_FALSE(w->cut_color_picker->isEnabled());
    EXPECT_FALSE(w->save_button->isEnabled());
    closeWindow();

    QFile::remove(Module1::defaults_folder);
    Module1::default_font = "Unknown Font";
    open();
    EXPECT_EQ(w->set_name->text(), "");
    EXPECT_EQ(form(), QStringList({"", "", "", "", "", "", "", "", "", "1.00", "1.00"}));
    EXPECT_EQ(w->cut_color_picker->currentText(), "Black");
    EXPECT_TRUE(w->sh_wd->isEnabled());
    // A font that is not installed gives way to the first one.
    EXPECT_EQ(Module1::default_font, "Arial");
    EXPECT_FALSE(w->save_button->isEnabled());
}

TEST_F(DefaultsWindow, AddReplaceAndDeleteKeepListsNamesAndBlocksInStep)
{
    ScriptedDialogs dlg;
    open();
    storeSheet("A", "100", "200");
    storeSheet("B", "300", "400");
    storeSheet("C", "500", "600");
    EXPECT_EQ(rows(w->paper_names), QStringList({"A", "B", "C"}));
    EXPECT_EQ(Module1::default_group_name, QStringList({"A", "B", "C"}));
    ASSERT_EQ(Module1::default_group_val.size(), 3);
    EXPECT_EQ(presets::blockValue(Module1::default_group_val[1], "B", "sh_wd"), "300");
    EXPECT_EQ(presets::blockValue(Module1::default_group_val[1], "B", "pref_unit"), "mm");
    EXPECT_EQ(presets::blockValue(Module1::default_group_val[1], "B", "cut_mark_color"), "Black");
    EXPECT_TRUE(w->save_button->isEnabled());
    EXPECT_FALSE(w->UpDownArrows1->isEnabled());

    // The same name in other letter case asks before replacing; "No" keeps the old block.
    w->set_name->setText("b");
    w->sh_wd->setText("999");
    dlg.expectConfirm(false, "Replace existing b ?");
    w->add_button->click();
    EXPECT_EQ(presets::blockValue(Module1::default_group_val[1], "B", "sh_wd"), "300");
    dlg.expectConfirm(true, "Replace existing b ?");
    w->add_button->click();
    EXPECT_EQ(rows(w->paper_names), QStringList({"A", "B", "C"}));
    EXPECT_EQ(Module1::default_group_name, QStringList({"A", "B", "C"}));
    EXPECT_EQ(presets::blockValue(Module1::default_group_val[1], "b", "sh_wd"), "999");

    // A plate width makes a plate preset, even under a sheet preset's name.
    w->set_name->setText("A");
    w->pl_wd->setText("510");
    EXPECT_FALSE(w->sh_wd->isEnabled());
    w->add_button->click();
    EXPECT_EQ(rows(w->plate_names), QStringList({"A"}));
    EXPECT_EQ(presets::blockValue(Module1::default_plate_val[0], "A", "type"), "plate");
    EXPECT_EQ(presets::blockValue(Module1::default_plate_val[0], "A", "sh_wd"), "");

    // Delete the middle sheet preset: the first one is then selected and loaded.
    w->paper_names->selectRow(1);
    EXPECT_EQ(w->set_name->text(), "B");
    w->save_button->setEnabled(false);
    dlg.expectConfirm(false, "Delete B ?");
    w->del_paper->click();
    EXPECT_EQ(rows(w->paper_names), QStringList({"A", "B", "C"}));
    EXPECT_FALSE(w->save_button->isEnabled());
    dlg.expectConfirm(true, "Delete B ?");
    w->del_paper->click();
    EXPECT_EQ(rows(w->paper_names), QStringList({"A", "C"}));
    EXPECT_EQ(Module1::default_group_name, QStringList({"A", "C"}));
    EXPECT_EQ(presets::blockValue(Module1::default_group_val[1], "C", "sh_wd"), "500");
    EXPECT_EQ(selected(w->paper_names), 0);
    EXPECT_EQ(w->set_name->text(), "A");
    EXPECT_EQ(w->sh_wd->text(), "100.00");
    EXPECT_TRUE(w->save_button->isEnabled());

    // Deleting the only plate preset leaves an empty form.
    w->plate_names->selectRow(0);
    dlg.expectConfirm(true, "Delete A ?");
    w->del_plate->click();
    EXPECT_TRUE(Module1::default_plate_name.isEmpty());
    EXPECT_TRUE(Module1::default_plate_val.isEmpty());
    EXPECT_EQ(w->plate_names->rowCount(), 0);
    EXPECT_EQ(w->set_name->text(), "");
    EXPECT_EQ(form(), QStringList(11, ""));
    EXPECT_EQ(w->cut_color_picker->currentText(), "None");
    EXPECT_TRUE(w->sh_wd->isEnabled());
    EXPECT_EQ(w->focusWidget(), w->set_name);

    // Nothing selected: delete asks nothing.
    w->plate_names->clearSelection();
    w->del_plate->click();
}

TEST_F(DefaultsWindow, NamesThatWouldCorruptTheFileAreRefused)
{
    ScriptedDialogs dlg;
    open();
    for (const QString name : {"B1:Heidelberg", "two\nlines"}) {
        w->set_name->setText(name);
        dlg.expectMessage(presets::nameProblem(name));
        w->add_button->click();
    }
    EXPECT_TRUE(Module1::default_group_name.isEmpty());
    EXPECT_EQ(w->paper_names->rowCount(), 0);
    EXPECT_FALSE(w->save_button->isEnabled());
}

TEST_F(DefaultsWindow, ArrowsMovePresetsAndSavingKeepsTheOrder)
{
    writeDefaults({sheetBlock("A", "mm", "1", "1"), sheetBlock("B", "mm", "2", "2"),
                   sheetBlock("C", "mm", "3", "3")},
                  {plateBlock("P", "mm", "1", "1"), plateBlock("Q", "mm", "2", "2"),
                   plateBlock("R", "mm", "3", "3")});
    const QStringList sheetBlocks = {sheetBlock("A", "mm", "1", "1"),
                                     sheetBlock("B", "mm", "2", "2"),
                                     sheetBlock("C", "mm", "3", "3")};
    const QStringList plateBlocks = {plateBlock("P", "mm", "1", "1"),
                                     plateBlock("Q", "mm", "2", "2"),
                                     plateBlock("R", "mm", "3", "3")};
    open();
    struct Move
    {
        QTableWidget* list;
        ui::UpDownArrows* arrows;
        int row;
        bool up;
        QStringList after;
        int selectedAfter;
        bool changes;
    };
    const QList<Move> moves = {
        {w->paper_names, w->UpDownArrows1, 2, true, {"A", "C", "B"}, 1, true},
        {w->paper_names, w->UpDownArrows1, 0, true, {"A", "C", "B"}, 0, false},
        {w->paper_names, w->UpDownArrows1, 2, false, {"A", "C", "B"}, 2, false},
        {w->plate_names, w->UpDownArrows2, 0, false, {"Q", "P", "R"}, 1, true},
        {w->plate_names, w->UpDownArrows2, 1, false, {"Q", "R", "P"}, 2, true},
    };
    for (const Move& m : moves) {
        m.list->selectRow(m.row);
        w->save_button->setEnabled(false);
        (m.up ? m.arrows->upButton() : m.arrows->downButton())->click();
        EXPECT_EQ(rows(m.list), m.after);
        EXPECT_EQ(selected(m.list), m.selectedAfter);
        EXPECT_EQ(w->set_name->text(), m.list->item(m.selectedAfter, 0)->text());
        EXPECT_EQ(w->save_button->isEnabled(), m.changes);
    }
    EXPECT_EQ(Module1::default_group_name, QStringList({"A", "C", "B"}));
    EXPECT_EQ(Module1::default_group_val,
              QStringList({sheetBlocks[0], sheetBlocks[2], sheetBlocks[1]}));
    EXPECT_EQ(Module1::default_plate_name, QStringList({"Q", "R", "P"}));
    EXPECT_EQ(Module1::default_plate_val,
              QStringList({plateBlocks[1], plateBlocks[2], plateBlocks[0]}));

    // With no selection nothing moves.
    w->plate_names->clearSelection();
    w->UpDownArrows2->upButton()->click();
    EXPECT_EQ(rows(w->plate_names), QStringList({"Q", "R", "P"}));

    w->save_button->setEnabled(true);
    w->save_button->click();
    EXPECT_FALSE(w->save_button->isEnabled());
    EXPECT_EQ(fileBytes(Module1::defaults_folder),
              presets::defaultsBytes({"Helvetica", "Bold", 10},
                                     {Module1::default_group_name, Module1::default_group_val},
                                     {Module1::default_plate_name, Module1::default_plate_val}));
    closeWindow();
    open();
    EXPECT_EQ(rows(w->paper_names), QStringList({"A", "C", "B"}));
    EXPECT_EQ(rows(w->plate_names), QStringList({"Q", "R", "P"}));
}

TEST_F(DefaultsWindow, SheetArrowsWaitForASaveAfterAPresetIsStored)
{
    writeDefaults({sheetBlock("A", "mm", "1", "1"), sheetBlock("B", "mm", "2", "2")}, {});
    open();
    storeSheet("C", "3", "3");
    w->paper_names->selectRow(2);
    w->UpDownArrows1->upButton()->click();
    EXPECT_EQ(rows(w->paper_names), QStringList({"A", "B", "C"}));
    w->save_button->click();
    w->UpDownArrows1->upButton()->click();
    EXPECT_EQ(rows(w->paper_names), QStringList({"A", "C", "B"}));
}

TEST_F(DefaultsWindow, UnitChangeConvertsTheWholeForm)
{
    open();
    w->set_name->setText("New");
    w->sh_wd->setText("210.00");
    w->bleed_offset->setText("-1.00");
    struct Step
    {
        const char* unit;
        const char* sh_wd;
        const char* offset;
    };
    const Step steps[] = {
        {"in", "8.27", "-0.04"}, {"mm", "210.06", "-1.02"}, {"pt", "595.45", "-2.89"},
        {"cm", "21.01", "-0.10"},
    };
    for (const Step& s : steps) {
        w->unit->setCurrentText(s.unit);
        EXPECT_EQ(w->sh_wd->text(), s.sh_wd) << s.unit;
        EXPECT_EQ(w->bleed_offset->text(), s.offset) << s.unit;
        EXPECT_EQ(unitLabels(), QStringList(6, s.unit));
        EXPECT_EQ(Module1::pref_unit, s.unit);
        // Empty fields stay empty.
        EXPECT_EQ(w->pl_wd->text(), "");
        EXPECT_EQ(w->bleed->text(), "");
        EXPECT_TRUE(w->sh_wd->isEnabled());
    }

    // From 210 mm straight to points and to centimetres.
    w->unit->setCurrentText("mm");
    w->sh_wd->setText("210.00");
    w->unit->setCurrentText("pt");
    EXPECT_EQ(w->sh_wd->text(), "595.28");
    w->unit->setCurrentText("mm");
    w->sh_wd->setText("210.00");
    w->unit->setCurrentText("cm");
    EXPECT_EQ(w->sh_wd->text(), "21.00");

    // A plate preset is converted with the sheet group kept empty and disabled.
    w->unit->setCurrentText("mm");
    w->pl_wd->setText("254");
    w->pl_o->setText("25.4");
    w->unit->setCurrentText("in");
    EXPECT_EQ(form(), QStringList({"10.00", "", "1.00", "", "", "", "", "", "", "", ""}));
    EXPECT_FALSE(w->sh_wd->isEnabled());
    EXPECT_EQ(w->cut_color_picker->currentText(), "None");
}

TEST_F(DefaultsWindow, PlateFieldsSwitchTheSheetGroup)
{
    open();
    w->unit->setCurrentText("in");
    w->pl_wd->setText("210m");
    EXPECT_EQ(w->pl_wd->text(), "210m");
    EXPECT_EQ(w->sh_wd->text(), "");
    EXPECT_FALSE(w->bleed_offset->isEnabled());
    w->pl_wd->setText("210mm");
    EXPECT_EQ(w->pl_wd->text(), "8.27");
    w->pl_g->setText("12pt");
    EXPECT_EQ(w->pl_g->text(), "12pt");
    w->pl_g->clear();
    w->pl_wd->clear();
    EXPECT_EQ(form(), QStringList({"", "", "", "", "320.00", "475.00", "315.00", "450.00", "0.00",
                                   "1.00", "1.00"}));
    EXPECT_EQ(w->cut_color_picker->currentText(), "Black");
    EXPECT_TRUE(w->sh_wd->isEnabled());
    EXPECT_TRUE(w->cut_color_picker->isEnabled());

    w->PushButton4->click();
    EXPECT_EQ(form().mid(4, 4), QStringList({"475.00", "320.00", "450.00", "315.00"}));
}

TEST_F(DefaultsWindow, StandardSizesAddSheetPresetsInTheFormUnit)
{
    struct Case
    {
        const char* row;
        const char* unit;
        QStringList sheet; // sh_wd, sh_ht, prt_wd, prt_ht, bleed, length, offset
    };
    const Case cases[] = {
        {"A5", "mm", {"148.50", "210.00", "148.50", "210.00", "0.00", "1.00", "1.00"}},
        {"A4", "in", {"8.27", "11.69", "8.27", "11.69", "0.00", "0.04", "0.04"}},
        {"A3", "cm", {"29.70", "42.00", "29.70", "42.00", "0.00", "0.10", "0.10"}},
        {"19x26", "in", {"25.98", "18.90", "25.00", "17.91", "0.00", "0.04", "1.00"}},
        {"A4", "pt", {"595.28", "841.89", "595.28", "841.89", "0.00", "2.83", "2.83"}},
    };
    for (const Case& c : cases) {
        Module1::pref_unit = c.unit;
        QFile::remove(Module1::defaults_folder);
        open();
        {
            ScriptedDialogs dlg;
            dlg.expectConfirm(true, QString("Are you sure you want to add standard size : ")
                                        + c.row + " ?");
            w->standard_sizes->setCurrentText(c.row);
        }
        EXPECT_EQ(rows(w->paper_names), QStringList({c.row})) << c.row;
        EXPECT_EQ(w->standard_sizes->currentIndex(), 0);
        EXPECT_EQ(selected(w->paper_names), 0);
        EXPECT_EQ(w->unit->currentText(), c.unit);
        EXPECT_EQ(form().mid(4), c.sheet) << c.row << " " << c.unit;
        const QString block = Module1::default_group_val.value(0);
        EXPECT_EQ(presets::blockValue(block, c.row, "pref_unit"), c.unit);
        EXPECT_EQ(presets::blockValue(block, c.row, "sh_wd"), c.sheet[0]);
        EXPECT_EQ(presets::blockValue(block, c.row, "bleed_offset"), c.sheet[6]);
        EXPECT_EQ(presets::blockValue(block, c.row, "cut_mark_color"), "Black");
        EXPECT_TRUE(w->save_button->isEnabled());
        closeWindow();
    }
}

TEST_F(DefaultsWindow, StandardSizeQuestionsCanBeDeclined)
{
    writeDefaults({sheetBlock("A4", "mm", "200.00", "290.00"), sheetBlock("B2", "mm", "500", "700")},
                  {});
    open();
    ScriptedDialogs dlg;
    dlg.expectConfirm(false, "Are you sure you want to add standard size : A3 ?");
    w->standard_sizes->setCurrentText("A3");
    EXPECT_EQ(w->standard_sizes->currentText(), "A3");
    EXPECT_EQ(Module1::default_group_name.size(), 2);

    // An existing A4 is loaded, then replacing it is asked; "No" keeps it and the
    // last row is selected.
    dlg.expectConfirm(true, "Are you sure you want to add standard size : A4 ?");
    dlg.expectConfirm(false, "Replace existing A4 ?");
    w->standard_sizes->setCurrentText("A4");
    EXPECT_EQ(presets::blockValue(Module1::default_group_val[0], "A4", "sh_wd"), "200.00");
    EXPECT_EQ(w->standard_sizes->currentIndex(), 0);
    EXPECT_EQ(selected(w->paper_names), 1);
    EXPECT_EQ(w->set_name->text(), "B2");
}

TEST_F(DefaultsWindow, ExportAndImportWithTheHeaderCheck)
{
    writeDefaults({sheetBlock("A4", "mm", "210.00", "297.00")},
                  {plateBlock("GTO", "mm", "340.00", "460.00")});
    const QByteArray saved = fileBytes(Module1::defaults_folder);
    open();
    ScriptedDialogs dlg;
    const QString exported = m_dir + "/" + presets::kExportFileName;

    // Export writes the header and then exactly the bytes of defaults.txt.
    dlg.expectSaveFile(exported).expectMessage("Defaults saved as " + presets::kExportFileName);
    w->export_button->click();
    EXPECT_EQ(fileBytes(exported), "Torvane PDF PRO Defaults\r" + saved);
    EXPECT_FALSE(w->save_button->isEnabled());

    // A cancelled dialog does nothing.
    dlg.expectSaveFile({});
    w->export_button->click();
    dlg.expectOpenFiles({});
    w->import_button->click();

    // A file without the header is refused and the presets stay.
    const QString wrong = m_dir + "/wrong.txt";
    writeFile(wrong, saved);
    dlg.expectOpenFiles({wrong}).expectMessage("Invalid Default File");
    w->import_button->click();
    EXPECT_EQ(rows(w->paper_names), QStringList({"A4"}));
    EXPECT_EQ(Module1::default_plate_name, QStringList({"GTO"}));
    EXPECT_FALSE(w->save_button->isEnabled());

    // A missing file is reported, not imported.
    dlg.expectOpenFiles({m_dir + "/gone.txt"}).expectMessage();
    w->import_button->click();
    EXPECT_EQ(rows(w->paper_names), QStringList({"A4"}));
    EXPECT_FALSE(w->save_button->isEnabled());

    // Another installation's export replaces every preset and the font.
    const QString other = m_dir + "/other.txt";
    writeFile(other, "TORVANE PDF PRO DEFAULTS\rdefault_font~Courier,Italic,8\r"
                         + sheetBlock("SRA3", "mm", "320.00", "450.00").toUtf8() + "\r"
                         + plateBlock("SM52", "cm", "51.00", "40.00").toUtf8() + "\r");
    dlg.expectOpenFiles({other})
        .expectMessage("Defaults imported.\rClick the Save Defaults Button to confirm.");
    w->import_button->click();
    EXPECT_EQ(rows(w->paper_names), QStringList({"SRA3"}));
    EXPECT_EQ(rows(w->plate_names), QStringList({"SM52"}));
    EXPECT_EQ(Module1::default_group_val, QStringList({sheetBlock("SRA3", "mm", "320.00", "450.00")}));
    EXPECT_EQ(Module1::default_font, "Courier");
    EXPECT_EQ(Module1::default_style, "Italic");
    EXPECT_EQ(Module1::default_size, 8);
    EXPECT_TRUE(w->save_button->isEnabled());
    EXPECT_EQ(fileBytes(Module1::defaults_folder), saved);

    // Saving and exporting again gives the imported file back, header aside.
    w->save_button->click();
    dlg.expectSaveFile(exported).expectMessage();
    w->export_button->click();
    EXPECT_EQ(fileBytes(exported), "Torvane PDF PRO Defaults\r" + fileBytes(Module1::defaults_folder));
    EXPECT_EQ(fileBytes(other).mid(25), fileBytes(Module1::defaults_folder));
}

TEST_F(DefaultsWindow, ClearingEmptiesTheFileAtOnce)
{
    writeDefaults({sheetBlock("A4", "mm", "210.00", "297.00")}, {});
    open();
    ScriptedDialogs dlg;
    dlg.expectConfirm(false, "Clear all Defaults sizes ?");
    w->clear_button->click();
    EXPECT_EQ(Module1::default_group_name.size(), 1);
    EXPECT_FALSE(w->save_button->isEnabled());

    dlg.expectConfirm(true, "Clear all Defaults sizes ?");
    w->clear_button->click();
    EXPECT_EQ(fileBytes(Module1::defaults_folder), "");
    EXPECT_TRUE(Module1::default_group_name.isEmpty());
    EXPECT_TRUE(Module1::default_group_val.isEmpty());
    EXPECT_EQ(w->paper_names->rowCount(), 0);
    EXPECT_EQ(form(), QStringList(11, ""));
    EXPECT_EQ(Module1::default_font, "Helvetica");
    EXPECT_TRUE(w->save_button->isEnabled());

    // Closing now asks; "No" keeps the window open.
    dlg.expectConfirm(false, "Quit without saving changes ?");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existingWindow("defaults"), w);
    dlg.expectConfirm(true, "Quit without saving changes ?");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existingWindow("defaults"), nullptr);
    w = nullptr;
    EXPECT_EQ(fileBytes(Module1::defaults_folder), "");
}

TEST_F(DefaultsWindow, AFailedSaveIsReportedAndLeavesChangesUnsaved)
{
    open();
    storeSheet("A4", "210", "297");
    Module1::defaults_folder = m_dir + "/no such folder/defaults.txt";
    ScriptedDialogs dlg;
    dlg.expectMessage();
    w->save_button->click();
    EXPECT_TRUE(w->save_button->isEnabled());
    EXPECT_TRUE(dlg.messages().value(0).contains("no such folder"));
}

// A full disk (the file size limit stands in for it): the earlier defaults
// stay whole, the message says why, and the changes stay unsaved.
TEST_F(DefaultsWindow, AFullDiskKeepsTheEarlierDefaults)
{
    writeFile(Module1::defaults_folder, "default_font~Arial,Normal,9\r");
    open();
    storeSheet("A4", "210", "297");
    {
        testenv::FileSizeLimit limit(16);
        ScriptedDialogs dlg;
        dlg.expectMessage("Unable to save the defaults to " + Module1::defaults_folder + ": File too large");
        w->save_button->click();
    }
    EXPECT_TRUE(w->save_button->isEnabled());
    EXPECT_EQ(fileBytes(Module1::defaults_folder), "default_font~Arial,Normal,9\r");
}

TEST_F(DefaultsWindow, FontSettingsAreUnsavedChanges)
{
    open();
    w->style_menu->setCurrentText("Italic");
    EXPECT_EQ(Module1::default_style, "Italic");
    EXPECT_TRUE(w->save_button->isEnabled());
    w->font_size->setText("x");
    EXPECT_EQ(Module1::default_size, 0);
    w->font_size->setText("12.5");
    w->font_menu->setCurrentText("Courier");
    w->save_button->click();
    EXPECT_EQ(fileBytes(Module1::defaults_folder), "default_font~Courier,Italic,12.5\r");
}

TEST_F(DefaultsWindow, LoadingShowsStoredNumbersInTheStoredUnit)
{
    const auto block = [](const QString& name, const QString& unit, const QString& key,
                          const QString& value) {
        QStringList lines = {name + ":type:sheet", name + ":pref_unit:" + unit};
        for (const QString& k : presets::lengthKeys())
            if (k.startsWith("sh_") || k.startsWith("prt_") || k.startsWith("bleed"))
                lines << name + ":" + k + ":" + (k == key ? value : "3.00");
        return lines.join('\r');
    };
    struct Case
    {
        const char* unit;
        const char* key;
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"in", "sh_wd", "-5", "5.00"},      {"mm", "bleed_offset", "-1", "-1.00"},
        {"mm", "bleed", "2.5", "2.50"},     {"cm", "prt_ht", "", ""},
        {"pt", "sh_ht", "wide", "0.00"},    {"mm", "bleed_offset", "abc", "0.00"},
        {"in", "sh_wd", "7mm", "7.00"},
    };
    QStringList sheets;
    for (int i = 0; i < int(std::size(cases)); ++i)
        sheets << block(QString("P%1").arg(i), cases[i].unit, cases[i].key, cases[i].value);
    writeDefaults(sheets, {});
    open();
    const QStringList keys = presets::lengthKeys();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        w->paper_names->selectRow(i);
        EXPECT_EQ(w->unit->currentText(), c.unit) << i;
        EXPECT_EQ(unitLabels().value(3), c.unit) << i;
        EXPECT_EQ(w->lengthFields()[keys.indexOf(c.key)]->text(), c.shown) << i;
    }
    EXPECT_FALSE(w->save_button->isEnabled());
}

TEST_F(DefaultsWindow, AFieldTheBlockLacksKeepsItsValueInTheStoredUnit)
{
    const QString noBleed = "X:type:sheet\rX:pref_unit:cm\rX:sh_wd:10\rX:sh_ht:20";
    writeDefaults({sheetBlock("A", "mm", "100", "200"), noBleed}, {});
    open();
    w->bleed->setText("3.00");
    w->paper_names->selectRow(1);
    EXPECT_EQ(w->bleed->text(), "0.30");
    EXPECT_EQ(w->sh_wd->text(), "10.00");
    // A preset's unit and colour that the pop-ups do not know leave the form usable.
    closeWindow();
    writeDefaults({"Y:type:sheet\rY:pref_unit:furlong\rY:sh_wd:5\rY:cut_mark_color:Mauve"}, {});
    open();
    EXPECT_EQ(w->unit->currentText(), "mm");
    EXPECT_EQ(w->sh_wd->text(), "5.00");
    EXPECT_EQ(w->cut_color_picker->currentText(), "None");
}

TEST_F(DefaultsWindow, ACustomCutColourStoresTheRowNameNotTheInks)
{
    open();
    ScriptedDialogs dlg;
    w->set_name->setText("Proof");
    dlg.expectDialog("cmyk_values", {{"accepted", true}, {"cmyk", "0 .5 1 0"}});
    w->cut_color_picker->setCurrentText("Custom");
    EXPECT_EQ(w->cut_mark_color->text(), "0 .5 1 0");
    w->add_button->click();
    EXPECT_EQ(presets::blockValue(Module1::default_group_val.value(0), "Proof", "cut_mark_color"),
              "Custom");
    // Loading it again chooses the row by its name, which asks for the inks again.
    w->set_name->setText("Other");
    dlg.expectDialog("cmyk_values", {{"accepted", false}});
    w->set_name->setText("Proof");
    EXPECT_EQ(w->cut_color_picker->currentText(), "Custom");
}
