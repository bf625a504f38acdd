// Image rows: where the picture lands and how large (the placement matrix
// read back with QPDF), which files a row may name, how an unreadable picture
// is reported, and that a picture placed on many cards is stored once.
#include "MediaKit.h"
#include "ScriptedDialogs.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/writers/media/ImageWriter.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace vardata;
using namespace mediatest;
namespace media = vardata::writers::media;

namespace {

// An image row: X, Y, Align, Angle, Width, Height, name, Pro., Radius, colour cell.
QStringList image(const QString& x, const QString& y, const QString& align, const QString& w, const QString& h,
                  const QString& name, const QString& pro = "", const QString& radius = "",
                  const QString& colour = "None,None,0,100,100,0", const QString& angle = "")
{
    return {"Image", x, y, align, angle, w, h, name, pro, radius, colour, ""};
}

void picture(const QString& file, int w, int h, const char* format = "JPEG")
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(200, 40, 40));
    ASSERT_TRUE(img.save(file, format));
}

// Where each image lands on the page: x, y, width and height in page space.
std::vector<std::array<double, 4>> images(const QString& file, int page = 1)
{
    std::vector<std::array<double, 4>> out;
    for (const pdffix::Placement& p : pdffix::placements(file, page))
        out.push_back({p.m[4], p.m[5], p.m[0], p.m[3]});
    return out;
}

int imageObjects(const QString& file)
{
    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    int n = 0;
    for (QPDFObjectHandle& o : pdf.getAllObjects())
        n += o.isStream() && o.getDict().getKey("/Subtype").isNameAndEquals("/Image");
    return n;
}

} // namespace

TEST(ImageWriter, SizesFollowThePicturesProportionsAndAlignmentUsesTheFittedSize)
{
    const struct
    {
        const char *w, *h, *pro, *align;
        int pw, ph;
        double x, y, width, height;
    } cases[] = {
        {"100", "100", "Y", "RT", 400, 200, 100, 150, 100, 50},
        {"100", "100", "y", "", 200, 400, 200, 200, 50, 100},
        {"100", "100", "", "", 400, 200, 200, 200, 100, 100}, // no fitting: stretched
        {"100", "", "", "CC", 400, 200, 150, 175, 100, 50},   // height from the width
        {"", "60", "", "C", 400, 200, 140, 170, 120, 60},     // width from the height; "C" centres both ways
    };
    for (const auto& k : cases) {
        Card c("pt", 400, 400);
        picture(c.file("pic.jpg"), k.pw, k.ph);
        c.draw(media::write_var_image, image("200", "200", k.align, k.w, k.h, "pic.jpg", k.pro));
        const QString file = c.close();
        ASSERT_TRUE(pdffix::qpdfCheck(file));
        const auto placed = images(file);
        ASSERT_EQ(placed.size(), 1u) << k.w << " " << k.h << " " << k.pro;
        const std::array<double, 4> expected{k.x, k.y, k.width, k.height};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(placed[0][size_t(i)], expected[size_t(i)], 0.01) << k.w << "x" << k.h << " " << k.pro << " " << i;
        EXPECT_TRUE(c.lines().isEmpty());
    }
}

TEST(ImageWriter, AnchorsRepeatsAndTurnsFollowTheRow)
{
    Card c("mm", 400, 400);
    picture(c.file("pic.png"), 100, 100, "PNG");
    // -20 from the right edge, Y empty: the middle; three copies 25 apart, the step's sign dropped.
    c.draw(media::write_var_image, image("-20+3,-25,0", "", "", "10", "10", "pic.png"));
    // Turned 90 degrees: copies step along the turned x axis, i.e. upwards.
    c.draw(media::write_var_image, image("100+2,20,0", "50", "", "10", "10", "pic.png", "", "", "None,None,0,100,100,0", "90"));
    const auto placed = pdffix::placements(c.close(), 1);
    ASSERT_EQ(placed.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(placed[size_t(i)].m[4], 400 - 56.69 + i * 70.87, 0.01) << i; // 20 and 25 mm
        EXPECT_NEAR(placed[size_t(i)].m[5], 200, 0.01) << i;
    }
    EXPECT_NEAR(placed[3].m[4], mm(100), 0.01);
    EXPECT_NEAR(placed[4].m[4], mm(100), 0.01);
    EXPECT_NEAR(placed[4].m[5] - placed[3].m[5], mm(20), 0.01);
    EXPECT_NEAR(placed[3].m[1], mm(10), 0.01) << "turned a quarter";
    // A count of 0 draws nothing.
    Card none("mm");
    picture(none.file("pic.png"), 10, 10, "PNG");
    none.draw(media::write_var_image, image("20+0", "20", "", "10", "10", "pic.png"));
    EXPECT_TRUE(pdffix::placements(none.close(), 1).empty());
}

TEST(ImageWriter, NamesFindOnlyFilesDirectlyInTheTemplatesFolder)
{
    QTemporaryDir outside;
    picture(QDir(outside.path()).filePath("x.jpg"), 10, 10);
    Card c("mm");
    QDir(c.folder()).mkdir("sub");
    picture(c.file("sub/y.jpg"), 10, 10);
    ASSERT_TRUE(QFile::link(QDir(outside.path()).filePath("x.jpg"), c.file("link.jpg")));
    const QString absolute = QDir(outside.path()).filePath("x.jpg");
    const QStringList names = {"../x.jpg", "missing.jpg", absolute, "sub/y.jpg", "link.jpg", "sub"};
    for (int i = 0; i < names.size(); ++i)
        c.draw(media::write_var_image, image("20", "20", "", "10", "10", names[i]), i);
    // Nothing before the first ".": skipped without a line.
    c.draw(media::write_var_image, image("20", "20", "", "10", "10", ".jpg"), 9);
    c.draw(media::write_var_image, image("20", "20", "", "10", "10", ""), 9);
    EXPECT_TRUE(pdffix::placements(c.close(), 1).empty());
    QStringList expected;
    for (int i = 0; i < names.size(); ++i)
        expected << QStringLiteral("Card 1 Line %1 : Image %2 not found").arg(i + 1).arg(names[i]);
    EXPECT_EQ(c.lines(), expected);
    EXPECT_EQ(c.card.log.count(), names.size());
}

TEST(ImageWriter, AnUnreadablePictureIsShownOncePerFileAndCountedOnEveryCard)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Failed to import image : bad.jpg").expectMessage("Failed to import image : pic.ico");
    Card c("mm");
    ASSERT_TRUE(pdffix::writeBytes(c.file("bad.jpg"), "not a picture"));
    // Read by the picture reader, refused by the engine: the copies after the
    // failing one are not tried.
    picture(c.file("pic.ico"), 16, 16, "ICO");
    for (int card = 1; card <= 3; ++card) {
        c.card.state.cv = card;
        c.draw(media::write_var_image, image("20", "20", "", "10", "10", "bad.jpg"), 0);
        c.draw(media::write_var_image, image("20+4,10,0", "20", "", "10", "10", "pic.ico"), 1);
    }
    const QString file = c.close();
    EXPECT_TRUE(pdffix::placements(file, 1).empty());
    EXPECT_TRUE(pdffix::qpdfCheck(file));
    QStringList expected;
    for (int card = 1; card <= 3; ++card)
        expected << QStringLiteral("Card %1 Line 1 : Image bad.jpg could not be read").arg(card)
                 << QStringLiteral("Card %1 Line 2 : Image pic.ico could not be read").arg(card);
    EXPECT_EQ(c.lines(), expected);
    EXPECT_EQ(c.card.log.count(), 6);
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST(ImageWriter, TheMessageOfAWorkerIsShownOnTheUiThread)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Failed to import image : bad.png");
    Card c("mm");
    ASSERT_TRUE(pdffix::writeBytes(c.file("bad.png"), "\x89PNG broken"));
    QStringList cells = image("20", "20", "", "10", "10", "bad.png");
    while (cells.size() < 12)
        cells << QString();
    std::unique_ptr<QThread> worker(QThread::create([&] {
        run::WriterContext ctx(c.card.settings, c.card.state, c.card.engine, cells, c.card.log, c.card.spots,
                               c.card.substitution, c.card.cache);
        media::write_var_image(ctx);
    }));
    worker->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker->isFinished(); }, 10000));
    worker->wait();
    EXPECT_EQ(c.lines(), QStringList{"Card 1 Line 1 : Image bad.png could not be read"});
    c.close();
}

TEST(ImageWriter, ClipOpacityAndOutlineOfEachCopy)
{
    Card c("pt", 400, 400);
    picture(c.file("pic.jpg"), 100, 100);
    c.draw(media::write_var_image,
           image("100", "100", "", "80", "80", "pic.jpg", "", "c", "None,0 1 0 0,2,50,100,1"));
    c.draw(media::write_var_image, image("200", "200", "", "80", "40", "pic.jpg", "", "10", "None,None,2,100,100,0"));
    const QString file = c.close();
    ASSERT_TRUE(pdffix::qpdfCheck(file));
    const std::vector<vdtest::PageOp> ops = vdtest::pageOps(pdffix::pageContent(file, 1));
    const std::vector<Path> ps = paths(ops);
    // Copy 1: an ellipse clips (non-zero), the picture, then the same ellipse stroked.
    ASSERT_GE(ps.size(), 3u);
    EXPECT_EQ(ps[0].clip, "W");
    EXPECT_NEAR(ps[0].bounds().x0, 100, 0.01);
    EXPECT_NEAR(ps[0].bounds().x1, 180, 0.01);
    EXPECT_EQ(ps[1].paint, "S");
    EXPECT_NEAR(ps[1].bounds().y1, 180, 0.01);
    EXPECT_EQ(ps[0].depth, ps[1].depth) << "the outline is cut by the clip in force";
    const auto strokes = pdffix::strokes(file, 1);
    ASSERT_FALSE(strokes.empty());
    EXPECT_DOUBLE_EQ(strokes[0].width, 2);
    EXPECT_EQ(strokes[0].colour, (std::vector<double>{0, 1, 0, 0}));
    // Copy 2: a rounded rectangle clips, no outline ("None").
    EXPECT_EQ(ps[2].clip, "W");
    EXPECT_EQ(painted(ps, "S").size(), 1u);
    // Opacity of the picture from field 4; no overprint is written.
    bool half = false;
    for (const GState& g : gstates(file)) {
        half = half || g.ca == 0.5;
        EXPECT_EQ(g.op, -1);
    }
    EXPECT_TRUE(half);
}

TEST(ImageWriter, APictureOnFiftyCardsIsStoredOnce)
{
    Card c("mm", 300, 300);
    picture(c.file("one.jpg"), 64, 48);
    picture(c.file("two.jpg"), 48, 64);
    for (int card = 1; card <= 50; ++card) {
        if (card > 1) {
            c.card.engine.Append();
            c.card.engine.SetPageWidth(300);
            c.card.engine.SetPageHeight(300);
        }
        c.card.state.cv = card;
        c.draw(media::write_var_image, image("10", "10", "", "20", "", card % 10 == 0 ? "two.jpg" : "one.jpg"));
    }
    const QString file = c.close();
    ASSERT_EQ(pdffix::pageCount(file), 50);
    EXPECT_EQ(imageObjects(file), 2);
    EXPECT_TRUE(pdffix::qpdfCheck(file));
}
