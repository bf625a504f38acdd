// What the sheet drawers put on a page: descriptions, default texts, codes
// and marks, read back from the written file (positions with QPDF and
// Poppler, pixels rendered with Poppler, codes decoded with zbarimg).
#include "SheetFixture.h"
#include "TestEnv.h"
#include "albums/sheet/Codes.h"
#include "albums/sheet/DefaultTexts.h"
#include "albums/sheet/Descriptions.h"
#include "albums/sheet/Marks.h"
#include "albums/sheet/SheetDraw.h"
#include "platform/pdf/PdfEngine.h"

#include <QProcess>
#include <QStandardPaths>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using albums::AlbumJob;
using albums::SheetDraw;

namespace {

QString dir()
{
    static const QString d = testenv::freshFolder("album-sheet-drawing");
    return d;
}

AlbumJob drawingJob(const QString& unit = "mm")
{
    AlbumJob j;
    j.pref_unit = unit;
    j.m_hor_ver = "Hor";
    j.m_font_name = "Helvetica";
    j.m_font_type = "Normal";
    j.m_font_size = 10;
    j.default_font = "Helvetica";
    j.m_desc = "L1^C1^R1^L2^C2^R2^Sheet left^Sheet centre^Sheet right";
    j.m_desc_loc = "At Top & Bottom";
    return j;
}

// One page of w x h points drawn by `draw` in DeviceCMYK with the sheet
// layout `layout`; the file written. The drawer's warnings go to `warnings`.
QString drawPage(const QString& name, const AlbumJob& job, double w, double h, const albums::SheetLayout& layout,
                 const std::function<void(SheetDraw&)>& draw, QStringList* warnings = nullptr)
{
    const QString file = dir() + "/" + name + ".pdf";
    PdfEngine e;
    e.CreateNewPDF(file);
    e.Append();
    e.SetPageWidth(w);
    e.SetPageHeight(h);
    e.SetColorSpace(1);
    SheetDraw d(e, job);
    d.layout = layout;
    draw(d);
    if (warnings)
        *warnings = d.warnings;
    EXPECT_TRUE(e.CloseFile());
    EXPECT_TRUE(pdffix::qpdfCheck(file)) << name.toStdString();
    return file;
}

// Ascent, descent and the width of `text` in a font.
struct Metrics
{
    double A = 0, D = 0, W = 0;
};
Metrics metrics(const QString& font, uint32_t style, double size, const QString& text)
{
    PdfEngine e;
    e.SetFont(font, style, size, true, 39);
    return {e.GetAscent(), e.GetDescent(), e.GetTextWidth(text)};
}

void expectAt(const std::array<double, 2>& got, double x, double y, const char* what)
{
    EXPECT_NEAR(got[0], x, 0.01) << what;
    EXPECT_NEAR(got[1], y, 0.01) << what;
}

albums::SheetLayout cell100x150()
{
    albums::SheetLayout l;
    l.ps_w = 100;
    l.ps_h = 150;
    l.bm = 10;
    l.dm = 8;
    l.tdm = 8;
    l.sheetW = 320;
    l.sheetH = 450;
    return l;
}

} // namespace

TEST(SheetDrawing, PageDescriptionsOnOddAndEvenPages)
{
    const albums::SheetLayout layout = cell100x150();
    const AlbumJob job = drawingJob();
    const QString odd = drawPage("desc-odd", job, 400, 500, layout, [](SheetDraw& d) { albums::writeDesc(d, 0, 0, "o"); });
    const QString even = drawPage("desc-even", job, 400, 500, layout, [](SheetDraw& d) { albums::writeDesc(d, 0, 0, "e"); });
    const Metrics m = metrics("Helvetica", 0x500, 10, "L1");
    const double wC = metrics("Helvetica", 0x500, 10, "C1").W, wR = metrics("Helvetica", 0x500, 10, "R1").W;
    // Points of the millimetre lengths: 8 mm 22.68, 10 mm 28.35, 50 mm 141.73, 100 mm 283.46, 150 mm 425.2.
    const double yb = 22.68 - 2.83 - m.A, yt = 425.2 - 22.68 + 2.83 + m.D;
    auto o = pdffix::textOrigins(odd, 1);
    ASSERT_EQ(o.size(), 6u) << "bottom left, centre, right, then top";
    expectAt(o[0], 28.35 + 5.67, yb, "odd bottom left: 2 mm right of the binding margin");
    expectAt(o[1], 141.73 - wC / 2, yb, "odd bottom centre");
    expectAt(o[2], 283.46 - 5.67 - wR, yb, "odd bottom right");
    expectAt(o[3], 28.35 + 5.67, yt, "odd top left");
    auto e = pdffix::textOrigins(even, 1);
    ASSERT_EQ(e.size(), 6u);
    expectAt(e[0], 5.67, yb, "even bottom left: 2 mm from the cell's edge");
    expectAt(e[2], 283.46 - 28.35 - 5.67 - wR, yb, "even bottom right: before the binding margin");

    // In the binding margin the texts run upwards from 2 mm above the cell's bottom.
    AlbumJob margin = job;
    margin.m_desc_loc = "In Binding Margin";
    const QString m1 = drawPage("desc-margin", margin, 400, 500, layout, [](SheetDraw& d) { albums::writeDesc(d, 0, 0, "o"); });
    o = pdffix::textOrigins(m1, 1);
    ASSERT_EQ(o.size(), 3u);
    expectAt(o[0], 2.83 + m.A, 5.67, "rotated, left");
    expectAt(o[2], 2.83 + m.A, 425.2 - wR, "rotated, right: ends at the cell's top");

    // Vertical albums: the bands lie left and right, texts run upwards.
    AlbumJob down = job;
    down.m_hor_ver = "Ver";
    down.m_desc_loc = "At Bottom";
    const QString v = drawPage("desc-down", down, 400, 500, layout, [](SheetDraw& d) { albums::writeDesc(d, 0, 0, "o"); });
    o = pdffix::textOrigins(v, 1);
    ASSERT_EQ(o.size(), 3u);
    expectAt(o[0], 22.68 - 2.83 - m.D, 5.67, "left band, odd page: from 2 mm above the bottom");
    expectAt(o[2], 22.68 - 2.83 - m.D, 425.2 - 28.35 - 5.67 - wR, "right-aligned: below the binding margin");
}

TEST(SheetDrawing, SheetTextsAlongTheBottomEdge)
{
    const albums::SheetLayout layout = cell100x150(); // sheet 320 mm wide: 907.09 pt
    const QString file = drawPage("desc-sheet", drawingJob(), 907.09, 500, layout, [](SheetDraw& d) { albums::writeDesc(d, 0, 0, "s"); });
    const Metrics m = metrics("Helvetica", 0x19000000, 10, "Sheet right");
    const auto o = pdffix::textOrigins(file, 1);
    ASSERT_EQ(o.size(), 3u);
    expectAt(o[0], 14.17, 5.67 + m.D, "left, 5 mm in");
    expectAt(o[2], 907.09 - 14.17 - m.W, 5.67 + m.D, "right, ending 5 mm in");

    // As a reader sees them.
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(file.toStdString()));
    ASSERT_TRUE(doc);
    std::unique_ptr<poppler::page> page(doc->create_page(0));
    double left = 1e9, right = -1e9;
    for (const poppler::text_box& box : page->text_list()) {
        left = std::min(left, box.bbox().left());
        right = std::max(right, box.bbox().right());
    }
    EXPECT_NEAR(left, 14.17, 0.5);
    EXPECT_NEAR(right, 907.09 - 14.17, 0.5);
}

TEST(SheetDrawing, CropMarksAroundACell)
{
    // Points as the unit, so the table's numbers stand as they are.
    albums::SheetLayout layout;
    layout.ps_w = 200;
    layout.ps_h = 300;
    layout.bm = 20;
    layout.dm = 10;
    layout.tdm = 12;
    AlbumJob job = drawingJob("pt");
    job.m_centre_mark = true;
    const double x = 50, y = 60, L = 5.67, W = 200, H = 300, B = 20, D = 10, T = 12;
    using Line = std::array<double, 4>;
    const auto marks = [&](const QString& side, bool down) {
        const QString file = drawPage(QString("crop-%1-%2").arg(side).arg(down), job, 400, 500, layout, [&](SheetDraw& d) {
                                          d.e.SetStrokeColor({0, 1, 1, 0});
                                          if (down)
                                              albums::drawCropMarksDown(d, x, y, side, L);
                                          else
                                              albums::drawCropMarks(d, x, y, side, L);
                                      });
        const auto s = pdffix::strokes(file, 1);
        EXPECT_EQ(s.size(), 1u) << "one stroke";
        if (!s.empty()) {
            EXPECT_EQ(s[0].width, 0.5);
            EXPECT_EQ(s[0].colour, std::vector<double>({0, 1, 1, 0}));
        }
        return s.empty() ? std::vector<Line>{} : s[0].lines;
    };
    const double xb = x + B, xc = x + 110; // centre of the part beyond the binding margin
    const std::vector<Line> across = {
        {x, y, x, y - L},           {x, y, x - L, y},           {xb, y, xb, y - L},
        {x + W, y, x + W, y - L},   {xc, y, xc, y - L},         {x + W, y, x + W + L, y},
        {x, y + D, x - L, y + D},   {x + W, y + D, x + W + L, y + D},
        {x, y + H - T, x - L, y + H - T}, {x + W, y + H - T, x + W + L, y + H - T},
        {x, y + H, x, y + H + L},   {x, y + H, x - L, y + H},   {xb, y + H, xb, y + H + L},
        {x + W, y + H, x + W, y + H + L}, {xc, y + H, xc, y + H + L}, {x + W, y + H, x + W + L, y + H},
    };
    EXPECT_EQ(marks("o", false), across);
    const auto even = marks("e", false);
    ASSERT_EQ(even.size(), 16u);
    EXPECT_EQ(even[2], (Line{x + W - B, y, x + W - B, y - L})) << "binding line on the right of an even page";

    const double yb = y + H - B, yc = y + H / 2;
    const std::vector<Line> down = {
        {x, y, x, y - L},           {x, y, x - L, y},           {x + D, y, x + D, y - L},
        {x + D, y + H, x + D, y + H + L}, {x + W - T, y, x + W - T, y - L}, {x + W - T, y + H, x + W - T, y + H + L},
        {x + W, y, x + W, y - L},   {x + W, y, x + W + L, y},   {x, yb, x - L, yb},
        {x, y + H, x, y + H + L},   {x, y + H, x - L, y + H},   {x, yc, x - L, yc},
        {x + W, yb, x + W + L, yb}, {x + W, y + H, x + W, y + H + L}, {x + W, y + H, x + W + L, y + H},
        {x + W, yc, x + W + L, yc},
    };
    EXPECT_EQ(marks("o", true), down);
}

TEST(SheetDrawing, RegistrationDotsOnA320x475Sheet)
{
    AlbumJob job = drawingJob();
    job.m_opa_cnc = 1;
    job.m_opa_dia = 4;
    job.m_s_margin = 3;
    job.m_t_margin = 12.5;
    job.m_w_margin = 2;
    albums::SheetLayout layout;
    layout.sheetW = 320;
    layout.sheetH = 475;
    const double W = 907.09, H = 1346.46;
    const std::array<double, 2> centres[] = {{14.17, 41.10}, {892.92, 41.10}, {14.17, 1305.36}, {892.92, 1305.36}};
    const struct
    {
        int lr, tb;
        std::array<bool, 4> on; // lower left, lower right, upper left, upper right
    } corners[] = {
        {0, 0, {true, true, true, true}},   {1, 2, {true, false, false, false}},
        {2, 1, {false, false, false, true}}, {1, 0, {true, false, true, false}},
        {0, 2, {true, true, false, false}},
    };
    for (const auto& c : corners) {
        job.lr = c.lr;
        job.tb = c.tb;
        const QString file = drawPage(QString("opa-%1-%2").arg(c.lr).arg(c.tb), job, W, H, layout, [](SheetDraw& d) {
                                          d.e.SetFillColor({0, 0, 0, 0.5}); // grey paper shows the white ring
                                          d.e.Rectangle(0, 0, 907.09, 1346.46, 3);
                                          albums::drawRegMarks(d);
                                      });
        const QImage img = pdffix::render(file, 1, 144);
        const auto at = [&](double x, double y) { return pdffix::pixelAt(img, x / W, 1 - y / H); };
        for (int k = 0; k < 4; ++k) {
            const auto [cx, cy] = centres[k];
            SCOPED_TRACE(QString("lr %1 tb %2 corner %3").arg(c.lr).arg(c.tb).arg(k).toStdString());
            if (!c.on[size_t(k)]) {
                EXPECT_NEAR(qGray(at(cx, cy)), 128, 40) << "no mark";
                continue;
            }
            EXPECT_LT(qGray(at(cx, cy)), 40) << "black disc";
            EXPECT_LT(qGray(at(cx + 4.5, cy)), 40) << "black within 5.67";
            EXPECT_GT(qGray(at(cx + 8.5, cy)), 215) << "white ring beyond 5.67";
            EXPECT_GT(qGray(at(cx, cy - 10.5)), 215) << "white ring within 11.34";
            EXPECT_NEAR(qGray(at(cx + 13, cy)), 128, 40) << "paper beyond 11.34";
        }
    }
}

TEST(SheetDrawing, LAndPlusMarks)
{
    AlbumJob job = drawingJob();
    job.m_opa_dia = 4;
    job.m_s_margin = 3;
    job.m_t_margin = 12.5;
    job.m_w_margin = 0.5;
    job.lr = 1;
    job.tb = 2; // the lower left corner only
    albums::SheetLayout layout;
    layout.sheetW = 320;
    layout.sheetH = 475;
    using Line = std::array<double, 4>;
    for (int kind : {2, 3}) {
        job.m_opa_cnc = kind;
        const QString file =
            drawPage(QString("reg-%1").arg(kind), job, 907.09, 1346.46, layout, [](SheetDraw& d) { albums::drawRegMarks(d); });
        const auto s = pdffix::strokes(file, 1);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].colour, std::vector<double>({0, 0, 0, 1}));
        EXPECT_EQ(s[0].width, 1.42);
        const std::vector<Line> expected =
            kind == 2 ? std::vector<Line>{{8.5, 35.43, 14.17, 35.43}, {8.5, 35.43, 8.5, 41.1}}
                      : std::vector<Line>{{5.67, 35.43, 11.34, 35.43}, {8.5, 32.6, 8.5, 38.27}};
        ASSERT_EQ(s[0].lines.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(s[0].lines[i][size_t(k)], expected[i][size_t(k)], 0.011) << kind << " line " << i;
    }
}

TEST(SheetDrawing, OutlineOfA2x2Grid)
{
    albums::SheetLayout layout;
    albums::SheetLayout& l = layout;
    l.gridX0 = l.gridY0 = 10;
    l.ps_w = 100;
    l.ps_h = 150;
    l.g_x = l.g_y = 6;
    l.columns = l.rows = 2;
    const QString file = drawPage("outline", drawingJob(), 700, 1000, layout, [](SheetDraw& d) {
                                      d.e.SetStrokeColor({1, 0, 0, 0});
                                      d.e.SetLineWidth(3);
                                      albums::drawOutline(d, 10);
                                  });
    const auto s = pdffix::strokes(file, 1);
    ASSERT_EQ(s.size(), 1u) << "one stroke";
    EXPECT_EQ(s[0].width, 0.5);
    EXPECT_EQ(s[0].colour, std::vector<double>({0, 0, 0, 1})) << "black, whatever was in force";
    using Line = std::array<double, 4>;
    const std::vector<Line> expected = {
        {19.84, 19.84, 19.84, 904.25},   {320.31, 19.84, 320.31, 904.25}, {620.78, 19.84, 620.78, 904.25},
        {19.84, 19.84, 620.79, 19.84},   {19.84, 462.04, 620.79, 462.04}, {19.84, 904.24, 620.79, 904.24},
    };
    EXPECT_EQ(s[0].lines, expected);

    // A grid left of the sheet's edge keeps its sign.
    l.gridX0 = 0;
    const QString out = drawPage("outline-left", drawingJob(), 700, 1000, layout, [](SheetDraw& d) { albums::drawOutline(d, 0); });
    ASSERT_EQ(pdffix::strokes(out, 1).size(), 1u);
    EXPECT_EQ(pdffix::strokes(out, 1)[0].lines[0][0], -8.5);
    // One cell: nothing at all.
    l.columns = l.rows = 1;
    const QString none = drawPage("outline-none", drawingJob(), 700, 1000, layout, [](SheetDraw& d) { albums::drawOutline(d, 10); });
    EXPECT_TRUE(pdffix::strokes(none, 1).empty());
}

TEST(SheetDrawing, Code128SpansItsWidthWithItsCaptionBelow)
{
    AlbumJob job = drawingJob();
    job.m_bc_w = 40;
    job.m_bc_h = 15;
    albums::SheetLayout layout;
    layout.ps_w = 200;
    layout.ps_h = 280;
    const QString file = drawPage("code128", job, 600, 800, layout, [](SheetDraw& d) { albums::writeVarBarcode(d, 20, "ALBUM-0042", 'L', 100); });
    const double W = 113.39, H = 42.52, q = 2.83, y0 = 100 + q + 10;
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    int bars = 0, boxes = 0;
    for (const albumfix::FilledRect& r : albumfix::filledRects(file, 1)) {
        if (albumfix::same(r.fill, {0, 0, 0, 0})) {
            ++boxes;
            EXPECT_NEAR(r.x, 56.69 - q, 0.01);
            EXPECT_NEAR(r.y, 100, 0.01);
            EXPECT_NEAR(r.w, W + 2 * q, 0.01);
            EXPECT_NEAR(r.h, H + 10 + 2 * q, 0.01);
            continue;
        }
        ASSERT_TRUE(albumfix::same(r.fill, {0, 0, 0, 1}));
        ++bars;
        left = std::min(left, r.x);
        right = std::max(right, r.x + r.w - 0.1);
        bottom = std::min(bottom, r.y);
        top = std::max(top, r.y + r.h - 0.1);
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_GT(bars, 20);
    EXPECT_NEAR(left, 56.69, 0.01) << "20 mm from the cell's left edge";
    EXPECT_NEAR(right - left, W, 0.01) << "first to last module: exactly the code's width";
    EXPECT_NEAR(bottom, y0, 0.01);
    EXPECT_NEAR(top - bottom, H, 0.01);
    const auto text = pdffix::textOrigins(file, 1);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_NEAR(text[0][1], y0 - 10, 0.01) << "caption 10 pt below the bars";
    const double w = metrics("Helvetica", 0x500, 10, "ALBUM-0042").W;
    EXPECT_NEAR(text[0][0], 56.69 + W / 2 - w / 2, 0.01) << "centred under them";
}

TEST(SheetDrawing, QrCodeReadsTheRightWayUp)
{
    const QString zbar = QStandardPaths::findExecutable("zbarimg");
    if (zbar.isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    AlbumJob job = drawingJob();
    job.m_bc_s = 40;
    albums::SheetLayout layout;
    layout.ps_w = 200;
    layout.ps_h = 280;
    const QString file = drawPage("qr", job, 600, 800, layout, [](SheetDraw& d) { albums::writeVarBarcode(d, 58, "Order 17*Kim", 'C', 200); });
    const QImage img = pdffix::render(file, 1, 150);
    const QString png = dir() + "/qr.png";
    ASSERT_TRUE(img.save(png));
    QProcess p;
    p.start(zbar, {"--raw", "-q", png});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), "Order 17\nKim");

    // Finder patterns at the top corners and the bottom left: the encoder's
    // first row is at the top.
    const double W = 113.39, x0 = 283.46 - W / 2, y0 = 200 + 2.83;
    const double module = W / 29.0 * 0.5; // inside the first module of a version 3 symbol or smaller
    const auto dark = [&](double x, double y) {
        return qGray(pdffix::pixelAt(img, x / 600, 1 - y / 800)) < 100;
    };
    EXPECT_TRUE(dark(x0 + module, y0 + W - module)) << "top left";
    EXPECT_TRUE(dark(x0 + W - module, y0 + W - module)) << "top right";
    EXPECT_TRUE(dark(x0 + module, y0 + module)) << "bottom left";
    EXPECT_FALSE(dark(x0 + W - module, y0 + module)) << "no finder at the bottom right";
}

TEST(SheetDrawing, CodesTakeTheirPlaceInTheirBlock)
{
    AlbumJob job = drawingJob();
    job.m_desc_loc = "At Top & Bottom";
    job.m_bc_w = 40;
    job.m_bc_h = 10;
    job.m_bc_s = 20;
    job.m_dp_sizef = 12;
    job.m_dp_textf = "top line|[BC]12345|[qr]ABC|bottom line^^^[qr]TOP|under the code";
    albums::SheetLayout layout;
    layout.ps_w = 200;
    layout.ps_h = 280;
    layout.dm = 10;
    layout.tdm = 10;
    const QString file = drawPage("default-codes", job, 600, 800, layout,
                                  [](SheetDraw& d) { albums::writeDefault(d, 0, 0, "e", "f"); });
    std::vector<albumfix::FilledRect> boxes;
    for (const albumfix::FilledRect& r : albumfix::filledRects(file, 1))
        if (albumfix::same(r.fill, {0, 0, 0, 0}))
            boxes.push_back(r);
    ASSERT_EQ(boxes.size(), 3u) << "Code 128, QR code, QR code of the top block";
    const auto overlap = [](const albumfix::FilledRect& a, const albumfix::FilledRect& b) {
        return a.x < b.x + b.w - 0.01 && b.x < a.x + a.w - 0.01 && a.y < b.y + b.h - 0.01 && b.y < a.y + a.h - 0.01;
    };
    EXPECT_FALSE(overlap(boxes[0], boxes[1])) << "two codes of one block";
    EXPECT_FALSE(overlap(boxes[1], boxes[2]) || overlap(boxes[0], boxes[2])) << "bottom codes and the top code";

    // Texts, drawn in order: top line, the Code 128's caption, bottom line,
    // then the top block's line.
    const Metrics m = metrics("Helvetica", 0x500, 12, "x");
    const double qrBox = 56.69 + 2 * 2.83, bcBox = 28.35 + 10 + 2 * 2.83;
    const double yb = 28.35 + 28.35;             // the bottom band and 10 mm
    const double ybTop = 793.7 - 28.35 - 28.35;  // below the top band and 10 mm
    const auto text = pdffix::textOrigins(file, 1);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_NEAR(text[2][1], yb, 0.01) << "the last line on the block's anchor";
    EXPECT_NEAR(boxes[1].y, yb + 12 - m.D, 0.01) << "the QR code's box in its line's place";
    EXPECT_NEAR(boxes[0].y, boxes[1].y + qrBox, 0.01) << "the Code 128 above it";
    EXPECT_NEAR(text[0][1] - m.D, boxes[0].y + bcBox, 0.01) << "the first line above the codes";
    EXPECT_NEAR(boxes[2].y + qrBox, ybTop + 12 + m.A, 0.01) << "a top block's code hangs from the first line's place";
    EXPECT_NEAR(text[3][1] + m.A, boxes[2].y, 0.01) << "the line under it moves down";
}

TEST(SheetDrawing, ACodeTheEncoderRefusesDrawsNothing)
{
    AlbumJob job = drawingJob();
    job.m_bc_w = 40;
    job.m_bc_h = 10;
    albums::SheetLayout layout;
    layout.ps_w = 200;
    QStringList warnings;
    const QString file = drawPage("code-refused", job, 600, 800, layout,
                                  [](SheetDraw& d) {
                                      d.page.c_page = 7;
                                      EXPECT_FALSE(albums::writeVarBarcode(d, 20, QString::fromUtf8("漢字"), 'L', 100));
                                  }, &warnings);
    EXPECT_TRUE(albumfix::filledRects(file, 1).empty()) << "neither box nor code";
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("Page 7: ")) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(QString::fromUtf8("漢字")));
}
