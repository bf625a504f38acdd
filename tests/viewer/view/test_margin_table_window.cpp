// The margin table of the viewer on real PDFs: measuring content margins,
// Copy, Clear and Reset, the table file, ranges and alignment changes, and
// the hand-over lists kept in step with the table.
#include "PdfViewTest.h"

#include <QFile>

namespace {

pdffix::PageSpec box(double w, double h, const char* rect)
{
    pdffix::PageSpec p;
    p.w = w;
    p.h = h;
    p.content = rect[0] ? QByteArray("0 0 0 rg ") + rect + " re f" : QByteArray("q Q");
    return p;
}

QStringList row(PdfViewWindow* w, int r)
{
    QStringList cells;
    for (int c = 0; c < 7; ++c)
        cells << w->margin_box->cell(r, c);
    return cells;
}

} // namespace

class MarginTableTest : public PdfViewTest
{
protected:
    void SetUp() override
    {
        PdfViewTest::SetUp();
        Module1::pref_unit = "pt";
    }
    // Three pages: content 20/130/30/30 from the edges of 200 x 100; content
    // 10 from each edge of a page twice as wide; a blank page.
    PdfViewWindow* openMixed()
    {
        PdfViewWindow* w = open();
        file = write("mixed.pdf", {box(200, 100, "20 30 50 40"), box(400, 100, "10 10 380 80"), box(200, 100, "")});
        w->view_res->setText("72");
        drop(w->pdf_view_button, {file});
        choose(w, "measure_mode", "margins");
        return w;
    }
    QString file;
};

TEST_F(MarginTableTest, MeasuresEachPageWithItsOwnSize)
{
    PdfViewWindow* w = openMixed();
    tick(w, "all_pages", true);
    ScriptedDialogs d;
    d.expectMessage("Margins for all pages saved.");
    w->read_margins->click();
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(row(w, 0), QStringList({"1", "20.00", "130.00", "30.00", "30.00", "TOP CENTRE", ""}));
    EXPECT_EQ(row(w, 1), QStringList({"2", "10.00", "10.00", "10.00", "10.00", "TOP CENTRE", ""}));
    // A blank page does not take the page before it.
    EXPECT_EQ(row(w, 2), QStringList({"3", "0.00", "0.00", "0.00", "0.00", "TOP CENTRE", ""}));
    EXPECT_EQ(Module1::pdf_left, QList<double>({20, 10, 0}));
    EXPECT_EQ(Module1::pdf_right, QList<double>({130, 10, 0}));
    EXPECT_EQ(Module1::pdf_bottom, QList<double>({30, 10, 0}));
    EXPECT_EQ(w->measure_mode->currentText(), "Color Space");
    EXPECT_EQ(Module1::pdf_name, file);
    // Page 1 on view: its margins in the point rows; the content row kept.
    EXPECT_EQ(w->px_1->text(), "20.00");
    EXPECT_EQ(w->py_2->text(), "30.00");
    EXPECT_EQ(w->px_3->text(), "");
}

TEST_F(MarginTableTest, MeasuresThePageOnViewAlone)
{
    PdfViewWindow* w = openMixed();
    w->page_field->setText("2");
    w->go_button->click();
    w->min_lm->setText("1.00");
    ScriptedDialogs d;
    d.expectMessage("Current page margin saved.");
    choose(w, "align_menu", "NONE");
    w->read_margins->click();
    EXPECT_EQ(row(w, 1), QStringList({"2", "10.00", "10.00", "10.00", "10.00", "NONE", ""}));
    EXPECT_EQ(row(w, 0)[1], "0");
    EXPECT_EQ(Module1::pdf_align, QStringList({"TOP CENTRE", "NONE", "TOP CENTRE"}));
    EXPECT_EQ(w->px_3->text(), "380.00");
    EXPECT_EQ(w->py_3->text(), "80.00");
    EXPECT_EQ(w->min_lm->text(), "");
}

TEST_F(MarginTableTest, BoundingMarginsFromPagesWithContent)
{
    PdfViewWindow* w = openMixed();
    tick(w, "bounding", true);
    ScriptedDialogs d;
    d.expectMessage("Bounding margins saved");
    w->read_margins->click();
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(row(w, r).mid(1, 4), QStringList({"10.00", "10.00", "10.00", "10.00"})) << r;
    EXPECT_EQ(Module1::pdf_top, QList<double>({10, 10, 10}));
    // The point rows show the page on view's own margins and content.
    EXPECT_EQ(w->px_2->text(), "130.00");
    EXPECT_EQ(w->px_3->text(), "50.00");
}

TEST_F(MarginTableTest, ARotatedPageIsMeasuredAsDisplayed)
{
    PdfViewWindow* w = open();
    pdffix::PageSpec turned = box(200, 100, "20 30 50 40");
    turned.rotate = 90;
    w->view_res->setText("72");
    drop(w->pdf_view_button, {write("turned.pdf", {turned})});
    choose(w, "measure_mode", "margins");
    ScriptedDialogs d;
    d.expectMessage("Current page margin saved.");
    w->read_margins->click();
    // Turned a quarter clockwise: the stored bottom edge is now on the left.
    EXPECT_EQ(row(w, 0).mid(1, 4), QStringList({"30.00", "30.00", "20.00", "130.00"}));
    EXPECT_EQ(w->px_3->text(), "40.00");
    EXPECT_EQ(w->py_3->text(), "50.00");
}

TEST_F(MarginTableTest, CopyAnAngleToThePageOnView)
{
    PdfViewWindow* w = openMixed();
    choose(w, "measure_mode", "Angle - 2 Points");
    tick(w, "all_pages", true); // an angle goes to the page on view only
    w->page_field->setText("2");
    w->px_1->setText("0");
    w->py_1->setText("0");
    w->px_2->setText("10");
    w->py_2->setText("1");
    w->px_3->setText("355.0");
    ScriptedDialogs d;
    w->copy_margins->click();
    EXPECT_TRUE(d.calls().isEmpty());
    EXPECT_EQ(row(w, 1).mid(5), QStringList({"ROTATE", "5.00"}));
    EXPECT_EQ(row(w, 0).mid(5), QStringList({"TOP CENTRE", ""}));
    EXPECT_EQ(Module1::pdf_angle, QList<double>({0, 5, 0}));
    EXPECT_EQ(Module1::pdf_align[1], "ROTATE");
    EXPECT_EQ(w->px_1->text(), "");
    EXPECT_EQ(w->c_point, 1);

    // Clearing the angle puts the whole row back.
    w->margin_box->setCell(1, 1, "4");
    Module1::pdf_left[1] = 4;
    tick(w, "all_pages", false);
    d.expectConfirm(true, "Clear angles for current page ?").expectMessage("Angle for current page cleared");
    w->clear_margins->click();
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(row(w, 1), QStringList({"2", "0", "0", "0", "0", "TOP CENTRE", ""}));
    EXPECT_EQ(Module1::pdf_angle[1], 0);
    EXPECT_EQ(Module1::pdf_left[1], 0);
}

TEST_F(MarginTableTest, CopyAndClearMargins)
{
    PdfViewWindow* w = openMixed();
    w->px_1->setText("12.50");
    w->py_1->setText("3.00");
    w->px_2->setText("7.25");
    w->py_2->setText("");
    w->max_bm->setText("9.00");
    ScriptedDialogs d;
    d.expectConfirm(false, "Copy current margin to current page ?");
    w->copy_margins->click();
    EXPECT_EQ(row(w, 0)[1], "0");
    EXPECT_EQ(w->max_bm->text(), "9.00");

    tick(w, "all_pages", true);
    d.expectConfirm(true, "Copy current margin to all pages ?").expectMessage("Current Margin copied to all pages");
    w->copy_margins->click();
    EXPECT_TRUE(d.allAnswered());
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(row(w, r).mid(1, 5), QStringList({"12.50", "7.25", "3.00", "", "TOP CENTRE"}));
    EXPECT_EQ(Module1::pdf_left, QList<double>({12.5, 12.5, 12.5}));
    EXPECT_EQ(Module1::pdf_bottom, QList<double>({0, 0, 0}));
    EXPECT_EQ(w->max_bm->text(), "");
    EXPECT_EQ(w->px_1->text(), "12.50"); // kept for further pages

    // Clearing margins keeps a row's angle.
    w->margin_box->setCell(2, 6, "-3.25");
    Module1::pdf_angle[2] = -3.25;
    tick(w, "all_pages", false);
    w->page_field->setText("3");
    choose(w, "align_menu", "BOTTOM LEFT");
    d.expectConfirm(true, "Clear margins for current page ?").expectMessage("Margin for current page cleared");
    w->clear_margins->click();
    EXPECT_EQ(row(w, 2), QStringList({"3", "0", "0", "0", "0", "BOTTOM LEFT", "-3.25"}));
    EXPECT_EQ(Module1::pdf_angle[2], -3.25);
}

TEST_F(MarginTableTest, NothingIsWrittenOutsideTheTable)
{
    PdfViewWindow* w = openMixed();
    w->px_1->setText("5");
    ScriptedDialogs d;
    for (const char* field : {"4", "0", "x"}) {
        w->page_field->setText(field);
        d.expectConfirm(true).expectMessage("Please enter a page number from 1 to 3.");
        w->copy_margins->click();
        d.expectConfirm(true).expectMessage("Please enter a page number from 1 to 3.");
        w->clear_margins->click();
    }
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(Module1::pdf_left.size(), 3);

    d.expectMessage("All measurements cleared and reset");
    w->reset_margins->click();
    EXPECT_EQ(w->margin_box->rowCount(), 0);
    EXPECT_TRUE(Module1::pdf_name.isEmpty());
    EXPECT_TRUE(Module1::pdf_angle.isEmpty());
    w->page_field->setText("1");
    d.expectConfirm(true).expectMessage("Please select PDF file.");
    w->copy_margins->click();
    d.expectMessage("Please select PDF file.");
    w->load_data->click();
    d.expectMessage("Please select PDF file.");
    w->read_margins->click();
    EXPECT_TRUE(d.allAnswered());
    EXPECT_TRUE(Module1::pdf_left.isEmpty());
}

TEST_F(MarginTableTest, SavesAndLoadsTheTable)
{
    PdfViewWindow* w = openMixed();
    const QString saved = QDir(dir).filePath("mixed_m.txt");
    ScriptedDialogs d;
    d.expectSaveFile(saved);
    w->save_data->click();
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QDir::toNativeSeparators(file) + "\n1^0pt^0pt^0pt^0pt^TOP CENTRE^~2^0pt^0pt^0pt^0pt^TOP CENTRE^~"
                                               "3^0pt^0pt^0pt^0pt^TOP CENTRE^");
    f.close();

    // Measured, saved in points, loaded in millimetres: the lengths stay.
    tick(w, "all_pages", true);
    d.expectMessage();
    w->read_margins->click();
    d.expectSaveFile(saved);
    w->save_data->click();
    Module1::pref_unit = "mm";
    w->margin_box->setCell(0, 1, "99");
    d.expectOpenFiles({saved});
    w->load_data->click();
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(row(w, 0), QStringList({"1", "7.06", "45.86", "10.58", "10.58", "TOP CENTRE", ""}));
    EXPECT_EQ(Module1::pdf_left, QList<double>({20, 10, 0}));
    EXPECT_EQ(Module1::pdf_right[0], 130);

    // Another PDF's file, or one with another page count, changes nothing.
    const QString other = makeFile(dir, "other_m.txt", "/else/where.pdf\n1^0^0^0^0^NONE^");
    const QString fewer = makeFile(dir, "fewer_m.txt", (QDir::toNativeSeparators(file) + "\n1^0^0^0^0^NONE^").toUtf8());
    for (const QString& bad : {other, fewer}) {
        d.expectOpenFiles({bad}).expectMessage("Invalid Details");
        w->load_data->click();
    }
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(w->margin_box->rowCount(), 3);
    EXPECT_EQ(Module1::pdf_align.size(), 3);
}

TEST_F(MarginTableTest, RangesSelectRowsByText)
{
    PdfViewWindow* w = open();
    for (const char* left : {"5.00", "3.50", "5.00", "7.25", "3.50"})
        w->margin_box->addRow({"p", left, "0", "0", "0", "NONE", ""});
    w->get_range->click();
    EXPECT_EQ(w->min_lm->text(), "3.50");
    EXPECT_EQ(w->max_lm->text(), "7.25");
    EXPECT_EQ(w->max_rm->text(), "0.00");
    QTest::mouseClick(w->max_lm, Qt::LeftButton);
    QList<int> selected;
    for (const QModelIndex& i : w->margin_box->selectionModel()->selectedRows())
        selected << i.row();
    EXPECT_EQ(selected, QList<int>({3}));

    w->o_e(1)->setChecked(true);
    EXPECT_EQ(w->min_lm->text(), "");
    w->get_range->click();
    QTest::mouseClick(w->min_lm, Qt::LeftButton);
    selected.clear();
    for (const QModelIndex& i : w->margin_box->selectionModel()->selectedRows())
        selected << i.row();
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, QList<int>({1, 4}));
}

TEST_F(MarginTableTest, AlignmentChangesReachTheHandOverList)
{
    PdfViewWindow* w = openMixed();
    ScriptedDialogs d;
    d.expectMessage("No pages selected.");
    w->PushButton1->click();

    w->margin_box->selectRow(2);
    choose(w, "align_change", "NONE");
    d.expectConfirm(false, "Change to NONE for 1 selected page ?");
    w->PushButton1->click();
    EXPECT_EQ(row(w, 2)[5], "TOP CENTRE");
    d.expectConfirm(true, "Change to NONE for 1 selected page ?").expectMessage("Alignment changed for 1 page");
    w->PushButton1->click();
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(row(w, 2)[5], "NONE");
    EXPECT_EQ(Module1::pdf_align[2], "NONE");

    choose(w, "align_change", "BOTTOM RIGHT");
    EXPECT_FALSE(w->margin_box_CellClick(0, 1));
    EXPECT_EQ(row(w, 0)[1], "0");
    EXPECT_FALSE(w->margin_box_CellClick(0, 5));
    EXPECT_EQ(row(w, 0)[5], "BOTTOM RIGHT");
    EXPECT_EQ(Module1::pdf_align, QStringList({"BOTTOM RIGHT", "TOP CENTRE", "NONE"}));

    // The page-on-view pop-up writes its page only; a page field naming no row gets a message.
    w->page_field->setText("3");
    choose(w, "align_menu", "TOP RIGHT");
    EXPECT_EQ(Module1::pdf_align, QStringList({"BOTTOM RIGHT", "TOP CENTRE", "TOP RIGHT"}));
    w->page_field->setText("9");
    d.expectMessage("Please enter a page number from 1 to 3.");
    choose(w, "align_menu", "NONE");
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(Module1::pdf_align.size(), 3);
}
