// The label sheet writers read back with QPDF and Poppler: rows and their
// count, placing and turning copies, columns, registration and cut marks,
// and the runs that must write nothing.
#include "PagesFixture.h"
#include "pages/labels/LabelWriter.h"
#include "pages/labels/LabelsWindow.h"
#include "platform/ui/CellList.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

using pdf_labels::LabelOptions;
using Rect = std::array<double, 4>; // left, bottom, right, top

namespace {

// The page-space rectangle a placement covers: the template spans the
// label's displayed size, wd x ht.
Rect coveredBy(const pdffix::Placement& p, double wd, double ht)
{
    const auto& m = p.m;
    Rect r{1e9, 1e9, -1e9, -1e9};
    for (auto [u, v] : {std::pair{0.0, 0.0}, {wd, 0.0}, {0.0, ht}, {wd, ht}}) {
        const double x = m[0] * u + m[2] * v + m[4], y = m[1] * u + m[3] * v + m[5];
        r = {std::min(r[0], x), std::min(r[1], y), std::max(r[2], x), std::max(r[3], y)};
    }
    return r;
}

// Bounding boxes of the painted paths of a page's own content without `cm`.
std::vector<Rect> paintedPaths(const QByteArray& content)
{
    std::vector<Rect> out;
    std::vector<double> nums;
    Rect box{1e9, 1e9, -1e9, -1e9};
    auto add = [&](double x, double y) {
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    };
    for (const QString& tok : QString::fromLatin1(content).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = tok.toDouble(&ok);
        if (ok) {
            nums.push_back(v);
            continue;
        }
        if (tok == "m" || tok == "l" || tok == "c" || tok == "v" || tok == "y") {
            for (size_t i = 0; i + 1 < nums.size(); i += 2)
                add(nums[i], nums[i + 1]);
        } else if (tok == "re" && nums.size() == 4) {
            add(nums[0], nums[1]);
            add(nums[0] + nums[2], nums[1] + nums[3]);
        } else if (QStringList{"f", "f*", "S", "s", "B", "B*", "b", "b*"}.contains(tok)) {
            out.push_back(box);
            box = {1e9, 1e9, -1e9, -1e9};
        }
        nums.clear();
    }
    return out;
}

::testing::AssertionResult RectNear(const Rect& got, const Rect& want)
{
    for (int i = 0; i < 4; ++i)
        if (std::abs(got[i] - want[i]) > 0.011)
            return ::testing::AssertionFailure() << "got " << got[0] << " " << got[1] << " " << got[2]
                                                 << " " << got[3] << ", want " << want[0] << " " << want[1]
                                                 << " " << want[2] << " " << want[3];
    return ::testing::AssertionSuccess();
}

} // namespace

class LabelWriterTest : public PagesTest
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        Module1::pref_unit = "pt";
    }
    void TearDown() override
    {
        pdf_labels::setLabelWriters({pdf_labels::impose_labels, pdf_labels::impose_labels_random});
        PagesTest::TearDown();
    }
    QString label(const QString& name, double w, double h, int rotate = 0)
    {
        pdffix::PageSpec p = sized(w, h);
        p.rotate = rotate;
        return write(name, {p});
    }
    static LabelOptions sheet(double w, double h)
    {
        LabelOptions o;
        o.sh_wd = QString::number(w);
        o.sh_ht = QString::number(h);
        return o;
    }
    // A page of `w` x `h` drawn by `draw`, read back.
    template <class F>
    QString drawn(F draw, double w = 600, double h = 200)
    {
        const QString out = QDir(dir).filePath("marks.pdf");
        PdfEngine e;
        e.CreateNewPDF(out);
        e.Append();
        e.SetPageWidth(w);
        e.SetPageHeight(h);
        draw(e);
        EXPECT_TRUE(e.CloseFile());
        return out;
    }
};

// Three copies of a, two of b, X gutter 5 mm, through the window.
TEST_F(LabelWriterTest, RowOfRepeatedLabelsThroughTheWindow)
{
    Module1::pref_unit = "mm";
    const double mm = 72 / 25.4;
    const QString a = label("a.pdf", 40 * mm, 20 * mm), b = label("b.pdf", 30 * mm, 25 * mm);
    auto* w = new LabelsWindow;
    m_windows << w;
    w->Event_Open();
    w->file_list_DropObject({a, b});
    w->file_list->setCell(0, 1, "3");
    w->file_list->setCell(1, 1, "2");
    w->xg->setText("5");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("2 PDFs imposed in a_labels.pdf");
        w->action_button->click();
    }
    const QString out = QDir(dir).filePath("a_labels.pdf");
    EXPECT_EQ(Module1::files, QStringList{out});
    EXPECT_EQ(w->pdf_out, out);
    ASSERT_EQ(w->w.size(), 2u);
    EXPECT_NEAR(w->w[0], 40 * mm, 1e-3);
    EXPECT_NEAR(w->h[1], 25 * mm, 1e-3);
    EXPECT_EQ(w->action_button->text(), "Impose Labels");

    // 19 rows of 25 mm fit 475 mm; the page is cut to them.
    const double T = 70.87, R = 3 * 40 * mm + 2 * 30 * mm + 4 * 14.17, left = (907.09 - R) / 2;
    EXPECT_TRUE(RectNear(*pdffix::pageBox(out, 1, "/MediaBox"), Rect{0, 0, 907.09, 19 * 25 * mm}));
    const auto placed = pdffix::placements(out, 1);
    ASSERT_EQ(placed.size(), 19u * 5);
    const double xs[] = {0, 40 * mm + 14.17, 2 * (40 * mm + 14.17), 3 * (40 * mm + 14.17),
                         3 * (40 * mm + 14.17) + 30 * mm + 14.17};
    for (int k = 0; k < 5; ++k) {
        const double wd = k < 3 ? 40 * mm : 30 * mm, ht = k < 3 ? 20 * mm : 25 * mm;
        // "Top": every top edge at the tallest label's top; rows one T apart.
        EXPECT_TRUE(RectNear(coveredBy(placed[size_t(k)], wd, ht), Rect{left + xs[k], 25 * mm - ht, left + xs[k] + wd, 25 * mm}))
            << k;
        EXPECT_TRUE(RectNear(coveredBy(placed[size_t(18 * 5 + k)], wd, ht), Rect{left + xs[k], 18 * 25 * mm + 25 * mm - ht, left + xs[k] + wd,
                                  19 * 25 * mm}))
            << k;
    }
    EXPECT_NEAR(T, 25 * mm, 0.01);
    EXPECT_TRUE(pdffix::qpdfCheck(out));
}

// Rows counted against the sheet: an exact fit counts, the page is as high as
// its rows, gutters and the two bands; a sheet without room for one row fails.
TEST_F(LabelWriterTest, RowCountAndPageHeight)
{
    const QString a = label("a.pdf", 100, 50);
    struct Case { double sheetH; int rows; double pageH; };
    // Bands: bottom margin 5 + half the gutter 10 = 10 each.
    for (const Case c : {Case{190, 3, 190}, Case{189.99, 2, 130}, Case{70, 1, 70}}) {
        LabelOptions o = sheet(300, c.sheetH);
        o.items = {{a, "1", ""}};
        o.yg = "10";
        o.bottom_margin = "5";
        const auto res = pdf_labels::write_labels(o, *Module1::pdfo);
        ASSERT_TRUE(res.imposed) << res.message.toStdString();
        EXPECT_EQ(res.rows, c.rows) << c.sheetH;
        EXPECT_TRUE(RectNear(*pdffix::pageBox(res.pdf_out, 1, "/MediaBox"), Rect{0, 0, 300, c.pageH}));
        const auto placed = pdffix::placements(res.pdf_out, 1);
        ASSERT_EQ(placed.size(), size_t(c.rows));
        for (int r = 0; r < c.rows; ++r)
            EXPECT_TRUE(RectNear(coveredBy(placed[size_t(r)], 100, 50), Rect{100, 10 + r * 60.0, 200, 60 + r * 60.0}));
    }
    // Too small: nothing written, the earlier output kept.
    const QString out = QDir(dir).filePath("a_labels.pdf");
    const QByteArray before = pdffix::readBytes(out);
    LabelOptions o = sheet(300, 69.99);
    o.items = {{a, "1", ""}};
    o.yg = "10";
    o.bottom_margin = "5";
    const auto res = pdf_labels::write_labels(o, *Module1::pdfo);
    EXPECT_FALSE(res.imposed);
    EXPECT_EQ(res.message, "The sheet is too small for one row of labels.");
    EXPECT_EQ(pdffix::readBytes(out), before);
}

// a twice upright, then b turned 90: the copies follow one another with the
// gutter, each aligned in the row as asked; b covers its height along the row.
TEST_F(LabelWriterTest, TurnedCopyAndRowAlignment)
{
    const QString a = label("a.pdf", 100, 50), b = label("b.pdf", 60, 40);
    struct Case { const char* align; double ya; };
    for (const Case c : {Case{"Top", 10}, Case{"Centre", 5}, Case{"Bottom", 0}}) {
        LabelOptions o = sheet(400, 60);
        o.items = {{a, "2", ""}, {b, "1", "90"}};
        o.xg = "7";
        o.row_align = c.align;
        const auto res = pdf_labels::write_labels(o, *Module1::pdfo);
        ASSERT_TRUE(res.imposed) << res.message.toStdString();
        EXPECT_DOUBLE_EQ(res.total_width, 200 + 40 + 14);
        const double left = (400 - 254) / 2.0;
        const auto placed = pdffix::placements(res.pdf_out, 1);
        ASSERT_EQ(placed.size(), 3u);
        EXPECT_TRUE(RectNear(coveredBy(placed[0], 100, 50), Rect{left, c.ya, left + 100, c.ya + 50})) << c.align;
        EXPECT_TRUE(RectNear(coveredBy(placed[1], 100, 50), Rect{left + 107, c.ya, left + 207, c.ya + 50}));
        // 40 wide, 60 high: the row's tallest, so at 0 whatever the alignment.
        EXPECT_TRUE(RectNear(coveredBy(placed[2], 60, 40), Rect{left + 214, 0, left + 254, 60}));
        // Turned counter-clockwise: the label's bottom edge runs up its right side.
        EXPECT_NEAR(placed[2].m[1], 1, 1e-6);
    }
}

// A page stored 50 x 100 with /Rotate 90 is a 100 x 50 label; "180" then
// turns it upside down in the same place.
TEST_F(LabelWriterTest, RotatedLabelFile)
{
    const QString a = label("a.pdf", 50, 100, 90);
    LabelOptions o = sheet(200, 50);
    o.items = {{a, "1", "180"}};
    const auto res = pdf_labels::write_labels(o, *Module1::pdfo);
    ASSERT_TRUE(res.imposed) << res.message.toStdString();
    EXPECT_EQ(res.w, std::vector<double>{100});
    EXPECT_EQ(res.h, std::vector<double>{50});
    EXPECT_EQ(res.rot, std::vector<int>{90});
    const auto placed = pdffix::placements(res.pdf_out, 1);
    ASSERT_EQ(placed.size(), 1u);
    // Rendered: shown upright the stored page's blue bar is bottom left and
    // its red block top right; turned 180 they swap corners.
    const QImage img = pdffix::render(res.pdf_out, 1, 72);
    EXPECT_EQ(pdffix::pixelAt(img, 0.7, 0.1), qRgb(0, 0, 255));
    EXPECT_EQ(pdffix::pixelAt(img, 0.3, 0.9), qRgb(255, 0, 0));
    EXPECT_EQ(pdffix::pixelAt(img, 0.1, 0.5), qRgb(255, 255, 255));
}

// Columns: yg set, "0" or empty (spread over the sheet).
TEST_F(LabelWriterTest, ColumnWriter)
{
    const QString a = label("a.pdf", 100, 50);
    struct Case { const char* yg; std::array<double, 4> ys; };
    for (const Case c : {Case{"5", {7.5, 62.5, 117.5, 172.5}}, Case{"0", {15, 65, 115, 165}},
                         Case{"", {3.75, 61.25, 118.75, 176.25}}}) {
        LabelOptions o = sheet(300, 230);
        o.items = {{a, "2", ""}};
        o.xg = "10";
        o.yg = c.yg;
        o.row_align = "Random";
        o.bottom_margin = "40"; // not read
        const auto res = pdf_labels::write_labels_random(o, *Module1::pdfo);
        ASSERT_TRUE(res.imposed) << res.message.toStdString();
        EXPECT_TRUE(RectNear(*pdffix::pageBox(res.pdf_out, 1, "/MediaBox"), Rect{0, 0, 300, 230}));
        const auto placed = pdffix::placements(res.pdf_out, 1);
        ASSERT_EQ(placed.size(), 8u) << c.yg;
        for (int col = 0; col < 2; ++col)
            for (int k = 0; k < 4; ++k)
                EXPECT_TRUE(RectNear(coveredBy(placed[size_t(col * 4 + k)], 100, 50), Rect{45 + col * 110.0, c.ys[size_t(k)], 145 + col * 110.0,
                                          c.ys[size_t(k)] + 50}))
                    << "yg '" << c.yg << "' column " << col << " copy " << k;
    }
}

// Registration marks beside a row, mm; w 4, h 4, o 2, b 3; R 500, H 144.
struct MarkCase
{
    const char* shape;
    const char* where;
    double xl, xr, y; // reference points: rectangles' lower-left corner, else centre
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.shape << " / " << c.where; }

class RowMarks : public LabelWriterTest, public ::testing::WithParamInterface<MarkCase>
{
};

TEST_P(RowMarks, WorkedExample)
{
    const MarkCase c = GetParam();
    Module1::pref_unit = "mm";
    LabelOptions o;
    o.reg_mark = c.shape;
    o.rm_align = c.where;
    o.rm_width = "4";
    o.rm_height = "4";
    o.rm_offset = "2";
    o.bleed = "3";
    const QString out = drawn([&](PdfEngine& e) { pdf_labels::row_marks(e, o, 500, 144); });
    const auto paths = paintedPaths(pdffix::pageContent(out, 1));
    ASSERT_EQ(paths.size(), 2u);
    const bool rect = QString(c.shape) == "Rectangle";
    auto box = [&](double x) {
        return rect ? Rect{x, c.y, x + 11.34, c.y + 11.34} : Rect{x - 5.67, c.y - 5.67, x + 5.67, c.y + 5.67};
    };
    EXPECT_TRUE(RectNear(paths[0], box(c.xl)));
    EXPECT_TRUE(RectNear(paths[1], box(c.xr)));
    if (QString(c.shape) == "Cross Hair") {
        const auto s = pdffix::strokes(out, 1);
        ASSERT_EQ(s.size(), 2u);
        ASSERT_EQ(s[0].lines.size(), 2u);
        EXPECT_TRUE(RectNear(s[0].lines[0], Rect{c.xl - 5.67, c.y, c.xl + 5.67, c.y}));
        EXPECT_TRUE(RectNear(s[0].lines[1], Rect{c.xl, c.y - 5.67, c.xl, c.y + 5.67}));
        EXPECT_EQ(s[0].width, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ShapesAndLocations, RowMarks,
    ::testing::Values(MarkCase{"Rectangle", "Die Top", -17.01, 505.67, 124.16},
                      MarkCase{"Rectangle", "Design Top", -17.01, 505.67, 132.66},
                      MarkCase{"Rectangle", "Die Bottom", -17.01, 505.67, 8.5},
                      MarkCase{"Rectangle", "Design Bottom", -17.01, 505.67, 0},
                      MarkCase{"Circle", "Die Top", -11.34, 511.34, 129.83},
                      MarkCase{"Circle", "Design Top", -11.34, 511.34, 138.33},
                      MarkCase{"Circle", "Die Bottom", -11.34, 511.34, 14.17},
                      MarkCase{"Circle", "Design Bottom", -11.34, 511.34, 5.67},
                      MarkCase{"Cross Hair", "Die Top", -11.34, 511.34, 135.5},
                      MarkCase{"Cross Hair", "Design Top", -11.34, 511.34, 144},
                      MarkCase{"Cross Hair", "Die Bottom", -11.34, 511.34, 8.5},
                      MarkCase{"Cross Hair", "Design Bottom", -11.34, 511.34, 0}));

// The eight strokes round a copy at (10, 20), 100 x 50: bleed 3, length 4,
// offset 2 or -2 (the offset keeps its sign); 0.25 pt, then 1 pt again.
TEST_F(LabelWriterTest, EightCutMarkStrokes)
{
    for (const double o : {2.0, -2.0}) {
        LabelOptions opt;
        opt.reg_mark = "Cut Marks";
        opt.bleed = "3";
        opt.rm_width = "4";
        opt.rm_offset = QString::number(o);
        const QString out = drawn([&](PdfEngine& e) {
            pdf_labels::copy_cut_marks(e, opt, 10, 20, 100, 50);
            pdf_labels::cross_hair(e, 300, 100, 10, 10);
        });
        const auto s = pdffix::strokes(out, 1);
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[0].width, 0.25);
        EXPECT_EQ(s[1].width, 1);
        std::vector<std::array<double, 4>> want{
            {10 - o, 23, 6 - o, 23},     {10 - o, 67, 6 - o, 67},     {13, 20 - o, 13, 16 - o},
            {13, 70 + o, 13, 74 + o},    {110 + o, 23, 114 + o, 23},  {110 + o, 67, 114 + o, 67},
            {107, 20 - o, 107, 16 - o},  {107, 70 + o, 107, 74 + o}};
        auto got = s[0].lines;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << "offset " << o;
    }
    // Other marks: no cut marks and no width change.
    LabelOptions opt;
    opt.reg_mark = "Circle";
    opt.rm_width = "4";
    const QString out = drawn([&](PdfEngine& e) { pdf_labels::copy_cut_marks(e, opt, 10, 20, 100, 50); });
    EXPECT_TRUE(pdffix::strokes(out, 1).empty());
}

// A sheet with circle marks and cut marks as the press operator sees it.
TEST_F(LabelWriterTest, RenderedSheet)
{
    const QString a = label("a.pdf", 100, 50);
    LabelOptions o = sheet(300, 50);
    o.items = {{a, "1", ""}};
    o.reg_mark = "Circle";
    o.rm_align = "Design Bottom";
    o.rm_width = "20";
    o.rm_height = "20";
    o.rm_offset = "10";
    const auto res = pdf_labels::write_labels(o, *Module1::pdfo);
    ASSERT_TRUE(res.imposed) << res.message.toStdString();
    const QImage img = pdffix::render(res.pdf_out, 1, 72);
    ASSERT_EQ(img.size(), QSize(300, 50));
    // Circles centred 20 pt outside the row (100 .. 200), 10 pt up.
    EXPECT_LT(qGray(img.pixel(80, 40)), 40);
    EXPECT_LT(qGray(img.pixel(220, 40)), 40);
    EXPECT_EQ(img.pixel(50, 40), qRgb(255, 255, 255));
    // The label: blue bar along its bottom right, red block top left.
    EXPECT_GT(qBlue(img.pixel(175, 47)), 200);
    EXPECT_GT(qRed(img.pixel(105, 5)), 200);
    EXPECT_LT(qGreen(img.pixel(105, 5)), 60);
}

// Runs that write nothing and say which file stopped them.
TEST_F(LabelWriterTest, FailuresWriteNothing)
{
    const QString good = label("good.pdf", 100, 50);
    const QString missing = QDir(dir).filePath("missing.pdf");
    const QString damaged = QDir(dir).filePath("damaged.pdf");
    ASSERT_TRUE(pdffix::writeBytes(damaged, "%PDF-1.4\nnothing here\n"));
    const QString locked = QDir(dir).filePath("locked.pdf");
    ASSERT_TRUE(pdffix::writeEncryptedPdf(locked, {sized(100, 50)}, "secret"));
    const QString empty = QDir(dir).filePath("empty.pdf");
    ASSERT_TRUE(pdffix::writePdf(empty, {}));
    for (const QString& bad : {missing, damaged, locked, empty}) {
        for (bool random : {false, true}) {
            LabelOptions o = sheet(300, 300);
            o.items = {{good, "1", ""}, {bad, "1", ""}};
            const auto res = random ? pdf_labels::write_labels_random(o, *Module1::pdfo)
                                    : pdf_labels::write_labels(o, *Module1::pdfo);
            EXPECT_FALSE(res.imposed);
            EXPECT_TRUE(res.message.contains(QFileInfo(bad).fileName())) << res.message.toStdString();
            EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("good_labels.pdf")));
        }
    }
    LabelOptions none = sheet(300, 300);
    EXPECT_FALSE(pdf_labels::write_labels(none, *Module1::pdfo).imposed);
    EXPECT_FALSE(pdf_labels::write_labels_random(none, *Module1::pdfo).imposed);

    // The output cannot be written: a folder stands in its place.
    ASSERT_TRUE(QDir(dir).mkdir("good_labels.pdf"));
    LabelOptions o = sheet(300, 300);
    o.items = {{good, "1", ""}};
    const auto res = pdf_labels::write_labels(o, *Module1::pdfo);
    EXPECT_FALSE(res.imposed);
    EXPECT_TRUE(res.message.contains("good_labels.pdf")) << res.message.toStdString();

    // Through the window: one message, the reason, then the run's own words;
    // the list stays.
    auto* w = new LabelsWindow;
    m_windows << w;
    w->Event_Open();
    w->file_list_DropObject({good});
    QFile::remove(good);
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to open good.pdf: it cannot be read.\nUnable to impose PDFs");
    w->action_button->click();
    EXPECT_EQ(w->file_list->rowCount(), 1);
}

// Cut marks come with every copy in both writers, round its placed rectangle.
TEST_F(LabelWriterTest, BothWritersMarkEveryCopy)
{
    const QString a = label("a.pdf", 100, 50);
    LabelOptions o = sheet(300, 50);
    o.items = {{a, "2", ""}};
    o.xg = "10";
    o.reg_mark = "Cut Marks";
    o.rm_width = "4";
    o.rm_offset = "2";
    auto rows = pdf_labels::write_labels(o, *Module1::pdfo);
    ASSERT_TRUE(rows.imposed) << rows.message.toStdString();
    auto s = pdffix::strokes(rows.pdf_out, 1);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].lines.size(), 8u);
    EXPECT_EQ(s[1].width, 0.25);
    EXPECT_NE(std::find(s[1].lines.begin(), s[1].lines.end(), std::array<double, 4>{153, 0, 149, 0}),
              s[1].lines.end());
    // The label files are closed after the run.
    EXPECT_EQ(Module1::pdfo->GetInPageCount(), 0);

    o = sheet(300, 120);
    o.items = {{a, "1", ""}};
    o.yg = "0";
    o.reg_mark = "Cut Marks";
    o.rm_width = "4";
    o.rm_offset = "2";
    const auto cols = pdf_labels::write_labels_random(o, *Module1::pdfo);
    ASSERT_TRUE(cols.imposed) << cols.message.toStdString();
    s = pdffix::strokes(cols.pdf_out, 1);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NE(std::find(s[1].lines.begin(), s[1].lines.end(), std::array<double, 4>{98, 60, 94, 60}),
              s[1].lines.end());
}

// In columns, a label taller than the sheet places nothing yet takes its
// width; Repeat 0 gives no column. Both are measured all the same.
TEST_F(LabelWriterTest, ColumnsOfTooTallAndUnrepeatedLabels)
{
    const QString a = label("a.pdf", 100, 50), tall = label("tall.pdf", 40, 200),
                  none = label("none.pdf", 30, 30);
    LabelOptions o = sheet(300, 120);
    o.items = {{a, "1", ""}, {tall, "1", ""}, {none, "0", ""}};
    o.xg = "10";
    o.yg = "0";
    const auto res = pdf_labels::write_labels_random(o, *Module1::pdfo);
    ASSERT_TRUE(res.imposed) << res.message.toStdString();
    EXPECT_EQ(res.w, (std::vector<double>{100, 40, 30}));
    EXPECT_DOUBLE_EQ(res.total_width, 150);
    const auto placed = pdffix::placements(res.pdf_out, 1);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(RectNear(coveredBy(placed[0], 100, 50), Rect{75, 10, 175, 60}));
}
