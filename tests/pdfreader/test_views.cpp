// The analyser's byte reader and page table over the reader.
#include "MiniPdf.h"
#include "pdfreader/PdfReader.h"
#include "pdfreader/ReaderViews.h"

#include <gtest/gtest.h>

using namespace pdfreader;

TEST(ByteReader, WalksTheFileObjectByObject)
{
    PdfReader r;
    ASSERT_TRUE(r.analyze(mini::simple()));
    ReadFields f{"0", "", "xref", ""};
    do_read(r, f);
    EXPECT_EQ(f.content.substr(0, 8), "%PDF-1.5");
    EXPECT_EQ(f.content.substr(f.content.size() - 6), "endobj");
    EXPECT_EQ(f.nchar, std::to_string(f.content.size()));
    EXPECT_EQ(f.set_pos, f.nchar);

    f.nchar.clear();
    do_read(r, f);
    EXPECT_EQ(f.content.substr(0, 8), "\n2 0 obj");

    // A count leaves the position; below 1 it shows nothing.
    ReadFields fixed{"9", "5", "", ""};
    do_read(r, fixed);
    EXPECT_EQ(fixed.content, r.mb.substr(9, 5));
    EXPECT_EQ(fixed.set_pos, "9");
    ReadFields tiny{"9", "0.5", "", ""};
    do_read(r, tiny);
    EXPECT_EQ(tiny.content, "");
    EXPECT_EQ(tiny.nchar, "0.5");

    ReadFields tail{"100", "", "StartXref", ""};
    do_read(r, tail);
    EXPECT_EQ(tail.content, r.mb.substr(100, r.mb.size() - 101));
    EXPECT_EQ(tail.set_pos, std::to_string(r.mb.size() - 1));

    // Past the last "endobj" and past the end: the span stays in the file.
    ReadFields end{std::to_string(r.mb.size() - 3), "", "", ""};
    do_read(r, end);
    EXPECT_EQ(end.content, r.mb.substr(r.mb.size() - 3));
    ReadFields beyond{"999999", "40", "", ""};
    do_read(r, beyond);
    EXPECT_EQ(beyond.content, "");
}

TEST(PageTable, SameAndMixedSizes)
{
    PdfReader r;
    r.pages = {"3 0 R"};
    r.page_dim = {"0 0 595.28 841.89"};
    auto t = display_pages(r, "mm");
    EXPECT_EQ(t.display, "Page size : 210.00 x 297.00 mm     Pages : 1");
    EXPECT_EQ(t.content, t.display + "\r\r1\t3 0 R\r");

    r.pages = {"3 0 R", "4 0 R"};
    r.page_dim = {"0 0 595.28 841.89", "0 0 72 144"};
    r.diff_size = true;
    r.max_wd = 595.28;
    r.max_ht = 841.89;
    t = display_pages(r, "in");
    EXPECT_EQ(t.display, "Max. Size : 8.27 x 11.69 in     Pages : 2");
    EXPECT_EQ(t.content, t.display + "\r\r1\t3 0 R\t\t8.27 x 11.69 in\r2\t4 0 R\t\t1.00 x 2.00 in\r");

    PdfReader none;
    EXPECT_EQ(display_pages(none, "mm").display, "Page size : 0.00 x 0.00 mm     Pages : 0");
}
