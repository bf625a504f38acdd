// The job-listing window: opening state, intake, one summary however often
// the costing runs, the moving and removing buttons, the job report's
// messages and pages.
#include "CaptionCheck.h"
#include "JobListFixture.h"
#include "platform/ui/WindowRegistry.h"
#include "viewer/ViewerWindows.h"

#include "platform/ui/CellList.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace job_list;

namespace {

QStringList column(const ui::CellList* l, int c)
{
    QStringList out;
    for (int r = 0; r < l->rowCount(); ++r)
        out << l->cell(r, c);
    return out;
}

} // namespace

TEST_F(JobListTest, OpensWithDefaultRatesAndFollowsTheJobsFolder)
{
    JobListWindow* w = open();
    EXPECT_EQ(w->windowTitle(), "List PDF");
    EXPECT_EQ(w->rate_box->rowCount(), 3);
    EXPECT_EQ(w->allRows(w->rate_box),
              (Rows{{"P", "2", "29.00"}, {"P", "1", "17.00"}, {"W", "1", "100"}}));
    EXPECT_EQ(w->rate_type, (QStringList{"P2", "P1", "W1"}));
    EXPECT_EQ(w->rate, (QList<double>{29, 17, 100}));
    EXPECT_EQ(w->total_value->text(), "");
    EXPECT_FALSE(w->jobs->isChecked());
    EXPECT_EQ(w->ostock_folder, jobsVolume());

    QDir().mkpath(jobsVolume());
    JobListWindow* volumeOnly = open();
    EXPECT_FALSE(volumeOnly->jobs->isChecked());
    EXPECT_EQ(volumeOnly->ostock_folder, jobDataFolder());
    QDir().mkpath(jobDataFolder());
    EXPECT_TRUE(open()->jobs->isChecked());

    expectCaptionsFit(w);

    ScriptedDialogs dialogs;
    dialogs.expectMessage("No Help available");
    w->help_button->click();
}

TEST_F(JobListTest, IntakeNumbersRowsAndKeepsOneSummaryAfterTheJobs)
{
    JobListWindow* w = open();
    w->file_list_DropObject({pdf("JOB 1_GLOSS_P_2.pdf", 4), pdf("flyer.pdf", 1)});
    w->file_list_DropObject({pdf("JOB 3_GLOSS_P_2_x.pdf", 12)});
    ui::setChecked(w->duplex, true);
    ui::setText(w->pages_per_side, "2");
    EXPECT_EQ(w->job_count, 3);
    EXPECT_EQ(column(w->file_list, Sl), (QStringList{"1", "2", "3", "", "", ""}));
    EXPECT_EQ(column(w->file_list, Sides), (QStringList{"4", "1", "12", "", "", ""}));
    EXPECT_EQ(column(w->file_list, Filename),
              (QStringList{"JOB 1_GLOSS_P_2.pdf", "flyer.pdf", "JOB 3_GLOSS_P_2_x.pdf", "",
                           "Substrate wise Total", ""}));
    EXPECT_EQ(column(w->file_list, Paper), (QStringList{"GLOSS", "", "GLOSS", "", "GLOSS", ""}));
    EXPECT_EQ(w->total_pdfs->text(), "3");
    EXPECT_EQ(w->total_pages->text(), "34");
    EXPECT_EQ(w->crow, 2);
    EXPECT_EQ(w->ptype, (QStringList{"GLOSS", ""}));
}

TEST_F(JobListTest, UnopenableFileIsNamedAndGetsNoPageCount)
{
    JobListWindow* w = open();
    const QString bad = QDir(dir).filePath("broken.pdf");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a pdf");
    f.close();
    ScriptedDialogs dialogs;
    dialogs.expectMessage("broken.pdf could not be opened: its sides are not counted.");
    w->file_list_DropObject({pdf("a.pdf", 7), bad});
    EXPECT_EQ(w->file_list->cell(0, Sides), "7");
    EXPECT_EQ(w->file_list->cell(1, Sides), "");
}

TEST_F(JobListTest, MovingRemovingAndClearingStayAmongTheJobs)
{
    JobListWindow* w = open();
    w->file_list_DropObject({pdf("a X_ART_P_1_.pdf", 1), pdf("b X_ART_P_1_.pdf", 2), pdf("c X_ART_P_1_.pdf", 3)});
    w->crow = 2;
    w->PushButton2->click();
    EXPECT_EQ(w->crow, 1);
    EXPECT_EQ(column(w->file_list, Sides).mid(0, 3), (QStringList{"1", "3", "2"}));
    EXPECT_EQ(column(w->file_list, Sl).mid(0, 3), (QStringList{"1", "2", "3"}));
    w->crow = 2;
    w->PushButton3->click(); // the last job does not move into the summary
    EXPECT_EQ(w->crow, 2);
    w->crow = 3;
    w->PushButton1->click(); // the separator row is no job
    EXPECT_EQ(w->job_count, 3);
    w->crow = 0;
    w->PushButton1->click();
    EXPECT_EQ(w->job_count, 2);
    EXPECT_EQ(column(w->file_list, Sl).mid(0, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(w->total_pdfs->text(), "2");
    EXPECT_EQ(w->total_sides->text(), "5");
    EXPECT_EQ(w->total_value->text(), "85.00");
    w->PushButton5->click();
    EXPECT_EQ(w->file_list->rowCount(), 0);
    EXPECT_EQ(w->total_value->text(), "");
}

TEST_F(JobListTest, EditedRateRepricesJobs)
{
    JobListWindow* w = open();
    w->file_list_DropObject({pdf("a X_ART_P_1_.pdf", 4)});
    w->rate_box->setCell(1, 2, "20");
    w->rate_box_CellTextChange(1, 2);
    EXPECT_EQ(w->file_list->cell(0, Value), "80.00");
    EXPECT_EQ(w->total_value->text(), "80.00");
}

TEST_F(JobListTest, ReportWritesPagesAndSaysListCompletedOnlyWhenWritten)
{
    JobListWindow* w = open();
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("The job list is empty: no report was written.");
        w->action_button->click();
    }
    QStringList files;
    for (int i = 0; i < 24; ++i)
        files << pdf(QString("J%1 X_ART_P_2_.pdf").arg(i), 2);
    w->file_list_DropObject(files);
    const QString out = QDir(dir).filePath("report.pdf");
    {
        ScriptedDialogs dialogs;
        dialogs.expectSaveFile(out).expectMessage("List completed.");
        w->action_button->click();
    }
    // 24 jobs and 2 summary rows: 21 rows a page.
    ASSERT_EQ(pdffix::pageCount(out), 2);
    const auto box = pdffix::pageBox(out, 1, "/MediaBox");
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->at(2), 595.28, 0.01);
    EXPECT_NEAR(box->at(3), 420.94, 0.01);
    EXPECT_TRUE(text(out, 1).contains("report"));
    EXPECT_TRUE(text(out, 1).contains("J20 X_ART_P_2_.pdf"));
    EXPECT_FALSE(text(out, 1).contains("J21 "));
    EXPECT_TRUE(text(out, 2).contains("J21 X_ART_P_2_.pdf"));
    EXPECT_TRUE(text(out, 2).contains("Page : 2"));
    EXPECT_TRUE(text(out, 2).contains("TOTAL"));
    EXPECT_TRUE(text(out, 2).contains("696.00")); // 24 x 29.00

    // A report that cannot be written is named and never reported complete.
    const QString blocked = QDir(dir).filePath("blocked.pdf");
    ASSERT_TRUE(QDir().mkpath(blocked));
    ScriptedDialogs dialogs;
    dialogs.expectSaveFile(blocked).expectMessage("The report could not be written to " + blocked + ".");
    w->action_button->click();
}

TEST_F(JobListTest, ReportNameAndLongNamesNarrowedTo120mm)
{
    EXPECT_EQ(jobReportName("16-12-2024", "3"), "SET OF 16-12-2024  (3 PDFs).pdf");
    EXPECT_EQ(stockStatementName("15-04-2024"), "STOCK STATEMENT AS OF 15-04-2024.pdf");
    const QString longName = QString("JOB%1 X_ART_P_2.pdf").arg(QString(60, 'W'));
    Rows rows{{"1", longName, "ART", "P", "2", "2", "2", "1", "29.00", "29.00"}};
    const QString out = QDir(dir).filePath("long.pdf");
    ASSERT_TRUE(writeJobReport(*Module1::pdfo, out, rows, {"1", "", "", "1", "29.00"}));
    double x = 0, end = 0;
    for (const Word& w : words(out, 1)) {
        if (w.text.startsWith("JOB"))
            x = w.x;
        if (w.text == "X_ART_P_2.pdf")
            end = w.x + w.w;
    }
    const double width = end - x;
    EXPECT_NEAR(x, 25 / 25.4 * 72, 1.0);
    EXPECT_NEAR(width, 120 / 25.4 * 72, 4.0);
}

TEST_F(JobListTest, ReplayHooksWaitRunOrDoNothing)
{
    Module1::run_mode = "r";
    JobListWindow* w = open();
    w->script_button_Action(); // no files: nothing
    EXPECT_EQ(w->action_button->text(), "List PDF");
    Module1::files = {"x.pdf"};
    Module1::wait = true;
    w->script_button_Action();
    EXPECT_EQ(w->action_button->text(), "RESUME");
    Module1::wait = false;
    w->show();
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("The job list is empty: no report was written.");
        w->script_button_Action();
    }
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Module1::files.isEmpty());
}

// Every list of the window draws the black cell grid under its texts.
TEST_F(JobListTest, ListsDrawTheCellGrid)
{
    JobListWindow* w = open();
    w->resize(900, 600);
    w->show();
    for (ui::CellList* l : {w->file_list, w->rate_box, w->stock}) {
        if (l->rowCount() == 0)
            l->addRow(QStringList(l->columnCount(), QString()));
        l->clearSelection();
        const QImage img = l->viewport()->grab().toImage();
        const QRect cell = l->visualRect(l->model()->index(0, 1));
        ASSERT_TRUE(cell.isValid());
        const QColor left = img.pixelColor(cell.left(), cell.center().y());
        const QColor inside = img.pixelColor(cell.left() + 3, cell.bottom() - 2);
        EXPECT_LT(left.lightness(), inside.lightness() - 60) << l->objectName().toStdString();
    }
}

TEST_F(JobListTest, RegisteredUnderItsNameAndOpenedOnce)
{
    registerViewerWindows();
    ASSERT_TRUE(ui::windowAvailable("list_pdf"));
    JobListWindow* w = list_pdf();
    m_windows << w;
    ASSERT_TRUE(w);
    EXPECT_EQ(w->rate_box->rowCount(), 3);
    EXPECT_EQ(list_pdf(), w);
    Module1::openwindows = {"list_pdf"};
    w->close();
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}
