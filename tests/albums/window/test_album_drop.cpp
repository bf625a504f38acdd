// Images dropped on the album list, and its rows edited in place: the drop
// through a real QDropEvent, its front and back rows, the transparent sheet,
// ignored files, the fit of every row; clicks in and out of edit mode, the
// default-page questions, typing that clears a warning and Return that
// recomputes a row; the lists' grid.
#include "AlbumListFixture.h"
#include "FileDrag.h"
#include "platform/ui/Layout.h"

#include <QDir>

namespace {

class AlbumDrop : public AlbumListTest
{
protected:
    // Drops the files on the list as a file manager does; false when the list
    // refuses the drag (nothing in it is an album image).
    bool drop(const QStringList& files) { return filedrag::drop(list()->viewport(), files, QPoint(20, 20)); }
    void show()
    {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    void click(int r, int col)
    {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualRect(list()->model()->index(r, col)).center());
        QCoreApplication::processEvents(); // a cell opened for typing opens now
    }
    QLineEdit* editor() { return list()->viewport()->findChild<QLineEdit*>(); }
    void setRows(const QList<QStringList>& rows)
    {
        for (const QStringList& r : rows)
            list()->addRow(r);
    }
};

} // namespace

TEST_F(AlbumDrop, ADroppedImageBecomesARowAndCompletesTheAlbumSize)
{
    build();
    const QString a = jpeg("a.jpg", 3000, 2000, 300);
    text("alb_ht", "300.00");
    tick("check_size", false); // ticked by the album size typed while the list is empty
    tick("split_jpeg");
    // The completed width is set as typed: with the list still empty the
    // album size rule ticks "Check Sizes", so the fit-and-warn pass runs.
    ScriptedDialogs dialogs;
    dialogs.expectMessage("WARNING : a.jpg not in Proportion.\rSelect Fill Color option in Page Info");
    drop({a});
    EXPECT_EQ(c<QLineEdit>("alb_wd")->text(), "450.00");
    EXPECT_TRUE(c<QCheckBox>("check_size")->isChecked());
    EXPECT_EQ(w->st.cor_wd, 450);
    EXPECT_EQ(w->st.cor_wd2, 900) << "two pages side by side";
    EXPECT_EQ(row(0), (QStringList{"a.jpg", "450.00", "299.99", "169", "1", "1", "254.00", "169.33", "300",
                                   QDir::toNativeSeparators(a), ""}));
    EXPECT_EQ(c<QLabel>("total")->text(), "1");
    EXPECT_EQ(Module1::files, QStringList{QDir::toNativeSeparators(a)});
    EXPECT_EQ(w->st.crow, 0);
}

TEST_F(AlbumDrop, OtherFilesAreNamedAndEachDropBringsItsOwnRows)
{
    build();
    const QString notes = imagefiles::save(dir + "/notes.pdf", "%PDF-1.4\n");
    const QString a = jpeg("a.jpg", 300, 200, 100);
    const QString b = imagefiles::write(dir + "/b.png", "PNG", 300, 200, 100, 100);
    text("alb_wd", "76.20");
    text("alb_ht", "50.80");
    untickSizeRule();
    tick("trans");
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Ignoring file notes.pdf");
    drop({notes, a, b});
    EXPECT_EQ(column(0), (QStringList{"a.jpg", "", "b.png"}));
    EXPECT_EQ(Module1::files, (QStringList{QDir::toNativeSeparators(a), "", QDir::toNativeSeparators(b)}));
    EXPECT_EQ(w->st.default_folder, QDir::toNativeSeparators(dir));
    dialogs.expectMessage("Ignoring file notes.pdf");
    drop({notes, b});
    EXPECT_EQ(column(0), (QStringList{"a.jpg", "", "b.png", "b.png", ""})) << "a transparent sheet per drop";
    EXPECT_EQ(w->st.crow, 4);
    EXPECT_EQ(Module1::files.size(), 5);
    EXPECT_EQ(Module1::files[4], "");

    // A drag with nothing to take is refused: no message, no change.
    EXPECT_FALSE(drop({notes}));
    EXPECT_EQ(w->st.default_folder, QDir::toNativeSeparators(dir));
    EXPECT_EQ(Module1::files.size(), 5);
    EXPECT_TRUE(dialogs.allAnswered());

    // The JPEG window takes JPEG files only.
    build(true, "jpeg_pdf");
    dialogs.expectMessage("Ignoring file b.png");
    drop({b, a});
    EXPECT_EQ(column(0), (QStringList{"a.jpg"}));
}

TEST_F(AlbumDrop, FrontAndBackRowsAndDefaultPictures)
{
    build();
    text("alb_wd", "200");
    text("alb_ht", "300");
    untickSizeRule();
    const QString a = jpeg("a.jpg", 300, 200, 100);
    c<QComboBox>("blanks")->setCurrentIndex(4); // Blank+Default, no back picture
    drop({a});
    EXPECT_EQ(column(0), (QStringList{"", "a.jpg", ""}));
    EXPECT_EQ(row(2), (QStringList{"", "200.00", "300.00", "72", "1", "3", "200.00", "300.00", "72", "", ""}));

    Module1::default_file_back = jpeg("back.jpg", 900, 600, 300);
    w->st.default_picture_back = QImage(Module1::default_file_back);
    drop({a});
    EXPECT_EQ(column(0), (QStringList{"", "a.jpg", "", "", "a.jpg", "back.jpg"}));
    EXPECT_EQ(row(5), (QStringList{"back.jpg", "76.20", "50.80", "300", "1", "6", "76.20", "50.80", "300",
                                   QDir::toNativeSeparators(Module1::default_file_back), "Defaultb"}));
    EXPECT_TRUE(italic(5));
    EXPECT_FALSE(italic(4));
}

TEST_F(AlbumDrop, CheckSizesFitsEveryRowAgainAndWarns)
{
    build();
    text("alb_wd", "200");
    text("alb_ht", "300");
    tick("split_jpeg");
    setRows({{"old.jpg", "400.00", "600.00", "300", "1", "", "400.00", "600.00", "300", "/x/old.jpg", ""},
             {"ver.jpg", "200.00", "600.00", "300", "1", "", "200.00", "600.00", "300", "/x/ver.jpg", ""}});
    tick("check_size");
    text("min_res", "150");
    const QString wide = jpeg("wide.jpg", 8000, 5000, 254); // 800.00 x 500.00 mm
    ScriptedDialogs dialogs;
    dialogs.expectMessage("WARNING : ver.jpg not in Proportion.\rWARNING : wide.jpg not in Proportion.\r"
                          "Select Fill Color option in Page Info");
    drop({wide});
    EXPECT_EQ(row(0).mid(1, 4), (QStringList{"200.00", "300.00", "600", "1"})) << "rows of earlier drops too";
    EXPECT_EQ(row(1).mid(1, 4), (QStringList{"100.00", "300.00", "600", "1"})) << "'Hor': not a spread";
    EXPECT_EQ(row(2).mid(1, 4), (QStringList{"400.00", "250.00", "508", "2"}));
    EXPECT_EQ((QList<bool>{bold(0), bold(1), bold(2)}), (QList<bool>{false, true, true}));
    EXPECT_EQ(w->st.opf, (QStringList{"ver.jpg", "wide.jpg"}));
    EXPECT_EQ(list()->selectedRow(), 1);
    EXPECT_EQ(w->st.crow, 2);
    EXPECT_EQ(c<QLabel>("total")->text(), "4");

    // Without Check Sizes: no fit, no warning, opf as it was; the rest follows.
    tick("check_size", false);
    tick("name_sort");
    c<QComboBox>("hor_ver")->setCurrentIndex(1);
    drop({jpeg("a.jpg", 1000, 3000, 254)});
    EXPECT_EQ(column(0), (QStringList{"a.jpg", "old.jpg", "ver.jpg", "wide.jpg"}));
    EXPECT_EQ(column(5), (QStringList{"1,2", "3", "4", "5,6"}));
    EXPECT_EQ(w->st.opf, (QStringList{"ver.jpg", "wide.jpg"}));
    EXPECT_EQ(c<QComboBox>("hor_ver")->currentText(), "Hor") << "row 1 is twice as wide as row 0";
    EXPECT_EQ(Module1::files.size(), 4);
    EXPECT_EQ(Module1::files[1], "/x/old.jpg");
}

TEST_F(AlbumDrop, ClicksOutsideEditModeOnlyChooseTheRow)
{
    build();
    show();
    setRows({{"a.jpg", "100.00", "150.00", "300", "1", "1", "100.00", "150.00", "300", "/a.jpg", ""},
             {"b.jpg", "100.00", "150.00", "300", "1", "2", "100.00", "150.00", "300", "/b.jpg", ""}});
    ScriptedDialogs dialogs; // no question may come
    for (int col : {0, 1, 4})
        click(1, col);
    EXPECT_EQ(w->st.crow, 1);
    EXPECT_FALSE(editor());
    EXPECT_EQ(c<QLabel>("total")->text(), "0") << "nothing was recounted";
    click(0, 2);
    EXPECT_EQ(w->st.crow, 0);
}

TEST_F(AlbumDrop, EditModeMarksDefaultPagesAndResetsSizes)
{
    build();
    show();
    setRows({{"a.jpg", "200.00", "133.33", "150", "1", "", "100.00", "66.67", "300", "/a.jpg", "Defaultf"}});
    auto* edit = c<QPushButton>("edit_button");
    edit->click();
    EXPECT_TRUE(w->st.edit_mode);
    EXPECT_EQ(ui::captionColor(edit), QColor(255, 0, 0));

    ScriptedDialogs dialogs;
    dialogs.expectConfirm(false, "Set as Front default page ?").expectConfirm(true, "Set as Back default page ?");
    click(0, 0);
    EXPECT_EQ(list()->cell(0, 10), "Defaultb");
    EXPECT_TRUE(italic(0));
    dialogs.expectConfirm(true, "Set as Front default page ?");
    click(0, 0);
    EXPECT_EQ(list()->cell(0, 10), "Defaultf");
    dialogs.expectConfirm(false, "Set as Front default page ?")
        .expectConfirm(false, "Set as Back default page ?")
        .expectConfirm(false, "Reset sizes to original ?");
    click(0, 0);
    EXPECT_EQ(list()->cell(0, 10), "");
    EXPECT_FALSE(italic(0));
    EXPECT_EQ(list()->cell(0, 1), "200.00");
    dialogs.expectConfirm(false, "Set as Front default page ?")
        .expectConfirm(false, "Set as Back default page ?")
        .expectConfirm(true, "Reset sizes to original ?");
    click(0, 0);
    EXPECT_EQ(row(0).mid(1, 3), (QStringList{"100.00", "66.67", "300"}));
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_FALSE(editor()) << "the name column does not open";

    // Split opens only while splitting, but recounts either way; Pages never.
    click(0, 4);
    EXPECT_FALSE(editor());
    EXPECT_EQ(c<QLabel>("total")->text(), "1");
    click(0, 5);
    EXPECT_FALSE(editor());

    edit->click();
    EXPECT_FALSE(w->st.edit_mode);
    EXPECT_EQ(ui::captionColor(edit), QColor(0, 0, 0));
    click(0, 0); // no question now
}

TEST_F(AlbumDrop, TypingClearsTheWarningAndReturnRecomputes)
{
    build();
    show();
    setRows({{"a.jpg", "99.00", "99.00", "1", "1", "1", "100.00", "150.00", "300", "/a.jpg", ""},
             {"b.jpg", "100.00", "150.00", "300", "1", "2", "100.00", "150.00", "300", "/b.jpg", ""}});
    QFont f = list()->item(0, 0)->font();
    f.setBold(true);
    for (int col = 0; col < 11; ++col)
        list()->item(0, col)->setFont(f);
    c<QPushButton>("edit_button")->click();

    click(0, 1);
    ASSERT_TRUE(editor());
    editor()->selectAll();
    QTest::keyClicks(editor(), "7");
    EXPECT_FALSE(bold(0)) << "the first change clears the whole row's mark";
    for (int col = 0; col < 11; ++col)
        EXPECT_FALSE(list()->item(0, col)->font().bold()) << col;
    QTest::keyClicks(editor(), "0");
    QTest::keyClick(editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(row(0).mid(1, 3), (QStringList{"70", "104.90", "429"}));

    // A width of 0 computes nothing and the cell gets its text back.
    click(1, 1);
    ASSERT_TRUE(editor());
    editor()->selectAll();
    QTest::keyClicks(editor(), "0");
    QTest::keyClick(editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(row(1).mid(1, 3), (QStringList{"100.00", "150.00", "300"}));

    // Split: typed while splitting, the page count follows the numbering.
    tick("split_jpeg"); // every row 2
    click(1, 4);
    ASSERT_TRUE(editor());
    editor()->selectAll();
    QTest::keyClicks(editor(), "1");
    EXPECT_EQ(c<QLabel>("total")->text(), "3");
    EXPECT_EQ(list()->cell(1, 5), "3");
    editor()->selectAll();
    QTest::keyClicks(editor(), "-");
    EXPECT_EQ(c<QLabel>("total")->text(), "2") << "a negative Split yields no page";
    EXPECT_EQ(w->st.total_pages, 2);
    EXPECT_EQ(w->st.pgi, (QList<qint64>{-1, 0, 0}));
}

TEST_F(AlbumDrop, EveryCellHasItsGrid)
{
    build();
    show();
    setRows({{"a.jpg", "100.00", "150.00", "300", "1", "1", "100.00", "150.00", "300", "/a.jpg", ""}});
    QImage shot(list()->viewport()->size(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    list()->viewport()->render(&shot);
    for (int col = 0; col < 6; ++col) {
        const QRect cell = list()->visualRect(list()->model()->index(0, col));
        EXPECT_LT(qGray(shot.pixel(cell.left(), cell.center().y())), 200) << "left edge of column " << col;
        EXPECT_LT(qGray(shot.pixel(cell.center().x(), cell.top())), 200) << "top edge of column " << col;
    }
}
