// The album settings file "album_format.txt": read into the album window when
// it opens and written back by Save, keys in any case and any line end, the
// lists, blocks of both forms, the description and logo kept, line breaks
// never splitting a line, and failed or unreadable files reported.
#include "SettingsFixture.h"
#include "albums/settings/AlbumDefaults.h"
#include "albums/settings/AlbumSettingsFile.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Values.h"

#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>

using namespace albums::settings;

namespace {

class SettingsFile : public AlbumSettingsTest
{
protected:
    QString picture(const QString& name) { return writePicture(folder + "/" + name, {30, 20}, Qt::blue); }
    QStringList savedLines() { return QString::fromUtf8(read(Module1::album_formats_folder)).split('\n'); }
    void save()
    {
        c<QPushButton>("save_button")->setEnabled(true);
        c<QPushButton>("save_button")->click();
    }
};

} // namespace

TEST(AlbumSettingsText, WriterOrderAndReaderKeys)
{
    const QStringList lines = albumSettingsLines(sampleSettings(), Dialect::SettingsFile);
    EXPECT_EQ(lines, (QStringList{"co_name~Print Co", "logo_file~/logo.png", "default_file_front~/f.jpg", "dp_textf~front",
                                  "dp_sizef~12", "default_file_back~", "dp_textb~back", "dp_sizeb~14", "bc_w~30.00mm",
                                  "bc_h~mm", "bc_s~25.00mm", "Desc~d^^^^^^^^", "substrate~A^B", "lamination~",
                                  "T*type_format", "T*sh_wd*305.00mm", "A4*type*format"}));
    // Read again: the same settings, whatever the line ends and key case.
    QString text = lines.join("\r\n");
    text.replace("co_name~", "CO_NAME~");
    const AlbumSettings back = readAlbumSettings(text, Dialect::SettingsFile);
    EXPECT_EQ(albumSettingsLines(back, Dialect::SettingsFile), lines);
    EXPECT_EQ(back.names, (QStringList{"T", "A4"}));

    // Older keys are read and dropped; ":" blocks come in the "*" form.
    const AlbumSettings old = readAlbumSettings("default_file~/x.jpg\rdp_text~t\rdp_text_size~9\r"
                                                "A4:type:format\rA4:sh_wd:320:x\rB*k:v\r\r",
                                                Dialect::SettingsFile);
    EXPECT_FALSE(old.dp_textf);
    EXPECT_FALSE(old.dp_sizef);
    EXPECT_EQ(old.keyLines, 3);
    EXPECT_EQ(old.names, (QStringList{"A4", "B", ""}));
    EXPECT_EQ(old.blocks, (QStringList{"A4*type*format\rA4*sh_wd*320*x", "B*k:v", ""}));
}

TEST_F(SettingsFile, OpeningReadsTheFileIntoTheWindow)
{
    Module1::pref_unit = "in";
    const QString front = picture("front.jpg");
    write(Module1::album_formats_folder,
          ("co_name~Print Co\r\nlogo_file~" + picture("logo.jpg") + "\r\ndefault_file_front~" + front
           + "\r\ndefault_file_back~" + folder + "/gone.jpg\r\ndp_textf~[bc][order]|x^^^^^^^^\r\ndp_sizef~14\r\n"
           "bc_w~30mm\r\nbc_h~\r\nDesc~Page [page]^^^^^^^^\r\nsubstrate~ Matt ^^Gloss\r\nlamination~\r\n"
           "A4:type:format\r\nA4:sh_wd:320\r\nT1*type_format\r\nT1*sh_wd*305.00mm\r\n")
              .toUtf8());
    build();
    EXPECT_EQ(c<QLineEdit>("co_name")->text(), "Print Co");
    EXPECT_EQ(Module1::logo_file, folder + "/logo.jpg");
    EXPECT_FALSE(w->st.logo_picture.isNull());
    EXPECT_EQ(Module1::default_file_front, front);
    EXPECT_EQ(w->st.default_picture_front.size(), QSize(30, 20));
    EXPECT_EQ(Module1::default_file_back, "") << "a file no longer there is dropped";
    EXPECT_EQ(c<QLineEdit>("dp_textf")->text(), "[bc][order]|x^^^^^^^^");
    EXPECT_EQ(c<QLineEdit>("dp_sizef")->text(), "14");
    EXPECT_EQ(c<QLineEdit>("bc_w")->text(), "1.18");
    EXPECT_EQ(c<QLineEdit>("bc_h")->text(), "");
    EXPECT_EQ(c<QLineEdit>("bc_s")->text(), "0.98") << "not in the file: the opening's value";
    EXPECT_EQ(w->st.paper, (QStringList{"Matt", "Gloss"}));
    EXPECT_EQ(rows(c<QComboBox>("substrate_picker")), (QStringList{"Matt", "Gloss"}));
    EXPECT_EQ(c<QComboBox>("substrate_picker")->currentIndex(), 0);
    EXPECT_EQ(c<QComboBox>("lamination_picker")->count(), 0);
    EXPECT_EQ(Module1::album_format_name, (QStringList{"A4", "T1"}));
    EXPECT_EQ(Module1::album_format_val[0], "A4*type*format\rA4*sh_wd*320");
    EXPECT_EQ(rows(c<QComboBox>("set_names")), (QStringList{"Album Format", "A4", "T1"}));
    EXPECT_EQ(c<QComboBox>("set_names")->currentIndex(), 0);
    EXPECT_EQ(c<QLineEdit>("desc")->text(), "") << "a new job starts without a description";
    EXPECT_EQ(w->st.default_desc, "Page [page]^^^^^^^^");
    EXPECT_FALSE(c<QPushButton>("save_button")->isEnabled());
}

// Reading and saving at once gives the file back: the description, the logo,
// the lists without the empty name, sizes in the unit of the moment, blocks
// in the "*" form.
TEST_F(SettingsFile, SavingWhatWasReadKeepsIt)
{
    const QString logo = picture("logo.jpg");
    write(Module1::album_formats_folder,
          ("co_name~Print Co\nlogo_file~" + logo + "\ndefault_file_front~\ndp_textf~f\ndp_sizef~12\n"
           "default_file_back~\ndp_textb~b\ndp_sizeb~12\nbc_w~30mm\nbc_h~10.00mm\nbc_s~1in\nDesc~Page [page]\n"
           "substrate~Matt^^Gloss\nlamination~Soft\nA4:type:format\nA4:sh_wd:320\n")
              .toUtf8());
    build();
    save();
    EXPECT_EQ(savedLines(), (QStringList{"co_name~Print Co", "logo_file~" + logo, "default_file_front~", "dp_textf~f",
                                         "dp_sizef~12", "default_file_back~", "dp_textb~b", "dp_sizeb~12",
                                         "bc_w~30.00mm", "bc_h~10.00mm", "bc_s~25.40mm", "Desc~Page [page]",
                                         "substrate~Matt^Gloss", "lamination~Soft", "A4*type*format",
                                         "A4*sh_wd*320", ""}));
    EXPECT_FALSE(c<QPushButton>("save_button")->isEnabled());
    // A description changed since is the one saved.
    ui::setText(c<QLineEdit>("desc"), "New");
    save();
    EXPECT_TRUE(savedLines().contains("Desc~New"));
    ui::setText(c<QLineEdit>("desc"), "");
    save();
    EXPECT_TRUE(savedLines().contains("Desc~")) << "emptied on purpose";
}

TEST_F(SettingsFile, SaveRefillsThePopUpsAndTheJobsNames)
{
    build();
    auto* list = c<ui::CellList>("substrate_list");
    list->addRow({"Silk"});
    list->addRow({"Transparent"});
    EXPECT_TRUE(w->st.paper.isEmpty());
    save();
    EXPECT_EQ(w->st.paper, (QStringList{"Silk", "Transparent"}));
    EXPECT_EQ(rows(c<QComboBox>("substrate_picker")), (QStringList{"Silk", "Transparent"}));
    EXPECT_EQ(c<QComboBox>("substrate_picker")->currentIndex(), 0);
}

// A line break would split the line and could bring in settings of its own.
TEST_F(SettingsFile, LineBreaksNeverSplitALine)
{
    build();
    ui::setText(c<QLineEdit>("desc"), "one\ntwo^^^^^^^^");
    ui::setText(c<QLineEdit>("dp_textf"), "a\r\nb^^^^^^^^");
    ui::setText(c<QLineEdit>("co_name"), "Co\nsubstrate~Evil");
    save();
    const QStringList lines = savedLines();
    EXPECT_TRUE(lines.contains("Desc~one two^^^^^^^^"));
    EXPECT_TRUE(lines.contains("dp_textf~a|b^^^^^^^^"));
    EXPECT_TRUE(lines.contains("co_name~Co substrate~Evil"));
    EXPECT_EQ(lines.filter(QRegularExpression("^substrate~")), QStringList{"substrate~"});
}

TEST_F(SettingsFile, AFailedSaveKeepsTheEarlierFileAndSaysSo)
{
    write(Module1::album_formats_folder, "co_name~Before\n");
    build();
    ui::setText(c<QLineEdit>("co_name"), "After");
    {
        testenv::FileSizeLimit limit(16);
        ScriptedDialogs dialogs;
        dialogs.allowAnyMessages();
        save();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.messages()[0].startsWith("Unable to save " + Module1::album_formats_folder + ": "))
            << dialogs.messages()[0].toStdString();
    }
    EXPECT_EQ(read(Module1::album_formats_folder), "co_name~Before\n");
    EXPECT_TRUE(c<QPushButton>("save_button")->isEnabled()) << "still unsaved";

    if (!testenv::lockFolder(folder, true))
        GTEST_SKIP() << "cannot make a folder refuse new files here";
    {
        ScriptedDialogs dialogs;
        dialogs.allowAnyMessages();
        save();
        testenv::lockFolder(folder, false);
        EXPECT_EQ(dialogs.messages().size(), 1);
    }
    EXPECT_EQ(read(Module1::album_formats_folder), "co_name~Before\n");
}

TEST_F(SettingsFile, AFileThatCannotBeReadIsReported)
{
    QDir().mkpath(Module1::album_formats_folder); // a folder where the file should be
    ScriptedDialogs dialogs;
    dialogs.allowAnyMessages();
    build();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0], "Unable to read " + Module1::album_formats_folder + ": not a file")
        << dialogs.messages()[0].toStdString();
    EXPECT_EQ(rows(c<QComboBox>("set_names")), QStringList{"Album Format"});
}

// An import starts a new job (the description emptied) and enables Save; the
// imported description is the one Save keeps.
TEST_F(SettingsFile, AnImportedDescriptionIsSaved)
{
    build();
    c<ui::CellList>("file_list")->addRow({"a.jpg"});
    const QString path = folder + "/in.txt";
    write(path, "co_name~Imported\nDesc~[album]^^^^^^^^\n");
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({path});
        c<QPushButton>("import_button")->click();
    }
    EXPECT_EQ(c<QLineEdit>("desc")->text(), "");
    EXPECT_EQ(c<ui::CellList>("file_list")->rowCount(), 0);
    EXPECT_TRUE(c<QPushButton>("save_button")->isEnabled());
    c<QPushButton>("save_button")->click();
    EXPECT_TRUE(savedLines().contains("Desc~[album]^^^^^^^^"));
    EXPECT_TRUE(savedLines().contains("co_name~Imported"));
}
