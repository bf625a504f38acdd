// The "ALBUM DEFAULTS" window: format blocks as it builds them, reading them
// (and the album window's "*" form) from the settings file, adding and
// replacing by name, units, factory values, deleting and clearing, and saving
// without losing the album window's other settings.
#include "../settings/SettingsFixture.h"
#include "albums/AlbumWindows.h"
#include "albums/dialogs/album_defaults.h"
#include "albums/settings/FormatBlock.h"
#include "controls/measure.h"
#include "platform/ui/CellList.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using albums::album_defaults;

namespace {

QByteArray formatLines(const QString& name, const QString& unit, const QString& width)
{
    QStringList values = {unit, width, "450", "300", "200", "1", "10", "3", "12", "1", "", "5", "0", "150", "1"};
    return albums::settings::formatBlock(name, values).replace('\r', '\n').toUtf8() + "\n";
}

class FormatsTest : public AlbumSettingsTest
{
protected:
    void TearDown() override
    {
        delete win.data();
        AlbumSettingsTest::TearDown();
    }
    album_defaults* openFormats()
    {
        delete win.data();
        win = new album_defaults;
        win->Event_Open();
        return win;
    }
    QStringList names() const
    {
        QStringList out;
        for (int r = 0; r < win->set_names->rowCount(); ++r)
            out << win->set_names->cell(r, 0);
        return out;
    }
    QPointer<album_defaults> win;
};

} // namespace

TEST(FormatBlock, SixteenLinesInKeyOrder)
{
    const QStringList values = {"mm", "320", "450", "300", "200", "1", "10", "3", "12", "1", "", "", "1", "150", "1"};
    const QStringList lines = albums::settings::formatBlock("A4", values).split('\r');
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], "A4:type:format");
    EXPECT_EQ(lines[1], "A4:pref_unit:mm");
    EXPECT_EQ(lines[6], "A4:hor_ver:1");
    EXPECT_EQ(lines[10], "A4:in_binding:1");
    EXPECT_EQ(lines[15], "A4:cut_marks:1");
    QStringList keys;
    for (const QString& l : lines.mid(1))
        keys << l.section(':', 1, 1);
    EXPECT_EQ(keys.join(','), "pref_unit,sh_wd,sh_ht,alb_wd,alb_ht,hor_ver,bind_margin,extend_image,font_size,"
                              "in_binding,left_margin,top_margin,centre_image,min_res,cut_marks");
}

TEST_F(FormatsTest, ReadsDescriptionAndRunsOfLinesAsFormats)
{
    write(Module1::album_formats_folder,
          "Desc~Page [page]^^^^^^^^\n" + formatLines("A4", "mm", "320") + formatLines("B5", "in", "12"));
    openFormats();
    EXPECT_EQ(win->windowTitle(), "ALBUM DEFAULTS");
    EXPECT_EQ(win->desc->text(), "Page [page]^^^^^^^^");
    EXPECT_EQ(names(), (QStringList{"A4", "B5"}));
    ASSERT_EQ(Module1::album_format_val.size(), 2);
    EXPECT_EQ(Module1::album_format_val[0].split('\r').size(), 16);
    EXPECT_EQ(Module1::album_format_val[1].split('\r').size(), 16);
    // The first format is shown, in its own unit.
    EXPECT_EQ(win->set_name->text(), "A4");
    EXPECT_EQ(win->sh_wd->text(), "320.00");
    EXPECT_EQ(win->hor_ver->currentText(), "Ver");
    EXPECT_EQ(win->top_margin->text(), "5.00");
    EXPECT_EQ(win->left_margin->text(), "");
    EXPECT_TRUE(win->in_binding->isChecked());
    EXPECT_FALSE(win->save_button->isEnabled());
    win->set_names->selectRow(1);
    EXPECT_EQ(win->unit->currentText(), "in");
    EXPECT_EQ(Module1::pref_unit, "in");
    EXPECT_EQ(win->sh_wd->text(), "12.00");

    write(Module1::album_formats_folder,
          formatLines("A4", "mm", "1") + formatLines("B5", "mm", "2") + formatLines("A4", "mm", "3"));
    openFormats();
    EXPECT_EQ(names(), (QStringList{"A4", "B5", "A4"}));
}

// The album window stores its formats and templates in the "*" form; this
// window reads that form as well.
TEST_F(FormatsTest, ReadsTheStarFormToo)
{
    QByteArray file = "co_name~Print Co\n";
    file += formatLines("A3", "mm", "420").replace(':', '*');
    file += "T1*type_format\nT1*sh_wd*500.00mm\n";
    write(Module1::album_formats_folder, file);
    openFormats();
    EXPECT_EQ(names(), (QStringList{"A3", "T1"}));
    EXPECT_EQ(win->sh_wd->text(), "420.00");
}

TEST_F(FormatsTest, AddingAppendsAndASameNameReplacesKeepingTheRow)
{
    write(Module1::album_formats_folder, formatLines("A4", "mm", "320"));
    openFormats();
    ui::setText(win->set_name, "B5");
    ui::setText(win->sh_wd, "250");
    win->add_button->click();
    EXPECT_EQ(names(), (QStringList{"A4", "B5"}));
    EXPECT_EQ(win->set_names->selectedRow(), 0) << "the chosen row stays";
    EXPECT_TRUE(win->save_button->isEnabled());

    ui::setText(win->set_name, "a4");
    ui::setText(win->sh_wd, "330");
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true, "Replace existing a4 defaults ?");
        win->add_button->click();
    }
    EXPECT_EQ(names(), (QStringList{"A4", "B5"}));
    EXPECT_EQ(Module1::album_format_name, (QStringList{"A4", "B5"}));
    EXPECT_TRUE(Module1::album_format_val[0].startsWith("a4:type:format\ra4:pref_unit:mm\ra4:sh_wd:330"));

    // "No" loads the chosen format again.
    ui::setText(win->set_name, "A4");
    ui::setText(win->sh_wd, "999");
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(false, "Replace existing A4 defaults ?");
        win->add_button->click();
    }
    EXPECT_EQ(win->sh_wd->text(), "330.00");
}

TEST_F(FormatsTest, NamesThatWouldNotReadBackAreRefused)
{
    openFormats();
    for (const char* name : {"", "A:4", "A*4", "A~4"}) {
        ui::setText(win->set_name, name);
        ScriptedDialogs dialogs;
        dialogs.expectMessage("A format name cannot be empty or hold \":\", \"*\" or \"~\".");
        win->add_button->click();
    }
    EXPECT_TRUE(Module1::album_format_name.isEmpty());
}

TEST_F(FormatsTest, UnitsRelabelButConvertNothing)
{
    openFormats();
    EXPECT_EQ(win->unit->currentText(), "mm");
    ui::setText(win->set_name, "F");
    ui::setText(win->sh_wd, "320.00");
    win->unit->setCurrentIndex(2);
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(win->unit_label.at(i)->text(), "cm") << i;
    EXPECT_EQ(win->sh_wd->text(), "320.00");
    win->unit->setCurrentIndex(1);
    win->add_button->click();
    EXPECT_TRUE(Module1::album_format_val[0].contains("\rF:pref_unit:in\rF:sh_wd:320.00\r"));
    // Typed units turn into the window's unit.
    ui::setText(win->left_margin, "25.4mm");
    EXPECT_EQ(win->left_margin->text(), "1.00");
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "Quit without saving changes ?");
    win->close();
    EXPECT_EQ(Module1::pref_unit, "mm") << "closing puts the earlier unit back";
}

TEST_F(FormatsTest, PointsShowAsMillimetres)
{
    Module1::pref_unit = "pt";
    openFormats();
    EXPECT_EQ(win->unit->currentText(), "mm");
    EXPECT_EQ(Module1::pref_unit, "mm");
    win->load_new();
    EXPECT_EQ(win->unit->currentText(), "mm");
    win->close();
    EXPECT_EQ(Module1::pref_unit, "pt");
}

TEST_F(FormatsTest, DeleteSizeLeavesFactoryValuesAndTheUnit)
{
    write(Module1::album_formats_folder, formatLines("A4", "mm", "320") + formatLines("B5", "mm", "250"));
    openFormats();
    win->unit->setCurrentIndex(2);
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true, "Delete default A4 ?");
        win->del_button->click();
    }
    EXPECT_EQ(names(), QStringList{"B5"});
    EXPECT_EQ(Module1::album_format_name, QStringList{"B5"});
    EXPECT_EQ(win->sh_wd->text(), "");
    EXPECT_EQ(win->font_size->text(), "10");
    EXPECT_EQ(win->min_res->text(), "150");
    EXPECT_TRUE(win->cut_marks->isChecked());
    EXPECT_FALSE(win->in_binding->isChecked());
    EXPECT_EQ(win->unit->currentText(), "cm");
    EXPECT_TRUE(win->save_button->isEnabled());
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true, "Quit without saving changes ?");
        win->close();
    }
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(Module1::pref_unit, "mm");
}

// Its save writes the description and the blocks and keeps what the album
// window keeps in the same file; clearing takes out the blocks only.
TEST_F(FormatsTest, SavingAndClearingKeepTheAlbumSettings)
{
    write(Module1::album_formats_folder, "co_name~Print Co\ndefault_file_front~\nbc_w~30.00mm\nDesc~old\n"
                                         "substrate~Matt^Gloss\n"
                                         + formatLines("A4", "mm", "320"));
    openFormats();
    ui::setText(win->set_name, "B5");
    win->add_button->click();
    win->save_button->click();
    EXPECT_FALSE(win->save_button->isEnabled());
    const QString saved = QString::fromUtf8(read(Module1::album_formats_folder));
    EXPECT_TRUE(saved.startsWith("co_name~Print Co\ndefault_file_front~\nbc_w~30.00mm\nDesc~old\nsubstrate~Matt^Gloss\n"
                                 "A4*type*format\n"))
        << saved.toStdString();
    EXPECT_TRUE(saved.contains("\nB5:type:format\nB5:pref_unit:mm\n"));
    EXPECT_TRUE(saved.endsWith("B5:cut_marks:1\n"));

    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true, "Clear all Defaults sizes ?");
        win->clear_button->click();
    }
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(win->set_name->text(), "");
    EXPECT_EQ(QString::fromUtf8(read(Module1::album_formats_folder)),
              "co_name~Print Co\ndefault_file_front~\nbc_w~30.00mm\nDesc~old\nsubstrate~Matt^Gloss\n");
}

TEST_F(FormatsTest, TheDescriptionLabelEditsTheDescription)
{
    openFormats();
    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_album_desc", {{"accepted", true}, {"get_input_text", "a^b^^^^^^^"}});
    QTest::mouseClick(win->findChild<QLabel*>("Label15"), Qt::LeftButton);
    EXPECT_EQ(win->desc->text(), "a^b^^^^^^^");
    EXPECT_TRUE(win->save_button->isEnabled());
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].inputs.value("get_input_text").toString(), "");
}

// "Formats" beside the template pop-up opens the window over the album
// window; the pop-up then lists the blocks as the formats window left them.
TEST_F(FormatsTest, TheAlbumWindowOpensItAndFollowsItsBlocks)
{
    registerAlbumWindows();
    build();
    QStringList seen;
    ui::setModalRunner([&seen](QWidget* shown) {
        auto* formats = qobject_cast<album_defaults*>(shown);
        seen << shown->objectName() + ":" + Module1::openwindows.join(',');
        ui::setText(formats->set_name, "A5");
        formats->add_button->click();
        formats->save_button->click();
        formats->close();
        return 0;
    });
    c<QPushButton>("formats_button")->click();
    ui::setModalRunner({});
    EXPECT_EQ(seen, QStringList{"album_defaults:album_defaults"});
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    EXPECT_EQ(rows(c<QComboBox>("set_names")), (QStringList{"Album Format", "A5"}));
    EXPECT_TRUE(QString::fromUtf8(read(Module1::album_formats_folder)).contains("A5:type:format\n"));
}
