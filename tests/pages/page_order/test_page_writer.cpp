// The selection writer and the separation, read back with QPDF: which input
// pages each output holds, in which order; names beside the input; refusals.
#include "PagesFixture.h"
#include "pages/page_order/PageWriter.h"

using namespace page_order;

class PageWriterTest : public PagesTest
{
protected:
    PageHooks hooks()
    {
        PageHooks h;
        h.message = [this](const QString& t) { messages << t; };
        return h;
    }
    SelectResult select(char code, const PageOptions& opt, const QString& in)
    {
        return write_selection(QLatin1Char(code), opt, *Module1::pdfo, in, hooks());
    }
    QStringList messages;
};

TEST_F(PageWriterTest, WritesTheOrderBesideTheInput)
{
    const QString in = numbered("report.pdf", 6);
    PageOptions opt;
    SelectResult r = select('e', opt, in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("report_Even.pdf"));
    EXPECT_EQ(pagesOf(r.pdf_out), (QList<int>{2, 4, 6}));
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));

    opt.ex_pages = "2,5,3";
    r = select('d', opt, in);
    EXPECT_EQ(QFileInfo(r.pdf_out).fileName(), "report_Deleted.pdf");
    EXPECT_EQ(pagesOf(r.pdf_out), (QList<int>{1, 4, 6}));

    opt.ex_pages = "";
    r = select('d', opt, in);
    EXPECT_EQ(pagesOf(r.pdf_out), (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PageWriterTest, CentrePinOutputIsNamedAfterTheField)
{
    const QString in = numbered("book.pdf", 16);
    PageOptions opt;
    opt.ex_pages = "CP8+8";
    const SelectResult r = select('s', opt, in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.cpin, "CP8+8");
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("book_CP8+8.pdf"));
    EXPECT_EQ(pagesOf(r.pdf_out),
              (QList<int>{1, 2, 3, 4, 13, 14, 15, 16, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// Each refusal: its message, and no file written.
TEST_F(PageWriterTest, RefusalsWriteNothing)
{
    const QString four = numbered("four.pdf", 4);
    const QString one = numbered("one.pdf", 1);
    const QString bad = makeFile(dir, "bad.pdf", "%PDF-1.4 broken");
    const struct
    {
        char code;
        const char* field;
        QString in;
        const char* message;
    } cases[] = {
        {'s', "5", four, "Invalid page numbers."},
        {'s', "0", four, "Invalid page numbers."},
        {'s', "", four, "No pages to write for four.pdf."},
        {'e', "", one, "No pages to write for one.pdf."},
        {'d', "1-4", four, "Deleting these pages leaves no page in four.pdf."},
        {'s', "CP../x", four, "Centre Pin sections should be given as CP followed by page counts joined by \"+\", e.g. CP8+8"},
        {'e', "", bad, "Unable to open bad.pdf: it is damaged, empty or not a PDF file."},
    };
    for (const auto& c : cases) {
        messages.clear();
        PageOptions opt;
        opt.ex_pages = c.field;
        const SelectResult r = select(c.code, opt, c.in);
        EXPECT_FALSE(r.written) << c.field;
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)}) << c.field;
        EXPECT_TRUE(r.pdf_out.isEmpty() || !QFileInfo::exists(r.pdf_out)) << c.field;
    }
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 3);
}

// ---- Separation

namespace {

// Content of one test page: a filled block in the colour operator given.
pdffix::PageSpec painted(const char* colour)
{
    pdffix::PageSpec p;
    p.w = 100;
    p.h = 100;
    p.content = QByteArray(colour) + " 10.3 10.3 60.4 60.4 re f\n";
    return p;
}

} // namespace

class Separation : public PageWriterTest
{
protected:
    static QList<double> heights(const QString& file)
    {
        QList<double> out;
        for (int p = 1; p <= pdffix::pageCount(file); ++p)
            out << pdffix::pageBox(file, p, "/MediaBox")->at(3);
        return out;
    }
};

// Six pages, colour on page 3 only; the others grey, CMYK black, equal RGB.
TEST_F(Separation, SinglePagesAndSheetPairs)
{
    std::vector<pdffix::PageSpec> pages;
    for (const char* c : {"0.5 g", "0 0 0 1 k", "1 0 0 rg", "0.3 0.3 0.3 rg", "0 0 0 0.4 k", "0 g"})
        pages.push_back(painted(c));
    for (size_t i = 0; i < pages.size(); ++i)
        pages[i].h = 100 + double(i) + 1; // height names the input page
    const QString in = write("job.pdf", pages);

    SeparationResult r = separate_bw_color(*Module1::pdfo, in, false, hooks());
    ASSERT_TRUE(r.done);
    EXPECT_EQ(r.black, QDir(dir).filePath("job_Black.pdf"));
    EXPECT_EQ(r.color, QDir(dir).filePath("job_Color.pdf"));
    EXPECT_EQ(heights(r.black), (QList<double>{101, 102, 104, 105, 106}));
    EXPECT_EQ(heights(r.color), (QList<double>{103}));

    r = separate_bw_color(*Module1::pdfo, in, true, hooks());
    EXPECT_EQ(heights(r.black), (QList<double>{101, 102, 105, 106}));
    EXPECT_EQ(heights(r.color), (QList<double>{103, 104}));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Separation, OddLastPageIsJudgedAlone)
{
    std::vector<pdffix::PageSpec> pages;
    for (const char* c : {"0 g", "0 g", "0 g", "0 0 1 rg", "0 g"})
        pages.push_back(painted(c));
    const QString in = write("five.pdf", pages);
    const SeparationResult r = separate_bw_color(*Module1::pdfo, in, true, hooks());
    EXPECT_EQ(r.colourPages, (QList<int>{3, 4}));
    EXPECT_EQ(pdffix::pageCount(r.black), 3);
}

TEST_F(Separation, AllGreyStillWritesBothFiles)
{
    const QString in = write("grey.pdf", {painted("0.2 g")});
    const SeparationResult r = separate_bw_color(*Module1::pdfo, in, false, hooks());
    EXPECT_TRUE(r.done);
    EXPECT_EQ(pdffix::pageCount(r.black), 1);
    EXPECT_TRUE(QFileInfo::exists(r.color));
    EXPECT_EQ(pdffix::pageCount(r.color), 0);
}

TEST(GreyPicture, ToleranceZeroButTheRenderersBlackTint)
{
    QImage img(4, 1, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(0, 0, qRgb(35, 31, 32)); // CMYK black as rendered
    img.setPixel(1, 0, qRgb(128, 128, 128));
    EXPECT_TRUE(isGreyPicture(img));
    img.setPixel(2, 0, qRgb(128, 128, 129));
    EXPECT_FALSE(isGreyPicture(img));
    EXPECT_FALSE(isGreyPicture(QImage()));
}

TEST_F(Separation, UnreadableInputIsNamed)
{
    const QString bad = makeFile(dir, "bad.pdf", "nothing");
    const SeparationResult r = separate_bw_color(*Module1::pdfo, bad, false, hooks());
    EXPECT_FALSE(r.done);
    EXPECT_EQ(messages, QStringList{"Unable to open bad.pdf: it is damaged, empty or not a PDF file."});
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("bad_Black.pdf")));
}
