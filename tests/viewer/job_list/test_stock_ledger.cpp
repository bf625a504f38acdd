// The stock tab: closing rule, GET STOCK from the file or the default
// substrates, SAVE STOCK through a temporary file, CLEAR STOCK, the
// questions, refused names, and the printed statement.
#include "JobListFixture.h"

#include "app/Module1_text.h"
#include "app/Startup.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>

using namespace job_list;

namespace {

QString stockPath() { return QDir(startup::settingsFolder()).filePath("ostock.txt"); }

void writeStock(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8().toBase64());
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class StockLedgerTest : public JobListTest
{
protected:
    void TearDown() override
    {
        QFile::remove(stockPath());
        JobListTest::TearDown();
    }
    // A costing that used 250 sheets of 170 and 100 of GLOSS.
    JobListWindow* withJobs()
    {
        JobListWindow* w = open();
        w->ptype = {"170", "GLOSS"};
        w->pqty = {250, 100};
        return w;
    }
};

TEST(StockRules, ClosingIsReceiptsPlusOpeningLessUsedAndWaste)
{
    EXPECT_EQ(closingOf({"NT", "1000", "500", "200", "10", ""}), "1290");
    EXPECT_EQ(closingOf({"170", "-40", "", "250", "", ""}), "-290");
    EXPECT_EQ(closingOf({"X", "", "", "", "", ""}), "0");
    const StockFile f = parseStockText("31-03-2024^16-03-2024^NT,1290^170,-40,9^BARE");
    EXPECT_EQ(f.reportDate, "31-03-2024");
    EXPECT_EQ(f.items, (QList<QStringList>{{"NT", "1290"}, {"170", "-40"}, {"BARE", ""}}));
}

TEST_F(StockLedgerTest, GetStockWithoutFileGivesDefaultSubstrates)
{
    JobListWindow* w = open();
    ui::setText(w->l_date, "kept");
    w->PushButton6->click();
    Rows expected;
    for (const QString& p : defaultSubstrates())
        expected << QStringList{p, "", "", "", "", "0"};
    EXPECT_EQ(w->allRows(w->stock), expected);
    EXPECT_FALSE(w->open_ok);
    EXPECT_EQ(w->c_date->text(), Module1::current_date_string());
    EXPECT_EQ(w->l_date->text(), "kept");
}

TEST_F(StockLedgerTest, GetStockCarriesClosingForwardAndSaveWritesBase64)
{
    writeStock(stockPath(), "31-03-2024^16-03-2024^NT,1290^170,-40");
    JobListWindow* w = withJobs();
    w->PushButton6->click();
    EXPECT_TRUE(w->open_ok);
    EXPECT_EQ(w->l_date->text(), "31-03-2024");
    EXPECT_EQ(w->allRows(w->stock), (Rows{{"NT", "1290", "", "", "", "1290"},
                                          {"170", "-40", "", "250", "", "-290"},
                                          {"GLOSS", "", "", "100", "", "-100"}}));
    ui::setText(w->c_date, "15-04-2024");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Closing Stock Saved");
        w->PushButton7->click();
    }
    EXPECT_EQ(fileBytes(stockPath()),
              QByteArray("15-04-2024^31-03-2024^NT,1290^170,-290^GLOSS,-100").toBase64());
    JobListWindow* next = open();
    next->PushButton6->click();
    EXPECT_EQ(next->l_date->text(), "15-04-2024");
    EXPECT_EQ(next->stock->cell(1, StOpening), "-290");
}

// A full disk (the file size limit stands in for it): the old stock stays
// whole and the message says why.
TEST_F(StockLedgerTest, AFullDiskKeepsTheOldStock)
{
    writeStock(stockPath(), "31-03-2024^16-03-2024^NT,1290^170,-40");
    JobListWindow* w = withJobs();
    w->PushButton6->click();
    const QByteArray before = fileBytes(stockPath());
    ui::setText(w->c_date, "15-04-2024");
    {
        testenv::FileSizeLimit limit(16);
        ScriptedDialogs dialogs;
        dialogs.expectMessage("The closing stock could not be saved to " + stockPath() + ": File too large");
        w->PushButton7->click();
    }
    EXPECT_EQ(fileBytes(stockPath()), before);
}

TEST_F(StockLedgerTest, QuestionsGuardOpeningRemovalAndReset)
{
    writeStock(stockPath(), "31-03-2024^^NT,1290^EMPTY,0");
    JobListWindow* w = open();
    w->PushButton6->click();
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(false, "Opening Balance exists. Do you wish to change it ?");
        w->stock_CellClick(1, StOpening);
    }
    EXPECT_EQ(w->crow, 1);
    {
        ScriptedDialogs dialogs; // Receipts, Used: no question
        w->stock_CellClick(0, StReceipts);
        w->stock_CellClick(0, StUsed);
    }
    w->crow = 1;
    {
        ScriptedDialogs dialogs; // Closing 0: removed without a question
        w->PushButton11->click();
    }
    EXPECT_EQ(w->stock->rowCount(), 1);
    w->crow = 0;
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(false, "This substrate is in stock. Remove it ?");
        w->PushButton11->click();
    }
    EXPECT_EQ(w->stock->rowCount(), 1);
    {
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(true, "Are you sure you want to reset stock data ?")
            .expectMessage("Stock Reset");
        w->PushButton8->click();
    }
    EXPECT_FALSE(QFileInfo::exists(stockPath()));
    EXPECT_EQ(w->stock->rowCount(), 0);
    EXPECT_EQ(w->l_date->text(), "");
}

TEST_F(StockLedgerTest, FailedSaveKeepsTheOldStockAndRefusesUnsafeNames)
{
    writeStock(stockPath(), "31-03-2024^^NT,5");
    JobListWindow* w = open();
    w->PushButton6->click();
    const QByteArray before = fileBytes(stockPath());
    w->stock->setCell(0, StPaper, "N^T");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("The stock cannot be saved: \"N^T\" holds \"^\" or \",\".");
        w->PushButton7->click();
    }
    w->stock->setCell(0, StPaper, "NT");
    ui::setText(w->c_date, "1,2");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("The stock cannot be saved: \"1,2\" holds \"^\" or \",\".");
        w->PushButton7->click();
    }
    EXPECT_EQ(fileBytes(stockPath()), before);

    // The jobs volume is not there: the save fails and says so.
    ui::setText(w->c_date, "01-04-2024");
    w->stock_read = false;
    ui::setChecked(w->jobs, true);
    ScriptedDialogs dialogs;
    dialogs.expectMessage();
    w->PushButton7->click();
    EXPECT_TRUE(dialogs.messages().first().startsWith("The closing stock could not be saved to "));
    EXPECT_EQ(fileBytes(stockPath()), before);
}

TEST_F(StockLedgerTest, SaveActsOnTheFileGetStockRead)
{
    const QString chosen = QDir(dir).filePath("elsewhere/stock.txt");
    writeStock(chosen, "01-01-2024^^NT,7");
    JobListWindow* w = open();
    ui::setChecked(w->jobs, true);
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({}, "Select the stock file");
        w->PushButton6->click();
    }
    EXPECT_EQ(w->stock->rowCount(), 0);
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({chosen}, "Select the stock file").expectMessage("Closing Stock Saved");
        w->PushButton6->click();
        w->PushButton7->click();
    }
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(fileBytes(chosen))).section('^', 2),
              "NT,7");
    EXPECT_FALSE(QFileInfo::exists(QDir(jobDataFolder()).filePath("ostock.txt")));
}

TEST_F(StockLedgerTest, StatementPrintsTwentyRowsAPage)
{
    JobListWindow* w = open();
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("The stock ledger is empty: no statement was written.");
        w->PushButton9->click();
    }
    for (int i = 1; i <= 21; ++i)
        w->stock->addRow({QString("P%1").arg(i), "10", "", "", "", "10"});
    ui::setText(w->l_date, "31-03-2024");
    const QString out = QDir(dir).filePath("statement.pdf");
    {
        ScriptedDialogs dialogs;
        dialogs.expectSaveFile(out).expectMessage("List completed.");
        w->PushButton9->click();
    }
    ASSERT_EQ(pdffix::pageCount(out), 2);
    const QString p2 = text(out, 2);
    EXPECT_TRUE(p2.contains("Page : 2"));
    EXPECT_TRUE(p2.contains("Last Stock Report Date : 31-03-2024"));
    EXPECT_TRUE(p2.contains("21 P21"));
    EXPECT_FALSE(text(out, 1).contains("P21"));
    EXPECT_TRUE(text(out, 1).split(" ").contains("P20"));
}
