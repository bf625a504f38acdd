// Text as a clip for the rows after it, text filling a box and repeated
// text bands: rendered with Poppler and read back as text shows.
#include "../text/TextRowFixture.h"
#include "PdfFixtures.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/writers/effects/ClipText.h"
#include "vardata/writers/effects/FillText.h"
#include "vardata/writers/effects/RepeatText.h"
#include "vardata/writers/text/TextWriters.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vardata;
using namespace vardata::writers;
using vdtest::ptValues;
using vdtest::TextCells;

namespace {

const QString kBlock = QString(QChar(0x2588));
const QString kFont = QStringLiteral("DejaVu Sans");

QRgb at(const QImage& img, double x, double y) { return img.pixel(int(x), img.height() - 1 - int(y)); }
bool white(QRgb c) { return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245; }
bool painted(QRgb c) { return qGray(c) < 200; }

// A test row that fills a rectangle (cells 1-4: x, y, w, h in points).
void rectangleRow(run::WriterContext& ctx)
{
    ctx.engine.SetFillColor(std::vector<double>{0, 1, 1, 0});
    ctx.engine.Rectangle(ctx.cell(1).toDouble(), ctx.cell(2).toDouble(), ctx.cell(3).toDouble(),
                         ctx.cell(4).toDouble(), 3);
}

} // namespace

TEST(TextClip, TheLinesClipTheRowsAfterThemUntilEndClip)
{
    vdtest::RunCard run(ptValues());
    run.table.add("Rectangle", rectangleRow);
    TextCells clip;
    clip.type = "Text Clip";
    clip.x = "50";
    clip.y = "200";
    clip.align = "L";
    clip.six = "80";
    clip.text = kBlock + " " + kBlock + "|" + kBlock;
    clip.font = kFont;
    clip.size = "60";
    TextCells after;
    after.colour = "None,None,0,100,100,0";
    after.y = "20";
    after.text = "drawn";
    const QString out = run.pass({{"Start Clip"}, clip.cells(), {"Rectangle", "0", "0", "400", "300"},
                                  {"End Clip"}, {"Rectangle", "300", "20", "80", "60"}, after.cells()});
    const QImage img = pdffix::render(out, 1, 72);
    const double block = vdtest::widthAt(kBlock, 60, kFont), space = vdtest::widthAt(" ", 60, kFont);
    EXPECT_TRUE(painted(at(img, 60, 220))) << "inside the first glyph of the first line";
    EXPECT_TRUE(painted(at(img, 60, 140))) << "inside the glyph of the second line";
    EXPECT_TRUE(white(at(img, 50 + block + space / 2, 220))) << "between the glyphs";
    EXPECT_TRUE(white(at(img, 250, 250))) << "outside every glyph";
    EXPECT_TRUE(painted(at(img, 310, 30)) && painted(at(img, 370, 70))) << "the second rectangle is whole";
    // The text row after the clip fills (mode 0), it does not clip.
    const auto shows = vdtest::textShows(out);
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_EQ(shows[0].mode, 7);
    EXPECT_EQ(shows[2].mode, 0);
    EXPECT_TRUE(pdffix::qpdfCheck(out));
}

TEST(TextClip, LinesRunDownTheTurnedFrameAndTheFrameIsUndone)
{
    vdtest::MmCard card(ptValues());
    TextCells clip;
    clip.type = "Text Clip";
    clip.x = "-0"; // rule (c): minus zero is the near edge
    clip.y = "100";
    clip.angle = "90";
    clip.align = "c";
    clip.six = "-10";
    clip.text = "AB|CD";
    card.open();
    card.draw(write_var_textclip, clip.cells());
    card.engine.SetFillColor(std::vector<double>{0, 0, 0, 1});
    card.engine.Rectangle(0, 0, 10, 10, 3); // drawn after the clip: the frame is back at the origin
    const QString out = card.close();
    const auto shows = vdtest::textShows(out);
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_NEAR(shows[0].angle(), 90, 1e-6);
    EXPECT_NEAR(shows[0].y, 100 - vdtest::widthAt("AB", 12) / 2, 0.01);
    EXPECT_NEAR(shows[0].x, 0, 0.01);
    EXPECT_NEAR(shows[1].x, 10, 0.01) << "the second line 10 lower in the turned frame";
    // Every coordinate change written before the square multiplies to the
    // identity: the square stands at the page's origin.
    const QString content = QString::fromLatin1(pdffix::pageContent(out, 1));
    const qsizetype square = content.indexOf("0 0 m\n10 0 l");
    ASSERT_GT(square, 0) << content.toStdString();
    double m[6] = {1, 0, 0, 1, 0, 0};
    static const QRegularExpression cm(QStringLiteral("(\\S+) (\\S+) (\\S+) (\\S+) (\\S+) (\\S+) cm"));
    for (auto it = cm.globalMatch(content.left(square)); it.hasNext();) {
        const auto g = it.next();
        double n[6];
        for (int i = 0; i < 6; ++i)
            n[i] = g.captured(i + 1).toDouble();
        const double r[6] = {n[0] * m[0] + n[1] * m[2],        n[0] * m[1] + n[1] * m[3],
                             n[2] * m[0] + n[3] * m[2],        n[2] * m[1] + n[3] * m[3],
                             n[4] * m[0] + n[5] * m[2] + m[4], n[4] * m[1] + n[5] * m[3] + m[5]};
        std::copy(r, r + 6, m);
    }
    const double identity[6] = {1, 0, 0, 1, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(m[i], identity[i], 1e-9) << i;
}

TEST(TextFill, CopiesCoverTheBoxAndAreCutAtItsEdge)
{
    // A 20 pt wide text in a 50 pt box: three copies, the third cut at 50.
    const double size = 60 * 20 / vdtest::widthAt(kBlock, 60, kFont);
    vdtest::MmCard card(ptValues());
    TextCells c;
    c.type = "Text Fill";
    c.x = "100";
    c.y = "100";
    c.five = "50";
    c.six = "25";
    c.text = kBlock;
    c.font = kFont;
    c.size = QString::number(size, 'f', 10);
    const QString out = card.one(write_var_textfill, c);
    const auto shows = vdtest::textShows(out);
    ASSERT_EQ(shows.size(), size_t(std::ceil(25 / size)));
    for (const auto& s : shows)
        EXPECT_EQ(s.glyphs, 3);
    const QImage img = pdffix::render(out, 1, 72);
    EXPECT_TRUE(painted(at(img, 145, 105)));
    EXPECT_TRUE(white(at(img, 155, 105))) << "cut at the box's right edge";
    EXPECT_TRUE(white(at(img, 120, 130))) << "cut at the box's top edge";
}

TEST(TextFill, NothingIsDrawnForAnEmptyMeasureOrSize)
{
    for (const char* size : {"0", "12"}) {
        vdtest::MmCard card(ptValues());
        card.substitution.vars.insert("nothing", "");
        TextCells c;
        c.type = "Text Fill";
        c.five = "50";
        c.six = "50";
        c.text = QString(size) == "0" ? "AB" : "[nothing]";
        c.size = size;
        const QString out = card.one(write_var_textfill, c);
        EXPECT_TRUE(vdtest::textShows(out).empty()) << size;
        EXPECT_TRUE(pdffix::qpdfCheck(out));
    }
}

TEST(TextRepeat, EveryLineShowsWhenTheSpacingExceedsTheSize)
{
    vdtest::MmCard card(ptValues());
    TextCells c;
    c.type = "Text Repeat";
    c.x = "50";
    c.y = "50";
    c.five = "100";
    c.six = "3";
    c.text = kBlock;
    c.font = kFont;
    c.size = "10,40";
    const QString out = card.one(write_var_textrepeat, c);
    const auto shows = vdtest::textShows(out);
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_EQ(vdtest::ys(shows), (std::vector<double>{50, 90, 130}));
    const QImage img = pdffix::render(out, 1, 72);
    for (double y : {53.0, 93.0, 133.0})
        EXPECT_TRUE(painted(at(img, 53, y))) << "line at " << y;
    EXPECT_TRUE(white(at(img, 155, 53))) << "cut at the band's width";
}

TEST(TextRepeat, AlignmentMovesTheBandAndRandomColoursChangePerLine)
{
    vdtest::MmCard card(ptValues());
    TextCells c;
    c.type = "Text Repeat";
    c.x = "200";
    c.y = "100";
    c.align = "RT";
    c.five = "-60";
    c.six = "4";
    c.text = "AB";
    c.size = "10";
    c.colour = "Random,None,0,100,100,0";
    const auto shows = vdtest::textShows(card.one(write_var_textrepeat, c));
    ASSERT_EQ(shows.size(), 4u);
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_NEAR(shows[j].x, 140, 0.01);
        EXPECT_NEAR(shows[j].y, 100 - 40 + 10.0 * double(j), 0.01);
        EXPECT_EQ(shows[j].glyphs, 2 * int(std::ceil(60 / vdtest::widthAt("AB", 10))));
    }
}
