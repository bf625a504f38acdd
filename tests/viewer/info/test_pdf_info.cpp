// The PDF information window: analysis of real files, the page-size summary
// in each unit, the page-box list, files without pages.
#include "PdfViewTest.h"
#include "viewer/info/PdfInfoWindow.h"

#include <QTextEdit>

namespace {

QStringList rowOf(ui::CellList* l, int r)
{
    QStringList cells;
    for (int c = 0; c < 6; ++c)
        cells << l->cell(r, c);
    return cells;
}

} // namespace

class PdfInfoTest : public ViewerTest
{
protected:
    PdfInfoWindow* open() { return openWindow<PdfInfoWindow>(); }
    static pdffix::PageSpec page(double w, double h, int rotate = 0) { return sized(w, h, rotate); }
};

struct UnitCase
{
    const char* unit;
    const char* text;
};

class PdfInfoUniform : public PdfInfoTest, public ::testing::WithParamInterface<UnitCase>
{
};

TEST_P(PdfInfoUniform, ShowsOneSizeAndRotation)
{
    Module1::pref_unit = GetParam().unit;
    PdfInfoWindow* w = open();
    std::vector<pdffix::PageSpec> pages(12, page(595.276, 841.89));
    drop(w->action_button, {write("a4.pdf", pages)});
    EXPECT_EQ(w->content->toPlainText().replace('\n', '\r'), GetParam().text);
    EXPECT_EQ(w->pdf_file->text(), "a4.pdf");
}

INSTANTIATE_TEST_SUITE_P(
    Units, PdfInfoUniform,
    ::testing::Values(UnitCase{"mm", "Page Size : 210.000 x 297.000 mm     Rotation : 0\r\rPage Count : 12"},
                      UnitCase{"in", "Page Size : 8.268 x 11.693 in     Rotation : 0\r\rPage Count : 12"},
                      UnitCase{"pt", "Page Size : 595.276 x 841.890 pt     Rotation : 0\r\rPage Count : 12"}));

TEST_F(PdfInfoTest, MixedSizesAndRotationsGetATable)
{
    PdfInfoWindow* w = open();
    const QString f = write("mixed.pdf", {page(595.276, 841.89), page(595.276, 841.89, 90), page(841.89, 1190.551)});
    info::PageAnalysis a = info::analyze(*Module1::pdfo, f);
    const info::Summary s = info::summaryText(a);
    EXPECT_TRUE(s.mixed);
    EXPECT_EQ(s.text, "Page Size - Min : 210.000 x 210.000 mm     Max : 297.000 x 420.000 mm\r"
                      "Page Count : 3     Different Page Orientation\r\r"
                      "Page\tSize (mm) & Orientation\r"
                      "1\t\t210.000 x 297.000\t0\r"
                      "2\t\t297.000 x 210.000\t90\r"
                      "3\t\t297.000 x 420.000\t0\r");
    // Sizes only: no orientation column.
    a = info::analyze(*Module1::pdfo, write("sizes.pdf", {page(100, 200), page(100, 200.01)}));
    EXPECT_TRUE(a.diffSize);
    EXPECT_EQ(info::summaryText(a).text.section('\r', 3, 3), "Page\tSize (mm)");
    // Rotation 180 keeps the size, only the rotation differs.
    a = info::analyze(*Module1::pdfo, write("turn.pdf", {page(100, 200), page(100, 200, 180)}));
    EXPECT_FALSE(a.diffSize);
    EXPECT_TRUE(a.diffRotation);

    drop(w->action_button, {f});
    EXPECT_EQ(w->content->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_F(PdfInfoTest, BoxRowsForOnePageOrAll)
{
    PdfInfoWindow* w = open();
    pdffix::PageSpec cropped = page(612, 792);
    cropped.crop = pdffix::Box{18, 18, 594, 774};
    drop(w->action_button, {write("boxes.pdf", {page(612, 792), cropped, page(612, 792, 90)})});
    w->view_bbox->click();
    EXPECT_TRUE(w->content->isHidden());
    ASSERT_EQ(w->property_list->rowCount(), 2); // the media box alone, then the blank row
    EXPECT_EQ(rowOf(w->property_list, 0), QStringList({"Media Box", "1", "0.00", "0.00", "215.90", "279.40"}));
    EXPECT_EQ(rowOf(w->property_list, 1), QStringList(6, QString()));

    w->page_no->setText("2.7");
    w->view_bbox->click();
    EXPECT_EQ(rowOf(w->property_list, 1), QStringList({"Crop Box", "2", "6.35", "6.35", "203.20", "266.70"}));

    w->page_no->clear();
    w->view_bbox->click();
    w->view_bbox->click();
    EXPECT_EQ(w->property_list->rowCount(), 2 + 3 + 2);

    ScriptedDialogs d;
    for (const char* bad : {"4", "0", "x"}) {
        w->page_no->setText(bad);
        d.expectMessage("Please enter a page number from 1 to 3.");
        w->view_bbox->click();
    }
    EXPECT_TRUE(d.allAnswered());
    EXPECT_EQ(w->property_list->rowCount(), 7);

    w->view_page->click();
    EXPECT_TRUE(w->property_list->isHidden());
    EXPECT_TRUE(w->content->toPlainText().startsWith("Page Size - Min : 203.200 x 215.900 mm"))
        << w->content->toPlainText().toStdString();
}

TEST_F(PdfInfoTest, AFileWithoutPagesShowsNothingOfTheLastFile)
{
    PdfInfoWindow* w = open();
    drop(w->action_button, {write("one.pdf", {page(300, 400)})});
    ASSERT_FALSE(w->content->toPlainText().isEmpty());
    const QString junk = makeFile(dir, "notes.txt", "plain words\n");
    const QString locked = QDir(dir).filePath("locked.pdf");
    ASSERT_TRUE(pdffix::writeEncryptedPdf(locked, {page(300, 400)}, "secret"));
    ScriptedDialogs d;
    d.expectMessage("Unable to open notes.txt: it is damaged, empty or not a PDF file.")
        .expectMessage("Unable to open locked.pdf: it is protected by a password.");
    for (const QString& f : {junk, locked}) {
        drop(w->action_button, {f});
        EXPECT_EQ(w->result.pageCount, 0);
        EXPECT_EQ(w->result.maxWidth, 0);
        EXPECT_TRUE(w->content->toPlainText().isEmpty());
    }
    d.expectMessage("Please select PDF file.");
    w->view_bbox->click();
    EXPECT_TRUE(d.allAnswered());

    // Select, then cancel: the name goes, the summary stays.
    d.expectOpenFiles({QDir(dir).filePath("one.pdf")});
    w->PushButton16->click();
    EXPECT_EQ(w->result.pageCount, 1);
    d.expectOpenFiles({});
    w->PushButton16->click();
    EXPECT_EQ(w->pdf_file->text(), "");
    EXPECT_FALSE(w->content->toPlainText().isEmpty());
}
