// The work-and-turn and work-and-tumble writers on real files: where every
// page lands and how it is turned (read back with QPDF), refusals that leave
// no output, blank and repeated cells, the plate, and the marks as printed.
#include "ImposeKit.h"
#include "WrittenTwice.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "impose/multiple_copies/TurnTumbleWriter.h"
#include "impose/multiple_copies/UpsRun.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <functional>
#include <map>

using impose::PairMode;
using kit::sameRect;

namespace {

// Pages that say which they are: the marker drawing and a comment "tv-page n".
std::vector<pdffix::PageSpec> taggedPages(int n, double w, double h, int rotate = 0)
{
    auto pages = kit::samePages(n, w, h, rotate);
    for (int i = 0; i < n; ++i)
        pages[size_t(i)].content = pdffix::markerContent({0, 0, w, h}) + "% tv-page " +
                                   QByteArray::number(i + 1) + "\n";
    return pages;
}

// The input page each XObject of an output page shows, by its tag.
std::map<std::string, int> pageTags(const QString& file, int page)
{
    std::map<std::string, int> tags;
    QPDF pdf;
    pdf.processFile(QFile::encodeName(file).constData());
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    auto xobjects = pages[size_t(page - 1)].getAttribute("/Resources", false).getKey("/XObject");
    for (const std::string& key : xobjects.getKeys()) {
        // The form's own content, or the content of the forms it draws.
        std::function<std::string(QPDFObjectHandle)> text = [&](QPDFObjectHandle form) {
            std::string s = form.getStreamData(qpdf_dl_generalized)->getBuffer() != nullptr
                                ? std::string(reinterpret_cast<const char*>(
                                                  form.getStreamData(qpdf_dl_generalized)->getBuffer()),
                                              form.getStreamData(qpdf_dl_generalized)->getSize())
                                : std::string();
            auto inner = form.getDict().getKey("/Resources").getKey("/XObject");
            if (inner.isDictionary())
                for (const std::string& k : inner.getKeys())
                    s += text(inner.getKey(k));
            return s;
        };
        const std::string s = text(xobjects.getKey(key));
        const auto at = s.find("tv-page ");
        if (at != std::string::npos)
            tags[key.substr(1)] = std::atoi(s.c_str() + at + 8);
    }
    return tags;
}

// The turn of a placement, counter-clockwise degrees 0, 90, 180 or 270.
int turnOf(const kit::Placed& p)
{
    const int a = int(std::lround(std::atan2(p.m[1], p.m[0]) * 180 / M_PI));
    return (a + 360) % 360;
}

class TurnTumbleWriter : public ::testing::Test
{
public:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "pt";
        Module1::default_font = "Helvetica";
        dir = testenv::freshFolder(QString::fromStdString(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '_'));
        engine = std::make_shared<PdfEngine>();
        opt = UpsOptions();
        opt.pref_unit = "pt";
        opt.sh_wd = opt.prt_wd = "500";
        opt.sh_ht = opt.prt_ht = "400";
        opt.xg = opt.yg = "10";
        opt.cg = "30";
        opt.cut_marks = false;
        opt.auto_rotate = false;
        opt.job_color_picker_text = "None";
    }
    void TearDown() override
    {
        engine->CloseImportFile();
        Module1::reset();
    }
    QString input(const QString& name, const std::vector<pdffix::PageSpec>& pages)
    {
        const QString path = dir + "/" + name;
        EXPECT_TRUE(pdffix::writePdf(path, pages));
        return path;
    }
    impose::UpsResult run(PairMode mode, const QString& in)
    {
        impose::UpsHooks hooks;
        hooks.progress = [this](const QString& c) { captions << c; };
        hooks.page = [this](int value, int maximum) { bars << QString("%1/%2").arg(value).arg(maximum); };
        auto r = impose::write_pairs(mode, opt, *engine, in, hooks);
        engine->CloseImportFile();
        return r;
    }
    // Eight pages a sheet: 4 x 2 on a 500 x 400 sheet to turn, 2 x 4 on a
    // 400 x 500 sheet to tumble; input pages of 100 x 150, resp. 150 x 100.
    QSizeF eightUp(PairMode mode)
    {
        const bool turn = mode == PairMode::Turn;
        opt.columns = turn ? "4" : "2";
        opt.rows = turn ? "2" : "4";
        opt.sh_wd = opt.prt_wd = turn ? "500" : "400";
        opt.sh_ht = opt.prt_ht = turn ? "400" : "500";
        return turn ? QSizeF(100, 150) : QSizeF(150, 100);
    }

    QString dir;
    UpsOptions opt;
    std::shared_ptr<PdfEngine> engine;
    QStringList captions;
    QStringList bars; // the progress bar as "value/maximum"
};

} // namespace

// Turn: 4 columns x 2 rows of 100 x 150 cells on a 500 x 400 sheet, centre gap
// 30: columns at x 25, 135, 265, 375, rows at y 45, 205. Tumble: the same
// turned through a quarter, 2 columns x 4 rows on a 400 x 500 sheet. The "L"
// cases give the same cells with landscape pages turned into them.
TEST_F(TurnTumbleWriter, EveryPageOnItsHalfTurnedForItsSide)
{
    struct Case
    {
        const char* name;
        PairMode mode;
        double pageW, pageH;
        bool landscape, head, flip;
        int front, back; // turn of fronts and backs, counter-clockwise
    } cases[] = {
        {"turn P", PairMode::Turn, 100, 150, false, false, false, 0, 0},
        {"turn P flip back", PairMode::Turn, 100, 150, false, false, true, 0, 180},
        {"turn L", PairMode::Turn, 150, 100, true, false, false, 90, 270},
        {"turn L head to head", PairMode::Turn, 150, 100, true, true, false, 270, 90},
        {"turn L flip back", PairMode::Turn, 150, 100, true, false, true, 90, 90},
        {"tumble P", PairMode::Tumble, 150, 100, false, false, false, 0, 180},
        {"tumble P flip back", PairMode::Tumble, 150, 100, false, true, true, 0, 0},
        {"tumble L", PairMode::Tumble, 100, 150, true, true, false, 90, 90},
        {"tumble L flip back", PairMode::Tumble, 100, 150, true, false, true, 90, 270},
    };
    // Page number and cell (x, y) of sheet 1; sheet 2 shows the same pattern + 8.
    struct Cell
    {
        int page;
        double x, y;
    };
    const std::vector<Cell> turnCells = {
        {1, 25, 45},  {3, 135, 45},  {4, 265, 45},  {2, 375, 45},
        {5, 25, 205}, {7, 135, 205}, {8, 265, 205}, {6, 375, 205},
    };
    const std::vector<Cell> tumbleCells = {
        {1, 45, 25},  {3, 45, 135},  {4, 45, 265},  {2, 45, 375},
        {5, 205, 25}, {7, 205, 135}, {8, 205, 265}, {6, 205, 375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool turn = c.mode == PairMode::Turn;
        opt.sh_wd = opt.prt_wd = turn ? "500" : "400";
        opt.sh_ht = opt.prt_ht = turn ? "400" : "500";
        opt.columns = c.landscape ? "" : (turn ? "4" : "2");
        opt.rows = c.landscape ? "" : (turn ? "2" : "4");
        opt.auto_rotate = c.landscape;
        opt.head = c.head;
        opt.flip_back = c.flip;
        const QString in = input("pairs.pdf", taggedPages(16, c.pageW, c.pageH));
        const auto r = run(c.mode, in);
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        EXPECT_EQ(QFileInfo(r.pdf_out).fileName(), "pairs_ups.pdf");
        EXPECT_EQ(r.ocol, turn ? 4 : 2);
        EXPECT_EQ(r.orow, turn ? 2 : 4);
        ASSERT_EQ(pdffix::pageCount(r.pdf_out), 2);
        EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
        EXPECT_EQ(pdffix::formXObjectCount(r.pdf_out), 16) << "one XObject per source page";
        const auto& want = turn ? turnCells : tumbleCells;
        for (int sheet = 1; sheet <= 2; ++sheet) {
            EXPECT_EQ(kit::pageSize(r.pdf_out, sheet), turn ? QSizeF(500, 400) : QSizeF(400, 500));
            const auto placed = kit::placedPages(r.pdf_out, sheet);
            const auto tags = pageTags(r.pdf_out, sheet);
            ASSERT_EQ(placed.size(), 8u);
            for (size_t k = 0; k < 8; ++k) {
                const Cell& cell = want[k];
                const int page = cell.page + 8 * (sheet - 1);
                EXPECT_EQ(tags.at(placed[k].name), page) << "cell " << k;
                EXPECT_TRUE(sameRect(placed[k].rect, QRectF(cell.x, cell.y, turn ? 100 : 150,
                                                            turn ? 150 : 100)))
                    << "page " << page;
                EXPECT_TRUE(placed[k].unstretched);
                EXPECT_EQ(turnOf(placed[k]), page % 2 ? c.front : c.back) << "page " << page;
            }
        }
    }
}

TEST_F(TurnTumbleWriter, RefusedInputsLeaveNoOutput)
{
    struct Case
    {
        const char* name;
        std::function<QString(TurnTumbleWriter&)> make; // the input
        PairMode mode;
        QString message;
        bool unreadable;
    } cases[] = {
        {"odd page count", [](TurnTumbleWriter& t) { return t.input("odd.pdf", taggedPages(5, 100, 150)); },
         PairMode::Turn, "Page count is not even.", false},
        {"odd page count, tumble",
         [](TurnTumbleWriter& t) { return t.input("odd.pdf", taggedPages(1, 100, 150)); },
         PairMode::Tumble, "Page count is not even.", false},
        {"page of another size",
         [](TurnTumbleWriter& t) {
             auto pages = taggedPages(4, 100, 150);
             pages[2].w = 100.004;
             return t.input("sizes.pdf", pages);
         },
         PairMode::Turn, "Pages 2 and 3 are of different sizes.", false},
        {"page too large for the sheet",
         [](TurnTumbleWriter& t) { return t.input("large.pdf", taggedPages(4, 300, 150)); },
         PairMode::Turn, "Cannot impose for Work and Turn on this sheet size.", false},
        {"page too high for tumble",
         [](TurnTumbleWriter& t) { return t.input("high.pdf", taggedPages(4, 100, 300)); },
         PairMode::Tumble, "Cannot impose for Work and Tumble on this sheet size.", false},
        {"damaged file",
         [](TurnTumbleWriter& t) {
             const QString path = t.dir + "/damaged.pdf";
             QFile f(path);
             f.open(QIODevice::WriteOnly);
             f.write("%PDF-1.4\nthis is no PDF at all\n");
             return path;
         },
         PairMode::Turn, "Unable to open damaged.pdf: it is damaged, empty or not a PDF file.", true},
        {"missing file", [](TurnTumbleWriter& t) { return t.dir + "/missing.pdf"; }, PairMode::Tumble,
         "Unable to open missing.pdf: it cannot be read.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString in = c.make(*this);
        const QString out = impose::ups_output(in);
        // An earlier output of the same name stays as it was.
        ASSERT_TRUE(pdffix::writeBytes(out, "old"));
        const auto r = run(c.mode, in);
        EXPECT_FALSE(r.imposed);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.unreadable, c.unreadable);
        EXPECT_EQ(pdffix::readBytes(out), "old");
    }
}

TEST_F(TurnTumbleWriter, LastSheetCompletedWithBlanksOrTheFirstPagesAgain)
{
    opt.columns = "4";
    opt.rows = "2";
    opt.cut_marks = true;
    opt.bleed_length = "5";
    opt.bleed_offset = "2";
    const QString in = input("ten.pdf", taggedPages(10, 100, 150));
    for (bool fill : {false, true}) {
        SCOPED_TRACE(fill ? "fill blanks" : "blanks");
        opt.fill_blanks = fill;
        const auto r = run(PairMode::Turn, in);
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        ASSERT_EQ(pdffix::pageCount(r.pdf_out), 2);
        EXPECT_EQ(pdffix::formXObjectCount(r.pdf_out), 10);
        const auto placed = kit::placedPages(r.pdf_out, 2);
        const auto tags = pageTags(r.pdf_out, 2);
        std::vector<int> pages;
        for (const auto& p : placed)
            pages.push_back(tags.at(p.name));
        // Slots 11 to 16 show nothing, or pages 1 to 6 again on their sides.
        if (fill)
            EXPECT_EQ(pages, (std::vector<int>{9, 1, 2, 10, 3, 5, 6, 4}));
        else
            EXPECT_EQ(pages, (std::vector<int>{9, 10}));
        if (!fill) {
            EXPECT_TRUE(sameRect(placed[0].rect, QRectF(25, 45, 100, 150)));
            EXPECT_TRUE(sameRect(placed[1].rect, QRectF(375, 45, 100, 150)));
        }
    }
}

TEST_F(TurnTumbleWriter, PlateSizesThePageAndCarriesTheSheet)
{
    opt.columns = "4";
    opt.rows = "2";
    opt.plate_names = 1;
    opt.pl_x = 600;
    opt.pl_y = 500;
    opt.pl_o = 30;
    const auto r = run(PairMode::Turn, input("plate.pdf", taggedPages(8, 100, 150)));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(600, 500));
    const auto placed = kit::placedPages(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 8u);
    // The sheet sits centred across the plate, raised by the offset.
    EXPECT_TRUE(sameRect(placed[0].rect, QRectF(50 + 25, 30 + 45, 100, 150)));
    EXPECT_TRUE(sameRect(placed[7].rect, QRectF(50 + 375, 30 + 205, 100, 150)));
}

TEST_F(TurnTumbleWriter, RotatedInputPagesArePlacedUpright)
{
    opt.columns = "4";
    opt.rows = "2";
    // Stored landscape, shown portrait by /Rotate 90: the displayed size fits the cells.
    const auto r = run(PairMode::Turn, input("rotated.pdf", kit::samePages(8, 150, 100, 90)));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    const auto placed = kit::placedPages(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 8u);
    EXPECT_TRUE(sameRect(placed[0].rect, QRectF(25, 45, 100, 150)));
    EXPECT_TRUE(sameRect(placed[3].rect, QRectF(375, 45, 100, 150)));
    EXPECT_EQ(pdffix::formXObjectCount(r.pdf_out), 8) << "one XObject per source page";
    // As displayed: the red block of the stored top-left corner turned clockwise
    // lands top right of the cell.
    const QImage img = pdffix::render(r.pdf_out, 1, 72);
    const QRgb red = pdffix::pixelAt(img, (25 + 90) / 500.0, (400 - 45 - 140) / 400.0);
    EXPECT_GT(qRed(red), 200);
    EXPECT_LT(qBlue(red), 80);
}

// One sheet with the furniture and marks of the shared drawers, as printed.
TEST_F(TurnTumbleWriter, MarksAndFurnitureOnTheRenderedSheet)
{
    opt.columns = "4";
    opt.rows = "2";
    opt.cut_marks = true;
    opt.bleed_length = "10";
    opt.bleed_offset = "3";
    opt.cut_mark_color = "0 0 0 1";
    opt.sheet_centre = true;
    opt.job_color_picker_text = "Cyan";
    opt.job_color = "1 0 0 0";
    opt.plate_desc = "[filename] [pageof]";
    opt.plate_desc_size = "12";
    opt.r_mark = true;
    opt.r_offset = "10";
    opt.top_strip = true;
    // Blank pages: only the marks show.
    std::vector<pdffix::PageSpec> pages = kit::samePages(8, 100, 150);
    for (auto& p : pages)
        p.content = "% blank\n";
    const auto r = run(PairMode::Turn, input("marks.pdf", pages));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    const QImage img = pdffix::render(r.pdf_out, 1, 288);
    ASSERT_EQ(img.size(), QSize(2000, 1600));
    auto at = [&](double x, double y) { return pdffix::pixelAt(img, x / 500.0, (400 - y) / 400.0); };
    auto dark = [](QRgb c) { return qGray(c) < 128; };
    // Job bar: 5 mm of cyan along the right edge.
    const QRgb bar = at(496, 200);
    EXPECT_LT(qRed(bar), 100);
    EXPECT_GT(qGreen(bar), 150);
    EXPECT_GT(qBlue(bar), 150);
    // Centre line through the middle of the centre gap.
    EXPECT_TRUE(dark(at(250, 20)));
    EXPECT_TRUE(dark(at(250, 390)));
    // Cut marks beyond the grid's outer corners: left of column 1 at the
    // bottom trim, below row 1 at the left trim.
    EXPECT_TRUE(dark(at(25 - 3 - 5, 45)));
    EXPECT_TRUE(dark(at(25, 45 - 3 - 5)));
    EXPECT_TRUE(dark(at(475 + 3 + 5, 355)));
    // None along the centre gap, beside columns 2 and 3.
    EXPECT_FALSE(dark(at(235 + 3 + 5, 45)));
    EXPECT_FALSE(dark(at(265 - 3 - 5, 45)));
    // Plate description patches straddle the lower edge, centred: cyan first.
    const QRgb cyan = at(500 / 2.0 - 56.69 + 2, 13.5);
    EXPECT_LT(qRed(cyan), 100);
    EXPECT_GT(qBlue(cyan), 150);
    const QRgb black = at(500 / 2.0 - 56.69 + 3 * 28.35 + 2, 13.5);
    EXPECT_TRUE(dark(black));
    // Side registration marks 10 pt beyond the grid's left and right edges at
    // half the sheet height: the horizontal arms of their crosses.
    auto inked = [](QRgb c) { return qGray(c) < 240; };
    EXPECT_TRUE(inked(at(25 - 10 - 6, 200)));
    EXPECT_TRUE(inked(at(475 + 10 - 6, 200)));
    EXPECT_FALSE(inked(at(25 - 10 - 6, 190)));
    // Colour strip 5 mm above the grid's top edge (355), centred on the sheet.
    EXPECT_TRUE(inked(at(250 + 20, 355 + 14.17)));
    EXPECT_TRUE(inked(at(250 - 20, 355 + 14.17)));
    EXPECT_FALSE(inked(at(250 + 20, 355 + 14.17 + 6)));
    // Nothing else: a point inside a blank cell stays white.
    EXPECT_EQ(qGray(at(75, 120)), 255);
}

TEST_F(TurnTumbleWriter, ProgressCaptions)
{
    opt.columns = "4";
    opt.rows = "2";
    const QString in = input("captions.pdf", taggedPages(8, 100, 150));
    ASSERT_TRUE(run(PairMode::Turn, in).imposed);
    EXPECT_EQ(captions, (QStringList{"Reading page sizes.", "Laying out pages.", "Writing PDF."}));
    captions.clear();
    opt.columns = "2";
    opt.rows = "4";
    opt.sh_wd = opt.prt_wd = "400";
    opt.sh_ht = opt.prt_ht = "500";
    ASSERT_TRUE(run(PairMode::Tumble, input("captions2.pdf", taggedPages(8, 150, 100))).imposed);
    EXPECT_EQ(captions.last(), "Writing PDF");
}

// The multiple-copies run hands "Work & Turn" and "Work & Tumble" to these
// writers once they are plugged in; a refused file stops the batch.
TEST_F(TurnTumbleWriter, RunDispatchesToThePairWriters)
{
    impose::register_pair_writers();
    opt.columns = "4";
    opt.rows = "2";
    QStringList messages;
    impose::UpsRunHooks hooks;
    hooks.message = [&](const QString& m) { messages << m; };

    opt.turn = true;
    QStringList files{input("a.pdf", taggedPages(8, 100, 150)), input("b.pdf", taggedPages(16, 100, 150))};
    auto outcome = impose::run_ups(opt, *engine, files, QString(), hooks);
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(messages, QStringList{"2 files imposed."});
    EXPECT_EQ(pdffix::pageCount(dir + "/b_ups.pdf"), 2);
    EXPECT_EQ(kit::placedPages(dir + "/a_ups.pdf", 1).size(), 8u);

    messages.clear();
    opt.turn = false;
    opt.tumble = true;
    opt.columns = "2";
    opt.rows = "4";
    opt.sh_wd = opt.prt_wd = "400";
    opt.sh_ht = opt.prt_ht = "500";
    files = QStringList{input("odd.pdf", taggedPages(3, 150, 100)), input("c.pdf", taggedPages(8, 150, 100))};
    outcome = impose::run_ups(opt, *engine, files, QString(), hooks);
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(messages, QStringList{"Page count is not even."});
    EXPECT_FALSE(QFileInfo::exists(dir + "/odd_ups.pdf"));
    EXPECT_FALSE(QFileInfo::exists(dir + "/c_ups.pdf"));

    messages.clear();
    files = QStringList{dir + "/c.pdf"};
    outcome = impose::run_ups(opt, *engine, files, QString(), hooks);
    EXPECT_EQ(messages, QStringList{"c_ups.pdf file created with 2 columns and 4 rows."});
    impose::set_turn_writer({});
    impose::set_tumble_writer({});
}

// The job description runs up beside the grid's right edge at the size typed,
// in both writers.
TEST_F(TurnTumbleWriter, JobDescriptionAtTheTypedSize)
{
    opt.job_desc = "Job [page]";
    opt.job_desc_size = "24";
    for (PairMode mode : {PairMode::Turn, PairMode::Tumble}) {
        SCOPED_TRACE(mode == PairMode::Turn ? "turn" : "tumble");
        const QSizeF page = eightUp(mode);
        const auto r = run(mode, input("job.pdf", taggedPages(8, page.width(), page.height())));
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        const QByteArray content = pdffix::pageContent(r.pdf_out, 1);
        EXPECT_TRUE(content.contains(" 24 Tf")) << content.toStdString();
    }
}

// Fit to the grid with the centre gap left to the margins: the four columns,
// their gaps and the centre gap fill the print width exactly.
TEST_F(TurnTumbleWriter, FitPageKeepsTheGridInsideThePrintArea)
{
    opt.cg = "";
    opt.fit_page = true;
    opt.columns = "4";
    opt.rows = "1";
    const QString in = input("fit.pdf", taggedPages(4, 200, 200));
    const auto r = run(PairMode::Turn, in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    const auto placed = kit::placedPages(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 4u);
    QRectF block;
    for (const auto& p : placed) {
        EXPECT_NEAR(p.rect.width(), 117.5, 0.05); // (500 - 3 x 10) / 4
        block = block.isNull() ? p.rect : block.united(p.rect);
    }
    EXPECT_NEAR(block.left(), 0, 0.05);
    EXPECT_NEAR(block.right(), 500, 0.05);
}

// Page sizes are compared within the program's size tolerance, as every other
// writer compares them: producers write the same size rounded differently.
TEST_F(TurnTumbleWriter, PageSizesCompareWithinTheTolerance)
{
    const struct
    {
        double tolerance, width;
        bool imposed;
    } cases[] = {
        {0, 100, true},
        {0, 100.004, false},
        {0.5, 100.004, true},
        {0.5, 100.5, true},
        {0.5, 100.6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tolerance) + " / " + std::to_string(c.width));
        Module1::size_tol = c.tolerance;
        auto pages = taggedPages(4, 100, 150);
        pages[2].w = c.width;
        const auto r = run(PairMode::Turn, input("sizes.pdf", pages));
        EXPECT_EQ(r.imposed, c.imposed) << r.message.toStdString();
        if (!c.imposed) {
            EXPECT_EQ(r.message, "Pages 2 and 3 are of different sizes.");
        }
    }
}

// Sheets written as they end give the file a sheet set held whole gives, in
// both writers.
TEST_F(TurnTumbleWriter, SheetsWrittenAsTheyEndEqualSheetsHeldWhole)
{
    opt.job_desc = "Job [page]";
    opt.cut_marks = true;
    for (PairMode mode : {PairMode::Turn, PairMode::Tumble}) {
        SCOPED_TRACE(mode == PairMode::Turn ? "turn" : "tumble");
        const QSizeF page = eightUp(mode);
        const QString in = input("job.pdf", taggedPages(16, page.width(), page.height()));
        EXPECT_TRUE(pdffix::streamedEqualsHeld(*engine, [&] {
            const auto r = run(mode, in);
            return r.imposed ? r.pdf_out : QString();
        }, 2));
    }
}

TEST_F(TurnTumbleWriter, ProgressBarShowsWhilePageSizesAreReadThenCountsSheetsFromZero)
{
    for (PairMode mode : {PairMode::Turn, PairMode::Tumble}) {
        bars.clear();
        const auto r = run(mode, input("bar.pdf", kit::samePages(40, 100, 150)));
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        ASSERT_GT(r.sheets, 1);
        const int last = r.sheets - 1;
        QStringList want{"0/40", QString("0/%1").arg(last)};
        for (int s = 0; s <= last; ++s)
            want << QString("%1/%2").arg(s).arg(last);
        want << "0/-1";
        EXPECT_EQ(bars, want);
    }
}
