// Images become album rows: sizes in every preferred unit from the headers
// GraphicsMagick wrote, default page rows, the album size completion, the
// front and back pages of every `blanks` choice, the transparent sheet, files
// that are ignored or unreadable, and the images of a folder.
#include "ListFixture.h"
#include "albums/list/AlbumIntake.h"
#include "albums/window/AlbumVariant.h"
#include "platform/image/ImageProbe.h"

#include <QDir>

using namespace albums;

namespace {

PictureSize probed(const QString& path) { return pictureSize(img::probeHeader(path)); }

QList<IntakeFile> accepted(const QStringList& paths) { return probeFiles(paths, {}); }

// The type tests of the album window and its JPEG-only twin.
TypeTest imagesOf(const char* window) { return albumVariant(QString::fromLatin1(window)).typeTest(); }

} // namespace

TEST(AlbumIntake, ImageAndDefaultRowsInEveryUnit)
{
    const listfix::Images im;
    const PictureSize a = probed(im.jpeg("a.jpg", 3000, 2000, 300));
    const PictureSize bare = probed(im.jpeg("bare.jpg", 720, 360));
    const PictureSize mixed = probed(im.jpeg("mixed.jpg", 3000, 2000, 300, 150));
    const PictureSize front = probed(im.jpeg("cover.jpg", 2480, 3508, 300));
    const PictureSize small = probed(im.make("small.png", "PNG", 900, 600, 300));
    const struct
    {
        const char* what;
        PictureSize size;
        const char* unit;
        QString width, height, res, res0;
    } cases[] = {
        {"mm", a, "mm", "254.00", "169.33", "300", "300"},
        {"cm", a, "cm", "25.40", "16.93", "300", "300"},
        {"in", a, "in", "10.00", "6.67", "300", "300"},
        {"unit letter case", a, "MM", "254.00", "169.33", "300", "300"},
        {"pt: points, not inches", a, "pt", "720.00", "480.00", "300", "300"},
        {"no density reads 72", bare, "in", "10.00", "5.00", "72", "72"},
        {"no density, cm", bare, "cm", "25.40", "12.70", "72", "72"},
        {"300 across, 150 down", mixed, "in", "10.00", "13.33", "300", "150"},
        {"PNG pHYs", small, "mm", "76.20", "50.80", "300", "300"},
    };
    for (const auto& c : cases) {
        const AlbumRow r = imageRow(im.path("x/a.jpg"), c.size, c.unit, "2");
        EXPECT_EQ(listfix::cells(r), (QStringList{"a.jpg", c.width, c.height, c.res, "2", "", c.width, c.height,
                                                  c.res0, im.path("x/a.jpg"), ""}))
            << c.what;
        EXPECT_FALSE(r.bold || r.italic) << c.what;
    }

    const AlbumRow cover = defaultRow(im.path("cover.jpg"), front, "mm", "1", true);
    EXPECT_EQ(listfix::cells(cover), (QStringList{"cover.jpg", "209.97", "297.01", "300", "1", "", "209.97",
                                                  "297.01", "300", im.path("cover.jpg"), "Defaultf"}));
    EXPECT_TRUE(cover.italic);
    // A default page takes the horizontal resolution in columns 3 and 8.
    const AlbumRow back = defaultRow(im.path("mixed.jpg"), mixed, "in", "2", false);
    EXPECT_EQ(back.at(kRes), "300");
    EXPECT_EQ(back.at(kRes0), "300");
    EXPECT_EQ(back.at(kHeight), "13.33") << "its height still uses the vertical resolution";
    EXPECT_EQ(back.at(kMark), "Defaultb");
    for (const auto& [unit, w, h] : {std::tuple{"mm", "76.20", "50.80"}, {"cm", "7.62", "5.08"}, {"in", "3.00", "2.00"},
                                     {"pt", "216.00", "144.00"}}) {
        const AlbumRow d = defaultRow(im.path("small.png"), small, unit, "1", true);
        EXPECT_EQ(d.at(kWidth), w) << unit;
        EXPECT_EQ(d.at(kHeight), h) << unit;
    }
}

TEST(AlbumIntake, AlbumSizeCompletionOnlyWhenExactlyOneFieldIsEmpty)
{
    const listfix::Images im;
    const PictureSize a = probed(im.jpeg("a.jpg", 3000, 2000, 300));
    const PictureSize wide = probed(im.jpeg("wide.jpg", 6000, 2000, 300));
    const PictureSize bare = probed(im.jpeg("bare.jpg", 720, 360));
    const struct
    {
        QString wd, ht;
        PictureSize first;
        bool completes, width;
        QString text;
    } cases[] = {
        {"", "200", a, true, true, "300.00"},
        {"300", "", a, true, false, "200.00"},
        {"", "300.00", a, true, true, "450.00"},
        {"", "200", wide, true, true, "600.00"}, // the whole image, also when it is a spread
        {"", "100", bare, true, true, "200.00"},
        {" ", "", a, true, false, "0.00"}, // a blank is text: the number 0 gives 0.00
        {"200", "300", a, false, false, ""},
        {"", "", a, false, false, ""},
        {"", "200", PictureSize{0, 0, 72, 72}, false, false, ""}, // nothing readable
    };
    for (const auto& c : cases) {
        const auto done = completeAlbumSize(c.wd, c.ht, c.first);
        ASSERT_EQ(bool(done), c.completes) << c.wd.toStdString() << "|" << c.ht.toStdString();
        if (done) {
            EXPECT_EQ(done->width, c.width);
            EXPECT_EQ(done->text, c.text);
        }
    }

    // The spread: parts pages side by side ("Hor") or stacked.
    for (const auto& [hor, parts, w2, h2] : {std::tuple{true, "2", 600.0, 200.0}, {false, "2", 300.0, 400.0},
                                              {true, "1", 300.0, 200.0}, {false, "1", 300.0, 200.0}}) {
        const AlbumPage p = albumPage(300, 200, hor, parts);
        EXPECT_EQ(p.corWd, 300);
        EXPECT_EQ(p.corHt, 200);
        EXPECT_EQ(p.corWd2, w2);
        EXPECT_EQ(p.corHt2, h2);
    }
}

// The rows of one intake for every `blanks` row, with and without the
// default pictures: what comes in front of the images and after them.
TEST(AlbumIntake, FrontAndBackRowsOfEveryBlanksChoice)
{
    const listfix::Images im;
    const QString a = im.jpeg("a.jpg", 300, 200, 100);
    DefaultPage front{true, im.jpeg("front.jpg", 300, 300, 100), {}};
    front.size = probed(front.path);
    DefaultPage back{true, im.jpeg("back.jpg", 600, 300, 100), {}};
    back.size = probed(back.path);
    const QStringList rows = {"Add Blank/Default", "Blank+Nil", "Nil+Blank", "Blank+Blank", "Blank+Default",
                              "Default+NIl", "Nil+Default", "Default+Default", "Default+Blank"};
    // Column 10 of each row, or "blank" / "image" for the other kinds.
    const auto kinds = [](const AlbumRows& r) {
        QStringList out;
        for (const AlbumRow& row : r.rows())
            out << (row.isBlank() ? "blank" : row.at(kMark).isEmpty() ? "image" : row.at(kMark));
        return out.join(',');
    };
    const struct
    {
        bool loaded;
        QStringList expected; // per blanks row
    } cases[] = {
        {true,
         {"image", "blank,image", "image,blank", "blank,image,blank", "blank,image,Defaultb", "Defaultf,image",
          "image,Defaultb", "Defaultf,image,Defaultb", "Defaultf,image,blank"}},
        {false,
         {"image", "blank,image", "image,blank", "blank,image,blank", "blank,image,blank", "blank,image",
          "image,blank", "blank,image,blank", "blank,image,blank"}},
    };
    for (const auto& c : cases)
        for (int i = 0; i < int(rows.size()); ++i) {
            IntakeOptions o;
            o.prefUnit = "mm";
            o.corWd = 200;
            o.corHt = 150;
            o.blanksIndex = i;
            o.blanksText = rows[i];
            o.front = c.loaded ? front : DefaultPage{};
            o.back = c.loaded ? back : DefaultPage{};
            AlbumRows list;
            takeIn(list, accepted({a}), o);
            EXPECT_EQ(kinds(list), c.expected[i]) << rows[i].toStdString() << (c.loaded ? "" : " (nothing loaded)");
            for (const AlbumRow& r : list.rows()) {
                EXPECT_EQ(r.italic, !r.at(kMark).isEmpty());
                if (r.isBlank()) {
                    EXPECT_EQ(listfix::cells(r), (QStringList{"", "200.00", "150.00", "72", "1", "", "200.00",
                                                              "150.00", "72", "", ""}));
                }
            }
        }
}

TEST(AlbumIntake, RowsInOrderWithTheTransparentSheetAfterTheFirstImage)
{
    const listfix::Images im;
    const QString a = im.jpeg("a.jpg", 300, 200, 100), b = im.make("b.png", "PNG", 300, 200, 100);
    const QString c = im.make("c.tiff", "TIFF", 300, 200, 100);
    const QString broken = imagefiles::save(im.path("broken.jpg"), "\xFF\xD8\xFF\xE0 not really");
    const QString notes = imagefiles::save(im.path("notes.pdf"), "%PDF-1.4");
    IntakeOptions o;
    o.prefUnit = "in";
    o.parts = "2";
    o.corWd = 3;
    o.corHt = 2;
    o.trans = true;
    o.blanksIndex = 3;
    o.blanksText = "Blank+Blank";

    // A drop: files of other types are ignored by name, unreadable ones too,
    // and the rows already in the list stay in front.
    AlbumRows list;
    list.append(listfix::row("old.jpg", "1.00", "1.00"));
    const IntakeResult r = takeIn(list, probeFiles({notes, broken, a, b, c}, imagesOf("image_pdf")), o);
    EXPECT_EQ(listfix::column(list, kName), (QStringList{"old.jpg", "", "a.jpg", "", "b.png", "c.tiff", ""}));
    EXPECT_EQ(listfix::column(list, kSplit), (QStringList{"1", "1", "2", "1", "2", "2", "1"}));
    EXPECT_EQ(r.messages, (QStringList{"Ignoring file notes.pdf", "Unable to read broken.jpg"}));
    EXPECT_EQ(r.lastAdded, 6);
    EXPECT_EQ(r.imageRows, 3);
    EXPECT_EQ(r.defaultFolder, QDir::toNativeSeparators(im.dir()));

    // The JPEG window takes JPEG only.
    AlbumRows jpegs;
    const IntakeResult j = takeIn(jpegs, probeFiles({b, a}, imagesOf("jpeg_pdf")), IntakeOptions{});
    EXPECT_EQ(listfix::column(jpegs, kName), QStringList{"a.jpg"});
    EXPECT_EQ(j.messages, QStringList{"Ignoring file b.png"});

    // Nothing taken in: no transparent sheet, no folder; a drop without
    // files adds its back row only.
    AlbumRows none;
    const IntakeResult n = takeIn(none, probeFiles({notes}, imagesOf("image_pdf")), o);
    EXPECT_EQ(none.count(), 2) << "the front and the back row";
    EXPECT_EQ(n.defaultFolder, "");
    AlbumRows empty;
    o.withFiles = false;
    EXPECT_EQ(takeIn(empty, {}, o).lastAdded, 0);
    EXPECT_EQ(empty.count(), 1);
    EXPECT_TRUE(empty[0].isBlank());
}

TEST(AlbumIntake, TheImagesOfAFolderInNameOrder)
{
    const listfix::Images im;
    im.jpeg("c.JPEG", 10, 10, 72);
    im.make("b.png", "PNG", 10, 10, 72);
    im.make("a.tiff", "TIFF", 10, 10, 72);
    im.make("d.gif", "GIF", 10, 10, 72);
    im.jpeg("B.jpg", 10, 10, 72);
    im.jpeg(".hidden.jpg", 10, 10, 72);
    imagefiles::save(im.path("notes.txt"), "text");
    QDir(im.dir()).mkdir("sub.jpg");
    QDir(im.dir()).mkdir("inner");
    im.jpeg("inner/deep.jpg", 10, 10, 72);
    const auto names = [](const QStringList& paths) {
        QStringList out;
        for (const QString& p : paths)
            out << QFileInfo(p).fileName();
        return out;
    };
    EXPECT_EQ(names(collectImages(im.dir(), imagesOf("image_pdf"))),
              (QStringList{".hidden.jpg", "a.tiff", "B.jpg", "b.png", "c.JPEG"}));
    EXPECT_EQ(names(collectImages(im.dir(), imagesOf("jpeg_pdf"))), (QStringList{".hidden.jpg", "B.jpg", "c.JPEG"}));
    EXPECT_TRUE(collectImages(im.path("nothing"), imagesOf("image_pdf")).isEmpty());
}
