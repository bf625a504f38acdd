// Whole runs of the variable-data worker, read back as a press operator
// checks them: files, page counts and sizes, where each card's template form
// lands, which pages carry the rows, and what the status and error.txt say.
#include "RunFixture.h"
#include "app/Module1.h"
#include "platform/pdf/PdfEngine.h"

#include <QFileInfo>

#include <cmath>

using namespace vardata;
using namespace vardata::run;
using runfix::row;
using runfix::RunCase;

namespace {

// A writer that notes, for each row it draws, the output page it draws on
// and the card, and marks the page with a small square.
struct Notes
{
    struct Note
    {
        int64_t cv, page;
        double pw, ph;
        QString x, y;
    };
    std::vector<Note> notes;

    ElementWriter writer()
    {
        return [this](WriterContext& c) {
            notes.push_back({c.state.cv, c.engine.GetPageCount(), c.state.pw, c.state.ph, c.cell(1), c.cell(2)});
            c.engine.Rectangle(1, 1, 2, 2, 3);
        };
    }
    std::vector<int64_t> pages() const
    {
        std::vector<int64_t> p;
        for (const Note& n : notes)
            p.push_back(n.page);
        return p;
    }
};

double mm(double v) { return std::round(v / 25.4 * 72 * 100) / 100; }

} // namespace

TEST(RunOutput, SplitByQuantityPerFile)
{
    const QString dir = testenv::freshFolder("split");
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 1);
    r.v.m_pg_qty = "10";
    r.v.m_qty_per_file = "4";
    const RunStatus s = r.run();
    ASSERT_EQ(s.job_status, "END") << s.m_message.toStdString();
    EXPECT_EQ(QFileInfo(s.pdf_out).fileName(), "job_variable_1.pdf");
    EXPECT_EQ(s.error_count, 0);
    EXPECT_EQ(s.cv, 10);
    EXPECT_EQ(runfix::filesIn(dir), QStringList({"error.txt", "job.pdf", "job_variable_1.pdf",
                                                 "job_variable_2.pdf", "job_variable_3.pdf"}));
    const int expected[] = {4, 4, 2};
    for (int i = 0; i < 3; ++i) {
        const QString f = QDir(dir).filePath(QString("job_variable_%1.pdf").arg(i + 1));
        EXPECT_EQ(pdffix::pageCount(f), expected[i]);
        EXPECT_TRUE(pdffix::qpdfCheck(f));
        EXPECT_EQ(pdffix::placements(f, 1).size(), 1u) << "the template on every card";
    }
    EXPECT_EQ(endMessage(s), "job_variable_1.pdf created.");
}

TEST(RunOutput, BackSideWithADataFileElsewhere)
{
    const QString dir = testenv::freshFolder("back");
    const QString data = testenv::freshFolder("back_data");
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 1);
    r.v.data_file = QDir(data).filePath("list.txt");
    r.v.filedata = {"a", "b", "c"};
    r.v.m_reverse = true;
    r.v.m_pg_qty = "3";
    r.v.m_qty_per_file = "2";
    const RunStatus s = r.run();
    ASSERT_EQ(s.job_status, "END") << s.m_message.toStdString();
    EXPECT_EQ(runfix::filesIn(data),
              QStringList({"job_list_Back_variable_1.pdf", "job_list_Back_variable_2.pdf"}));
    EXPECT_EQ(runfix::filesIn(dir), QStringList({"error.txt", "job.pdf"}));
}

TEST(RunOutput, LayoutPutsCardsAtTheirCellsOnSheetsOfTheSheetSize)
{
    const QString dir = testenv::freshFolder("layout");
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 1, mm(90), mm(50));
    r.v.m_layout = true;
    r.v.m_cols = "2";
    r.v.m_rows = "2";
    r.v.m_start = "BL";
    r.v.m_sheetx = "210";
    r.v.m_sheety = "150";
    r.v.m_marginl = "10";
    r.v.m_marginb = "20";
    r.v.m_gutterx = "5";
    r.v.m_guttery = "-4"; // a negative gutter acts as its length
    r.v.m_pg_qty = "5";
    const RunStatus s = r.run();
    ASSERT_EQ(s.job_status, "END") << s.m_message.toStdString();
    const QString out = QDir(dir).filePath("job_variable.pdf");
    ASSERT_EQ(pdffix::pageCount(out), 2);
    EXPECT_TRUE(pdffix::qpdfCheck(out));
    for (int page = 1; page <= 2; ++page) {
        const auto box = pdffix::pageBox(out, page, "/MediaBox");
        ASSERT_TRUE(box);
        EXPECT_NEAR((*box)[2], mm(210), 0.01);
        EXPECT_NEAR((*box)[3], mm(150), 0.01);
    }
    const double w = mm(90), h = mm(50);
    const std::vector<std::pair<double, double>> cells = {
        {mm(10), mm(20)}, {mm(10) + mm(5) + w, mm(20)}, {mm(10), mm(20) + mm(4) + h},
        {mm(10) + mm(5) + w, mm(20) + mm(4) + h}};
    const auto first = pdffix::placements(out, 1);
    ASSERT_EQ(first.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(first[i].m[4], cells[i].first, 0.02) << i;
        EXPECT_NEAR(first[i].m[5], cells[i].second, 0.02) << i;
        EXPECT_NEAR(first[i].m[0], 1, 0.001);
    }
    const auto second = pdffix::placements(out, 2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0].m[4], cells[0].first, 0.02);
}

TEST(RunOutput, CardAnglesTurnCardsAndAMissingAngleCountsAsZero)
{
    const QString dir = testenv::freshFolder("angles");
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 1, 100, 50);
    r.v.pref_unit = "pt";
    r.v.m_layout = true;
    r.v.m_cols = "3";
    r.v.m_rows = "1";
    r.v.m_start = "BL";
    r.v.m_sheetx = "400";
    r.v.m_sheety = "200";
    r.v.m_pg_qty = "3";
    r.tables.orientationAngles = {"0", "90"}; // the third card has none
    ASSERT_EQ(r.run().job_status, "END");
    const auto p = pdffix::placements(QDir(dir).filePath("job_variable.pdf"), 1);
    ASSERT_EQ(p.size(), 3u);
    // Card 2 is turned a quarter counter-clockwise inside its cell at x 100.
    EXPECT_NEAR(p[1].m[0], 0, 1e-6);
    EXPECT_NEAR(p[1].m[1], 1, 1e-6);
    EXPECT_NEAR(p[1].m[4], 150, 0.01);
    EXPECT_NEAR(p[2].m[0], 1, 1e-6);
    EXPECT_NEAR(p[2].m[4], 200, 0.01);
}

TEST(RunOutput, PageModeDrawsRowsOnTheSelectedPagesOnly)
{
    const QString dir = testenv::freshFolder("pagemode");
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 4);
    r.v.m_use_as_template = false;
    r.v.m_pg_no = "2,4";
    r.v.m_pg_qty = "100";
    r.tables.elementRows = {row("Text", "[$number]")};
    Notes notes;
    r.writers.add("Text", notes.writer());
    ASSERT_EQ(r.run().job_status, "END");
    const QString out = QDir(dir).filePath("job_variable.pdf");
    EXPECT_EQ(pdffix::pageCount(out), 4);
    EXPECT_EQ(notes.pages(), (std::vector<int64_t>{2, 4}));
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(pdffix::placements(out, page).size(), 1u) << "every page keeps its artwork";
}

TEST(RunOutput, NextPageAndAddPages)
{
    const QString dir = testenv::freshFolder("pages");
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 6);
    r.v.m_pg_no = "1-3";
    r.v.m_pg_qty = "2";
    r.tables.elementRows = {row("Text"), row("Next Page"), row("Text"), row("Next Page"), row("Text")};
    Notes notes;
    r.writers.add("Text", notes.writer());
    ASSERT_EQ(r.run().job_status, "END");
    const QString out = QDir(dir).filePath("job_variable.pdf");
    EXPECT_EQ(pdffix::pageCount(out), 6) << "three pages per card";
    EXPECT_EQ(notes.pages(), (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(pdffix::qpdfCheck(out));

    RunCase add;
    add.v.template_path = r.v.template_path;
    add.v.m_pg_no = "All";
    add.tables.elementRows = {row("Add Pages", "2-L"), row("Text")};
    Notes added;
    add.writers.add("Text", added.writer());
    ASSERT_EQ(add.run().job_status, "END");
    EXPECT_EQ(pdffix::pageCount(out), 6) << "the card and five more pages";
    EXPECT_EQ(added.pages(), (std::vector<int64_t>{6}));
    for (int page = 1; page <= 6; ++page)
        EXPECT_EQ(pdffix::placements(out, page).size(), 1u);

    // Without Place Template the added pages are blank, each the size of
    // its template page.
    const QString otherDir = testenv::freshFolder("pages-blank");
    RunCase blank;
    blank.v.template_path = runfix::templatePdf(otherDir, 3, mm(100), mm(60));
    blank.v.m_place_template = false;
    blank.v.m_pg_no = "All";
    blank.tables.elementRows = {row("Add Pages", "2-L"), row("Text")};
    Notes blankNotes;
    blank.writers.add("Text", blankNotes.writer());
    ASSERT_EQ(blank.run().job_status, "END");
    const QString blankOut = QDir(otherDir).filePath("job_variable.pdf");
    ASSERT_EQ(pdffix::pageCount(blankOut), 3);
    EXPECT_EQ(blankNotes.pages(), (std::vector<int64_t>{3}));
    for (int page = 2; page <= 3; ++page) {
        EXPECT_EQ(pdffix::placements(blankOut, page).size(), 0u) << "page " << page;
        const auto box = pdffix::pageBox(blankOut, page, "/MediaBox");
        ASSERT_TRUE(box) << "page " << page;
        EXPECT_NEAR((*box)[2] - (*box)[0], mm(100), 0.01) << "page " << page;
        EXPECT_NEAR((*box)[3] - (*box)[1], mm(60), 0.01) << "page " << page;
    }
}

TEST(RunOutput, NextPageBelowOneAndAddPagesWithoutPages)
{
    const QString dir = testenv::freshFolder("edges");
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 2);
    r.v.m_pg_no = "1,2";
    // "Next Page" 0 goes to position 0; "5-3" gives no page and keeps the
    // page open; page 9 is beyond the template and is skipped with a line.
    r.tables.elementRows = {row("Next Page", "0"), row("Add Pages", "5-3"), row("Text"),
                            row("Add Pages", "2-9"), row("Text")};
    Notes notes;
    r.writers.add("Text", notes.writer());
    const RunStatus s = r.run();
    ASSERT_EQ(s.job_status, "END");
    EXPECT_EQ(notes.pages(), (std::vector<int64_t>{2, 3}));
    EXPECT_EQ(pdffix::pageCount(QDir(dir).filePath("job_variable.pdf")), 3);
    EXPECT_EQ(s.error_count, 1);
    EXPECT_EQ(pdffix::readBytes(QDir(dir).filePath("error.txt")), "Card 1 : Page : 3 of PDF job.pdf not found\n");
}

TEST(RunOutput, RepeatSuffixStepsTheRowAndPutsItsCellsBack)
{
    const QString dir = testenv::freshFolder("repeat");
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 1, mm(100), mm(60));
    r.tables.elementRows = {row("Text", "", "+3,0,-10", ""), row("Text", "", "10+2,5,0", "20"),
                            row("Text", "", "5+-1,2,2", "0")};
    Notes notes;
    r.writers.add("Text", notes.writer());
    ASSERT_EQ(r.run().job_status, "END");
    QStringList at;
    for (const auto& n : notes.notes)
        at << n.x + "," + n.y;
    EXPECT_EQ(at, QStringList({"50.00,30.00", "50,20", "50,10", "50,0", "10,20", "15,20", "20,20"}));
}

TEST(RunOutput, HeaderRowsPerSheetAndWithoutLayoutAgainstThePage)
{
    const QString dir = testenv::freshFolder("headers");
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 1, 100, 50);
    r.v.pref_unit = "pt";
    r.v.m_sheetx = "500";
    r.v.m_sheety = "400";
    r.v.m_pg_qty = "2";
    r.tables.elementRows = {row("H_Text")};
    Notes notes;
    r.writers.add("Text", notes.writer());
    ASSERT_EQ(r.run().job_status, "END");
    ASSERT_EQ(notes.notes.size(), 2u) << "a header pass on every page";
    EXPECT_EQ(notes.notes[0].pw, 100);
    EXPECT_EQ(notes.notes[0].ph, 50);

    r.v.m_layout = true;
    r.v.m_cols = "2";
    r.v.m_pg_qty = "3";
    notes.notes.clear();
    ASSERT_EQ(r.run().job_status, "END");
    ASSERT_EQ(notes.notes.size(), 2u) << "one header pass per sheet";
    EXPECT_EQ(notes.notes[0].pw, 500);
    EXPECT_EQ(notes.notes[1].page, 2);
}

TEST(RunOutput, MarksOnlyWithLayout)
{
    const QString dir = testenv::freshFolder("marks");
    for (const char* kind : {"Cut Marks", "Outer Cut"}) {
        for (bool layout : {false, true}) {
            RunCase r;
            r.v.template_path = runfix::templatePdf(dir, 1);
            r.v.m_layout = layout;
            r.v.m_reg_mark = kind;
            r.v.m_cols = "2";
            r.v.m_rows = "1";
            r.v.m_start = "BL";
            r.v.m_sheetx = "200";
            r.v.m_sheety = "100";
            r.v.m_pg_qty = "2";
            int calls = 0;
            r.writers.setCutMarks([&calls](WriterContext&, const CutMarks&) { ++calls; });
            ASSERT_EQ(r.run().job_status, "END");
            EXPECT_EQ(calls > 0, layout) << kind;
        }
    }
    // Registration marks beside each row of cards, never without layout.
    for (bool layout : {false, true}) {
        RunCase r;
        r.v.template_path = runfix::templatePdf(dir, 1);
        r.v.m_layout = layout;
        r.v.m_reg_mark = "Cross Hair";
        r.v.m_rm_width = "4";
        r.v.m_rm_height = "4";
        r.v.m_rm_offset = "2";
        r.v.m_sheetx = "100";
        r.v.m_sheety = "100";
        r.v.m_cardx = "50";
        r.v.m_cardy = "30";
        ASSERT_EQ(r.run().job_status, "END");
        EXPECT_EQ(pdffix::strokes(QDir(dir).filePath("job_variable.pdf"), 1).size(), layout ? 2u : 0u);
    }
}

TEST(RunOutput, ASplitInsideASheetBeginsTheNextFileOnASheetOfItsOwn)
{
    const QString dir = testenv::freshFolder("splitsheet");
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 1);
    r.v.pref_unit = "pt";
    r.v.m_layout = true;
    r.v.m_cols = "2";
    r.v.m_rows = "2";
    r.v.m_start = "BL";
    r.v.m_sheetx = "400";
    r.v.m_sheety = "200";
    r.v.m_pg_qty = "6";
    r.v.m_qty_per_file = "3";
    ASSERT_EQ(r.run().job_status, "END");
    for (int i = 1; i <= 2; ++i) {
        const QString f = QDir(dir).filePath(QString("job_variable_%1.pdf").arg(i));
        ASSERT_EQ(pdffix::pageCount(f), 1) << i;
        const auto p = pdffix::placements(f, 1);
        ASSERT_EQ(p.size(), 3u);
        EXPECT_NEAR(p[0].m[4], 0, 0.01);
        EXPECT_NEAR(p[0].m[5], 0, 0.01);
    }
}

// Text rows through the whole run with the standard writers: the row's
// problems reach error.txt with their card and line, the cards are still
// written, and the program's default font is the run's business only.
TEST(RunOutput, TextRowProblemsReachTheErrorLogAndTheDefaultFontStays)
{
    const QString dir = testenv::freshFolder("text-run");
    struct KeepFont
    {
        QString was = Module1::default_font;
        ~KeepFont() { Module1::default_font = was; }
    } keep;
    Module1::default_font = "Courier";
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 1, mm(100), mm(60));
    r.v.m_pg_qty = "2";
    const auto text = [](const QString& colour, const QString& font) {
        return QStringList{"Text", "5", "5", "LB", {}, {}, {}, "ABC", font, "12", colour, {}};
    };
    r.tables.elementRows = {text("0 0 0 1,None,0,100,100,0", "Times*Bold"),
                            text("S-X,None,0,100,100,0", "Helvetica")};
    const RunStatus s = r.run();
    ASSERT_EQ(s.job_status, "END");
    EXPECT_EQ(Module1::default_font, "Courier");
    EXPECT_EQ(s.error_count, 2);
    EXPECT_EQ(pdffix::readBytes(QDir(dir).filePath("error.txt")),
              "Card 1 Line 2 : Spot colour X not found\nCard 2 Line 2 : Spot colour X not found\n");
    const QString out = QDir(dir).filePath("job_variable.pdf");
    EXPECT_EQ(pdffix::pageCount(out), 2);
    EXPECT_TRUE(pdffix::qpdfCheck(out));
}
