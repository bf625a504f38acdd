#include "app/App.h"
#include "app/FileTypes1.h"

#include <gtest/gtest.h>

TEST(FileTypes, AllNamesTheSevenTypesInOrder)
{
    FileTypes1::_Initialize();
    EXPECT_EQ(FileTypes1::All(), "application/pdf;text/plain;template;script;image/jpeg;image/png;image/tiff");
    EXPECT_EQ(&FileTypes1::Pdf(), &FileTypes1::Pdf());
    EXPECT_EQ(FileTypes1::Pdf().macType, "PDF ");
    EXPECT_EQ(FileTypes1::list().size(), 7);
}

TEST(FileTypes, FiltersAdmitExactlyTheirExtensions)
{
    const struct { const FileTypes1::FileType& type; const char* file; bool ok; } cases[] = {
        {FileTypes1::Pdf(), "a.pdf", true},        {FileTypes1::Pdf(), "A.PDF", true},
        {FileTypes1::Pdf(), "a.pdf.txt", false},   {FileTypes1::Pdf(), "pdf", false},
        {FileTypes1::Jpeg(), "p.jfif", true},      {FileTypes1::Jpeg(), "p.jpe", true},
        {FileTypes1::Jpeg(), "p.JPEG", true},      {FileTypes1::Jpeg(), "p.jpg", true},
        {FileTypes1::Jpeg(), "p.png", false},      {FileTypes1::ImageTiff(), "p.jfx", true},
        {FileTypes1::ImageTiff(), "p.tif", true},  {FileTypes1::Png(), "p.png", true},
        {FileTypes1::Text(), "data.txt", true},    {FileTypes1::Text(), "main.cpp", true},
        {FileTypes1::Text(), "data.csv", false},   {FileTypes1::script(), "job.sts", true},
        {FileTypes1::Template(), "album.stp", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.type.accepts(c.file), c.ok) << c.type.name.toStdString() << " " << c.file;
    EXPECT_EQ(FileTypes1::Jpeg().filter(), "JPEG (*.jfif *.jpe *.jpeg *.jpg)");
    EXPECT_EQ(FileTypes1::filterFor("application/pdf"), "PDF (*.pdf)");
    EXPECT_TRUE(FileTypes1::filterFor(FileTypes1::All()).startsWith("All supported files (*.pdf *.asc"));
}

TEST(Application, RandomizerDrawsWithinItsBounds)
{
    Randomizer r;
    r.seed(7);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.InRange(3, 5);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 5);
        low |= v == 3;
        high |= v == 5;
        const double f = r.Number();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
    }
    EXPECT_TRUE(low && high) << "both bounds are included";
    EXPECT_TRUE(App().IsEventImplemented("Open"));
    EXPECT_FALSE(App().IsEventImplemented("Close"));
    EXPECT_EQ(App().versionText(), "5.0.0");
}
