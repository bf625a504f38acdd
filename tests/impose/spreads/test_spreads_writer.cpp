// Cutting spreads into single pages on real files: sizes, placements and the
// clip read back, pictures of the halves, rotated inputs, refused documents.
#include "ImposeKit.h"
#include "PdfFixtures.h"
#include "TestEnv.h"

#include "app/Module1.h"
#include "impose/spreads/SpreadsWriter.h"
#include "WrittenTwice.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Spreads of 400 x 300 drawn red on their left half and blue on their right
// half (or, for vertical spreads, red at the bottom and blue at the top).
QByteArray halves(bool vertical, const pdffix::Box& box = {0, 0, 400, 300})
{
    const double x = box[0], y = box[1], w = box[2] - box[0], h = box[3] - box[1];
    auto num = [](double v) { return QByteArray::number(v); };
    if (vertical)
        return "1 0 0 rg " + num(x) + " " + num(y) + " " + num(w) + " " + num(h / 2) + " re f "
               + "0 0 1 rg " + num(x) + " " + num(y + h / 2) + " " + num(w) + " " + num(h / 2)
               + " re f\n";
    return "1 0 0 rg " + num(x) + " " + num(y) + " " + num(w / 2) + " " + num(h) + " re f "
           + "0 0 1 rg " + num(x + w / 2) + " " + num(y) + " " + num(w / 2) + " " + num(h)
           + " re f\n";
}

bool isRed(QRgb c) { return qRed(c) > 200 && qBlue(c) < 80 && qGreen(c) < 80; }
bool isBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80; }

// Share of the picture's pixels that satisfy `pred`.
template <class Pred> double share(const QImage& img, Pred pred)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += pred(img.pixel(x, y)) ? 1 : 0;
    return double(n) / (img.width() * img.height());
}

class SpreadsWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        dir = testenv::freshFolder(QString::fromStdString(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '_'));
        engine = std::make_shared<PdfEngine>();
    }
    void TearDown() override { Module1::reset(); }

    QString input(const QString& name, std::vector<pdffix::PageSpec> pages)
    {
        kit::numberPages(pages);
        const QString path = QDir(dir).filePath(name);
        EXPECT_TRUE(pdffix::writePdf(path, pages));
        return path;
    }
    // n spreads of 400 x 300 with the two halves in two colours.
    QString book(int n, bool vertical = false)
    {
        std::vector<pdffix::PageSpec> pages(static_cast<size_t>(n));
        for (auto& p : pages) {
            p.w = 400;
            p.h = 300;
            p.content = halves(vertical);
        }
        return input(vertical ? "vbook.pdf" : "book.pdf", pages);
    }
    spreads::SpreadsResult run(const QString& in)
    {
        o.pdf_in = in;
        spreads::SpreadsHooks hooks;
        hooks.caption = [this](const QString& c) { captions << c; };
        const spreads::SpreadsResult r = spreads::split_spreads(o, *engine, hooks);
        engine->CloseImportFile();
        return r;
    }

    QString dir;
    std::shared_ptr<PdfEngine> engine;
    spreads::SpreadsOptions o;
    QStringList captions;
};

} // namespace

TEST_F(SpreadsWriterTest, OutputIsNamedAfterTheInputUpToItsFirstPdf)
{
    EXPECT_EQ(spreads::perfectPath("/a/book.pdf"), "/a/book_perfect.pdf");
    EXPECT_EQ(spreads::perfectPath("/a/book.PDF"), "/a/book_perfect.pdf");
    EXPECT_EQ(spreads::perfectPath("/a/x.pdf.v2.pdf"), "/a/x_perfect.pdf");
    EXPECT_EQ(spreads::perfectPath("/a/book"), "/a/book_perfect.pdf");
}

TEST_F(SpreadsWriterTest, HorizontalSpreadsGiveHalfWidthPagesInReadingOrder)
{
    const spreads::SpreadsResult r = run(book(4));
    ASSERT_TRUE(r.written) << r.message.toStdString();
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("book_perfect.pdf"));
    EXPECT_EQ(captions, QStringList({"Reading page sizes.", "Ordering pages.", "Writing imposed PDF"}));
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 8);
    // Output pages 1..8: spread 1 right, 2 left, 3 right, 4 left, 4 right, 3 left, 2 right, 1 left.
    const int spread[] = {1, 2, 3, 4, 4, 3, 2, 1};
    const bool right[] = {true, false, true, false, true, false, true, false};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(kit::pageSize(r.pdf_out, k), QSizeF(200, 300)) << k;
        const auto placed = kit::placedPages(r.pdf_out, k);
        ASSERT_EQ(placed.size(), 1u) << k;
        EXPECT_TRUE(placed[0].unstretched) << k;
        EXPECT_TRUE(kit::sameRect(placed[0].rect, QRectF(right[k - 1] ? -200 : 0, 0, 400, 300)))
            << k;
        EXPECT_EQ(kit::sourcePages(r.pdf_out, k), std::vector<int>{spread[k - 1]}) << k;
    }
    // The clip is the spread's rectangle at the page's origin.
    const QByteArray content = pdffix::pageContent(r.pdf_out, 1).simplified();
    EXPECT_TRUE(content.contains("0 0 m 400 0 l 400 300 l 0 300 l h W n")) << content.toStdString();
    // Each page shows its own half only.
    EXPECT_GT(share(pdffix::render(r.pdf_out, 1, 36), isBlue), 0.97);
    EXPECT_EQ(share(pdffix::render(r.pdf_out, 1, 36), isRed), 0);
    EXPECT_GT(share(pdffix::render(r.pdf_out, 2, 36), isRed), 0.97);
    EXPECT_EQ(share(pdffix::render(r.pdf_out, 2, 36), isBlue), 0);
}

TEST_F(SpreadsWriterTest, VerticalSpreadsGiveHalfHeightPages)
{
    o.horizontal = false;
    const spreads::SpreadsResult r = run(book(2, true));
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.ipage, std::vector<int>({1, 4, 3, 2}));
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 4);
    // Pages 1..4: spread 1 bottom, spread 2 top, spread 2 bottom, spread 1 top.
    const double y[] = {0, -150, 0, -150};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(kit::pageSize(r.pdf_out, k), QSizeF(400, 150)) << k;
        const auto placed = kit::placedPages(r.pdf_out, k);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_TRUE(kit::sameRect(placed[0].rect, QRectF(0, y[k - 1], 400, 300))) << k;
    }
    EXPECT_GT(share(pdffix::render(r.pdf_out, 1, 36), isRed), 0.97);
    EXPECT_GT(share(pdffix::render(r.pdf_out, 4, 36), isBlue), 0.97);
    EXPECT_EQ(share(pdffix::render(r.pdf_out, 4, 36), isRed), 0);
}

TEST_F(SpreadsWriterTest, LastPageRotateTurnsOnlyTheTopHalfOfTheFirstSpread)
{
    // Top half: a red square in its left end, blue elsewhere, so a half turn shows.
    std::vector<pdffix::PageSpec> pages(2);
    for (auto& p : pages) {
        p.w = 400;
        p.h = 300;
        p.content = "0 1 0 rg 0 0 400 150 re f 0 0 1 rg 0 150 400 150 re f 1 0 0 rg 0 150 100 150 re f\n";
    }
    const QString in = input("turn.pdf", pages);
    o.horizontal = false;
    o.last_rotate = true;
    const spreads::SpreadsResult r = run(in);
    ASSERT_TRUE(r.written);
    // Page 4 is spread 1's top half: turned, its red end now on the right.
    const auto turned = kit::placedPages(r.pdf_out, 4);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_NEAR(turned[0].m[0], -1, 1e-6);
    EXPECT_NEAR(turned[0].m[3], -1, 1e-6);
    const QImage top1 = pdffix::render(r.pdf_out, 4, 36);
    EXPECT_TRUE(isRed(pdffix::pixelAt(top1, 0.9, 0.5)));
    EXPECT_TRUE(isBlue(pdffix::pixelAt(top1, 0.1, 0.5)));
    // Page 2 is spread 2's top half: not turned.
    const QImage top2 = pdffix::render(r.pdf_out, 2, 36);
    EXPECT_TRUE(isRed(pdffix::pixelAt(top2, 0.1, 0.5)));
    EXPECT_TRUE(isBlue(pdffix::pixelAt(top2, 0.9, 0.5)));
    EXPECT_EQ(share(top1, [](QRgb c) { return qGreen(c) > 200 && qRed(c) < 80; }), 0);
}

TEST_F(SpreadsWriterTest, RotatedAndCroppedSpreadsAreCutAsDisplayed)
{
    // Stored 300 wide, 400 tall, turned a quarter: shown 400 x 300. The stored
    // bottom becomes the shown left half.
    pdffix::PageSpec turned;
    turned.w = 300;
    turned.h = 400;
    turned.rotate = 90;
    turned.content = "1 0 0 rg 0 0 300 200 re f 0 0 1 rg 0 200 300 200 re f\n";
    // Media 500 x 400 cropped to 400 x 300, the colours inside the crop.
    pdffix::PageSpec cropped;
    cropped.w = 500;
    cropped.h = 400;
    cropped.crop = pdffix::Box{50, 50, 450, 350};
    cropped.content = "0 1 0 rg 0 0 500 400 re f " + halves(false, {50, 50, 450, 350});
    const QString in = input("mixed.pdf", {turned, cropped});
    const spreads::SpreadsResult r = run(in);
    ASSERT_TRUE(r.written) << r.message.toStdString();
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 4);
    // Order 4, 1, 2, 3: page 1 = spread 1 right, 2 = spread 2 left,
    // 3 = spread 2 right, 4 = spread 1 left.
    const bool blue[] = {true, false, true, false};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(kit::pageSize(r.pdf_out, k), QSizeF(200, 300)) << k;
        const QImage img = pdffix::render(r.pdf_out, k, 36);
        EXPECT_GT(share(img, blue[k - 1] ? isBlue : isRed), 0.97) << k;
    }
}

TEST_F(SpreadsWriterTest, OddSectionLeavesItsLastPageEmpty)
{
    o.saddle = false;
    o.ex_pages = "1x5";
    const spreads::SpreadsResult r = run(book(3));
    ASSERT_TRUE(r.written);
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 6);
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 3), std::vector<int>{3});
    EXPECT_TRUE(kit::placedPages(r.pdf_out, 6).empty());
}

// A breakup covering fewer spreads than the file holds writes the pages it
// covers; the halves of the remaining spreads are left out.
TEST_F(SpreadsWriterTest, ShortBreakupWritesOnlyThePagesItCovers)
{
    o.saddle = false;
    o.ex_pages = "1x4";
    const spreads::SpreadsResult r = run(book(4));
    ASSERT_TRUE(r.written) << r.message.toStdString();
    EXPECT_EQ(r.ipage, (std::vector<int>{4, 1, 2, 3}));
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 4);
    // Page 1 = spread 1 right, 2 = spread 2 left, 3 = spread 2 right, 4 = spread 1 left.
    const int spread[] = {1, 2, 2, 1};
    const bool blue[] = {true, false, true, false};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(kit::sourcePages(r.pdf_out, k), std::vector<int>{spread[k - 1]}) << k;
        EXPECT_GT(share(pdffix::render(r.pdf_out, k, 36), blue[k - 1] ? isBlue : isRed), 0.97) << k;
    }
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
}

TEST_F(SpreadsWriterTest, SewnSectionsFollowTheBreakup)
{
    o.saddle = false;
    o.ex_pages = "2x8";
    const spreads::SpreadsResult r = run(book(8));
    ASSERT_TRUE(r.written);
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 16);
    // Page 9 opens the second section: the right half of spread 5.
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 9), std::vector<int>{5});
    EXPECT_TRUE(kit::sameRect(kit::placedPages(r.pdf_out, 9)[0].rect, QRectF(-200, 0, 400, 300)));
}

namespace {
struct Refusal
{
    const char* what;
    QString breakup; // empty: saddle stitch
    const char* message;
};
} // namespace

TEST_F(SpreadsWriterTest, DocumentsThatCannotBeCutWriteNothing)
{
    const QString spreadsOf4 = book(4);
    const Refusal cases[] = {
        {"breakup of no pages", "1x0",
         "The Section Breakup does not fit book.pdf: its sections hold 0 pages, the file has 4 "
         "spreads (8 pages)."},
        {"breakup too long", "2x8",
         "The Section Breakup does not fit book.pdf: its sections hold 16 pages, the file has "
         "4 spreads (8 pages)."},
        {"huge count", "99999999999x8",
         "The Section Breakup does not fit book.pdf: its sections hold 799999999992 pages, the "
         "file has 4 spreads (8 pages)."},
        {"empty breakup", " ", "Please enter the Section Breakup, e.g. 8x16,1x8+4,1x8"},
        {"item without x", "16",
         "Section Breakup item \"16\" is not of the form count x pages, e.g. 8x16,1x8+4,1x8"},
    };
    // An earlier output stays as it was.
    const QString out = QDir(dir).filePath("book_perfect.pdf");
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    for (const Refusal& c : cases) {
        o.saddle = false;
        o.ex_pages = c.breakup;
        const spreads::SpreadsResult r = run(spreadsOf4);
        EXPECT_FALSE(r.written) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_EQ(r.pdf_out, out);
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "earlier") << c.what;
    }
}

TEST_F(SpreadsWriterTest, UnreadableEmptyAndMixedSizeInputsAreRefused)
{
    const QString notPdf = QDir(dir).filePath("notes.pdf");
    QFile f(notPdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no pdf here");
    f.close();
    const QString empty = input("empty.pdf", {});
    pdffix::PageSpec a, b;
    a.w = 400;
    b.w = 400.01;
    const QString mixed = input("mixed.pdf", {a, b});
    struct Case
    {
        QString in;
        const char* message;
    };
    const Case cases[] = {
        {notPdf, "Unable to open notes.pdf: it is damaged, empty or not a PDF file."},
        {empty, "Unable to open empty.pdf: it has no pages."},
        {mixed, "Cannot impose files with different page sizes. Use Resize module to make all "
                "pages the same size."},
    };
    for (const Case& c : cases) {
        const spreads::SpreadsResult r = run(c.in);
        EXPECT_FALSE(r.written);
        EXPECT_EQ(r.message, c.message);
        EXPECT_FALSE(QFileInfo::exists(r.pdf_out)) << c.message;
    }
    // Within the size tolerance the sizes count as equal.
    Module1::size_tol = 0.05;
    EXPECT_TRUE(run(mixed).written);
}

TEST_F(SpreadsWriterTest, AnEarlierOutputIsReplaced)
{
    const QString in = book(1);
    ASSERT_TRUE(run(in).written);
    o.horizontal = false;
    const spreads::SpreadsResult r = run(in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(400, 150));
}

// Pages written as they end give the file a document held whole gives.
TEST_F(SpreadsWriterTest, PagesWrittenAsTheyEndEqualPagesHeldWhole)
{
    const QString in = book(5);
    EXPECT_TRUE(pdffix::streamedEqualsHeld(*engine, [&] {
        const spreads::SpreadsResult r = run(in);
        return r.written ? r.pdf_out : QString();
    }, 3));
}
