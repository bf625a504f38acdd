// The multiple-copies window's own run: its form imposed, its button and
// fields reset, and the step it records replaying to the same sheets.
#include "ImposeKit.h"
#include "UpsFixture.h"

#include "platform/pdf/PdfEngine.h"
#include "platform/ui/TextStreams.h"

#include <QProgressBar>

namespace {

class UpsWindowRun : public UpsTest
{
protected:
    void SetUp() override
    {
        UpsTest::SetUp();
        Module1::pdfo = std::make_shared<PdfEngine>();
        Module1::default_font = "Helvetica";
        dir = testenv::freshFolder("run");
        in = dir + "/job.pdf";
        ASSERT_TRUE(pdffix::writePdf(in, kit::samePages(3, 283.46, 141.73))); // 100 x 50 mm
    }
    UpsWindow* window()
    {
        auto* w = new UpsWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    // What a press operator compares: sheets, sizes, copies and drawing.
    static void expectSameSheets(const QString& a, const QString& b)
    {
        ASSERT_EQ(pdffix::pageCount(a), pdffix::pageCount(b));
        for (int p = 1; p <= pdffix::pageCount(a); ++p) {
            EXPECT_EQ(kit::pageSize(a, p), kit::pageSize(b, p));
            const auto pa = kit::placedPages(a, p), pb = kit::placedPages(b, p);
            ASSERT_EQ(pa.size(), pb.size()) << "sheet " << p;
            for (size_t k = 0; k < pa.size(); ++k)
                EXPECT_TRUE(kit::sameRect(pa[k].rect, pb[k].rect)) << "sheet " << p << " copy " << k;
            EXPECT_EQ(pdffix::pageContent(a, p), pdffix::pageContent(b, p)) << "sheet " << p;
        }
    }

    QString dir, in;
    const QStringList form = {"set_names>Custom", "sh_wd=320", "sh_ht=450", "prt_wd=310",
                              "prt_ht=440", "xg=3", "yg=4", "+cut_marks", "bleed_length=3",
                              "bleed_offset=1", "+r_mark", "r_offset=5", "+head", "-duplex",
                              "job_desc=[filename] [pageof]", "+sheet_outline"};
};

TEST_F(UpsWindowRun, InteractiveRunImposesTheFormAndResetsTheButton)
{
    UpsWindow* w = window();
    act(w, form);
    Module1::files = {in};
    ScriptedDialogs dialogs;
    dialogs.expectMessage("job_ups.pdf file created with 5 columns and 4 rows.");
    w->do_action();
    const QString out = dir + "/job_ups.pdf";
    EXPECT_TRUE(pdffix::qpdfCheck(out));
    EXPECT_EQ(pdffix::pageCount(out), 3);
    EXPECT_EQ(kit::placedPages(out, 1).size(), 20u); // turned: 5 x 4 beats 2 x 8
    EXPECT_EQ(w->action_button->text(), "Impose Pages");
    EXPECT_TRUE(w->progress->isHidden());
    EXPECT_EQ(w->pdf_file->text(), "");
    EXPECT_EQ(Module1::files, QStringList({in}));
}

TEST_F(UpsWindowRun, RecordedStepReplaysToTheSameSheets)
{
    const QString script = dir + "/rec.sts";
    ASSERT_TRUE(Module1::script_file_out.create(script));
    Module1::script_file_out.setLineEnd("\n");
    Module1::run_mode = "n";
    UpsWindow* a = window();
    act(a, form);
    Module1::files = {in};
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("job_ups.pdf file created with 5 columns and 4 rows.");
        a->do_action();
    }
    Module1::script_file_out.close();
    const QString recorded = dir + "/recorded.pdf";
    ASSERT_TRUE(QFile::rename(dir + "/job_ups.pdf", recorded));
    EXPECT_EQ(Module1::files, QStringList({dir + "/job_ups.pdf"})) << "handed to the next step";

    const QStringList lines = ui::readLines(script);
    ASSERT_EQ(lines.size(), 2) << "one step, recorded once";
    EXPECT_EQ(lines[0], "ups");

    // Replay in a fresh window: defaults first, then the step's settings.
    replayLine(lines[1]);
    Module1::run_mode = "r";
    UpsWindow* b = window();
    Module1::files = {in};
    ScriptedDialogs dialogs; // no report while replaying
    b->do_action();
    EXPECT_EQ(Module1::files, QStringList({dir + "/job_ups.pdf"}));
    expectSameSheets(recorded, dir + "/job_ups.pdf");
}

} // namespace
