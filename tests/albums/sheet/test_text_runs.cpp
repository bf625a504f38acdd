// get_text: the runs and the plain text of description and default lines.
#include "SheetFixture.h"
#include "albums/sheet/TextRuns.h"

#include <gtest/gtest.h>

using albums::AlbumJob;
using albums::Expansion;
using albums::PageState;

namespace {

AlbumJob pageInfoJob()
{
    AlbumJob j;
    j.total_pages = 20;
    j.m_co_name = "Studio";
    j.m_select_pages_actual = "All";
    j.m_v = QList<QStringList>(9);
    for (int p = 1; p <= 20; ++p) {
        j.m_v[2] << QString("Gloss %1").arg(p);
        j.m_v[3] << QString("Matt %1").arg(p);
        j.m_v[6] << QString("Note %1").arg(p);
    }
    return j;
}

PageState page3()
{
    PageState s;
    s.album = "Wedding 12";
    s.order = "A-7";
    s.customer = "Kim";
    s.c_page = 3;
    s.r_page = 3;
    s.ip = 2;
    s.c_file = "beach.jpg";
    s.sides = 7;
    s.outputPages = 10;
    return s;
}

} // namespace

TEST(GetText, TheWorkedExampleInCmykAndRgb)
{
    const AlbumJob j = pageInfoJob();
    const Expansion cmyk = albums::getText("[r]Album: [k][album] [pageof]", true, j, page3());
    EXPECT_EQ(cmyk.runs, QStringList({"[cmy]0 0 0 1", "[cmy]0 1 1 0", "Album: ", "[cmy]0 0 0 1", "Wedding 12", " ",
                                      "3 of 20", ""}));
    EXPECT_EQ(cmyk.text, "Album: Wedding 12 3 of 20");
    const Expansion rgb = albums::getText("[R]x[W]", false, j, page3());
    EXPECT_EQ(rgb.runs, QStringList({"[rgb]0 0 0", "[rgb]1 0 0", "x", "[rgb]1 1 1", ""}));
}

TEST(GetText, PlaceholdersAndTheirForms)
{
    AlbumJob j = pageInfoJob();
    const QDate day(2024, 3, 7);
    const struct
    {
        const char* line;
        const char* text;
    } plain[] = {
        {"[co_name]/[ORDER]/[Customer]", "Studio/A-7/Kim"},
        {"[substrate] [lamination] [remarks]", "Gloss 3 Matt 3 Note 3"}, // row of page 3
        {"[filename]", "beach.jpg"},
        {"[date]", "07-03-2024"},
        {"[pages] [sheet] [sheets]", "20 3 7"},
        {"a[|]b", "a|b"},
        {"Room [5]", "Room "},
        {"[[page]]", "]"},
        {"{name} [xyz]", "{name} "},
        {"open [page", "open [page"}, // no "]": the rest stays text
        {"", ""},
    };
    for (const auto& c : plain)
        EXPECT_EQ(albums::getText(c.line, true, j, page3(), day).text, c.text) << c.line;

    // Running page numbers once the selection is not "All".
    EXPECT_EQ(albums::getText("[page] [pageof]", true, j, page3()).text, "3 3 of 20");
    j.m_running = true;
    EXPECT_EQ(albums::getText("[page] [pageof]", true, j, page3()).text, "3 3 of 20") << "selection All";
    j.m_select_pages_actual = "1-10";
    PageState s = page3();
    s.c_page = 12;
    EXPECT_EQ(albums::getText("[page]|[pageof]", true, j, s).text, "12 (3)|12 of 20 (3 of 10)");
}

TEST(GetText, RowsOutsideTheListAndMissingFilesGiveNothing)
{
    AlbumJob j = pageInfoJob();
    PageState s = page3();
    s.c_page = 0; // a sheet description before any page
    EXPECT_EQ(albums::getText("[substrate][remarks]", true, j, s).runs, QStringList({"[cmy]0 0 0 1", "", "", ""}));
    s.c_page = 21;
    EXPECT_EQ(albums::getText("[lamination]", true, j, s).text, "");
    // Transparent Sheet: the page shown is one lower, its row the same.
    j.m_trans = true;
    s.c_page = 2;
    EXPECT_EQ(albums::getText("[substrate]", true, j, s).text, "Gloss 3");
    s.c_file.clear();
    EXPECT_EQ(albums::getText("[filename]", true, j, s).runs, QStringList({"[cmy]0 0 0 1", ""}))
        << "no run at all for the missing file name";
}
