// Duplex sheets checked as the press sees them: the sheet is turned over about
// its vertical centre line, and every copy on the back must lie behind a copy
// on the front, its head on the same edge (or on the opposite edge when the
// back is asked to be flipped). Placements are read back with QPDF.
#include "ImposeKit.h"
#include "TestEnv.h"

#include "app/Module1.h"
#include "app/Numbers.h"
#include "impose/multiple_copies/UpsWriter.h"

#include <algorithm>
#include <cmath>
#include <functional>

using kit::sameRect;

namespace {

// Turn of a placement, counter-clockwise: 0, 90, 180 or 270.
int turnOf(const kit::Placed& p)
{
    const int a = int(std::lround(std::atan2(p.m[1], p.m[0]) * 180 / M_PI));
    return (a + 360) % 360;
}

// Every back copy has a front copy behind it. A page turned by a on the front
// backs up head to head when its back is turned by -a: turning the sheet over
// about a vertical line mirrors the turn.
void expectBacksUp(const QString& file, int frontPage, int backPage, double sheetWidth, bool flip)
{
    const auto front = kit::placedPages(file, frontPage);
    const auto back = kit::placedPages(file, backPage);
    ASSERT_EQ(front.size(), back.size());
    for (const auto& b : back) {
        const QRectF behind(sheetWidth - b.rect.right(), b.rect.top(), b.rect.width(),
                            b.rect.height());
        const kit::Placed* f = nullptr;
        for (const auto& p : front)
            if (sameRect(p.rect, behind))
                f = &p;
        ASSERT_NE(f, nullptr) << "no front copy behind the back copy at " << b.rect.x() << ", "
                              << b.rect.y();
        EXPECT_EQ(turnOf(b), (360 - turnOf(*f) + (flip ? 180 : 0)) % 360)
            << "front copy at " << f->rect.x() << ", " << f->rect.y() << " turned " << turnOf(*f);
    }
}

// Centres of the registration crosses of a page: the x of every vertical arm
// 14.16 long (a 3 mm circle's cross reaching 1 mm beyond it), sorted.
std::vector<double> crossCentres(const QString& file, int page)
{
    std::vector<double> xs;
    for (const auto& s : kit::segments(file, page))
        if (std::abs(s[0] - s[2]) < 0.01 && std::abs(std::abs(s[3] - s[1]) - 14.16) < 0.02)
            xs.push_back(s[0]);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Whether a rendered column band [x0, x1) of a page (1 px = 1 pt) holds dark pixels.
bool darkBetween(const QImage& img, int x0, int x1)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = x0; x < x1 && x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100)
                return true;
    return false;
}

// A 500-wide sheet whose front block spans 20..420 and back block 80..480,
// with registration marks 10 outside the block and an upward job description
// beside its right edge: the back's crosses lie behind the front's, and each
// side's description shows right of its own block, not under its pages.
void expectMarksBesideEachBlock(const QString& file)
{
    const auto front = crossCentres(file, 1);
    const auto back = crossCentres(file, 2);
    ASSERT_EQ(front, (std::vector<double>{10, 430}));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_NEAR(back[0], 500 - front[1], 0.01);
    EXPECT_NEAR(back[1], 500 - front[0], 0.01);
    EXPECT_TRUE(darkBetween(pdffix::render(file, 1, 72), 421, 445));
    EXPECT_TRUE(darkBetween(pdffix::render(file, 2, 72), 481, 500));
}

class SingleCopyBackup : public kit::WriterTest
{
};

TEST_F(SingleCopyBackup, EveryBackPageBacksUpItsFront)
{
    struct Case
    {
        const char* name;
        std::function<void(SingleCopyOptions&)> set;
        double pageW = 200; // pages pageW x 100
    } cases[] = {
        {"upright", [](SingleCopyOptions&) {}},
        {"upright, flipped back", [](SingleCopyOptions& o) { o.flip_back = true; }},
        {"turned by auto-rotate", [](SingleCopyOptions& o) {
             o.sh_wd = o.prt_wd = "300";
             o.auto_rotate = true;
         }},
        {"turned by auto-rotate, flipped back", [](SingleCopyOptions& o) {
             o.sh_wd = o.prt_wd = "300";
             o.auto_rotate = true;
             o.flip_back = true;
         }},
        {"turned by Rotate", [](SingleCopyOptions& o) {
             o.sh_wd = o.prt_wd = "300";
             o.auto_rotate = true;
             o.auto_rotate_caption = "Rotate";
             o.columns = "3";
             o.rows = "2";
         }},
        {"turned by Rotate, flipped back", [](SingleCopyOptions& o) {
             o.sh_wd = o.prt_wd = "300";
             o.auto_rotate = true;
             o.auto_rotate_caption = "Rotate";
             o.columns = "3";
             o.rows = "2";
             o.flip_back = true;
         }},
        {"rotate alternate on three columns", [](SingleCopyOptions& o) {
             o.columns = "3";
             o.rotate_alternate = true;
         }},
        {"rotate alternate on two columns", [](SingleCopyOptions& o) {
             o.columns = "2";
             o.rotate_alternate = true;
         }},
        {"head to head on turned cells, two columns", [](SingleCopyOptions& o) {
             o.sh_wd = o.prt_wd = "200";
             o.auto_rotate = true;
             o.head_to_head = true;
         }, 400},
        {"head to head on turned cells, three columns", [](SingleCopyOptions& o) {
             o.sh_wd = o.prt_wd = "300";
             o.auto_rotate = true;
             o.head_to_head = true;
         }, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opt = SingleCopyOptions();
        opt.sh_wd = opt.prt_wd = "600";
        opt.sh_ht = opt.prt_ht = "400";
        opt.repeat_text = "Repeat On";
        opt.auto_rotate = false;
        opt.auto_rotate_caption = "Auto Rotate";
        opt.job_color_picker_text = "None";
        opt.duplex = true;
        c.set(opt);
        const auto r = run(input("duplex.pdf", kit::samePages(12, c.pageW, 100)));
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        ASSERT_GE(pdffix::pageCount(r.pdf_out), 2);
        expectBacksUp(r.pdf_out, 1, 2, num::val(opt.sh_wd), opt.flip_back);
    }
}

class UpsBackup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "pt";
        Module1::default_font = "Helvetica";
        dir = testenv::freshFolder(QString::fromStdString(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        engine = std::make_shared<PdfEngine>();
    }
    void TearDown() override
    {
        engine->CloseImportFile();
        Module1::reset();
    }
    UpsOptions base() const
    {
        UpsOptions o;
        o.pref_unit = "pt";
        o.sh_wd = o.prt_wd = "400";
        o.sh_ht = o.prt_ht = "600";
        o.cut_marks = false;
        o.auto_rotate = false;
        o.job_color_picker_text = "None";
        o.duplex = true;
        return o;
    }
    impose::UpsResult run(const UpsOptions& o, const QString& name,
                          const std::vector<pdffix::PageSpec>& pages)
    {
        const QString in = dir + "/" + name;
        EXPECT_TRUE(pdffix::writePdf(in, pages));
        auto r = impose::write_ups(o, *engine, in);
        engine->CloseImportFile();
        return r;
    }

    QString dir;
    std::shared_ptr<PdfEngine> engine;
};

TEST_F(UpsBackup, EveryBackCopyBacksUpItsFront)
{
    struct Case
    {
        const char* name;
        double pageW, pageH;
        std::function<void(UpsOptions&)> set;
    } cases[] = {
        {"upright", 100, 150, [](UpsOptions&) {}},
        {"upright, flipped back", 100, 150, [](UpsOptions& o) { o.flip_back = true; }},
        {"upright, head to head and alternate", 100, 150, [](UpsOptions& o) {
             o.head = true;
             o.rotate_alternate = true;
         }},
        {"turned", 300, 200, [](UpsOptions& o) { o.auto_rotate = true; }},
        {"turned, flipped back", 300, 200, [](UpsOptions& o) {
             o.auto_rotate = true;
             o.flip_back = true;
         }},
        {"turned, head to head", 300, 200, [](UpsOptions& o) {
             o.auto_rotate = true;
             o.head = true;
         }},
        {"turned, rotate alternate", 300, 200, [](UpsOptions& o) {
             o.auto_rotate = true;
             o.rotate_alternate = true;
         }},
        {"mixed strip, typed left margin", 200, 100, [](UpsOptions& o) {
             o.sh_wd = o.prt_wd = "500";
             o.sh_ht = o.prt_ht = "400";
             o.mixed = true;
             o.left_margin = "20";
         }},
        {"mixed band", 100, 200, [](UpsOptions& o) {
             o.sh_wd = o.prt_wd = "400";
             o.sh_ht = o.prt_ht = "500";
             o.mixed = true;
             o.left_margin = "20";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpsOptions o = base();
        c.set(o);
        const auto r = run(o, "cards.pdf", kit::samePages(2, c.pageW, c.pageH));
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        ASSERT_EQ(pdffix::pageCount(r.pdf_out), 2);
        expectBacksUp(r.pdf_out, 1, 2, num::val(o.sh_wd), o.flip_back);
    }
}

} // namespace

// A typed left margin makes the back's block start elsewhere than the front's;
// the registration marks and the job description go with each side's block,
// so the back's marks lie behind the front's and its description beside its
// own block instead of under its pages.
TEST_F(SingleCopyBackup, MarksFollowTheBlockOfEachSide)
{
    opt.sh_wd = opt.prt_wd = "500";
    opt.sh_ht = opt.prt_ht = "200";
    opt.columns = "2";
    opt.left_margin = "20"; // front block 20..420, back block 80..480
    opt.duplex = true;
    opt.r_mark = true;
    opt.r_offset = "10";
    opt.job_desc = "JOB JOB JOB";
    opt.job_desc_size = "12";
    opt.job_location = 0; // upward beside the block's right edge
    const auto r = run(input("marks.pdf", kit::samePages(8, 200, 100)));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    expectMarksBesideEachBlock(r.pdf_out);
}

TEST_F(UpsBackup, MarksFollowTheGridOfEachSide)
{
    UpsOptions o = base();
    o.sh_wd = o.prt_wd = "500";
    o.sh_ht = o.prt_ht = "200";
    o.columns = "2";
    o.left_margin = "20"; // front grid 20..420, back grid 80..480
    o.r_mark = true;
    o.r_offset = "10";
    o.job_desc = "JOB JOB JOB";
    o.job_desc_size = "12";
    o.job_location = 0;
    const auto r = run(o, "marks.pdf", kit::samePages(2, 200, 100));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    expectMarksBesideEachBlock(r.pdf_out);
}
