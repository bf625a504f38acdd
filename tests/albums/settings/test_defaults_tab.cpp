// The DEFAULTS tab: the album defaults file (export and import), the
// substrate and lamination lists, the default pages with their canvases, the
// code sizes and page texts.
#include "SettingsFixture.h"
#include "albums/settings/AlbumDefaults.h"
#include "albums/settings/AlbumSettingsFile.h"
#include "albums/settings/DefaultPages.h"
#include "platform/ui/CellList.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/Values.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>

using namespace albums::settings;

namespace {

class DefaultsTab : public AlbumSettingsTest
{
protected:
    ui::CellList* list(const char* name) { return c<ui::CellList>(name); }
    QStringList cells(const char* name)
    {
        QStringList out;
        for (int r = 0; r < list(name)->rowCount(); ++r)
            out << list(name)->cell(r, 0);
        return out;
    }
    void setRows(const char* name, const QStringList& rows)
    {
        list(name)->removeAllRows();
        for (const QString& r : rows)
            list(name)->addRow({r});
    }
    bool saveOn() { return c<QPushButton>("save_button")->isEnabled(); }
    void saveOff() { c<QPushButton>("save_button")->setEnabled(false); }
    // The editor opened by "+" or "E": types `text` and ends with Return.
    void typeInCell(const char* listName, const QString& text)
    {
        QTest::qWait(1);
        auto* editor = list(listName)->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->selectAll();
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        else
            QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(1);
    }
    QString picture(const QString& name, QSize size)
    {
        return writePicture(testenv::freshFolder("pictures") + "/" + name, size);
    }
};

} // namespace

TEST(AlbumDefaultsFile, KeyLinesThenBlocks)
{
    EXPECT_EQ(albumSettingsLines(sampleSettings(), Dialect::DefaultsFile),
              (QStringList{"co_name~Print Co", "dp_textf~front", "dp_sizef~12", "dp_textb~back", "dp_sizeb~14",
                           "bc_w~30.00mm", "bc_h~mm", "bc_s~25.00mm", "substrate~A^B", "lamination~", "Desc~d^^^^^^^^",
                           "T*type_format", "T*sh_wd*305.00mm", "A4*type*format"}));
}

TEST(AlbumDefaultsFile, ReadingKeysListsAndBlocks)
{
    const AlbumSettings s = readAlbumSettings("CO_NAME~x\r\ndp_text~old front\rdp_text_size~14\n"
                                              "substrate~ Matt ^^Gloss\nlamination~\nDesc~a~b\n"
                                              "T*type_format\nbc_w~30mm\nt*desc*x\nU*type_format\n"
                                              "logo_file~/x.png\ndefault_file_front~/f.jpg\nco_name~y\n",
                                              Dialect::DefaultsFile);
    EXPECT_EQ(s.co_name, "y") << "a key met twice takes its later line";
    EXPECT_EQ(s.dp_textf, "old front");
    EXPECT_EQ(s.dp_sizef, "14");
    EXPECT_EQ(s.substrate, (QStringList{"Matt", "Gloss"})) << "empty names are skipped, blanks trimmed";
    EXPECT_EQ(s.lamination, QStringList{});
    EXPECT_EQ(s.desc, "a");
    EXPECT_EQ(s.bc_w, "30mm");
    EXPECT_FALSE(s.logo_file);
    EXPECT_FALSE(s.default_file_front);
    EXPECT_EQ(s.keyLines, 10);
    EXPECT_EQ(s.names, (QStringList{"T", "U"})) << "key lines between block lines keep the block open";
    EXPECT_EQ(s.blocks, (QStringList{"T*type_format\rt*desc*x", "U*type_format"}));
    // Line breaks never reach the file: "|" in the page texts, a blank elsewhere.
    AlbumSettings broken;
    broken.dp_textf = "a\nb";
    broken.co_name = "c\r\nd";
    EXPECT_EQ(albumSettingsLines(broken, Dialect::DefaultsFile), (QStringList{"co_name~c d", "dp_textf~a|b"}));
}

TEST_F(DefaultsTab, ExportWritesTheFieldsListsDescriptionAndBlocks)
{
    build();
    setRows("substrate_list", {"A", "B"});
    ui::setText(c<QLineEdit>("co_name"), "Print Co");
    ui::setText(c<QLineEdit>("desc"), "[page]^^^^^^^^");
    Module1::album_format_name = {"T"};
    Module1::album_format_val = {"T*type_format\rT*sh_wd*305.00mm"};
    saveOff();
    const QString path = folder + "/out defaults.txt";
    write(path, "earlier");
    ScriptedDialogs dialogs;
    dialogs.expectSaveFile(path);
    c<QPushButton>("export_button")->click();
    const QString text = QString::fromUtf8(read(path));
    EXPECT_EQ(text.split('\n'),
              (QStringList{"co_name~Print Co", "dp_textf~" + c<QLineEdit>("dp_textf")->text(), "dp_sizef~12",
                           "dp_textb~" + c<QLineEdit>("dp_textb")->text(), "dp_sizeb~12", "bc_w~30.00mm",
                           "bc_h~10.00mm", "bc_s~25.00mm", "substrate~A^B", "lamination~", "Desc~[page]^^^^^^^^",
                           "T*type_format", "T*sh_wd*305.00mm", ""}));
    EXPECT_EQ(rows(c<QComboBox>("substrate_picker")), (QStringList{"A", "B"}));
    EXPECT_EQ(c<QComboBox>("substrate_picker")->currentIndex(), -1);
    EXPECT_TRUE(w->st.paper.isEmpty()) << "the job's names change on saving only";
    EXPECT_FALSE(saveOn());
}

TEST_F(DefaultsTab, AnExportThatCannotBeWrittenNamesTheFile)
{
    build();
    const QString path = folder + "/missing folder/defaults.txt";
    ScriptedDialogs dialogs;
    dialogs.allowAnyMessages();
    dialogs.expectSaveFile(path);
    c<QPushButton>("export_button")->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith("Unable to save " + path + ": "));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(DefaultsTab, ImportReplacesBlocksAndSetsWhatTheFileGives)
{
    Module1::pref_unit = "in";
    build();
    Module1::album_format_name = {"Old"};
    Module1::album_format_val = {"Old*type_format"};
    setRows("lamination_list", {"Keep"});
    saveOff();
    const QString path = folder + "/in.txt";
    write(path, "co_name~Print Co\nbc_w~30.00mm\nbc_h~mm\nsubstrate~A^^B\nDesc~a~b\n"
                "T*type_format\nT*sh_wd*305.00mm\nA4*type*format\n");
    ScriptedDialogs dialogs;
    dialogs.expectOpenFiles({path});
    c<QPushButton>("import_button")->click();
    EXPECT_EQ(c<QLineEdit>("co_name")->text(), "Print Co");
    EXPECT_EQ(c<QLineEdit>("bc_w")->text(), "1.18");
    EXPECT_EQ(c<QLineEdit>("bc_h")->text(), "");
    EXPECT_EQ(c<QLineEdit>("bc_s")->text(), "0.98") << "a key the file lacks keeps its field";
    EXPECT_EQ(cells("substrate_list"), (QStringList{"A", "B"}));
    EXPECT_EQ(c<QComboBox>("substrate_picker")->currentText(), "A");
    EXPECT_EQ(w->st.paper, (QStringList{"A", "B"}));
    EXPECT_EQ(cells("lamination_list"), QStringList{"Keep"});
    EXPECT_EQ(w->st.default_desc, "a");
    EXPECT_EQ(Module1::album_format_name, (QStringList{"T", "A4"}));
    EXPECT_EQ(Module1::album_format_val, (QStringList{"T*type_format\rT*sh_wd*305.00mm", "A4*type*format"}));
    EXPECT_EQ(rows(c<QComboBox>("set_names")), (QStringList{"Album Format", "T", "A4"}));
    EXPECT_EQ(c<QComboBox>("set_names")->currentIndex(), 0);
    EXPECT_TRUE(saveOn());
}

// A text file of another kind, a presets file for one, is no album defaults
// file: it must not wipe the templates.
TEST_F(DefaultsTab, AFileWithoutAlbumKeysChangesNothing)
{
    build();
    Module1::album_format_name = {"T"};
    Module1::album_format_val = {"T*type_format"};
    ui::setText(c<QLineEdit>("co_name"), "Kept");
    saveOff();
    const QString path = folder + "/presets.txt";
    write(path, "Paper1\tSRA3\t320\t450\nPlate1:745:605\n");
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({path});
        dialogs.expectMessage("This is not an album defaults file.");
        c<QPushButton>("import_button")->click();
    }
    EXPECT_EQ(Module1::album_format_name, QStringList{"T"});
    EXPECT_EQ(c<QLineEdit>("co_name")->text(), "Kept");
    EXPECT_FALSE(saveOn());
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({folder + "/gone.txt"});
        dialogs.expectMessage("Unable to read " + folder + "/gone.txt: the file does not exist.");
        c<QPushButton>("import_button")->click();
    }
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({});
        c<QPushButton>("import_button")->click();
    }
    EXPECT_EQ(Module1::album_format_name, QStringList{"T"});
}

TEST_F(DefaultsTab, ListEditingAddsRemovesEditsAndMoves)
{
    build();
    ui::CellList* l = list("substrate_list");
    saveOff();
    // Nothing selected: x, E and the arrows do nothing.
    c<QPushButton>("PushButton12")->click();
    c<QPushButton>("PushButton15")->click();
    c<ui::UpDownArrows>("UpDownArrows2")->up();
    c<ui::UpDownArrows>("UpDownArrows2")->down();
    EXPECT_FALSE(saveOn());
    c<QPushButton>("PushButton11")->click();
    EXPECT_TRUE(saveOn()) << "at once, before a name is typed";
    typeInCell("substrate_list", "A");
    c<QPushButton>("PushButton11")->click();
    typeInCell("substrate_list", " B ");
    c<QPushButton>("PushButton11")->click();
    typeInCell("substrate_list", "C");
    EXPECT_EQ(cells("substrate_list"), (QStringList{"A", " B ", "C"})) << "names stay as typed";
    EXPECT_TRUE(cells("lamination_list").isEmpty());

    l->selectRow(2);
    saveOff();
    c<ui::UpDownArrows>("UpDownArrows2")->up();
    EXPECT_EQ(cells("substrate_list"), (QStringList{"A", "C", " B "}));
    EXPECT_EQ(l->selectedRow(), 1);
    EXPECT_TRUE(saveOn());
    c<ui::UpDownArrows>("UpDownArrows2")->up();
    EXPECT_EQ(cells("substrate_list"), (QStringList{"C", "A", " B "}));
    saveOff();
    c<ui::UpDownArrows>("UpDownArrows2")->up();
    EXPECT_EQ(l->selectedRow(), 0);
    EXPECT_FALSE(saveOn()) << "the first row goes no higher";
    c<ui::UpDownArrows>("UpDownArrows2")->down();
    EXPECT_EQ(cells("substrate_list"), (QStringList{"A", "C", " B "}));
    EXPECT_EQ(l->selectedRow(), 1);

    l->selectRow(1);
    c<QPushButton>("PushButton15")->click();
    typeInCell("substrate_list", "Silk");
    EXPECT_EQ(cells("substrate_list"), (QStringList{"A", "Silk", " B "}));
    l->selectRow(0);
    c<QPushButton>("PushButton12")->click();
    EXPECT_EQ(cells("substrate_list"), (QStringList{"Silk", " B "}));
    EXPECT_TRUE(cells("lamination_list").isEmpty());
}

// Names that would not come back from the settings file are refused when
// typing ends: a new row goes again, an edited one gets its name back.
TEST_F(DefaultsTab, NamesThatWouldBeLostAreRefused)
{
    build();
    setRows("lamination_list", {"Gloss"});
    for (const char* bad : {"", "Soft^Touch", "Mat~t"}) {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("A lamination name cannot be empty or hold \"^\" or \"~\".");
        c<QPushButton>("PushButton13")->click();
        typeInCell("lamination_list", bad);
    }
    EXPECT_EQ(cells("lamination_list"), QStringList{"Gloss"});
    list("lamination_list")->selectRow(0);
    ScriptedDialogs dialogs;
    dialogs.expectMessage("A lamination name cannot be empty or hold \"^\" or \"~\".");
    c<QPushButton>("PushButton16")->click();
    typeInCell("lamination_list", "");
    EXPECT_EQ(cells("lamination_list"), QStringList{"Gloss"});
}

TEST(DefaultPageCanvas, FitsTheWidthUnlessTooHigh)
{
    const struct { QSize picture; int bound; QSize canvas; } table[] = {
        {{3000, 2000}, 144, {216, 144}}, // 144 is not above the bound
        {{2000, 3000}, 144, {96, 144}},
        {{4000, 1000}, 144, {216, 54}},
        {{1600, 1000}, 54, {230, 144}}, // the bound an earlier picture left
    };
    for (const auto& t : table)
        EXPECT_EQ(fitCanvasWhole(t.picture, t.bound), t.canvas) << t.picture.width() << "x" << t.picture.height();
    EXPECT_EQ(fitCanvas({1600, 1000}, 144), QSizeF(216, 135));
}

TEST_F(DefaultsTab, ChoosingADefaultPageCopiesItIn)
{
    build();
    auto* canvas = c<QWidget>("default_canvas_front");
    const QString wide = picture("wide.jpg", {400, 100});
    saveOff();
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({wide});
        c<QPushButton>("default_front")->click();
    }
    const QString copy = Module1::default_jpegs_folder + "/wide.jpg";
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(Module1::default_file_front, copy);
    EXPECT_EQ(w->st.default_picture_front.size(), QSize(400, 100));
    EXPECT_EQ(canvas->size(), QSize(216, 54));
    EXPECT_TRUE(saveOn());
    const QImage shown = canvas->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(100, 27)).red() > 200 && QColor(shown.pixel(100, 27)).green() < 60, true);
    EXPECT_EQ(QColor(shown.pixel(0, 10)), QColor(Qt::black)) << "the frame";
    // A wider bound is the canvas's own height now.
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({picture("next.jpg", {160, 100})});
        c<QPushButton>("default_front")->click();
    }
    EXPECT_EQ(canvas->size(), QSize(230, 144));
    EXPECT_TRUE(QFile::exists(copy)) << "only a same-named copy is replaced";

    // The same name again: asked first; "No" changes nothing.
    saveOff();
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({wide});
        dialogs.expectConfirm(false, "Replace existing default file ?");
        c<QPushButton>("default_front")->click();
    }
    EXPECT_EQ(Module1::default_file_front, Module1::default_jpegs_folder + "/next.jpg");
    EXPECT_FALSE(saveOn());
    // The very copy in the folder chosen again stays: it is the only one.
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({copy});
        dialogs.expectConfirm(true, "Replace existing default file ?");
        c<QPushButton>("default_front")->click();
    }
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(Module1::default_file_front, copy);
    EXPECT_EQ(w->st.default_picture_front.size(), QSize(400, 100));

    // The back shares the folder.
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({wide});
        dialogs.expectConfirm(true, "Replace existing default file ?");
        c<QPushButton>("default_back")->click();
    }
    EXPECT_EQ(Module1::default_file_back, copy);

    // Cancelling asks whether to remove it; the file stays in the folder.
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({});
        dialogs.expectConfirm(true, "Remove Back Default File ?");
        c<QPushButton>("default_back")->click();
    }
    EXPECT_EQ(Module1::default_file_back, "");
    EXPECT_TRUE(w->st.default_picture_back.isNull());
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(c<QWidget>("default_canvas_back")->size(), QSize(216, 54)) << "the canvas keeps its size";
}

TEST_F(DefaultsTab, APictureThatCannotBeOpenedChangesNothing)
{
    build();
    const QString good = picture("good.jpg", {300, 200});
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({good});
        c<QPushButton>("default_front")->click();
    }
    const QString bad = testenv::freshFolder("bad") + "/good.jpg";
    write(bad, "not a picture");
    saveOff();
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({bad});
        dialogs.expectConfirm(true, "Replace existing default file ?");
        dialogs.expectMessage("Unable to open good.jpg as a picture.");
        c<QPushButton>("default_front")->click();
    }
    EXPECT_EQ(Module1::default_file_front, Module1::default_jpegs_folder + "/good.jpg");
    EXPECT_EQ(QImage(Module1::default_file_front).size(), QSize(300, 200)) << "the earlier copy stays whole";
    EXPECT_EQ(w->st.default_picture_front.size(), QSize(300, 200));
    EXPECT_FALSE(saveOn());
}

TEST_F(DefaultsTab, CodeSizesConvertTypedUnitsAndEnableSave)
{
    const struct { const char* unit; const char* typed; const char* shown; } table[] = {
        {"mm", "10mm", "10.00"}, {"in", "10mm", "0.39"}, {"pt", "10mm", "28.35"}, {"mm", "1in", "25.40"},
        {"mm", "10pt", "10pt"},  {"mm", "10m", "10m"},   {"mm", "mm", ""},        {"cm", "5CM", "5.00"},
    };
    for (const auto& t : table) {
        Module1::pref_unit = t.unit;
        build();
        for (const char* f : {"bc_w", "bc_h", "bc_s"}) {
            saveOff();
            ui::setText(c<QLineEdit>(f), t.typed);
            EXPECT_EQ(c<QLineEdit>(f)->text(), t.shown) << f << " " << t.typed << " under " << t.unit;
            EXPECT_TRUE(saveOn()) << f;
        }
    }
}

TEST_F(DefaultsTab, CompanyNameAndPageTexts)
{
    build();
    saveOff();
    ui::setText(c<QLineEdit>("co_name"), "Print Co");
    EXPECT_TRUE(saveOn());
    saveOff();
    ui::setText(c<QLineEdit>("dp_sizef"), "14");
    EXPECT_FALSE(saveOn()) << "the sizes have no handler";
    const QString before = c<QLineEdit>("dp_textf")->text();
    {
        ScriptedDialogs dialogs;
        dialogs.expectDialog("get_album_desc", {{"accepted", false}, {"get_input_text", before}});
        QTest::mouseClick(c<QLabel>("olap_label3"), Qt::LeftButton);
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_EQ(dialogs.calls()[0].inputs.value("get_input_text").toString(), before);
    }
    EXPECT_EQ(c<QLineEdit>("dp_textf")->text(), before);
    EXPECT_FALSE(saveOn());
    {
        ScriptedDialogs dialogs;
        dialogs.expectDialog("get_album_desc", {{"accepted", true}, {"get_input_text", "[bc][order]^^^^^^^^"}});
        QTest::mouseClick(c<QLabel>("olap_label4"), Qt::LeftButton);
    }
    EXPECT_EQ(c<QLineEdit>("dp_textb")->text(), "[bc][order]^^^^^^^^");
    EXPECT_TRUE(saveOn());
}

TEST_F(DefaultsTab, DeleteDefaultsEmptiesTheFolder)
{
    build();
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({picture("f.jpg", {300, 200})});
        c<QPushButton>("default_front")->click();
        dialogs.expectOpenFiles({picture("b.jpg", {300, 200})});
        c<QPushButton>("default_back")->click();
    }
    write(Module1::default_jpegs_folder + "/other.jpg", "x");
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(false, "Delete all Default Jpegs ?");
        c<QPushButton>("PushButton18")->click();
    }
    EXPECT_EQ(QDir(Module1::default_jpegs_folder).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(QString::fromUtf8(read(Module1::album_formats_folder)).isEmpty()) << "nothing saved yet";
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "Delete all Default Jpegs ?");
    c<QPushButton>("PushButton18")->click();
    const QStringList saved = QString::fromUtf8(read(Module1::album_formats_folder)).split('\n');
    EXPECT_TRUE(saved.contains("default_file_front~"));
    EXPECT_TRUE(saved.contains("default_file_back~"));
    EXPECT_FALSE(c<QPushButton>("save_button")->isEnabled());
    EXPECT_TRUE(QDir(Module1::default_jpegs_folder).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(Module1::default_file_front, "");
    EXPECT_EQ(Module1::default_file_back, "");
    EXPECT_TRUE(w->st.default_picture_front.isNull());
    EXPECT_TRUE(w->st.default_picture_back.isNull());
}

TEST_F(DefaultsTab, APictureThatCannotBeCopiedChangesNothing)
{
    build();
    const QString big = picture("big.jpg", {600, 400});
    {
        ScriptedDialogs dialogs;
        dialogs.allowAnyMessages();
        dialogs.expectOpenFiles({big});
        testenv::FileSizeLimit limit(64);
        c<QPushButton>("default_front")->click();
        EXPECT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages().value(0).startsWith("Unable to copy big.jpg into " + Module1::default_jpegs_folder));
    }
    EXPECT_FALSE(QFile::exists(Module1::default_jpegs_folder + "/big.jpg"));
    EXPECT_EQ(Module1::default_file_front, "");
    EXPECT_TRUE(w->st.default_picture_front.isNull());
}

TEST_F(DefaultsTab, DefaultPagesThatCannotBeDeletedAreNamed)
{
    build();
    write(Module1::default_jpegs_folder + "/kept.jpg", "x");
    if (!testenv::lockFolder(Module1::default_jpegs_folder, true))
        GTEST_SKIP() << "cannot make a folder keep its files here";
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "Delete all Default Jpegs ?");
    dialogs.expectMessage("Unable to delete kept.jpg");
    c<QPushButton>("PushButton18")->click();
    testenv::lockFolder(Module1::default_jpegs_folder, false);
    EXPECT_TRUE(QFile::exists(Module1::default_jpegs_folder + "/kept.jpg"));
}
