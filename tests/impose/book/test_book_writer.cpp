// The horizontal book writer on real files: sheet sizes, where each page lands,
// creep, clipping at the spine, blank pages and refused documents.
#include "BookFixture.h"
#include "WrittenTwice.h"

#include <QDir>
#include <QFileInfo>

using namespace booktest;

TEST_F(BookTest, SheetSizeFollowsSpreadAndMargin)
{
    struct Case
    {
        bool cutMarks;
        QString extra;
        double width, height, margin;
    };
    const std::vector<Case> cases = {
        {false, "0", 840, 595, 0},
        {true, "0", 862, 617, 11},
        {true, "5", 862, 617, 11},        // extra below the cut-mark margin
        {true, "14.17", 868.34, 623.34, 14.17},
        {false, "14.17", 868.34, 623.34, 14.17},
    };
    const QString in = book(12);
    for (const Case& c : cases) {
        CentrePinOptions o;
        o.cut_marks = c.cutMarks;
        o.extra = c.extra;
        const book::BookRun r = run(o, in);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(pdffix::pageCount(r.pdf_out), 6);
        for (int p = 1; p <= 6; ++p) {
            const auto media = pdffix::pageBox(r.pdf_out, p, "/MediaBox");
            ASSERT_TRUE(media);
            EXPECT_NEAR((*media)[2] - (*media)[0], c.width, 0.01);
            EXPECT_NEAR((*media)[3] - (*media)[1], c.height, 0.01);
        }
        const auto pl = placed(r.pdf_out, 1);
        ASSERT_EQ(pl.size(), 2u);
        EXPECT_NEAR(pl[0].x, c.margin, 0.01);
        EXPECT_NEAR(pl[0].y, c.margin, 0.01);
        EXPECT_NEAR(pl[1].x, c.margin + 420, 0.01);
        EXPECT_NEAR(pl[1].w, 420, 0.01);
        EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
    }
}

TEST_F(BookTest, EachPageImportedOnce)
{
    const QString in = book(64);
    CentrePinOptions o;
    o.sec_pages = "16";
    o.min_pages = "4";
    const book::BookRun r = run(o, in);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(pdffix::pageCount(r.pdf_out), 32);
    EXPECT_EQ(pdffix::formXObjectCount(r.pdf_out), 64);
    EXPECT_EQ(r.sec_details, "4x16");
}

TEST_F(BookTest, CreepMovesPagesTowardsTheSpinePerSection)
{
    struct Case
    {
        const char* what;
        QString secPages;
        bool scale;
        int side;              // output page, from 1
        double leftX, rightX;  // where each page's lower-left corner lies
        double width;          // placed width of both pages
    };
    const std::vector<Case> cases = {
        {"saddle outer sheet", "", false, 1, 0, 420, 420},
        {"saddle inner side of outer sheet", "", false, 2, 0, 420, 420},
        {"saddle second sheet", "", false, 3, 1, 419, 420},
        {"saddle fourth sheet front", "", false, 7, 3, 417, 420},
        {"saddle fourth sheet back", "", false, 8, 3, 417, 420},
        {"scale fourth sheet", "", true, 7, 3, 420, 417},
        {"scale outer sheet", "", true, 1, 0, 420, 420},
        {"sections: second sheet of first", "8", false, 3, 1, 419, 420},
        {"sections: resets at second section", "8", false, 5, 0, 420, 420},
        {"sections: second sheet of second", "8", false, 8, 1, 419, 420},
    };
    const QString in = book(16);
    for (const Case& c : cases) {
        CentrePinOptions o;
        o.thick = "1";
        o.creep_scale = c.scale;
        o.sec_pages = c.secPages;
        o.min_pages = "4";
        const book::BookRun r = run(o, in);
        ASSERT_TRUE(r.ok) << c.what;
        const auto pl = placed(r.pdf_out, c.side);
        ASSERT_EQ(pl.size(), 2u) << c.what;
        EXPECT_NEAR(pl[0].x, c.leftX, 0.01) << c.what;
        EXPECT_NEAR(pl[1].x, c.rightX, 0.01) << c.what;
        EXPECT_NEAR(pl[0].w, c.width, 0.01) << c.what;
        EXPECT_NEAR(pl[1].w, c.width, 0.01) << c.what;
        EXPECT_NEAR(pl[0].h, 595, 0.01) << c.what;
    }
}

TEST_F(BookTest, NoCreepWithoutCreepValue)
{
    const QString in = book(16);
    for (bool scale : {false, true}) {
        CentrePinOptions o;
        o.creep_scale = scale;
        const book::BookRun r = run(o, in);
        ASSERT_TRUE(r.ok);
        const auto pl = placed(r.pdf_out, 7);
        ASSERT_EQ(pl.size(), 2u);
        EXPECT_NEAR(pl[0].x, 0, 0.01);
        EXPECT_NEAR(pl[1].x, 420, 0.01);
        EXPECT_NEAR(pl[1].w, 420, 0.01);
    }
}

TEST_F(BookTest, SpineBleedNarrowsTheSpread)
{
    const QString in = book(8);
    CentrePinOptions o;
    o.bleed = "8.5";
    for (bool centre : {true, false}) {
        o.centre_bleed = centre;
        const book::BookRun r = run(o, in);
        ASSERT_TRUE(r.ok);
        const auto media = pdffix::pageBox(r.pdf_out, 1, "/MediaBox");
        EXPECT_NEAR((*media)[2], centre ? 823 : 840, 0.01);
        const auto pl = placed(r.pdf_out, 1);
        ASSERT_EQ(pl.size(), 2u);
        EXPECT_NEAR(pl[0].x, 0, 0.01);
        EXPECT_NEAR(pl[1].x, centre ? 403 : 420, 0.01);
    }
}

// A page seen through its half: red body, with blue bleed strips 30 points
// wide along both side edges.
TEST_F(BookTest, ClippingHidesWhatLiesBeyondTheSpine)
{
    const QByteArray content = "1 0 0 rg 0 0 420 595 re f 0 0 1 rg 0 0 30 595 re f "
                               "390 0 30 595 re f";
    auto colourAt = [](const QImage& img, double x) {
        const QColor c = img.pixelColor(int(x), img.height() / 2);
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
            return 'R';
        if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
            return 'B';
        if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
            return 'W';
        return '?';
    };

    // Spine bleed: each page loses its inside strip to the other half.
    {
        const QString in = book(4, 420, 595, "bled.pdf", content);
        CentrePinOptions o;
        o.bleed = "30";
        o.centre_bleed = true;
        const book::BookRun r = run(o, in);
        ASSERT_TRUE(r.ok);
        const QImage img = pdffix::render(r.pdf_out, 1, 72);
        ASSERT_EQ(img.width(), 780);
        EXPECT_EQ(colourAt(img, 5), 'B');   // outer bleed kept
        EXPECT_EQ(colourAt(img, 380), 'R'); // left page up to the spine
        EXPECT_EQ(colourAt(img, 389), 'R');
        EXPECT_EQ(colourAt(img, 391), 'R'); // right page from the spine
        EXPECT_EQ(colourAt(img, 400), 'R');
        EXPECT_EQ(colourAt(img, 775), 'B');
    }

    // Creep: a page pushed towards the spine does not cross into a blank half.
    {
        const QString in = book(14, 420, 595, "crept.pdf", content);
        CentrePinOptions o;
        o.before_last = true; // the third side is "0,3"
        o.thick = "40";
        const book::BookRun r = run(o, in);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(r.ipage.value(2), "0,3");
        const QImage img = pdffix::render(r.pdf_out, 3, 72);
        ASSERT_EQ(img.width(), 840);
        EXPECT_EQ(colourAt(img, 200), 'W');
        EXPECT_EQ(colourAt(img, 415), 'W'); // page 3 starts at 380, clipped at 420
        EXPECT_EQ(colourAt(img, 425), 'R');
        EXPECT_EQ(colourAt(img, 785), 'B'); // its outer strip, moved in by 40
        EXPECT_EQ(colourAt(img, 830), 'W');
    }
}

TEST_F(BookTest, BlankPagesAskedAndAdded)
{
    const QString in = book(10);
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true, "Add 2 blank pages at the end and proceed ?");
        const book::BookRun r = run(CentrePinOptions{}, in);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(pdffix::pageCount(r.pdf_out), 6);
        EXPECT_EQ(r.ipage.first(), "0,1");
        const auto pl = placed(r.pdf_out, 1);
        ASSERT_EQ(pl.size(), 1u); // the blank half stays empty
        EXPECT_NEAR(pl[0].x, 420, 0.01);
        EXPECT_EQ(placed(r.pdf_out, 2).size(), 1u);
        EXPECT_EQ(placed(r.pdf_out, 3).size(), 2u);
    }
    {
        // "No": nothing is written and an earlier output stays as it was.
        const QString out = m_dir + "/book_imposed.pdf";
        const qint64 before = QFileInfo(out).size();
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(false, "Add 2 blank pages at the end and proceed ?");
        const book::BookRun r = run(CentrePinOptions{}, in);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(QFileInfo(out).size(), before);
        EXPECT_EQ(pdffix::pageCount(out), 6);
    }
}

TEST_F(BookTest, SizeCheckUsesDisplayedSizes)
{
    struct Case
    {
        const char* what;
        pdffix::PageSpec second;
        double tol;
        bool accepted;
    };
    auto spec = [](double w, double h, int rotate = 0) {
        pdffix::PageSpec s;
        s.w = w;
        s.h = h;
        s.rotate = rotate;
        return s;
    };
    auto cropped = [](pdffix::Box crop) {
        pdffix::PageSpec s;
        s.w = 420;
        s.h = 595;
        s.crop = crop;
        return s;
    };
    const std::vector<Case> cases = {
        {"same size", spec(420, 595), 0, true},
        {"stored landscape turned upright", spec(595, 420, 90), 0, true},
        {"stored landscape turned back", spec(595, 420, 270), 0, true},
        {"portrait turned to landscape", spec(420, 595, 90), 0, false},
        {"crop box narrower than a point", cropped({0, 0, 0.5, 595}), 0, true},
        {"crop box smaller", cropped({10, 10, 410, 585}), 0, false},
        {"within the tolerance", spec(421, 596), 1, true},
        {"beyond the tolerance", spec(421.5, 595), 1, false},
    };
    for (const Case& c : cases) {
        std::vector<pdffix::PageSpec> pages(4, spec(420, 595));
        pages[1] = c.second;
        const QString in = write("sizes.pdf", pages);
        QFile::remove(m_dir + "/sizes_imposed.pdf");
        Module1::size_tol = c.tol;
        ScriptedDialogs dialogs;
        if (!c.accepted)
            dialogs.expectMessage("Cannot impose files with different page sizes. Use Resize "
                                  "module to make all pages the same size.");
        const book::BookRun r = run(CentrePinOptions{}, in);
        EXPECT_EQ(r.ok, c.accepted) << c.what;
        EXPECT_EQ(QFile::exists(m_dir + "/sizes_imposed.pdf"), c.accepted) << c.what;
    }
}

TEST_F(BookTest, RefusedDocumentsWriteNothing)
{
    struct Case
    {
        const char* what;
        QString input;
        CentrePinOptions o;
        QString message;
    };
    QFile junk(m_dir + "/junk.pdf");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a pdf at all");
    junk.close();
    auto with = [](auto f) {
        CentrePinOptions o;
        f(o);
        return o;
    };
    const QString twenty = book(20, 420, 595, "twenty.pdf");
    ASSERT_TRUE(pdffix::writeEncryptedPdf(m_dir + "/locked.pdf", std::vector<pdffix::PageSpec>(4), "secret"));
    ASSERT_TRUE(pdffix::writePdf(m_dir + "/none.pdf", {}));
    const std::vector<Case> cases = {
        {"password", m_dir + "/locked.pdf", {}, "Unable to open locked.pdf: it is protected by a password."},
        {"no pages", m_dir + "/none.pdf", {}, "Unable to open none.pdf: it has no pages."},
        {"not a PDF", m_dir + "/junk.pdf", {}, "Unable to open junk.pdf: it is damaged, empty or not a PDF file."},
        {"missing", m_dir + "/gone.pdf", {}, "Unable to open gone.pdf: it cannot be read."},
        {"section size 0", twenty, with([](CentrePinOptions& o) { o.sec_pages = "0"; }),
         "Pages per section should be more than 0."},
        {"odd size missing", twenty,
         with([](CentrePinOptions& o) { o.sec_pages = "16"; }),
         "Minimum pages in the odd section should be more than 0."},
        {"custom list too short", twenty,
         with([](CentrePinOptions& o) { o.custom_sec = "1x16"; }),
         "The custom sections hold 16 pages but the document has 20 pages."},
    };
    for (const Case& c : cases) {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(c.message);
        const book::BookRun r = run(c.o, c.input);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(QFile::exists(book::outputPath(c.input))) << c.what;
    }
}

TEST_F(BookTest, OutputThatCannotBeReplacedIsReported)
{
    const QString in = book(4);
    // A folder in the output's place cannot be replaced by a file, and stays.
    ASSERT_TRUE(QDir().mkpath(m_dir + "/book_imposed.pdf/inside"));
    ScriptedDialogs dialogs;
    dialogs.expectMessage();
    const book::BookRun r = run(CentrePinOptions{}, in);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().startsWith("Unable to write book_imposed.pdf"))
        << dialogs.messages().first().toStdString();
    EXPECT_TRUE(QFileInfo(m_dir + "/book_imposed.pdf/inside").isDir());
}

TEST_F(BookTest, RefusedRunKeepsTheEarlierOutput)
{
    const QString in = book(4);
    ASSERT_TRUE(run(CentrePinOptions{}, in).ok);
    const QByteArray earlier = pdffix::readBytes(book::outputPath(in));
    ASSERT_FALSE(earlier.isEmpty());
    // Now with pages of different sizes.
    std::vector<pdffix::PageSpec> pages(4);
    pages[3].w = 300;
    ASSERT_TRUE(pdffix::writePdf(in, pages));
    ScriptedDialogs dialogs;
    dialogs.expectMessage();
    EXPECT_FALSE(run(CentrePinOptions{}, in).ok);
    EXPECT_EQ(pdffix::readBytes(book::outputPath(in)), earlier);
}

TEST_F(BookTest, SlotListsDescribeTheBook)
{
    const QString in = book(10);
    CentrePinOptions o;
    o.before_last = true;
    const book::BookRun r = run(o, in);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.p_p, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 10}));
    ASSERT_EQ(r.p_w.size(), 13u);
    EXPECT_EQ(r.p_w[0], 0);
    EXPECT_NEAR(r.p_w[11], 420, 0.01); // blanks take the last page's size
    EXPECT_NEAR(r.p_h[11], 595, 0.01);
    EXPECT_EQ(r.ipage.join(" "), "10,1 2,0 0,3 4,9 8,5 6,7");
}

// Sheets written as they end give the file a sheet set held whole gives, in
// both writers.
TEST_F(BookTest, SheetsWrittenAsTheyEndEqualSheetsHeldWhole)
{
    const QString in = book(12);
    CentrePinOptions o;
    o.cut_marks = true;
    for (bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        EXPECT_TRUE(pdffix::streamedEqualsHeld(m_pdf, [&] {
            const book::BookRun r = horizontal ? run(o, in) : runVer(o, in);
            return r.ok ? r.pdf_out : QString();
        }, 2));
    }
}
