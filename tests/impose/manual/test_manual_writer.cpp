// The manual imposition writer: one page of the sheet size per sheet, every
// placed row where the canvas shows it (front, back, turned), read back from
// the output with QPDF and Poppler; the sheets written, the stacking order,
// one template per page, and the refusals that leave an earlier output alone.
#include "ImposeKit.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "impose/manual/ManualWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFile>

namespace mi = impose::manual;

namespace {

double pt(double mm) { return mm * 72 / 25.4; }

class ManualWriter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "mm";
        dir = testenv::freshFolder("manual_writer");
        job.pdf_in = QDir(dir).filePath("job.pdf");
        auto pages = kit::samePages(3, pt(210), pt(297));
        kit::numberPages(pages);
        ASSERT_TRUE(pdffix::writePdf(job.pdf_in, pages));
        job.sh_wd = 320;
        job.sh_ht = 475;
        job.sheet_count = 1;
    }
    void TearDown() override { Module1::reset(); }
    // Rows of page, sheet, R, X, Y (A4 pages at scale 1 unless given).
    void rows(const QList<QStringList>& r)
    {
        job.rows = mi::PageTable();
        for (const QStringList& c : r)
            job.rows.append({c[0], "210", "297", c[1], c[2], c[3], c[4], c.value(5, "1")});
    }
    mi::ManualResult write()
    {
        PdfEngine engine;
        return mi::write_manual(job, engine);
    }
    QString out() const { return QDir(dir).filePath("job_manual.pdf"); }

    QString dir;
    mi::ManualJob job;
};

struct Case
{
    const char* name;
    bool back;
    const char* r;
    double y;         // "Y", mm
    QRectF covered;   // points
    std::array<double, 4> turn; // a b c d of the placement
};

class ManualWriterPlaces : public ManualWriter, public ::testing::WithParamInterface<Case>
{
};

} // namespace

TEST_P(ManualWriterPlaces, WherePreviewShowsIt)
{
    const Case& c = GetParam();
    job.back_side = c.back;
    rows({{"3", "1", c.r, "10", QString::number(c.y)}});
    const mi::ManualResult r = write();
    ASSERT_TRUE(r.written) << r.message.toStdString();
    const QString file = QDir(dir).filePath(c.back ? "job_manual_back.pdf" : "job_manual.pdf");
    EXPECT_EQ(r.pdf_out, file);
    EXPECT_TRUE(pdffix::qpdfCheck(file));
    ASSERT_EQ(pdffix::pageCount(file), 1);
    const QSizeF size = kit::pageSize(file, 1);
    EXPECT_NEAR(size.width(), 907.09, 0.01);
    EXPECT_NEAR(size.height(), 1346.46, 0.01);
    const auto placed = kit::placedPages(file, 1);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(kit::sameRect(placed[0].rect, c.covered));
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(placed[0].m[size_t(i)], c.turn[size_t(i)], 1e-4) << i;
    EXPECT_EQ(kit::sourcePages(file, 1), std::vector<int>({3}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ManualWriterPlaces,
    ::testing::Values(
        Case{"Front", false, "", 307, QRectF(QPointF(28.35, 476.22), QPointF(623.63, 1318.11)), {1, 0, 0, 1}},
        Case{"Back", true, "", 307, QRectF(QPointF(283.46, 476.22), QPointF(878.74, 1318.11)), {1, 0, 0, 1}},
        Case{"Front90", false, "90", 100, QRectF(QPointF(28.35, 467.71), QPointF(870.24, 1062.99)), {0, -1, 1, 0}},
        // The back of a turned page: the mirror image of its footprint, turned the other way.
        Case{"Back90", true, "90", 100, QRectF(QPointF(36.85, 467.71), QPointF(878.74, 1062.99)), {0, 1, -1, 0}},
        Case{"Front180", false, "180", 10, QRectF(QPointF(-566.93, 476.22), QPointF(28.35, 1318.11)), {-1, 0, 0, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManualWriter, EverySheetUpToTheLastPlacedOneInListOrder)
{
    // Sheet count 2, but a row lies on sheet 3: three pages, the second blank.
    job.sheet_count = 2;
    rows({{"2", "1", "", "10", "300"},
          {"1", "3", "", "20", "300"},
          {"3", "1", "", "15", "305"},     // over page 2 on sheet 1
          {"1", "", "", "10", "300"},      // on no sheet
          {"2", "1", "X", "10", "300"},    // oversize: left out
          {"3", "1", "", "", "300"},       // no "X": not shown, not written
          {"2", "01", "", "50", "400"}});  // "01" is sheet 1
    const mi::ManualResult r = write();
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.sheets, 3);
    ASSERT_EQ(pdffix::pageCount(out()), 3);
    EXPECT_EQ(kit::sourcePages(out(), 1), std::vector<int>({2, 3, 2}));
    EXPECT_TRUE(kit::placedPages(out(), 2).empty());
    EXPECT_NEAR(kit::pageSize(out(), 2).width(), 907.09, 0.01);
    EXPECT_NEAR(kit::pageSize(out(), 2).height(), 1346.46, 0.01);
    EXPECT_EQ(kit::sourcePages(out(), 3), std::vector<int>({1}));
    // Page 2 placed twice and page 1 once: one template each.
    EXPECT_EQ(pdffix::formXObjectCount(out()), 3);
}

TEST_F(ManualWriter, PlacesOffTheSheetKeepTheirSign)
{
    rows({{"1", "1", "", "-20", "500", "0.5"}});
    ASSERT_TRUE(write().written);
    const auto placed = kit::placedPages(out(), 1);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(kit::sameRect(placed[0].rect, QRectF(QPointF(-56.69, -70.87),
                                                     QPointF(-56.69 + 297.64, -70.87 + 420.94))));
}

TEST_F(ManualWriter, PicturesMatchThePreviewFrontAndBack)
{
    // A 100 x 100 mm sheet with a 50 x 50 mm page in its upper left quarter;
    // from the back it lies in the upper right quarter, its content upright.
    pdffix::PageSpec small;
    small.w = small.h = pt(50);
    ASSERT_TRUE(pdffix::writePdf(job.pdf_in, {small}));
    job.sh_wd = job.sh_ht = 100;
    job.rows = mi::PageTable({{"1", "50", "50", "1", "", "0", "50", "1"}});
    for (bool back : {false, true}) {
        job.back_side = back;
        const mi::ManualResult r = write();
        ASSERT_TRUE(r.written);
        const QImage img = pdffix::render(r.pdf_out, 1, 36);
        const double left = back ? 0.5 : 0;
        // Red block: top left of the page; blue bar: bottom right half.
        EXPECT_EQ(QColor(pdffix::pixelAt(img, left + 0.05, 0.05)), QColor(Qt::red)) << back;
        EXPECT_EQ(QColor(pdffix::pixelAt(img, left + 0.4, 0.47)), QColor(Qt::blue)) << back;
        EXPECT_EQ(QColor(pdffix::pixelAt(img, 0.5 - left + 0.25, 0.25)), QColor(Qt::white)) << back;
        EXPECT_EQ(QColor(pdffix::pixelAt(img, left + 0.25, 0.75)), QColor(Qt::white)) << back;
    }
}

TEST_F(ManualWriter, RefusalsWriteNothingAndKeepTheEarlierOutput)
{
    QFile earlier(out());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier output");
    earlier.close();
    auto kept = [&] {
        QFile f(out());
        return f.open(QIODevice::ReadOnly) && f.readAll() == "earlier output";
    };

    job.sheet_count = 0; // no sheet at all
    mi::ManualResult r = write();
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, "There is no sheet to write.");
    EXPECT_TRUE(kept());

    job.sheet_count = 1;
    rows({{"9", "1", "", "10", "300"}});
    r = write();
    EXPECT_EQ(r.message, "Page 9 is not in job.pdf; nothing was written.");
    EXPECT_TRUE(kept());

    rows({{"1", "1", "", "10", "300"}});
    job.sh_wd = 0;
    EXPECT_EQ(write().message, "Please enter the sheet size.");
    job.sh_wd = 320;

    QFile::remove(job.pdf_in);
    r = write();
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, "Unable to open job.pdf: it cannot be read.");
    EXPECT_TRUE(kept());
}

TEST_F(ManualWriter, AnOutputThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(QDir(dir).mkdir("job_manual.pdf")); // a folder in the output's place
    rows({{"1", "1", "", "10", "300"}});
    const mi::ManualResult r = write();
    EXPECT_FALSE(r.written);
    EXPECT_TRUE(r.message.startsWith("Unable to write job_manual.pdf")) << r.message.toStdString();
    EXPECT_TRUE(QFileInfo(out()).isDir());
}

TEST_F(ManualWriter, PagesArePlacedAsDisplayed)
{
    // Stored landscape with /Rotate 90 and a crop box: shown 100 x 150 mm.
    pdffix::PageSpec turned;
    turned.w = pt(200);
    turned.h = pt(100);
    turned.crop = pdffix::Box{0, 0, pt(150), pt(100)};
    turned.rotate = 90;
    ASSERT_TRUE(pdffix::writePdf(job.pdf_in, {turned}));
    job.sh_wd = 100;
    job.sh_ht = 150;
    job.rows = mi::PageTable({{"1", "100", "150", "1", "", "0", "150", "1"}});
    ASSERT_TRUE(write().written);
    const auto placed = kit::placedPages(out(), 1);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_TRUE(kit::sameRect(placed[0].rect, QRectF(0, 0, pt(100), pt(150))));
    EXPECT_TRUE(placed[0].unstretched);
    // The red block of the stored top-left corner shows top right once turned.
    const QImage img = pdffix::render(out(), 1, 36);
    EXPECT_EQ(QColor(pdffix::pixelAt(img, 0.9, 0.1)), QColor(Qt::red));
    EXPECT_EQ(QColor(pdffix::pixelAt(img, 0.1, 0.1)), QColor(Qt::white));
}
