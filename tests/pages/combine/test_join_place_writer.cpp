// The join and place writers: page sizes and placements on every side,
// across and down with gutter, reverse and alternate, placing with anchors,
// reference points and page lists; refusals that write nothing.
#include "PagesFixture.h"
#include "pages/combine/JoinPlaceWriter.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

using pdf_combine::AttachOptions;
using pdf_combine::CombineResult;
using pdf_combine::PlaceOptions;
using pdf_combine::Side;

namespace {
struct At
{
    double x, y;
};
} // namespace

class JoinPlaceTest : public PagesTest
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        Module1::pref_unit = "mm";
    }
    PdfEngine& engine() { return *Module1::pdfo; }
    QString page(const QString& name, double w, double h, int rotate = 0, int count = 1)
    {
        pdffix::PageSpec p = sized(w, h);
        p.rotate = rotate;
        return write(name, std::vector<pdffix::PageSpec>(size_t(count), p));
    }
    static std::array<double, 2> size(const QString& file, int p)
    {
        const auto b = pdffix::pageBox(file, p, "/MediaBox");
        return {b->at(2) - b->at(0), b->at(3) - b->at(1)};
    }
    static std::vector<At> at(const QString& file, int p)
    {
        std::vector<At> out;
        for (const pdffix::Placement& pl : pdffix::placements(file, p))
            out.push_back({pl.m[4], pl.m[5]});
        return out;
    }
    // Width of the form drawn as the page's `k`th placement (its /BBox).
    static int formWidth(const QString& file, int p, size_t k)
    {
        const auto pl = pdffix::placements(file, p);
        QPDF q;
        q.processFile(file.toStdString().c_str());
        QPDFObjectHandle page = QPDFPageDocumentHelper(q).getAllPages().at(size_t(p - 1)).getObjectHandle();
        QPDFObjectHandle xo = page.getKey("/Resources").getKey("/XObject").getKey("/" + pl.at(k).name);
        QPDFObjectHandle box = xo.getDict().getKey("/BBox");
        return int(box.getArrayItem(2).getNumericValue() - box.getArrayItem(0).getNumericValue() + 0.5);
    }
    static void expectAt(const std::vector<At>& got, const std::vector<At>& want)
    {
        ASSERT_EQ(got.size(), want.size());
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].x, want[k].x, 0.02) << "placement " << k;
            EXPECT_NEAR(got[k].y, want[k].y, 0.02) << "placement " << k;
        }
    }
};

struct SideCase
{
    Side side;
    const char* suffix;
    double w, h;
    std::vector<At> placed; // in drawing order
};

class JoinSideTest : public JoinPlaceTest, public ::testing::WithParamInterface<SideCase>
{};

TEST_P(JoinSideTest, LastPageStandsInTheAddedStrip)
{
    const SideCase& c = GetParam();
    // A page of 400 x 200 joined with a last page of 200 x 300.
    const QString a = page("a.pdf", 400, 200, 0, 2), last = page("last.pdf", 200, 300);
    QList<int> taken;
    pdf_combine::CombineHooks hooks;
    hooks.rowTaken = [&](int row) { taken << row; };
    const CombineResult r = pdf_combine::do_join({a, last}, c.side, engine(), hooks);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath(QString("a") + c.suffix));
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 2);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_NEAR(size(r.pdf_out, p)[0], c.w, 0.01);
        EXPECT_NEAR(size(r.pdf_out, p)[1], c.h, 0.01);
        expectAt(at(r.pdf_out, p), c.placed);
    }
    EXPECT_EQ(taken, QList<int>{0});
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, JoinSideTest,
    ::testing::Values(SideCase{Side::Left, "_Join_left.pdf", 600, 200, {{0, 0}, {200, 0}}},
                      SideCase{Side::Right, "_Join_right.pdf", 600, 200, {{0, 0}, {400, 0}}},
                      SideCase{Side::Top, "_Join_top.pdf", 400, 500, {{0, 0}, {0, 200}}},
                      SideCase{Side::Bottom, "_Join_bottom.pdf", 400, 500, {{0, 0}, {0, 300}}}));

TEST_F(JoinPlaceTest, JoinWritesOneOutputPerFileAndTurnsQuarterTurnedPagesUpright)
{
    const QString a = page("a.pdf", 400, 200), b = page("b.pdf", 200, 400, 90),
                  last = page("last.pdf", 100, 50, 270);
    const CombineResult r = pdf_combine::do_join({a, b, last}, Side::Right, engine());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.outputs, 2);
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("b_Join_right.pdf"));
    const QString first = QDir(dir).filePath("a_Join_right.pdf");
    // Shown sizes: b is 400 x 200, the last page 50 x 100.
    EXPECT_NEAR(size(first, 1)[0], 450, 0.01);
    EXPECT_NEAR(size(first, 1)[1], 200, 0.01);
    EXPECT_NEAR(size(r.pdf_out, 1)[0], 450, 0.01);
    EXPECT_NEAR(size(r.pdf_out, 1)[1], 200, 0.01);
    EXPECT_EQ(pdffix::pageRotate(r.pdf_out, 1), 0);
}

TEST_F(JoinPlaceTest, JoinRefusesALastFileOfTwoPagesAndUnreadableInputs)
{
    const QString a = page("a.pdf", 400, 200), last = page("last.pdf", 100, 100, 0, 2);
    CombineResult r = pdf_combine::do_join({a, last}, Side::Left, engine());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Last PDF should have only one page.");
    EXPECT_TRUE(r.pdf_out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("a_Join_left.pdf")));

    const QString broken = QDir(dir).filePath("broken.pdf");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a pdf");
    f.close();
    r = pdf_combine::do_join({a, broken}, Side::Left, engine());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Unable to open broken.pdf: it is damaged, empty or not a PDF file.");
    r = pdf_combine::do_join({a}, Side::Left, engine());
    EXPECT_FALSE(r.ok);

    // The engine is clean for the next run.
    const QString one = page("one.pdf", 100, 100);
    r = pdf_combine::do_join({a, one}, Side::Left, engine());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(pdffix::pageCount(r.pdf_out), 1);
}

struct AttachCase
{
    const char* name;
    bool across, reverse, alternate;
    double w, h;
    std::vector<std::vector<At>> pages; // placements per output page, first file first drawn
    const char* suffix;
};

class AttachTest : public JoinPlaceTest, public ::testing::WithParamInterface<AttachCase>
{};

TEST_P(AttachTest, PagesStandInTheirSlots)
{
    const AttachCase& c = GetParam();
    const QString a = page("a.pdf", 200, 300, 0, 3), b = page("b.pdf", 400, 200, 0, 3);
    AttachOptions o;
    o.across = c.across;
    o.gutter = 10;
    o.reverse = c.reverse;
    o.alternate = c.alternate;
    const CombineResult r = pdf_combine::do_attach({a, b}, o, engine());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath(QString("a") + c.suffix));
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 3);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_NEAR(size(r.pdf_out, p)[0], c.w, 0.01);
        EXPECT_NEAR(size(r.pdf_out, p)[1], c.h, 0.01);
        std::vector<At> got = at(r.pdf_out, p);
        // Order the placements as a, b by their template's size.
        const auto pl = pdffix::placements(r.pdf_out, p);
        ASSERT_EQ(pl.size(), 2u);
        if (pl[0].name != pdffix::placements(r.pdf_out, 1)[0].name && p > 1)
            std::swap(got[0], got[1]);
        SCOPED_TRACE(p);
        const auto& want = c.pages[size_t((p - 1) % c.pages.size())];
        // Compare as a set of positions.
        for (const At& w : want)
            EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const At& g) {
                return std::abs(g.x - w.x) < 0.02 && std::abs(g.y - w.y) < 0.02;
            })) << c.name << " page " << p << " wants (" << w.x << ", " << w.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, AttachTest,
    ::testing::Values(
        AttachCase{"across", true, false, false, 610, 300, {{{0, 0}, {210, 0}}}, "_Join_Hor.pdf"},
        AttachCase{"down", false, false, false, 400, 510, {{{0, 210}, {0, 0}}}, "_Join_Ver.pdf"},
        AttachCase{"down reverse", false, true, false, 400, 510, {{{0, 0}, {0, 310}}},
                   "_Join_Ver.pdf"},
        AttachCase{"across alternate", true, false, true, 610, 300,
                   {{{0, 0}, {210, 0}}, {{410, 0}, {0, 0}}}, "_Join_Hor.pdf"}),
    [](const auto& info) {
        std::string s = info.param.name;
        std::replace(s.begin(), s.end(), ' ', '_');
        return s;
    });

TEST_F(JoinPlaceTest, AttachLeavesAShorterFilesSlotEmptyAndTakesNegativeGutters)
{
    const QString a = page("a.pdf", 200, 300, 0, 3), b = page("b.pdf", 400, 200, 0, 5);
    AttachOptions o;
    o.gutter = -20;
    CombineResult r = pdf_combine::do_attach({a, b}, o, engine());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 5);
    EXPECT_NEAR(size(r.pdf_out, 1)[0], 580, 0.01);
    expectAt(at(r.pdf_out, 4), {{180, 0}});
    expectAt(at(r.pdf_out, 5), {{180, 0}});

    // A gutter that swallows the page is refused.
    o.gutter = -700;
    r = pdf_combine::do_attach({a, b}, o, engine());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.isEmpty());
}

TEST_F(JoinPlaceTest, AnchorTable)
{
    const struct
    {
        const char* align;
        double x0, y0;
    } cases[] = {{"Left Bottom", 300, 400},   {"Centre Bottom", 250, 400}, {"Right Bottom", 200, 400},
                 {"Left Centre", 300, 375},   {"Centre Centre", 250, 375}, {"Right Centre", 200, 375},
                 {"Left Top", 300, 350},      {"Centre Top", 250, 350},    {"Right Top", 200, 350}};
    for (const auto& c : cases) {
        double x0 = 0, y0 = 0;
        pdf_combine::anchor(c.align, 300, 400, 100, 50, x0, y0);
        EXPECT_DOUBLE_EQ(x0, c.x0) << c.align;
        EXPECT_DOUBLE_EQ(y0, c.y0) << c.align;
    }
}

TEST_F(JoinPlaceTest, PlacesAtTheReferencePointScaledAndAligned)
{
    const QString a = page("a.pdf", 600, 800, 0, 2), last = page("last.pdf", 200, 100);
    PlaceOptions o;
    o.align = "Centre Centre";
    o.scale = "50";
    CombineResult r = pdf_combine::do_place({a, last}, o, engine());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("a_Placed.pdf"));
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 2);
    const auto pl = pdffix::placements(r.pdf_out, 1);
    ASSERT_EQ(pl.size(), 2u);
    EXPECT_NEAR(pl[1].m[4], 250, 0.02);
    EXPECT_NEAR(pl[1].m[5], 375, 0.02);
    EXPECT_NEAR(pl[1].m[0], 0.5, 0.001);

    // "-20" mm from the right edge, 0 from the bottom.
    o.plx = "-20";
    o.ply = "0";
    o.align = "Right Bottom";
    o.scale = "100";
    r = pdf_combine::do_place({a, last}, o, engine());
    ASSERT_TRUE(r.ok);
    expectAt(at(r.pdf_out, 1), {{0, 0}, {600 - 56.69 - 200, 0}});

    // As background the placed page is drawn first.
    o.foreground = false;
    o.plx = o.ply = "0";
    o.align = "Left Bottom";
    r = pdf_combine::do_place({a, last}, o, engine());
    ASSERT_TRUE(r.ok);
    const auto bg = pdffix::placements(r.pdf_out, 1);
    ASSERT_EQ(bg.size(), 2u);
    EXPECT_NEAR(bg[0].m[0], 1, 0.001);
    EXPECT_EQ(formWidth(r.pdf_out, 1, 0), 200);
    EXPECT_EQ(formWidth(r.pdf_out, 1, 1), 600);
}

TEST_F(JoinPlaceTest, LastFilesPagesCycleOverTheListedPages)
{
    const QString other = numbered("other.pdf", 12), last = numbered("last.pdf", 3),
                  second = numbered("second.pdf", 2);
    PlaceOptions o;
    o.pages = "1,5-7,10";
    const CombineResult r = pdf_combine::do_place({other, second, last}, o, engine());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.outputs, 2);
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("second_Placed.pdf"));
    const QString first = QDir(dir).filePath("other_Placed.pdf");
    EXPECT_EQ(pagesOf(first), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    QList<int> placed;
    for (int p = 1; p <= 12; ++p) {
        const auto pl = pdffix::placements(first, p);
        const bool listed = p == 1 || (p >= 5 && p <= 7) || p == 10;
        ASSERT_EQ(pl.size(), listed ? 2u : 1u) << p;
        if (listed)
            placed << formWidth(first, p, 1) - 100;
    }
    // The last file's pages 1, 2, 3, 1, 2.
    EXPECT_EQ(placed, (QList<int>{1, 2, 3, 1, 2}));
    // A two-page other file repeats for the three pages of the last file;
    // of its output pages only page 1 is listed.
    EXPECT_EQ(pagesOf(r.pdf_out), (QList<int>{1, 2, 1}));
    EXPECT_EQ(pdffix::placements(r.pdf_out, 1).size(), 2u);
    EXPECT_EQ(pdffix::placements(r.pdf_out, 2).size(), 1u);
}

TEST_F(JoinPlaceTest, PlaceRefusesAnInvisibleScaleAndWritesNothing)
{
    const QString a = page("a.pdf", 600, 800), last = page("last.pdf", 200, 100);
    for (const char* s : {"", "x", "0", "-5"}) {
        PlaceOptions o;
        o.scale = s;
        const CombineResult r = pdf_combine::do_place({a, last}, o, engine());
        EXPECT_FALSE(r.ok) << s;
        EXPECT_FALSE(r.message.isEmpty()) << s;
        EXPECT_TRUE(r.pdf_out.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("a_Placed.pdf")));
}
