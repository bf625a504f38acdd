// How a run ends: the status, the message, error.txt and the files left on
// disk, for sound runs, counted errors, refusals and failures.
#include "RunFixture.h"
#include "platform/pdf/PdfEngine.h"

#include <stdexcept>

using namespace vardata;
using namespace vardata::run;
using runfix::row;
using runfix::RunCase;

namespace {

QString logOf(const QString& dir) { return QString::fromUtf8(pdffix::readBytes(QDir(dir).filePath("error.txt"))); }

} // namespace

TEST(RunStatus, RowsWithoutWriterAreCountedAndTheCardsStillWritten)
{
    const QString dir = testenv::freshFolder("counted");
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 1);
    r.v.m_pg_qty = "3";
    r.tables.elementRows = {row("Text"), row("Code 128"), row("Start Clip"), row("End Clip")};
    r.writers.add("Text", ElementWriters::notAvailableYet());
    r.writers.add("Code 128", ElementWriters::notAvailableYet());
    const RunStatus s = r.run();
    ASSERT_EQ(s.job_status, "END");
    EXPECT_EQ(s.error_count, 2);
    EXPECT_EQ(endMessage(s), "job_variable.pdf created with 2 errors. Please check error.txt for details.");
    EXPECT_EQ(logOf(dir), "Card 1 Line 1 : Text rows are not available yet\n"
                          "Card 1 Line 2 : Code 128 rows are not available yet\n");
    EXPECT_EQ(pdffix::pageCount(QDir(dir).filePath("job_variable.pdf")), 3);
}

TEST(RunStatus, AWriterThatThrowsEndsTheRunWithoutAnOutput)
{
    const QString dir = testenv::freshFolder("throws");
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 1);
    r.v.m_pg_qty = "5";
    r.tables.elementRows = {row("Start Clip"), row("Text")};
    r.writers.add("Text", [](WriterContext& c) {
        if (c.state.cv == 3)
            throw std::runtime_error("font file vanished");
    });
    const RunStatus s = r.run();
    EXPECT_EQ(s.job_status, "ERROR");
    EXPECT_EQ(s.m_message, "Card 3 Line 2 : font file vanished");
    EXPECT_EQ(runfix::filesIn(dir), QStringList({"error.txt", "job.pdf"}));
}

TEST(RunStatus, StartChecksStopBeforeAnyFile)
{
    struct Case
    {
        const char* name;
        std::function<void(RunCase&)> set;
        QString message;
    };
    const Case cases[] = {
        {"next page in layout",
         [](RunCase& r) {
             r.v.m_layout = true;
             r.tables.elementRows = {row("next page")};
         },
         "Next Page type not allowed in Layout Generation"},
        {"no quantity", [](RunCase& r) { r.v.m_pg_qty = ""; }, "Quantity not specified."},
        {"cut and stack",
         [](RunCase& r) {
             r.v.m_layout = true;
             r.v.m_cut_stack = true;
             r.v.m_rows = "0";
         },
         "Rows, columns and pages per set must be positive for Cut & Stack."},
        {"constant",
         [](RunCase& r) {
             r.v.head = {"Name", "City"};
             r.tables.constants = {{"shop", "x"}, {"city", "y"}};
         },
         "Constant field city clashes with variable data."},
    };
    for (const Case& c : cases) {
        const QString dir = testenv::freshFolder(c.name);
        RunCase r;
        r.v.template_path = runfix::templatePdf(dir, 1);
        c.set(r);
        ASSERT_TRUE(pdffix::writeBytes(QDir(dir).filePath("error.txt"), "old\n"));
        const RunStatus s = r.run();
        EXPECT_EQ(s.job_status, "ERROR") << c.name;
        EXPECT_EQ(s.m_message, c.message) << c.name;
        // The constants are checked once the old error.txt is deleted; the
        // checks before leave it as it was.
        if (QString(c.name) == "constant") {
            EXPECT_EQ(runfix::filesIn(dir), QStringList({"job.pdf"}));
        } else {
            EXPECT_EQ(runfix::filesIn(dir), QStringList({"error.txt", "job.pdf"})) << c.name;
            EXPECT_EQ(logOf(dir), "old\n") << c.name;
        }
    }
}

TEST(RunStatus, TemplateProblemsNameTheFileOrPage)
{
    const QString dir = testenv::freshFolder("template");
    RunCase r;
    r.v.template_path = QDir(dir).filePath("missing.pdf");
    RunStatus s = r.run();
    EXPECT_EQ(s.job_status, "ERROR");
    EXPECT_TRUE(s.m_message.startsWith("Unable to open missing.pdf: ")) << s.m_message.toStdString();

    r.v.template_path = runfix::templatePdf(dir, 2);
    r.v.m_pg_no = "Even,4";
    r.v.m_pg_no = "x";
    s = r.run();
    EXPECT_EQ(s.m_message, "Page : 0 of PDF job.pdf not found");

    r.v.m_pg_no = "";
    s = r.run();
    EXPECT_EQ(s.m_message, "The page range \"\" lists no page of job.pdf.");

    pdffix::PageSpec unsized;
    unsized.media = pdffix::Box{0, 0, 0, 0};
    ASSERT_TRUE(pdffix::writePdf(QDir(dir).filePath("flat.pdf"), {pdffix::PageSpec{}, unsized}));
    r.v.template_path = QDir(dir).filePath("flat.pdf");
    r.v.m_use_as_template = false;
    s = r.run();
    EXPECT_EQ(s.m_message, "Page 2 of flat.pdf has no size.");
    EXPECT_EQ(runfix::filesIn(dir), QStringList({"error.txt", "flat.pdf", "job.pdf"}));
}

TEST(RunStatus, AMissingPdfFunctionFileStopsWithItsLineAndNoOutput)
{
    const QString dir = testenv::freshFolder("pdffunction");
    runfix::templatePdf(dir, 3, 200, 100, "a.pdf");
    for (const char* name : {"c.pdf", "../a.pdf", "sub/a.pdf"}) {
        RunCase r;
        r.v.template_path = runfix::templatePdf(dir, 1);
        r.tables.elementRows = {row("PDF Function", "a.pdf(2)"), row("H_PDF Function", name)};
        const RunStatus s = r.run();
        const QString line = QString("Card 0 : PDF %1 not found").arg(name);
        EXPECT_EQ(s.job_status, "ERROR");
        EXPECT_EQ(s.m_message, line);
        EXPECT_EQ(logOf(dir), line + "\n");
        EXPECT_EQ(runfix::filesIn(dir), QStringList({"a.pdf", "error.txt", "job.pdf"}));
    }
}

TEST(RunStatus, PdfFunctionPagesAreImportedOncePerDocument)
{
    const QString dir = testenv::freshFolder("pdffunction_ok");
    std::vector<pdffix::PageSpec> pages(3);
    pages[1].w = 300;
    pages[1].h = 150;
    ASSERT_TRUE(pdffix::writePdf(QDir(dir).filePath("a.pdf"), pages));
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 1);
    r.v.m_pg_qty = "4";
    r.v.m_qty_per_file = "2";
    r.tables.elementRows = {row("PDF Function", "a.pdf(2.9)"), row("PDF Function", "a.pdf(2.9)")};
    QList<PdfFunctionPage> seen;
    r.writers.add("PDF Function", [&seen](WriterContext& c) {
        const PdfFunctionPage* p = c.pdfFunctions.find(c.cell(7));
        ASSERT_TRUE(p);
        seen << *p;
        c.engine.PlaceTemplateEx(p->templ, 0, 0, 20, 10);
    });
    ASSERT_EQ(r.run().job_status, "END");
    ASSERT_EQ(seen.size(), 8);
    EXPECT_EQ(seen[0].page, 2);
    EXPECT_EQ(seen[0].width, 300);
    EXPECT_EQ(seen[0].height, 150);
    for (int i = 1; i <= 2; ++i) {
        const QString f = QDir(dir).filePath(QString("job_variable_%1.pdf").arg(i));
        EXPECT_EQ(pdffix::placements(f, 2).size(), 3u) << "the template and the row's page twice";
        EXPECT_EQ(pdffix::formXObjectCount(f), 2) << "each page imported once into each file";
    }
}

TEST(RunStatus, NoCardWrittenLeavesNoFile)
{
    const QString dir = testenv::freshFolder("nocard");
    for (int variant = 0; variant < 2; ++variant) {
        RunCase r;
        r.v.template_path = runfix::templatePdf(dir, 1);
        r.v.m_pg_qty = "3";
        if (variant == 0) {
            r.v.m_multiples = "0";
        } else {
            r.v.filedata = {"a", "b", "c"};
            r.v.data_file = QDir(dir).filePath("list.txt");
            r.v.head = {"name"};
            r.v.m_filter = "[name]=z";
        }
        const RunStatus s = r.run();
        EXPECT_EQ(s.job_status, "ERROR");
        EXPECT_EQ(s.m_message, "No card was written: check Multiples of, Qty Field and Data Filter.");
        EXPECT_EQ(runfix::filesIn(dir), QStringList({"error.txt", "job.pdf"}));
    }
    // A split file that would hold no page is not left on disk.
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 1);
    r.v.filedata = {"1", "1", "0", "0", "1"};
    r.v.data_file = QDir(dir).filePath("list.txt");
    r.v.head = {"qty"};
    r.v.m_qty_field_name = "QTY";
    r.v.m_pg_qty = "5";
    r.v.m_qty_per_file = "2";
    const RunStatus s = r.run();
    ASSERT_EQ(s.job_status, "END");
    EXPECT_EQ(runfix::filesIn(dir), QStringList({"error.txt", "job.pdf", "job_list_variable_1.pdf",
                                                 "job_list_variable_3.pdf"}));
}

TEST(RunStatus, AnOutputThatCannotBeWrittenIsAnErrorNamingIt)
{
    const QString dir = testenv::freshFolder("full");
    pdffix::PageSpec big;
    QByteArray content;
    for (qint64 i = 0; i < 40000; ++i)
        content += QByteArray::number((i * 7919) % 997) + " " + QByteArray::number((i * 104729) % 991)
            + (i % 2 ? " l\n" : " m\n");
    big.content = content + "S\n";
    const QString path = QDir(dir).filePath("job.pdf");
    ASSERT_TRUE(pdffix::writePdf(path, {big}));
    RunCase r;
    r.v.template_path = path;
    r.v.m_pg_qty = "3";
    RunStatus s;
    {
        testenv::FileSizeLimit limit(qint64(QFileInfo(path).size()) / 2);
        s = r.run();
    }
    EXPECT_EQ(s.job_status, "ERROR");
    EXPECT_TRUE(s.m_message.startsWith("Unable to write job_variable.pdf")) << s.m_message.toStdString();
    EXPECT_EQ(runfix::filesIn(dir), QStringList({"error.txt", "job.pdf"}));
}

TEST(RunStatus, AStoppedRunLeavesNoOutput)
{
    const QString dir = testenv::freshFolder("stopped");
    RunCase r;
    r.v.template_path = runfix::templatePdf(dir, 1);
    r.v.m_pg_qty = "50";
    r.tables.elementRows = {row("Text")};
    ui::JobStatus status;
    r.writers.add("Text", [&status](WriterContext& c) {
        if (c.state.cv == 20)
            status.abandon(); // the program quits
    });
    const RunStatus s = r.run(&status);
    EXPECT_EQ(s.job_status, "ERROR");
    EXPECT_EQ(s.m_message, "The variable-data run was stopped.");
    EXPECT_EQ(s.cv, 20);
    EXPECT_EQ(runfix::filesIn(dir), QStringList({"error.txt", "job.pdf"}));
}
