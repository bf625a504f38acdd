// Group heads, page selections and the already-printed check; output names.
#include "SheetFixture.h"
#include "albums/sheet/OutputNames.h"
#include "albums/sheet/PageSelection.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(PageSelection, FramedListsAndGroupHeads)
{
    EXPECT_EQ(albums::commaFramed("3 4 7 "), ",3,4,7,");
    EXPECT_EQ(albums::framedPages(",3,4,7,"), QStringList({"3", "4", "7"}));
    EXPECT_TRUE(albums::framedPages(",,").isEmpty());
    EXPECT_TRUE(albums::framedHas(",1,5,", "5"));
    EXPECT_FALSE(albums::framedHas(",1,15,", "5"));

    albums::AlbumJob j;
    j.psel = {"1 2 ", "", "3 "};
    j.paper = {"Gloss", "Matt", "Silk"};
    j.lamination = {"Soft"};
    j.m_select_pages = ",1,2,3,";
    albums::GroupHead h = albums::groupHead(j, 2);
    EXPECT_FALSE(h.separated);
    EXPECT_EQ(h.pages, ",1,2,3,");
    EXPECT_EQ(h.substrate, "");
    j.m_separate_substrate = j.m_separate_lamination = true;
    h = albums::groupHead(j, 2);
    EXPECT_EQ(h.pages, ",3,");
    EXPECT_EQ(h.substrate, "Silk") << "substrates name the groups when both are ticked";
}

TEST(PageSelection, RecordOfPagesPrintedBefore)
{
    // "Others" leaves the recorded pages out, without a question.
    albums::Selection s = albums::selectPages(",1,2,3,4,5,", "Others", {"2", "3"});
    EXPECT_EQ(s.pages, QStringList({"1", "4", "5"}));
    EXPECT_TRUE(s.printed.isEmpty());
    EXPECT_EQ(s.fresh, QStringList({"1", "4", "5"}));
    // Every page recorded: nothing left, nothing asked.
    s = albums::selectPages(",1,2,", "Others", {"1", "2"});
    EXPECT_TRUE(s.pages.isEmpty());
    EXPECT_TRUE(s.printed.isEmpty());
    // A page list naming a page twice: the second time it counts as printed.
    s = albums::selectPages(",4,2,4,", "4,2,4", {});
    EXPECT_EQ(s.pages, QStringList({"4", "2", "4"}));
    EXPECT_EQ(s.printed, QStringList{"4"});
    EXPECT_EQ(s.fresh, QStringList({"4", "2"}));
    // "All" after pages 1 to 4 of 8 were written.
    s = albums::selectPages(",1,2,3,4,5,6,7,8,", "All", {"1", "2", "3", "4"});
    EXPECT_EQ(albums::printedQuestion(s.printed), "1,2,3,4 already printed. Continue with the Job ?");
    EXPECT_EQ(s.fresh, QStringList({"5", "6", "7", "8"}));
}

TEST(OutputNames, AlbumFilesAndSideFiles)
{
    using namespace albums;
    EXPECT_EQ(combinedFileName("Wedding", combinedSuffix("All", "", false)), "Wedding_All.pdf");
    EXPECT_EQ(combinedFileName("Wedding", combinedSuffix("1-10,12", "", false)), "Wedding_1-10_12.pdf");
    EXPECT_EQ(combinedFileName("Wedding", combinedSuffix("1:4,9", "", false)), "Wedding_1 to 4_9.pdf");
    EXPECT_EQ(combinedFileName("Smith", combinedSuffix("", "", false)), "Smith_.pdf");
    EXPECT_EQ(combinedFileName("Wedding", combinedSuffix("All", "Glossy", true)), "Wedding_Glossy.pdf");
    EXPECT_EQ(sideFileName("/photos/beach.jpg", 2, 2), "beach_2.pdf");
    EXPECT_EQ(sideFileName("/photos/sea.tif", 1, 1), "sea.pdf");
    EXPECT_EQ(sideFileName("/photos/IMG.0001.jpg", 1, 1), "IMG.0001.pdf");

    // Names that would leave the output folder stay in it.
    const QString folder = QDir::temp().filePath("out");
    for (const QString& album : {QString("../../etc/x"), QString("a\\..\\b"), QString("..")}) {
        const QString path = outputPath(folder, combinedFileName(album, combinedSuffix("1/2", "", false)));
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(folder).absolutePath()) << path.toStdString();
    }
    EXPECT_EQ(safeFileName(".."), "__");
    EXPECT_EQ(combinedFileName("..", "/"), "..__.pdf");
}
