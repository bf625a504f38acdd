// The signature writer: output and page checks, the sheet and section plan,
// the side tokens, descriptions, section marks and plate marks, read back
// from the written PDF with QPDF (and Poppler where colour matters).
#include "ImposeKit.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"

#include "app/Module1.h"
#include "app/Module1_text.h"
#include "impose/signature/SignatureWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QFile>
#include <QFileInfo>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <algorithm>
#include <cmath>

using impose::SignatureResult;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The boxes of a word on a page as Poppler reads it, in page points with y
// up (so top() is the box's lowest point), from left to right.
std::vector<QRectF> wordBoxes(const QString& file, int page, const QString& word)
{
    std::vector<QRectF> out;
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(file.toStdString()));
    if (!doc)
        return out;
    std::unique_ptr<poppler::page> p(doc->create_page(page - 1));
    const double h = p->page_rect().height();
    for (const poppler::text_box& b : p->text_list())
        if (QString::fromStdString(b.text().to_latin1()) == word) {
            const auto r = b.bbox();
            out.emplace_back(r.x(), h - r.y() - r.height(), r.width(), r.height());
        }
    std::sort(out.begin(), out.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    return out;
}

QRectF wordBox(const QString& file, int page, const QString& word)
{
    const std::vector<QRectF> all = wordBoxes(file, page, word);
    return all.empty() ? QRectF() : all.front();
}

// Options in points: no sheet preset ("None": the sheet fits the grid), a
// grid of 1 row and 2 columns, 2 pages a section, nothing drawn but pages.
class SignatureWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "pt";
        Module1::default_font = "Helvetica";
        dir = testenv::freshFolder(QString::fromStdString(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '_'));
        engine = std::make_shared<PdfEngine>();
        opt.pref_unit = "pt";
        opt.set_name = "None";
        opt.rows = "1";
        opt.columns = "2";
        opt.sec_pages = "2";
        opt.custom = "1 2";
        opt.cut_marks = false;
        opt.job_desc = "";
        opt.job_desc_size = "6";
        opt.plate_desc_size = "36";
        opt.sec_width = "";
    }
    void TearDown() override
    {
        engine->CloseImportFile();
        Module1::reset();
    }
    QString input(const QString& name, const std::vector<pdffix::PageSpec>& pages)
    {
        const QString p = dir + "/" + name;
        EXPECT_TRUE(pdffix::writePdf(p, pages));
        return p;
    }
    SignatureResult run(const QString& in)
    {
        opt.pdf_in = in;
        impose::SignatureHooks hooks;
        hooks.caption = [this](const QString& c) { captions << c; };
        SignatureResult r = impose::write_signature(opt, *engine, hooks);
        engine->CloseImportFile();
        return r;
    }

    QString dir;
    SignatureOptions opt;
    std::shared_ptr<PdfEngine> engine;
    QStringList captions;
};

TEST_F(SignatureWriterTest, OutputNamesBesideTheInput)
{
    EXPECT_EQ(impose::signature_output("/a/book.pdf", false), "/a/book_signature.pdf");
    EXPECT_EQ(impose::signature_output("/a/book.pdf", true), "/a/book_last_signature.pdf");
    EXPECT_EQ(impose::signature_output("/a/Book.PDF.pdf", false), "/a/Book_signature.pdf");
}

TEST_F(SignatureWriterTest, WritesOneSheetPerSideAndSectionWithTheStageCaptions)
{
    opt.custom = "1 2\r\n2 1";
    ScriptedDialogs d;
    const SignatureResult r = run(input("book.pdf", kit::samePages(6, 200, 100)));
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.pdf_out, dir + "/book_signature.pdf");
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 6);
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
    EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(400, 100));
    const std::vector<std::vector<int>> want = {{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 6}, {6, 5}};
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(kit::sourcePages(r.pdf_out, p), want[size_t(p - 1)]) << p;
    const auto placed = kit::placedPages(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(kit::sameRect(placed[1].rect, QRectF(200, 0, 200, 100)));
    EXPECT_EQ(captions, QStringList({"Reading page sizes.", "Laying out pages.", "Wrting Imposed PDF"}));
}

TEST_F(SignatureWriterTest, PagesOfAnotherSizeAreRefusedAndAnEarlierOutputStays)
{
    auto pages = kit::samePages(3, 200, 100);
    pages[2].w = 200.01;
    const QString in = input("mixed.pdf", pages);
    const QString earlier = dir + "/mixed_signature.pdf";
    QFile f(earlier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("earlier");
    f.close();
    {
        ScriptedDialogs d;
        d.expectMessage("Cannot impose pages with different page sizes. Please use Scale of "
                        "Resize module to set it right.");
        EXPECT_FALSE(run(in).written);
    }
    EXPECT_EQ(readAll(earlier), "earlier");
    // A difference equal to the tolerance passes; a quarter-turned page
    // counts as displayed.
    Module1::size_tol = 0.01;
    pages[1] = pdffix::PageSpec();
    pages[1].w = 100;
    pages[1].h = 200;
    pages[1].rotate = 90;
    kit::numberPages(pages);
    opt.odd_section = "L";
    ScriptedDialogs d;
    d.expectMessage("Warning : 1 pages in Section number 2");
    EXPECT_TRUE(run(input("mixed.pdf", pages)).written);
}

// A page order of more sides than a run may write is refused before
// anything is written.
TEST_F(SignatureWriterTest, TooManySheetSidesAreRefused)
{
    const QString in = input("one.pdf", kit::samePages(2, 200, 100));
    QStringList lines;
    for (int i = 0; i <= impose::kMostSignatureSides; ++i)
        lines << "1 2";
    opt.custom = lines.join('\n');
    ScriptedDialogs d;
    d.expectMessage("Too many sheet sides for one.pdf.");
    EXPECT_FALSE(run(in).written);
    EXPECT_FALSE(QFileInfo::exists(dir + "/one_signature.pdf"));
}

TEST_F(SignatureWriterTest, SheetFitsTheGridOrIsTurnedOrTooSmall)
{
    const QString in = input("cells.pdf", kit::samePages(2, 420, 300));
    opt.cut_marks = true;
    opt.bleed_length = "8.5";
    opt.bleed_offset = "2.83";
    {
        ScriptedDialogs d;
        const SignatureResult r = run(in);
        ASSERT_TRUE(r.written);
        EXPECT_NEAR(r.g.osx, 862.66, 1e-9);
        EXPECT_NEAR(r.g.plm, 11.33, 1e-9);
        EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(862.66, 322.66));
    }
    // A sheet the grid fits only turned is turned.
    opt.set_name = "Custom";
    opt.sh_wd = "400";
    opt.sh_ht = "900";
    {
        ScriptedDialogs d;
        const SignatureResult r = run(in);
        ASSERT_TRUE(r.written);
        EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(900, 400));
        EXPECT_NEAR(r.g.plm, 30, 1e-9);
        EXPECT_NEAR(r.g.pbm, 50, 1e-9);
    }
    opt.sh_wd = "800";
    opt.sh_ht = "500";
    ScriptedDialogs d;
    d.expectMessage("Sheet size is small.");
    EXPECT_FALSE(run(in).written);
}

struct PlanCase
{
    int pages, secPages;
    bool blanks;
    const char* odd;
    int sections, offset, position, oddPages, added, oddStart;
};

class SectionPlanTest : public ::testing::TestWithParam<PlanCase>
{
};

TEST_P(SectionPlanTest, Plan)
{
    const PlanCase& c = GetParam();
    QString error;
    const impose::SectionPlan p =
        impose::plan_sections(c.pages, c.secPages, c.blanks, false, c.odd, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(p.sections, c.sections);
    EXPECT_EQ(p.offset, c.offset);
    EXPECT_EQ(p.oddPosition, c.position);
    EXPECT_EQ(p.oddPages, c.oddPages);
    EXPECT_EQ(p.blanks, c.added);
    EXPECT_EQ(p.oddStart, c.oddStart);
}

INSTANTIATE_TEST_SUITE_P(Signature, SectionPlanTest,
                         ::testing::Values(PlanCase{20, 8, false, "M", 2, 0, 2, 4, 0, -1},
                                           PlanCase{20, 8, false, "l", 2, 0, 3, 4, 0, -1},
                                           PlanCase{20, 8, false, "", 2, 0, 2, 4, 0, -1},
                                           PlanCase{20, 8, false, "1", 2, 4, 1, 4, 0, 0},
                                           PlanCase{20, 8, false, "2.7", 2, 0, 2, 4, 0, -1},
                                           PlanCase{24, 8, false, "M", 3, 0, 0, 0, 0, -1},
                                           PlanCase{20, 8, true, "M", 3, 0, 0, 0, 4, -1},
                                           PlanCase{24, 8, true, "", 3, 0, 0, 0, 0, -1}),
                         [](const ::testing::TestParamInfo<PlanCase>& i) {
                             return QString("p%1%2%3")
                                 .arg(i.param.pages)
                                 .arg(i.param.blanks ? "blanks" : "odd")
                                 .arg(i.index)
                                 .toStdString();
                         });

TEST(SignaturePlan, PlansThatCannotBeWrittenSayWhy)
{
    QString error;
    impose::plan_sections(20, 0, false, false, "", &error);
    EXPECT_EQ(error, "Please give the pages of a section (more than 0).");
    error.clear();
    impose::plan_sections(5, 8, false, false, "", &error);
    EXPECT_EQ(error.arg("a.pdf"), "a.pdf has 5 pages, fewer than one section of 8. Tick \"Add "
                                  "blank pages at end\" to fill it.");
    for (const char* odd : {"4", "0", "x"}) {
        error.clear();
        impose::plan_sections(20, 8, false, false, odd, &error);
        EXPECT_EQ(error, "Odd Section must be M, L or a section number from 1 to 3.") << odd;
    }
    // The odd section alone: one section, whatever the document holds.
    error.clear();
    impose::plan_sections(5, 8, false, true, "", &error);
    EXPECT_TRUE(error.isEmpty());
    // Blank pages beyond the bound (a section of 2^31 - 1 pages).
    error.clear();
    impose::plan_sections(10, std::numeric_limits<int>::max(), true, false, "", &error);
    EXPECT_EQ(error.arg("a.pdf"), "Too many blank pages for a.pdf.");
    error.clear();
    const impose::SectionPlan most = impose::plan_sections(10, 100010, true, false, "", &error);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(most.blanks, 100000);
}

TEST_F(SignatureWriterTest, BlankPagesAreAskedForAndCompleteTheLastSection)
{
    opt.add_blanks = true;
    opt.custom = "1 2";
    opt.sec_pages = "4"; // pages 3 and 4 of each section are not on this side
    const QString in = input("short.pdf", kit::samePages(5, 200, 100));
    {
        ScriptedDialogs d;
        d.expectConfirm(false, "Add 3 blank pages and proceed ?");
        EXPECT_FALSE(run(in).written);
        EXPECT_FALSE(QFile::exists(dir + "/short_signature.pdf"));
    }
    ScriptedDialogs d;
    d.expectConfirm(true, "Add 3 blank pages and proceed ?");
    const SignatureResult r = run(in);
    ASSERT_TRUE(r.written);
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 2);
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 2), std::vector<int>{5});
}

TEST_F(SignatureWriterTest, FormsThatWouldWriteNothingAreRefused)
{
    const QString in = input("f.pdf", kit::samePages(4, 200, 100));
    struct Case
    {
        std::function<void(SignatureOptions&)> set;
        const char* message;
    } cases[] = {
        {[](SignatureOptions& o) { o.rows = "0"; o.sec_pages = ""; },
         "Please give the signature at least one row and one column."},
        {[](SignatureOptions& o) { o.columns = ""; }, "Please give the signature at least one row and one column."},
        {[](SignatureOptions& o) { o.custom = "\n"; }, "Please give the page order: one line per side."},
        {[](SignatureOptions& o) { o.sec_pages = "-2"; }, "Please give the pages of a section (more than 0)."},
        {[](SignatureOptions& o) { o.sec_pages = "8"; }, "f.pdf has 4 pages, fewer than one section of 8. "
                                                       "Tick \"Add blank pages at end\" to fill it."},
        {[](SignatureOptions& o) { o.sec_pages = "3"; o.odd_section = "3"; },
         "Odd Section must be M, L or a section number from 1 to 2."},
        {[](SignatureOptions& o) { o.last_section = true; },
         "No odd section of f.pdf has been left out yet. Impose the whole file first, then its "
         "last section."},
        {[](SignatureOptions& o) {
             o.set_name = "Custom", o.sh_wd = "500", o.sh_ht = "300";
             o.plate_names = 1, o.pl_x = 1000, o.pl_y = 800, o.pl_g = 250;
         },
         "The signature does not fit on the sheet above the plate's gripper."},
    };
    const SignatureOptions base = opt;
    for (const Case& c : cases) {
        opt = base;
        c.set(opt);
        ScriptedDialogs d;
        d.expectMessage(c.message);
        EXPECT_FALSE(run(in).written) << c.message;
        EXPECT_FALSE(QFile::exists(dir + "/f_signature.pdf")) << c.message;
        EXPECT_FALSE(QFile::exists(dir + "/f_last_signature.pdf")) << c.message;
    }
}

TEST_F(SignatureWriterTest, TheLastRunPlacesOnlyTheOddPages)
{
    opt.sec_pages = "4";
    opt.rows = "2";
    opt.custom = "1 2 3 4";
    opt.odd_section = "M";
    const QString in = input("odd.pdf", kit::samePages(10, 200, 100));
    SignatureResult full;
    {
        ScriptedDialogs d;
        d.expectMessage("Warning : 2 pages in Section number 2");
        full = run(in);
    }
    ASSERT_TRUE(full.written);
    EXPECT_EQ(kit::sourcePages(full.pdf_out, 1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(kit::sourcePages(full.pdf_out, 2), (std::vector<int>{7, 8, 9, 10}));
    EXPECT_EQ(full.oddStart, 4);
    EXPECT_EQ(full.oddPages, 2);
    opt.last_section = true;
    opt.last_sec_start = full.oddStart;
    opt.last_sec_pages = full.oddPages;
    ScriptedDialogs d;
    const SignatureResult last = run(in);
    ASSERT_TRUE(last.written);
    EXPECT_EQ(last.pdf_out, dir + "/odd_last_signature.pdf");
    ASSERT_EQ(pdffix::pageCount(last.pdf_out), 1);
    EXPECT_EQ(kit::sourcePages(last.pdf_out, 1), (std::vector<int>{5, 6}));
}

TEST(SignatureTokens, ReadAsTheWriterPlacesThem)
{
    struct Case
    {
        const char* token;
        int page, turn;
        bool turned;
    } cases[] = {{"2R90", 2, 90, true}, {"2r180", 2, 180, true}, {"2R45", 2, 45, true},
                 {"2R", 2, 0, true},    {"2R90R7", 2, 90, true}, {"0", 0, 0, false},
                 {"x", 0, 0, false},    {"", 0, 0, false},       {"2.9", 2, 0, false},
                 {"-3", -3, 0, false}};
    for (const Case& c : cases) {
        const impose::SideToken t = impose::read_token(c.token);
        EXPECT_EQ(t.page, c.page) << c.token;
        EXPECT_EQ(t.turn, c.turn) << c.token;
        EXPECT_EQ(t.turned, c.turned) << c.token;
    }
}

// Two cells of 200 x 100 on a 600 x 600 sheet, the second blank: the first starts at (100, 250).
struct TokenCase
{
    const char* token;
    int source;               // 0: the cell stays blank
    double x, y, w, h;        // covered rectangle
    std::array<double, 4> m;  // rotation part of the placement
};

class SignatureTokenTest : public SignatureWriterTest, public ::testing::WithParamInterface<TokenCase>
{
};

TEST_P(SignatureTokenTest, PlacesAndTurnsThePage)
{
    const TokenCase& c = GetParam();
    opt.set_name = "Custom";
    opt.sh_wd = opt.sh_ht = "600";
    opt.sec_pages = "2";
    opt.custom = QString("%1 0\n").arg(c.token);
    ScriptedDialogs d;
    const SignatureResult r = run(input("t.pdf", kit::samePages(2, 200, 100)));
    ASSERT_TRUE(r.written);
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 1) << "the line end opens no side";
    const auto placed = kit::placedPages(r.pdf_out, 1);
    if (c.source == 0) {
        EXPECT_TRUE(placed.empty());
        return;
    }
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 1), std::vector<int>{c.source});
    EXPECT_TRUE(kit::sameRect(placed[0].rect, QRectF(c.x, c.y, c.w, c.h)));
    EXPECT_TRUE(placed[0].unstretched);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(placed[0].m[size_t(i)], c.m[size_t(i)], 1e-6) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Signature, SignatureTokenTest,
    ::testing::Values(TokenCase{"2R90", 2, 100, 250, 100, 200, {0, 1, -1, 0}},
                      TokenCase{"2r180", 2, 100, 250, 200, 100, {-1, 0, 0, -1}},
                      TokenCase{"2R270", 2, 100, 250, 100, 200, {0, -1, 1, 0}},
                      TokenCase{"2R45", 2, 100, 250, 200, 100, {1, 0, 0, 1}},
                      TokenCase{"2R", 2, 100, 250, 200, 100, {1, 0, 0, 1}},
                      TokenCase{"2.9", 2, 100, 250, 200, 100, {1, 0, 0, 1}},
                      TokenCase{"0", 0, 0, 0, 0, 0, {}}, TokenCase{"x", 0, 0, 0, 0, 0, {}},
                      TokenCase{"", 0, 0, 0, 0, 0, {}}, TokenCase{"3", 0, 0, 0, 0, 0, {}}),
    [](const ::testing::TestParamInfo<TokenCase>& i) {
        QString n = QString("t%1_%2").arg(i.index).arg(i.param.token);
        for (QChar& c : n)
            if (!c.isLetterOrNumber())
                c = '_';
        return n.toStdString();
    });

TEST_F(SignatureWriterTest, ShortSideLinesLeaveBlankCells)
{
    opt.rows = "2";
    opt.sec_pages = "4";
    opt.custom = "1 2 3\n\n4\r\n";
    ScriptedDialogs d;
    const SignatureResult r = run(input("s.pdf", kit::samePages(4, 200, 100)));
    ASSERT_TRUE(r.written);
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 3); // the line end after "4" opens no side
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 1), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(kit::sourcePages(r.pdf_out, 2).empty());
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 3), std::vector<int>{4});
}

TEST_F(SignatureWriterTest, RotatedInputPagesStandUprightBeforeTheTokenTurnsThem)
{
    // Stored 100 x 200 with /Rotate 90 and 270: displayed 200 x 100.
    std::vector<pdffix::PageSpec> pages(2);
    for (auto& p : pages)
        p.w = 100, p.h = 200;
    pages[0].rotate = 90;
    pages[1].rotate = 270;
    kit::numberPages(pages);
    const QString in = input("turned.pdf", pages);
    opt.custom = "1 2R180";
    ScriptedDialogs d;
    const SignatureResult r = run(in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(400, 100));
    const auto placed = kit::placedPages(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(kit::sameRect(placed[0].rect, QRectF(0, 0, 200, 100)));
    EXPECT_TRUE(kit::sameRect(placed[1].rect, QRectF(200, 0, 200, 100)));
    for (const auto& p : placed) {
        EXPECT_TRUE(p.unstretched);
        EXPECT_NEAR(p.scale, 1, 1e-6);
    }
    // What the press shows: the first cell looks like page 1 alone, the
    // second like page 2 turned half a turn.
    const QImage sheet = pdffix::render(r.pdf_out, 1, 36);
    const QImage one = pdffix::render(in, 1, 36), two = pdffix::render(in, 2, 36);
    ASSERT_EQ(sheet.height(), one.height());
    const QImage left = sheet.copy(0, 0, one.width(), one.height());
    const QImage right = sheet.copy(sheet.width() - two.width(), 0, two.width(), two.height());
    EXPECT_LT(pdffix::meanDifference(left, one), 8);
    EXPECT_LT(pdffix::meanDifference(right, two.mirrored(true, true)), 8);
}

TEST(SignatureDescriptions, PlaceholdersAsTheOperatorReadsThem)
{
    using impose::fill_signature_description;
    EXPECT_EQ(fill_signature_description("[filename] Plate : [pagefb]", "book.pdf", 1, 3, 6, true),
              "book.pdf Plate : 2 Front");
    EXPECT_EQ(fill_signature_description("[filename] Plate : [pagefb]", "book.pdf", 1, 4, 6, true),
              "book.pdf Plate : 2 Back");
    EXPECT_EQ(fill_signature_description("[pageof] [PAGE] s[Section]", "b", 3, 5, 6, true),
              "5 of 6 5 s3");
    // The plate description keeps "[section]" as typed.
    EXPECT_EQ(fill_signature_description("[section] [page]", "b", 3, 5, 6, false), "[section] 5");
    EXPECT_EQ(fill_signature_description("[filename]", "x[date].pdf", 1, 1, 1, true),
              "x" + Module1::current_date_string() + ".pdf");
}

TEST(SignatureMarks, SectionMarkWidthAndStep)
{
    Module1::reset();
    Module1::pref_unit = "mm";
    struct Case
    {
        const char* text;
        double width, step;
        bool form;
    } cases[] = {{"3.00,12.00,F", 8.5, 34.02, true}, {"3mm,12mm,f", 8.5, 34.02, true},
                 {"0.5in,1,F", 36, 2.83, true},      {"2pt", 5.67, 0, false},
                 {"", 0, 0, false},                  {"1,1,Form", 2.83, 2.83, false}};
    for (const Case& c : cases) {
        const impose::SectionMarkSize s = impose::section_mark_size(c.text);
        EXPECT_NEAR(s.width, c.width, 1e-9) << c.text;
        EXPECT_NEAR(s.step, c.step, 1e-9) << c.text;
        EXPECT_EQ(s.form, c.form) << c.text;
    }
    Module1::reset();
}

TEST_F(SignatureWriterTest, CollationBarsClimbTheSpineSectionBySection)
{
    opt.sec_width = "10,20,F";
    opt.sec_color = "0 1 1 0";
    ScriptedDialogs d;
    const SignatureResult r = run(input("bars.pdf", kit::samePages(4, 200, 100)));
    ASSERT_TRUE(r.written);
    // Section 1: page 1's left edge and page 2's right edge from 0 to 20;
    // section 2: one step higher.
    const std::vector<kit::Segment> one = kit::segments(r.pdf_out, 1);
    const std::vector<kit::Segment> two = kit::segments(r.pdf_out, 2);
    EXPECT_EQ(one, (std::vector<kit::Segment>{{0, 0, 0, 20}, {400, 0, 400, 20}}));
    EXPECT_EQ(two, (std::vector<kit::Segment>{{0, 20, 0, 40}, {400, 20, 400, 40}}));
    const QByteArray content = pdffix::pageContent(r.pdf_out, 2);
    EXPECT_TRUE(content.contains("10 w")) << content.constData();
    EXPECT_TRUE(content.contains("0 1 1 0 K")) << content.constData();
    // "Form 2" runs upwards beside the first page's bar of section 2.
    const QRectF form = wordBox(r.pdf_out, 2, "Form");
    EXPECT_GT(form.height(), form.width());
    EXPECT_NEAR(form.top(), 28.35, 1.5);
    EXPECT_NEAR(form.right(), 10 + 5.67 + 2.5, 1); // the baseline plus the descent
    EXPECT_GT(form.left(), 5) << "clear of the bar";
    EXPECT_EQ(wordBoxes(r.pdf_out, 2, "2").size(), 1u);
}

TEST_F(SignatureWriterTest, AStepOfZeroSharesThePageHeightAmongTheSections)
{
    opt.sec_width = "4";
    ScriptedDialogs d;
    const SignatureResult r = run(input("zero.pdf", kit::samePages(8, 200, 100)));
    ASSERT_TRUE(r.written);
    EXPECT_EQ(kit::segments(r.pdf_out, 4),
              (std::vector<kit::Segment>{{0, 75, 0, 100}, {400, 75, 400, 100}}));
}

TEST_F(SignatureWriterTest, PlatePagesCarryThePatchesAndTheDescription)
{
    opt.set_name = "Custom";
    opt.sh_wd = "500";
    opt.sh_ht = "300";
    opt.plate_names = 1;
    opt.pl_x = 1000;
    opt.pl_y = 800;
    opt.pl_o = 200;
    opt.pl_g = 40;
    opt.align_gripper = true;
    opt.plate_desc = "[pagefb]";
    opt.plate_desc_size = "20";
    ScriptedDialogs d;
    const SignatureResult r = run(input("plate.pdf", kit::samePages(2, 200, 100)));
    ASSERT_TRUE(r.written);
    EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(1000, 800));
    // The grid sits on the gripper: 40 pt above the sheet's bottom edge.
    const auto placed = kit::placedPages(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_TRUE(kit::sameRect(placed[0].rect, QRectF(250 + 50, 200 + 40, 200, 100)));
    // Patches C, M, Y, K of 28.35 pt, left edge 56.69 pt left of the sheet's
    // centre (x 500), lower edge at the gripper below the sheet (y 160).
    const QImage img = pdffix::render(r.pdf_out, 1, 72);
    const char* const inks[4] = {"cyan", "magenta", "yellow", "black"};
    for (int i = 0; i < 4; ++i) {
        const double x = 500 - 56.69 + i * 28.35 + 4, y = 800 - (160 + 24);
        const QColor got = QColor(pdffix::pixelAt(img, x / 1000, y / 800));
        const int rgb[3] = {got.red(), got.green(), got.blue()};
        for (int ch = 0; ch < 3; ++ch) {
            const bool inked = i == 3 || ch == i; // the channel the ink takes away
            if (inked)
                EXPECT_LT(rgb[ch], 90) << inks[i] << " " << ch;
            else
                EXPECT_GT(rgb[ch], 120) << inks[i] << " " << ch;
        }
    }
    // The description, in registration colour, below the patches.
    const QByteArray content = pdffix::pageContent(r.pdf_out, 1);
    EXPECT_TRUE(content.contains("1 1 1 1 k")) << content.toStdString();
}

bool hasSegment(const std::vector<kit::Segment>& all, const kit::Segment& s)
{
    auto near = [](const kit::Segment& a, const kit::Segment& b) {
        for (size_t i = 0; i < 4; ++i)
            if (std::abs(a[i] - b[i]) > 0.011)
                return false;
        return true;
    };
    return std::any_of(all.begin(), all.end(), [&](const kit::Segment& a) { return near(a, s); });
}

TEST_F(SignatureWriterTest, CutMarksOnTheGridsEdgesOrRoundEveryCell)
{
    // Two cells of 200 x 100 from (100, 150); bleed 3 mm, marks 5 mm long, 2 mm away.
    opt.set_name = "Custom";
    opt.sh_wd = "600";
    opt.sh_ht = "400";
    opt.cut_marks = true;
    opt.inner = false;
    opt.bleed = "8.5";
    opt.bleed_length = "14.17";
    opt.bleed_offset = "5.67";
    const QString in = input("cut.pdf", kit::samePages(2, 200, 100));
    struct Case
    {
        bool inner;
        const char* line;
        size_t count;
    } cases[] = {{false, "1 2", 12}, {true, "1 2", 16}, {false, "1 0", 6}, {true, "0 2", 8}};
    for (const Case& c : cases) {
        opt.inner = c.inner;
        opt.custom = c.line;
        ScriptedDialogs d;
        const SignatureResult r = run(in);
        ASSERT_TRUE(r.written);
        const auto marks = kit::segments(r.pdf_out, 1);
        EXPECT_EQ(marks.size(), c.count) << c.line << " inner " << c.inner;
        if (c.line[0] == '1') {
            // Left and bottom of the first cell, pointing away from it.
            EXPECT_TRUE(hasSegment(marks, {94.33, 158.5, 80.16, 158.5}));
            EXPECT_TRUE(hasSegment(marks, {94.33, 241.5, 80.16, 241.5}));
            EXPECT_TRUE(hasSegment(marks, {108.5, 144.33, 108.5, 130.16}));
            EXPECT_TRUE(hasSegment(marks, {291.5, 255.67, 291.5, 269.84}));
            EXPECT_EQ(hasSegment(marks, {305.67, 158.5, 319.84, 158.5}), c.inner);
        }
    }
}

TEST_F(SignatureWriterTest, SheetReferenceRegistrationMarksAndColourStrip)
{
    opt.set_name = "Custom";
    opt.sh_wd = "600";
    opt.sh_ht = "128.34"; // the grid's top 14.17 below the sheet's top: the strip fits
    opt.r_mark = true;
    opt.r_offset = "8.5";
    opt.top_strip = true;
    opt.draw_sheet = true;
    opt.cut_mark_color = "0 1 1 0";
    const QString in = input("marks.pdf", kit::samePages(2, 200, 100));
    ScriptedDialogs d;
    SignatureResult r = run(in);
    ASSERT_TRUE(r.written);
    // Centres 8.5 pt outside the grid (100 ... 500) at its middle (y 64.17).
    const auto marks = kit::segments(r.pdf_out, 1);
    EXPECT_TRUE(hasSegment(marks, {91.5 + 7.08, 64.17, 91.5 - 7.08, 64.17}));
    EXPECT_TRUE(hasSegment(marks, {508.5, 64.17 - 7.08, 508.5, 64.17 + 7.08}));
    const QByteArray content = pdffix::pageContent(r.pdf_out, 1);
    EXPECT_TRUE(content.contains("0 1 1 0 K")) << "sheet reference in the cut-mark colour";
    EXPECT_TRUE(hasSegment(marks, {0, 0, 600, 0}));
    const qsizetype withStrip = content.size();
    opt.sh_ht = "128.33";
    r = run(in);
    ASSERT_TRUE(r.written);
    EXPECT_GT(withStrip, pdffix::pageContent(r.pdf_out, 1).size() + 1000) << "no strip";
    opt.r_offset = "-8.5"; // inside the grid
    r = run(in);
    EXPECT_TRUE(hasSegment(kit::segments(r.pdf_out, 1), {108.5 + 7.08, 64.165, 108.5 - 7.08, 64.165}));
}

TEST_F(SignatureWriterTest, JobDescriptionBesideOrBetweenTheCellBlocks)
{
    // Two cells of 200 x 100 on a 600 x 400 sheet.
    opt.set_name = "Custom";
    opt.sh_wd = "600";
    opt.sh_ht = "400";
    opt.job_desc = "JOBX";
    opt.job_desc_size = "12";
    const QString in = input("job.pdf", kit::samePages(2, 200, 100));
    struct Case
    {
        const char* h_gap;
        const char* v_gap;
        bool upward;
        // Upward: the box's left edge and its lowest point (the text's start);
        // across: the box's right end (the text's end) and its highest point.
        double x, y;
    } cases[] = {{"", "", true, 514.17 - 8.6, 164.17},
                 {"", "5", false, 485.83, 200},
                 {"5", "", true, 300, 164.17},
                 {"", "-5", true, 300, 147.5 + 14.17}}; // the gap is taken without its sign
    for (const Case& c : cases) {
        opt.h_gap = c.h_gap;
        opt.v_gap = c.v_gap;
        ScriptedDialogs d;
        const SignatureResult r = run(in);
        ASSERT_TRUE(r.written);
        const QRectF box = wordBox(r.pdf_out, 1, "JOBX");
        ASSERT_FALSE(box.isEmpty()) << c.h_gap << "/" << c.v_gap;
        EXPECT_EQ(box.height() > box.width(), c.upward) << c.h_gap << "/" << c.v_gap;
        if (c.upward) {
            EXPECT_NEAR(box.left(), c.x, 2) << c.h_gap << "/" << c.v_gap;
            EXPECT_NEAR(box.top(), c.y, 1.5) << c.h_gap << "/" << c.v_gap; // y up: top() is lowest
        } else {
            EXPECT_NEAR(box.right(), c.x, 1.5);
            EXPECT_NEAR(box.bottom(), c.y, 2);
        }
    }
}

TEST_F(SignatureWriterTest, PageNumbersStandUnderThePageTurnedWithIt)
{
    opt.set_name = "Custom";
    opt.sh_wd = "600";
    opt.sh_ht = "400";
    opt.pageno = true;
    opt.custom = "1 2R180";
    ScriptedDialogs d;
    const SignatureResult r = run(input("numbers.pdf", kit::samePages(2, 200, 100)));
    ASSERT_TRUE(r.written);
    // Page 1 from (100, 150): "Page 1" starts 5.67 right of its left edge, below it.
    const QRectF one = wordBox(r.pdf_out, 1, "1");
    const std::vector<QRectF> pages = wordBoxes(r.pdf_out, 1, "Page");
    ASSERT_EQ(pages.size(), 2u);
    const QRectF page = pages[0];
    EXPECT_NEAR(page.left(), 105.67, 1);
    EXPECT_LT(page.bottom(), 150) << "below the page";
    EXPECT_GT(one.left(), page.right());
    // Page 2 turned half a turn: its number hangs above the cell's top, read
    // from the right.
    const QRectF two = wordBox(r.pdf_out, 1, "2");
    EXPECT_GT(two.top(), 250);
    EXPECT_LT(two.right(), pages[1].left());
    EXPECT_NEAR(pages[1].right(), 500 - 5.67, 1);
}

} // namespace
