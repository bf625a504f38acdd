// The album list from the window's side: "Select IMAGE files" and "Select
// IMAGE folder" list, complete, fit, warn, number, sort and align `files`;
// Cancel keeps the list; "x", the arrows, "+Blank", Split Images, Combine
// Images, "Clear Saved" and the page selection; PAGE INFO values a user set
// survive a recount.
#include "AlbumListFixture.h"
#include "platform/ui/UpDownArrows.h"

#include <QDir>

namespace {

class AlbumList : public AlbumListTest
{
protected:
    // Adds the files through "Select IMAGE files"; the messages it shows.
    void select(const QStringList& files, ScriptedDialogs& dialogs, const QStringList& messages = {})
    {
        dialogs.expectOpenFiles(files, w->name() == "jpeg_pdf" ? "Select JPEG files to convert to PDF"
                                                               : "Select IMAGE files to convert to PDF");
        for (const QString& m : messages)
            dialogs.expectMessage(m);
        press("PushButton4");
        EXPECT_TRUE(dialogs.allAnswered());
    }
};

} // namespace

TEST_F(AlbumList, SelectedImagesAreListedNumberedAndAlignedWithFiles)
{
    build();
    const QString a = jpeg("a.jpg", 3000, 2000, 300), b = jpeg("b.jpg", 1500, 1000, 150);
    text("alb_ht", "200");
    untickSizeRule();
    text("min_res", "100");
    tick("trans");
    ScriptedDialogs dialogs;
    select({a, b}, dialogs);
    EXPECT_EQ(c<QLineEdit>("alb_wd")->text(), "300.00") << "completed from the first image";
    EXPECT_TRUE(c<QCheckBox>("check_size")->isChecked()) << "the completed size, typed into an empty list";
    EXPECT_EQ(w->st.cor_wd, 300);
    EXPECT_EQ(w->st.cor_ht, 200);
    EXPECT_EQ(row(0), (QStringList{"a.jpg", "300.00", "200.00", "254", "1", "1", "254.00", "169.33", "300",
                                   QDir::toNativeSeparators(a), ""}));
    EXPECT_EQ(row(1), (QStringList{"", "300.00", "200.00", "72", "1", "2", "300.00", "200.00", "72", "", ""}));
    EXPECT_EQ(column(0), (QStringList{"a.jpg", "", "b.jpg"}));
    EXPECT_EQ(column(5), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(total(), "3");
    EXPECT_EQ(w->st.total_pages, 3);
    EXPECT_EQ(w->st.pgi, (QList<qint64>{-1, 0, 1, 2}));
    EXPECT_EQ(Module1::files, (QStringList{QDir::toNativeSeparators(a), "", QDir::toNativeSeparators(b)}));
    EXPECT_EQ(column(0, "var_list"), (QStringList{"a.jpg", "", "b.jpg"}));
    EXPECT_EQ(column(2, "var_list"), (QStringList{"Transparent", "", ""}));
    EXPECT_EQ(w->st.crow, 2) << "the row added last";
    EXPECT_EQ(list()->selectedRow(), 0);
    EXPECT_EQ(w->st.default_folder, QDir::toNativeSeparators(dir));
    EXPECT_EQ(w->st.last_folder, dir);
    EXPECT_FALSE(bold(0) || bold(2)) << "both fit";
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(AlbumList, CancelKeepsTheList)
{
    build();
    const QString a = jpeg("a.jpg", 300, 200, 100);
    ScriptedDialogs dialogs;
    select({a}, dialogs);
    const QString folderBefore = w->st.last_folder;
    dialogs.expectOpenFiles({}, "Select IMAGE files to convert to PDF");
    press("PushButton4");
    dialogs.expectChooseFolder("", "Select folder containging IMAGE files to convert to PDF");
    press("PushButton19");
    EXPECT_EQ(column(0), QStringList{"a.jpg"});
    EXPECT_EQ(Module1::files.size(), 1);
    EXPECT_EQ(w->st.last_folder, folderBefore);
}

TEST_F(AlbumList, CheckSizesFitsWarnsAndSelectsTheFirstRowFlagged)
{
    build();
    text("alb_wd", "200");
    text("alb_ht", "150");
    tick("check_size");
    text("min_res", "150");
    const QString ok = jpeg("ok.jpg", 2400, 1800, 300);     // 203.20 x 152.40 mm
    const QString square = jpeg("square.jpg", 1000, 1000, 300);
    const QString low = jpeg("low.jpg", 1000, 750, 100);    // fits at 127 ppi
    ScriptedDialogs dialogs;
    select({ok, low, square}, dialogs,
           {"WARNING : square.jpg not in Proportion.\rSelect Fill Color option in Page Info",
            "WARNING : low.jpg has a Low Resolution of 127"});
    EXPECT_EQ(column(1), (QStringList{"200.00", "200.00", "150.00"}));
    EXPECT_EQ(column(2), (QStringList{"150.00", "150.00", "150.00"}));
    EXPECT_EQ(column(3), (QStringList{"305", "127", "169"}));
    EXPECT_EQ(column(6), (QStringList{"203.20", "254.00", "84.67"})) << "the originals stay";
    EXPECT_EQ((QList<bool>{bold(0), bold(1), bold(2)}), (QList<bool>{false, true, true}));
    EXPECT_EQ(list()->selectedRow(), 2) << "the first row out of proportion";
    EXPECT_EQ(w->st.opf, QStringList{"square.jpg"});
    EXPECT_EQ(column(4, "var_list"), (QStringList{"", "", "White"}));
}

TEST_F(AlbumList, SortingMovesImageRowsOnlyAndNumbersAfterwards)
{
    Module1::default_file_front = jpeg("zcover.jpg", 600, 600, 100);
    Module1::default_file_back = jpeg("aback.jpg", 600, 600, 100);
    build();
    w->st.default_picture_front = QImage(Module1::default_file_front);
    w->st.default_picture_back = QImage(Module1::default_file_back);
    text("alb_wd", "100");
    text("alb_ht", "100");
    tick("split_jpeg", false); // ticked by the album size typed while the list is empty
    c<QComboBox>("blanks")->setCurrentIndex(7); // Default+Default
    tick("trans");
    tick("name_sort");
    tick("check_size");
    const QString c1 = jpeg("c.jpg", 600, 600, 100), b1 = jpeg("B.jpg", 600, 300, 100), a1 = jpeg("a.jpg", 600, 600, 100);
    ScriptedDialogs dialogs;
    select({c1, b1, a1}, dialogs, {"WARNING : B.jpg not in Proportion.\rSelect Fill Color option in Page Info"});
    EXPECT_EQ(column(0), (QStringList{"zcover.jpg", "a.jpg", "", "B.jpg", "c.jpg", "aback.jpg"}));
    EXPECT_EQ(column(10), (QStringList{"Defaultf", "", "", "", "", "Defaultb"}));
    EXPECT_TRUE(italic(0));
    EXPECT_TRUE(italic(5));
    EXPECT_FALSE(italic(1));
    EXPECT_TRUE(bold(3)) << "the warning mark went with B.jpg";
    EXPECT_EQ(list()->selectedRow(), 3);
    EXPECT_EQ(w->st.crow, 5);
    EXPECT_EQ(column(5), (QStringList{"1", "2", "3", "4", "5", "6"})) << "numbered after the sort";
    EXPECT_EQ(column(0, "var_list"), (QStringList{"zcover.jpg", "a.jpg", "", "B.jpg", "c.jpg", "aback.jpg"}));
    for (int page = 1; page <= 6; ++page) {
        const int r = int(w->st.pgi[page]);
        EXPECT_EQ(Module1::files[r], r == 2 ? QString() : QDir::toNativeSeparators(dir + "/" + column(0)[r]));
    }
}

TEST_F(AlbumList, DefaultPagesNeedTheirPictureAndTheirFile)
{
    build();
    w->st.default_picture_front = QImage(jpeg("cover.jpg", 2480, 3508, 300));
    Module1::default_file_front.clear(); // a picture left without its file
    text("alb_wd", "210");
    text("alb_ht", "297");
    untickSizeRule();
    c<QComboBox>("blanks")->setCurrentIndex(5); // Default+NIl
    ScriptedDialogs dialogs;
    select({jpeg("a.jpg", 300, 200, 100)}, dialogs);
    EXPECT_EQ(row(0), (QStringList{"", "210.00", "297.00", "72", "1", "1", "210.00", "297.00", "72", "", ""}));

    Module1::default_file_front = dir + "/cover.jpg";
    select({dir + "/a.jpg"}, dialogs);
    EXPECT_EQ(row(0), (QStringList{"cover.jpg", "209.97", "297.01", "300", "1", "1", "209.97", "297.01", "300",
                                   QDir::toNativeSeparators(dir + "/cover.jpg"), "Defaultf"}));
    for (int col = 0; col < 11; ++col)
        EXPECT_TRUE(list()->item(0, col)->font().italic()) << col;
}

TEST_F(AlbumList, FolderImagesInNameOrderAndUnreadableOnesNamed)
{
    jpeg("a.jpg", 30, 20, 72);
    imagefiles::write(dir + "/b.png", "PNG", 30, 20, 72, 72);
    imagefiles::write(dir + "/c.tiff", "TIFF", 30, 20, 72, 72);
    imagefiles::write(dir + "/d.gif", "GIF", 30, 20, 72, 72);
    imagefiles::save(dir + "/notes.txt", "text");
    QDir(dir).mkdir("sub");
    jpeg("sub/e.jpg", 30, 20, 72);
    build();
    ScriptedDialogs dialogs;
    dialogs.expectChooseFolder(dir, "Select folder containging IMAGE files to convert to PDF");
    press("PushButton19");
    EXPECT_EQ(column(0), (QStringList{"a.jpg", "b.png", "c.tiff"}));
    EXPECT_EQ(w->st.last_folder, dir);

    build(true, "jpeg_pdf");
    imagefiles::save(dir + "/broken.jpg", "\xFF\xD8\xFF\xE0 cut short");
    dialogs.expectChooseFolder(dir, "Select folder containging JPEG files to convert to PDF");
    dialogs.expectMessage("Unable to read broken.jpg");
    press("PushButton19");
    EXPECT_EQ(column(0), (QStringList{"a.jpg"}));
    EXPECT_EQ(Module1::files.size(), 1);
}

TEST_F(AlbumList, RemovingMovingAndBlankRows)
{
    build();
    ScriptedDialogs dialogs;
    // "+Blank" in the empty list of a new window.
    press("PushButton17");
    EXPECT_EQ(row(0), (QStringList{"", "0.00", "0.00", "72", "1", "1", "0.00", "0.00", "72", "", ""}));
    EXPECT_EQ(total(), "1");
    EXPECT_EQ(Module1::files, QStringList{""});

    select({jpeg("A.jpg", 100, 100, 100), jpeg("B.jpg", 100, 100, 100), jpeg("C.jpg", 100, 100, 100)}, dialogs);
    w->st.crow = 1;
    press("PushButton1");
    EXPECT_EQ(column(0), (QStringList{"A.jpg", "C.jpg"}));
    press("PushButton1");
    EXPECT_EQ(column(0), (QStringList{"A.jpg"}));
    press("PushButton1");
    c<ui::UpDownArrows>("UpDownArrows1")->up();
    c<ui::UpDownArrows>("UpDownArrows1")->down();
    EXPECT_EQ(column(0), (QStringList{"A.jpg"})) << "crow lies past the end";
    EXPECT_EQ(total(), "1");
    EXPECT_EQ(Module1::files.size(), 1);
    press("PushButton17");
    EXPECT_EQ(column(0), (QStringList{"A.jpg", ""})) << "the blank row is appended";
    EXPECT_EQ(w->st.crow, 1);

    // A moved row keeps its warning mark and its PAGE INFO values.
    select({dir + "/A.jpg", dir + "/B.jpg", dir + "/C.jpg"}, dialogs);
    QFont f = list()->item(2, 0)->font();
    f.setBold(true);
    for (int col = 0; col < 11; ++col)
        list()->item(2, col)->setFont(f);
    c<ui::CellList>("var_list")->setCell(2, 2, "Canvas");
    w->st.crow = 2;
    c<ui::UpDownArrows>("UpDownArrows1")->up();
    EXPECT_EQ(column(0), (QStringList{"A.jpg", "C.jpg", "B.jpg"}));
    EXPECT_EQ(w->st.crow, 1);
    EXPECT_EQ(list()->selectedRow(), 1);
    EXPECT_TRUE(bold(1));
    EXPECT_FALSE(bold(2));
    EXPECT_EQ(column(0, "var_list"), (QStringList{"A.jpg", "C.jpg", "B.jpg"}));
    EXPECT_EQ(column(2, "var_list"), (QStringList{"", "Canvas", ""}));
    EXPECT_EQ(Module1::files[1], QDir::toNativeSeparators(dir + "/C.jpg"));

    // A blank page in front keeps every page's values.
    c<ui::CellList>("var_list")->setCell(2, 6, "last");
    w->st.crow = 0;
    press("PushButton17");
    EXPECT_EQ(column(0), (QStringList{"", "A.jpg", "C.jpg", "B.jpg"}));
    EXPECT_EQ(column(1, "var_list"), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(column(2, "var_list"), (QStringList{"", "", "Canvas", ""}));
    EXPECT_EQ(column(6, "var_list"), (QStringList{"", "", "", "last"}));
    EXPECT_EQ(Module1::files.size(), 4);
    EXPECT_EQ(Module1::files[0], "");
}

TEST_F(AlbumList, SplitImagesAndCombineImages)
{
    build();
    ScriptedDialogs dialogs;
    tick("split_jpeg"); // an empty list: nothing else changes
    EXPECT_EQ(total(), "0");
    tick("split_jpeg", false);
    select({jpeg("a.jpg", 100, 150, 100), jpeg("b.jpg", 200, 150, 100)}, dialogs);
    w->st.crow = 0;
    press("PushButton17");
    c<QComboBox>("hor_ver")->setCurrentIndex(1);
    tick("split_jpeg");
    EXPECT_EQ(column(4), (QStringList{"1", "2", "2"})) << "a blank row keeps 1";
    EXPECT_EQ(total(), "5");
    EXPECT_EQ(column(5), (QStringList{"1", "2,3", "4,5"}));
    EXPECT_EQ(c<QComboBox>("hor_ver")->currentText(), "Ver") << "row 1 is a blank row, not twice as wide";
    tick("split_jpeg", false);
    EXPECT_EQ(column(4), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(total(), "3");

    for (const char* box : {"centre_page", "head"})
        tick(box);
    tick("combine_jpegs", false);
    for (const char* box : {"centre_page", "head", "duplex", "cut_marks"}) {
        EXPECT_FALSE(c<QCheckBox>(box)->isChecked()) << box;
        EXPECT_TRUE(c<QCheckBox>(box)->isEnabled()) << box;
    }

    build(true, "jpeg_pdf");
    tick("combine_jpegs", false);
    EXPECT_FALSE(c<QCheckBox>("duplex")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("duplex")->isEnabled());
    EXPECT_TRUE(c<QCheckBox>("cut_marks")->isChecked());
    tick("combine_jpegs");
    EXPECT_TRUE(c<QCheckBox>("duplex")->isEnabled());
    EXPECT_FALSE(c<QCheckBox>("duplex")->isChecked());
}

TEST_F(AlbumList, ClearSavedAndThePageSelection)
{
    build();
    ScriptedDialogs dialogs;
    select({jpeg("a.jpg", 100, 100, 100)}, dialogs);
    tick("split_jpeg"); // 2 pages
    auto* pages = c<QLineEdit>("select_pages");
    w->st.pdf_pages_saved = {"1"};
    text("select_pages", "1");
    text("select_pages", "aLL");
    EXPECT_EQ(pages->text(), "Others");
    w->st.pdf_pages_saved = {"1", "2"};
    text("select_pages", "All");
    EXPECT_EQ(pages->text(), "All") << "every page is written";
    press("PushButton9");
    EXPECT_TRUE(w->st.pdf_pages_saved.isEmpty());
    EXPECT_EQ(pages->text(), "All");
    text("select_pages", "Others");
    press("PushButton9");
    EXPECT_EQ(pages->text(), "All");
}
