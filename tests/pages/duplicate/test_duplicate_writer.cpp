// The duplicate writers: page order for both writers read back by page
// widths, counts, names, displayed sizes, one template per page.
#include "PagesFixture.h"
#include "pages/duplicate/DuplicateWriter.h"

using namespace page_duplicate;

namespace {

struct OrderCase
{
    const char* name;
    const char* pg_no;
    bool delete_others;
    const char* times;
    QList<int> whole, pageWise;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class DuplicateOrder : public PagesTest, public ::testing::WithParamInterface<OrderCase>
{};

TEST_P(DuplicateOrder, PagesInInputOrder)
{
    const OrderCase& c = GetParam();
    const QString in = numbered("brochure.pdf", 4);
    DuplicateOptions opt;
    opt.pg_no = c.pg_no;
    opt.delete_others = c.delete_others;
    opt.times = c.times;
    for (bool pageWise : {false, true}) {
        opt.page_wise = pageWise;
        const pages::WriteResult r = write_duplicate(opt, *Module1::pdfo, in);
        ASSERT_TRUE(r.written) << r.message.toStdString();
        EXPECT_EQ(r.pdf_out, QDir(dir).filePath("brochure_duplicated.pdf"));
        EXPECT_EQ(pagesOf(r.pdf_out), pageWise ? c.pageWise : c.whole) << "page-wise " << pageWise;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DuplicateOrder,
    ::testing::Values(
        OrderCase{"AllPages", "", false, "2", {1, 2, 3, 4, 1, 2, 3, 4}, {1, 1, 2, 2, 3, 3, 4, 4}},
        OrderCase{"RangeKeepsOthers", "2-3", false, "2", {1, 2, 3, 4, 2, 3}, {1, 2, 2, 3, 3, 4}},
        OrderCase{"RangeDropsOthers", "2-3", true, "2", {2, 3, 2, 3}, {2, 2, 3, 3}},
        OrderCase{"ListIsNotAnOrder", "3,1", false, "2", {1, 2, 3, 4, 1, 3}, {1, 1, 2, 3, 3, 4}},
        OrderCase{"EvenDropsOthers", "Even", true, "2", {2, 4, 2, 4}, {2, 2, 4, 4}},
        OrderCase{"OnceEach", "", false, "1", {1, 2, 3, 4}, {1, 2, 3, 4}},
        OrderCase{"FractionTruncated", "2", true, "2.9", {2, 2}, {2, 2}},
        OrderCase{"BeyondTheDocument", "9", false, "3", {1, 2, 3, 4}, {1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DuplicateNames, PartBeforeTheFirstPdf)
{
    EXPECT_EQ(QFileInfo(duplicateOutputFor("/x/brochure.pdf")).fileName(), "brochure_duplicated.pdf");
    EXPECT_EQ(QFileInfo(duplicateOutputFor("/x/a.pdf.pdf")).fileName(), "a_duplicated.pdf");
    EXPECT_EQ(QFileInfo(duplicateOutputFor("/x/SCAN.PDF")).fileName(), "SCAN_duplicated.pdf");
    EXPECT_EQ(copiesOf("abc"), 0);
    EXPECT_EQ(copiesOf("-3"), -3);
    EXPECT_EQ(copiesOf("2.9"), 2);
}

class DuplicateWriterTest : public PagesTest
{};

// Quarter-turned pages come out at their displayed size; a crop box under
// 1 pt wide gives the media box; every copy shares the page's one template.
TEST_F(DuplicateWriterTest, DisplayedSizesAndOneTemplatePerPage)
{
    pdffix::PageSpec turned = sized(612, 792);
    turned.rotate = 90;
    pdffix::PageSpec thin = sized(300, 400);
    thin.crop = pdffix::Box{0, 0, 0.5, 400};
    const QString in = write("d.pdf", {turned, thin});
    DuplicateOptions opt;
    opt.times = "5";
    const pages::WriteResult r = write_duplicate(opt, *Module1::pdfo, in);
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 10);
    const auto first = *pdffix::pageBox(r.pdf_out, 1, "/MediaBox");
    EXPECT_NEAR(first[2], 792, 0.01);
    EXPECT_NEAR(first[3], 612, 0.01);
    EXPECT_EQ(pdffix::pageRotate(r.pdf_out, 1), 0);
    const auto second = *pdffix::pageBox(r.pdf_out, 2, "/MediaBox");
    EXPECT_NEAR(second[2], 300, 0.01);
    EXPECT_NEAR(second[3], 400, 0.01);
    EXPECT_EQ(pdffix::formXObjectCount(r.pdf_out), 2);
}

// No page to write (a count of 0, or only other pages dropped): no file.
TEST_F(DuplicateWriterTest, NothingToWriteWritesNoFile)
{
    const QString in = numbered("n.pdf", 2);
    DuplicateOptions opt;
    opt.times = "0";
    pages::WriteResult r = write_duplicate(opt, *Module1::pdfo, in);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, "No page to write for n_duplicated.pdf.");
    opt.times = "2";
    opt.pg_no = "7";
    opt.delete_others = true;
    r = write_duplicate(opt, *Module1::pdfo, in);
    EXPECT_FALSE(r.written);
    EXPECT_FALSE(QFileInfo::exists(r.pdf_out));
}

// An earlier output is replaced only by a complete new one.
TEST_F(DuplicateWriterTest, EarlierOutputReplacedWhole)
{
    const QString in = numbered("e.pdf", 3);
    const QString out = QDir(dir).filePath("e_duplicated.pdf");
    makeFile(dir, "e_duplicated.pdf", "old");
    DuplicateOptions opt;
    const pages::WriteResult r = write_duplicate(opt, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(pdffix::pageCount(out), 6);
}

// More than a million copies: capped, and the writer says so.
TEST_F(PagesTest, TimesAboveTheCapAreCappedAloud)
{
    const QString in = numbered("brochure.pdf", 1);
    DuplicateOptions opt;
    opt.pg_no = "2"; // no such page: page 1 is kept once, nothing is repeated
    opt.times = "5000000";
    QStringList warnings;
    pages::WriterHooks hooks;
    hooks.warning = [&](const QString& t) { warnings << t; };
    const pages::WriteResult r = write_duplicate(opt, *Module1::pdfo, in, hooks);
    ASSERT_TRUE(r.written) << r.message.toStdString();
    EXPECT_EQ(warnings, QStringList{"Warning : Times is more than 1000000; pages are duplicated 1000000 times."});
    EXPECT_EQ(copiesOf(opt.times), kMaxCopies);
    opt.times = "1000000";
    warnings.clear();
    EXPECT_TRUE(write_duplicate(opt, *Module1::pdfo, in, hooks).written);
    EXPECT_TRUE(warnings.isEmpty());
}

