// The rotate and flip writers: /Rotate sums read back with QPDF, the
// Landscape / Portrait rule on displayed sizes, mirrors rendered.
#include "PagesFixture.h"
#include "pages/rotate_flip/RotateWriter.h"

using namespace page_rotate;

class RotateWriterTest : public PagesTest
{
protected:
    static pdffix::PageSpec turned(double w, double h, int rotate)
    {
        pdffix::PageSpec p = sized(w, h);
        p.rotate = rotate;
        return p;
    }
    QList<int> rotationsOf(const pages::WriteResult& r)
    {
        EXPECT_TRUE(r.written) << r.message.toStdString();
        QList<int> out;
        for (int p = 1; p <= pdffix::pageCount(r.pdf_out); ++p)
            out << pdffix::pageRotate(r.pdf_out, p);
        return out;
    }
};

TEST(RotateSums, OwnOrientationPlusAngle)
{
    EXPECT_EQ(turnedOrientation(0, 90), 90);
    EXPECT_EQ(turnedOrientation(270, 90), 360);
    EXPECT_EQ(turnedOrientation(180, 270), 90);
    EXPECT_EQ(turnedOrientation(-90, 180), 90);
}

TEST_F(RotateWriterTest, AngleAddsToEachChosenPage)
{
    const QString in = write("r.pdf", {turned(200, 300, 0), turned(200, 300, 90),
                                       turned(200, 300, 270), turned(200, 300, 180),
                                       turned(200, 300, -90)});
    RotateOptions opt;
    opt.angle = 90;
    EXPECT_EQ(rotationsOf(write_rotate(opt, *Module1::pdfo, in)), (QList<int>{90, 180, 0, 270, 0}));
    opt.angle = 180;
    opt.allPages = false;
    opt.ex_pages = "4,5,9";
    EXPECT_EQ(rotationsOf(write_rotate(opt, *Module1::pdfo, in)), (QList<int>{0, 90, 270, 0, 90}));
    EXPECT_TRUE(pdffix::qpdfCheck(QDir(dir).filePath("r_rotated.pdf")));
}

// Only pages displayed the other way turn; a square page never does.
TEST_F(RotateWriterTest, LandscapeAndPortraitFollowTheDisplayedSize)
{
    pdffix::PageSpec thin = turned(842, 595, 0);
    thin.crop = pdffix::Box{0, 0, 0.5, 595}; // under 1 pt wide: measured by the media box
    const QString in = write("o.pdf", {turned(595, 842, 0), turned(595, 842, 90),
                                       turned(500, 500, 0), turned(842, 595, 0), thin});
    RotateOptions opt;
    opt.angle = 270;
    opt.only = Landscape;
    EXPECT_EQ(rotationsOf(write_rotate(opt, *Module1::pdfo, in)), (QList<int>{270, 90, 0, 0, 0}));
    opt.only = Portrait;
    EXPECT_EQ(rotationsOf(write_rotate(opt, *Module1::pdfo, in)), (QList<int>{0, 0, 0, 270, 270}));
}

// A black bar 10 pt from the left edge lands 10 pt from the right edge.
TEST_F(RotateWriterTest, HorizontalFlipMirrorsTheMark)
{
    pdffix::PageSpec p = sized(595, 842);
    p.content = "0 g 10 0 20 842 re f";
    const QString in = write("f.pdf", {p, p});
    RotateOptions opt;
    opt.allPages = false;
    opt.ex_pages = "2";
    const pages::WriteResult r = write_flip(opt, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("f_flipped.pdf"));
    const QImage plain = pdffix::render(r.pdf_out, 1, 72), flipped = pdffix::render(r.pdf_out, 2, 72);
    EXPECT_LT(qGray(pdffix::pixelAt(plain, 20.0 / 595, 0.5)), 60);
    EXPECT_GT(qGray(pdffix::pixelAt(plain, 575.0 / 595, 0.5)), 200);
    EXPECT_LT(qGray(pdffix::pixelAt(flipped, 575.0 / 595, 0.5)), 60);
    EXPECT_GT(qGray(pdffix::pixelAt(flipped, 20.0 / 595, 0.5)), 200);

    opt.allPages = true;
    opt.horizontal = false;
    pdffix::PageSpec low = sized(595, 842);
    low.content = "0 g 0 10 595 20 re f";
    const QImage v = pdffix::render(write_flip(opt, *Module1::pdfo, write("v.pdf", {low})).pdf_out, 1, 72);
    EXPECT_LT(qGray(pdffix::pixelAt(v, 0.5, 20.0 / 842)), 60); // 10 pt from the top
    EXPECT_GT(qGray(pdffix::pixelAt(v, 0.5, 1 - 20.0 / 842)), 200);
}

// A quarter-turned page comes out unturned at its displayed size, showing
// the page as it was seen, mirrored.
TEST_F(RotateWriterTest, RotatedPageIsFlippedAsDisplayed)
{
    const QString in = write("t.pdf", {turned(595.28, 841.89, 90)});
    const pages::WriteResult r = write_flip(RotateOptions{}, *Module1::pdfo, in);
    const auto box = *pdffix::pageBox(r.pdf_out, 1, "/MediaBox");
    EXPECT_NEAR(box[2], 841.89, 0.01);
    EXPECT_NEAR(box[3], 595.28, 0.01);
    EXPECT_EQ(pdffix::pageRotate(r.pdf_out, 1), 0);
    const QImage seen = pdffix::render(in, 1, 36).mirrored(true, false);
    EXPECT_LT(pdffix::meanDifference(seen, pdffix::render(r.pdf_out, 1, 36)), 8);
}

TEST_F(RotateWriterTest, UnreadableInputWritesNothing)
{
    const QString in = makeFile(dir, "bad.pdf", "junk");
    for (const pages::WriteResult& r : {write_rotate(RotateOptions{}, *Module1::pdfo, in),
                                        write_flip(RotateOptions{}, *Module1::pdfo, in)}) {
        EXPECT_FALSE(r.written);
        EXPECT_EQ(r.message, "Unable to open bad.pdf: it is damaged, empty or not a PDF file.");
        EXPECT_FALSE(QFileInfo::exists(r.pdf_out));
    }
}

// Turned from a file whose pages lie packed in object streams (as qpdf
// writes them), the output is no larger than `qpdf --rotate=+90` makes of
// it, shows the same pages turned the same way, and leaves no object over
// (no page dictionary written before it was turned, kept beside the turned one).
TEST_F(RotateWriterTest, TurnedFileIsNoLargerThanQpdfsAndHoldsNoLeftovers)
{
    std::vector<pdffix::PageSpec> specs;
    for (int k = 0; k < 240; ++k) {
        pdffix::PageSpec p = k % 3 == 0 ? pdffix::initialStatePage(200 + k, 300) : sized(300, 200 + k);
        p.rotate = (k % 4) * 90;
        if (k % 5 == 2)
            p.crop = pdffix::Box{10, 10, 150, 180};
        specs.push_back(p);
    }
    const QString plain = write("plain.pdf", specs), in = QDir(dir).filePath("packed.pdf");
    const QString theirs = QDir(dir).filePath("qpdf.pdf");
    ASSERT_TRUE(pdffix::runQpdf({"--object-streams=generate", plain, in}));
    ASSERT_TRUE(pdffix::runQpdf({"--rotate=+90", in, theirs}));

    RotateOptions opt;
    opt.angle = 90;
    const pages::WriteResult r = write_rotate(opt, *Module1::pdfo, in);
    ASSERT_TRUE(r.written) << r.message.toStdString();
    EXPECT_EQ(pdffix::pageCount(r.pdf_out), 240);
    for (int p : {1, 2, 3, 4, 121, 240})
        EXPECT_EQ(pdffix::pageRotate(r.pdf_out, p), (specs[size_t(p - 1)].rotate + 90) % 360) << p;
    // Every page as qpdf's: the same /Rotate, boxes and content.
    EXPECT_EQ(pdffix::pageDigests(r.pdf_out), pdffix::pageDigests(theirs));
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out, &report)) << report.toStdString();
    EXPECT_EQ(pdffix::unreachableObjects(r.pdf_out), std::vector<int>{});
    EXPECT_LE(QFileInfo(r.pdf_out).size(), QFileInfo(theirs).size());
}
