// The multiple-copies run: form check, files one by one, reports, hand-over
// to a script's next step, recording, and the writer chosen by the mode.
#include "PdfFixtures.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "impose/multiple_copies/UpsRun.h"
#include "platform/pdf/PdfEngine.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using impose::UpsResult;

TEST(UpsRunForm, ChecksTheSheetBeforeAnyFile)
{
    struct Case
    {
        bool autoSheet;
        const char *sw, *sh, *pw, *ph, *rows, *cols;
        const char* message;
    } cases[] = {
        {false, "320", "475", "320", "475", "", "", ""},
        {false, "320", "475", "321", "475", "", "", "Improper Print area"},
        {false, "320", "475", "315", "476", "", "", "Improper Print area"},
        {false, "320", "475", "315", "", "", "", "Please specify Sheet size and Print area"},
        {false, "abc", "475", "315", "450", "", "", "Please specify Sheet size and Print area"},
        {true, "", "", "", "", "2", "3", ""},
        {true, "", "", "", "", "", "3", "Auto Page Size requires both rows and columns to be specified."},
        {true, "", "", "", "", "2", "x", "Auto Page Size requires both rows and columns to be specified."},
    };
    for (const Case& c : cases) {
        UpsOptions o;
        o.auto_sheet = c.autoSheet;
        o.sh_wd = c.sw;
        o.sh_ht = c.sh;
        o.prt_wd = c.pw;
        o.prt_ht = c.ph;
        o.rows = c.rows;
        o.columns = c.cols;
        EXPECT_EQ(impose::check_ups_form(o).toStdString(), c.message) << c.sw << " " << c.pw << " " << c.ph;
    }
}

TEST(UpsRunForm, ReportTellsCopiesColumnsAndRows)
{
    UpsResult last;
    last.pdf_out = "/x/brochure_ups.pdf";
    last.ocol = 4;
    last.orow = 2;
    last.total = 10;
    struct Case
    {
        bool mixed;
        int entries, written;
        const char* report;
    } cases[] = {
        {false, 1, 1, "brochure_ups.pdf file created with 4 columns and 2 rows."},
        {true, 1, 1, "brochure_ups.pdf file created with 10 cards."},
        {false, 3, 3, "3 files imposed."},
        {true, 3, 3, "3 files imposed."},
        {false, 3, 2, "2 files imposed."}, // only files written count
        {false, 1, 0, ""},                 // the one file was unreadable: its message said so
    };
    for (const Case& c : cases) {
        UpsOptions o;
        o.mixed = c.mixed;
        EXPECT_EQ(impose::ups_report(o, c.entries, c.written, last).toStdString(), c.report);
    }
}

class UpsRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "pt";
        Module1::default_font = "Helvetica";
        dir = testenv::freshFolder(QString::fromStdString(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        opt.pref_unit = "pt";
        opt.sh_wd = opt.prt_wd = "400";
        opt.sh_ht = opt.prt_ht = "200";
        opt.cut_marks = false;
        opt.duplex = false;
        opt.auto_rotate = false;
        opt.job_color_picker_text = "None";
        w.showFile = [this](const QString& t) { shown << t; };
        w.resetButton = [this] { ++resets; };
        w.writeScript = [this] { ++steps; };
        w.closeWindow = [this] { ++closes; };
        w.openOutput = [this](const QString& f) { opened << f; };
    }
    void TearDown() override
    {
        impose::set_turn_writer({});
        impose::set_tumble_writer({});
        engine.CloseImportFile();
        Module1::reset();
    }

    QString pdf(const QString& name, double w = 100, double h = 100)
    {
        const QString path = dir + "/" + name;
        pdffix::PageSpec p;
        p.w = w;
        p.h = h;
        EXPECT_TRUE(pdffix::writePdf(path, {p, p}));
        return path;
    }
    QString damaged(const QString& name)
    {
        const QString path = dir + "/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a pdf at all");
        return path;
    }
    static QString out(const QString& in) { return impose::ups_output(in); }

    QString dir;
    UpsOptions opt;
    PdfEngine engine;
    impose::UpsRunWindow w;
    QStringList shown, opened;
    int resets = 0, steps = 0, closes = 0;
};

TEST_F(UpsRunTest, DamagedFileIsNamedAndTheRunGoesOn)
{
    const QString a = pdf("a.pdf"), b = damaged("b.pdf"), c = pdf("c.pdf");
    Module1::files = {a, b, c};
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to open b.pdf: it is damaged, empty or not a PDF file.")
        .expectMessage("2 files imposed.");
    const auto r = impose::do_ups_run(opt, engine, w);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.written, 2);
    EXPECT_TRUE(pdffix::qpdfCheck(out(a)));
    EXPECT_FALSE(QFileInfo::exists(out(b)));
    EXPECT_TRUE(pdffix::qpdfCheck(out(c)));
    EXPECT_EQ(Module1::files, QStringList({a, b, c})) << "interactive runs keep the list";
    EXPECT_EQ(shown.last(), "") << "the file field is cleared at the end";
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpsRunTest, OneFileReportsItsGrid)
{
    const QString a = pdf("flyer.pdf");
    Module1::files = {a};
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("flyer_ups.pdf file created with 4 columns and 2 rows.");
        impose::do_ups_run(opt, engine, w);
    }
    opt.mixed = true;
    opt.sh_wd = opt.prt_wd = "500";
    opt.sh_ht = opt.prt_ht = "400";
    Module1::files = {pdf("tickets.pdf", 200, 100)};
    ScriptedDialogs dialogs;
    dialogs.expectMessage("tickets_ups.pdf file created with 10 cards.");
    impose::do_ups_run(opt, engine, w);
}

TEST_F(UpsRunTest, FormProblemImposesNothing)
{
    opt.prt_wd = "401";
    Module1::files = {pdf("a.pdf")};
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Improper Print area");
    impose::do_ups_run(opt, engine, w);
    EXPECT_FALSE(QFileInfo::exists(out(Module1::files[0])));
}

TEST_F(UpsRunTest, ReplayHandsOutputsOnSilently)
{
    const QString a = pdf("a.pdf"), b = pdf("b.pdf");
    Module1::files = {a, b};
    Module1::run_mode = "R";
    ScriptedDialogs dialogs; // any message would fail the test
    const auto r = impose::do_ups_run(opt, engine, w);
    EXPECT_TRUE(r.report.isEmpty());
    EXPECT_EQ(Module1::files, QStringList({out(a), out(b)}));
    EXPECT_EQ(closes, 0) << "the script button closes the window";

    Module1::files = {a};
    Module1::wait = true; // resumed by the user
    impose::do_ups_run(opt, engine, w);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Module1::wait);
}

TEST_F(UpsRunTest, RecordingWritesTheStepOnceAfterTheLastFile)
{
    const QString a = pdf("a.pdf"), b = pdf("b.pdf");
    Module1::files = {a, b};
    Module1::run_mode = "n";
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("2 files imposed.");
        impose::do_ups_run(opt, engine, w);
    }
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(Module1::files, QStringList({out(a), out(b)}));
    EXPECT_EQ(resets, 1) << "the caption keeps the writer's stage until the end";
}

TEST_F(UpsRunTest, WriterStopEndsTheRunWithoutReportOrStep)
{
    const QString a = pdf("a.pdf"), b = pdf("b.pdf", 500, 100), c = pdf("c.pdf");
    Module1::files = {a, b, c};
    Module1::run_mode = "n";
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Sheet size is small.");
    const auto r = impose::do_ups_run(opt, engine, w);
    EXPECT_TRUE(r.failed);
    EXPECT_TRUE(QFileInfo::exists(out(a)));
    EXPECT_FALSE(QFileInfo::exists(out(b)));
    EXPECT_FALSE(QFileInfo::exists(out(c)));
    EXPECT_EQ(Module1::files, QStringList({out(a), b, c}));
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(resets, 1);
}

TEST_F(UpsRunTest, ViewingOpensOnlyTheLastOutput)
{
    const QString a = pdf("a.pdf"), b = pdf("b.pdf"), c = pdf("c.pdf");
    Module1::files = {a, b, c};
    Module1::view_imposed = true;
    ScriptedDialogs dialogs;
    dialogs.expectMessage("3 files imposed.");
    impose::do_ups_run(opt, engine, w);
    EXPECT_EQ(opened, QStringList({out(c)}));
}

TEST_F(UpsRunTest, PagePairModesUseTheirWritersOnceTheyArePlugged)
{
    Module1::files = {pdf("a.pdf")};
    opt.turn = opt.tumble = true;
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Work & Turn is not available yet.");
        impose::do_ups_run(opt, engine, w);
    }
    opt.turn = false;
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Work & Tumble is not available yet.");
        impose::do_ups_run(opt, engine, w);
    }
    QStringList used;
    auto fake = [&used](const char* which) {
        return [&used, which](const UpsOptions&, PdfEngine&, const QString& in, const impose::UpsHooks&) {
            used << which;
            UpsResult r;
            r.imposed = true;
            r.pdf_out = impose::ups_output(in);
            r.ocol = 2;
            r.orow = 1;
            return r;
        };
    };
    impose::set_turn_writer(fake("turn"));
    impose::set_tumble_writer(fake("tumble"));
    opt.turn = opt.tumble = true;
    ScriptedDialogs dialogs;
    dialogs.expectMessage("a_ups.pdf file created with 2 columns and 1 rows.");
    impose::do_ups_run(opt, engine, w);
    EXPECT_EQ(used, QStringList({"turn"})) << "turn wins when both are ticked";
}

TEST_F(UpsRunTest, EmptyEntryEndsTheRunQuietly)
{
    const QString a = pdf("a.pdf");
    Module1::files = {a, QString(), pdf("c.pdf")};
    ScriptedDialogs dialogs;
    const auto r = impose::do_ups_run(opt, engine, w);
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(QFileInfo::exists(out(a)));
    EXPECT_FALSE(QFileInfo::exists(out(Module1::files[2])));
}

} // namespace
