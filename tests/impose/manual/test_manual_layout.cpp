// Layout files of the manual window (saved, loaded, refused) and the run
// button writing the layout as a PDF.
#include "ManualFixture.h"

#include "ImposeKit.h"
#include "impose/manual/ManualLayoutFile.h"

namespace mi = impose::manual;

namespace {

class ManualLayout : public ManualTest
{
protected:
    void SetUp() override
    {
        ManualTest::SetUp();
        dir = testenv::freshFolder("manual_layout");
    }
    QString path(const QString& name) const { return QDir(dir).filePath(name); }
    static QByteArray read(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString dir;
};

} // namespace

TEST_F(ManualLayout, SavingAndLoadingRestoresTheWholeLayout)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = open();
    act(w, {"sh_wd=330", "sh_ht=480", "prt_wd=310", "prt_ht=460", "left_m=10", "top_m=10",
            "g_x=3", "g_y=4", "bleed=2", "bleed_offset=1.5mm", "+duplex"});
    setRows(w, {{"210", "297", "1", "90", "10.5", "300", "1"}, {"210", "297", "", "", "", "", "0.5"},
                {"148", "210", "3", "X", "7", "8", "1"}});
    w->sheet_count = 3;
    dialogs.expectSaveFile(path("layout.txt"), "Save Layout");
    QTest::mouseClick(w->PushButton2, Qt::LeftButton);
    EXPECT_EQ(read(path("layout.txt")),
              "330\n480\n310\n460\n10\n10\n3\n4\n2\n1.5mm\n1\n3\n"
              "1~210~297~1~90~10.5~300~1^2~210~297~~~~~0.5^3~148~210~3~X~7~8~1");

    ManualWindow* v = open();
    dialogs.expectOpenFiles({path("layout.txt")}, "Load Layout");
    QTest::mouseClick(v->PushButton3, Qt::LeftButton);
    EXPECT_EQ(v->pageTable().rows(), w->pageTable().rows());
    for (const char* f : {"sh_wd", "sh_ht", "prt_wd", "prt_ht", "left_m", "top_m", "g_x", "g_y",
                          "bleed", "bleed_offset", "duplex", "right_m", "bottom_m"})
        EXPECT_EQ(stateOf(v, f), stateOf(w, f)) << f;
    EXPECT_EQ(v->sheet_count, 3);
    expectStates(v, {{"sheet_no", "3"}});
    EXPECT_DOUBLE_EQ(v->zoom, 320.0 / 330);
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(ManualLayout, AnEmptyListSavesTwelveLinesAndLoadsEmpty)
{
    mi::Layout l;
    l.fields = QStringList{"320.00", "475.00", "317", "450", "", "", "0", "0", "1", "0"};
    l.sheetCount = 1;
    const QString text = mi::layoutText(l);
    EXPECT_EQ(text.count('\n'), 12);
    EXPECT_TRUE(text.endsWith("0\n1\n"));
    const auto back = mi::parseLayout(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fields, l.fields);
    EXPECT_EQ(back->rows.count(), 0);
    // Rows spread over several lines: one row per part.
    const auto spread = mi::parseLayout(text + "1~1~1~~~~~1^2~1~1~~~~~1\r\n3~1~1~~~~~1");
    ASSERT_TRUE(spread);
    EXPECT_EQ(spread->rows.count(), 3);
}

TEST_F(ManualLayout, AFileThatIsNoLayoutIsRefusedAndTheLayoutStays)
{
    const QString twelve = "330\n480\n310\n460\n10\n10\n3\n4\n2\n0\n";
    const QList<std::pair<QByteArray, QString>> bad = {
        {"330\n480\n310\n460\n10\n", "it has fewer than twelve lines"},
        {"Dear customer,\nthe proofs\nare\nready\n.\n.\n.\n.\n.\n.\n.\n.\n.", "line 11 is not 0 or 1"},
        {(twelve + "0\n0\n").toUtf8(), "line 12 is not a sheet count from 1 to 100000"},
        {(twelve + "0\n999999999\n").toUtf8(), "line 12 is not a sheet count from 1 to 100000"},
        {(twelve + "0\n2.9\n").toUtf8(), "line 12 is not a sheet count from 1 to 100000"},
        {(twelve + "0\n2\n1~210~297~1~~5~5~1^2~210").toUtf8(), "row 2 is damaged"},
        {(twelve + "0\n2\nx~210~297~1~~5~5~1").toUtf8(), "row 1 is damaged"}};
    ScriptedDialogs dialogs;
    ManualWindow* w = open();
    setRows(w, {{"210", "297", "1", "", "5", "5", "1"}});
    const auto rows = w->pageTable().rows();
    for (const auto& [content, why] : bad) {
        QFile f(path("bad.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        dialogs.expectOpenFiles({path("bad.txt")});
        dialogs.expectMessage("bad.txt is not a layout file: " + why + ". The layout was not changed.");
        QTest::mouseClick(w->PushButton3, Qt::LeftButton);
        EXPECT_EQ(w->pageTable().rows(), rows);
        expectStates(w, {{"sh_wd", "320.00"}, {"duplex", "0"}, {"sheet_no", "1"}});
        EXPECT_EQ(w->sheet_count, 1);
    }
    dialogs.expectOpenFiles({path("missing.txt")});
    dialogs.expectMessage("Unable to read missing.txt");
    QTest::mouseClick(w->PushButton3, Qt::LeftButton);
    dialogs.expectOpenFiles({}); // cancelled
    QTest::mouseClick(w->PushButton3, Qt::LeftButton);
    EXPECT_EQ(w->pageTable().rows(), rows);
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(ManualLayout, CellsWithTheSeparatorsAreNotSaved)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = open();
    setRows(w, {{"210", "297", "1", "", "5", "5", "1"}, {"210", "297", "1", "4~5", "5", "5", "1"}});
    dialogs.expectMessage("Row 2 holds \"~\" or \"^\", which a layout file cannot keep. Nothing was saved.");
    QTest::mouseClick(w->PushButton2, Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(path("layout.txt")));
    w->page_details->setCell(1, 4, "45");
    dialogs.expectSaveFile(QString()); // cancelled
    QTest::mouseClick(w->PushButton2, Qt::LeftButton);
    dialogs.expectSaveFile(path("nowhere/layout.txt"));
    dialogs.expectMessage("Unable to write layout.txt");
    QTest::mouseClick(w->PushButton2, Qt::LeftButton);
    EXPECT_TRUE(dialogs.allAnswered());
}

// A full disk (the file size limit stands in for it): the earlier layout
// file stays whole.
TEST_F(ManualLayout, AFullDiskKeepsTheEarlierLayoutFile)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = open();
    setRows(w, {{"210", "297", "1", "", "5", "5", "1"}});
    QFile f(path("layout.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("earlier");
    f.close();
    dialogs.expectSaveFile(path("layout.txt"));
    dialogs.expectMessage("Unable to write layout.txt");
    {
        testenv::FileSizeLimit limit(16);
        QTest::mouseClick(w->PushButton2, Qt::LeftButton);
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "earlier");
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(ManualLayout, CreatePdfWritesTheLayoutAndNamesTheFile)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = open();
    const QString in = path("plan.pdf.pdf");
    ASSERT_TRUE(pdffix::writePdf(in, kit::samePages(2, mm(100), mm(50))));
    drop(w->action_button, {in});
    ASSERT_EQ(w->page_details->rowCount(), 2);
    w->page_details->setCell(0, 3, "1");
    w->page_details->setCell(0, 5, "10");
    w->page_details->setCell(0, 6, "60");
    w->page_details->setCell(1, 3, "2");
    w->page_details->setCell(1, 5, "10");
    w->page_details->setCell(1, 6, "60");
    w->sheet_count = 2;
    ui::setText(w->sheet_no, "1"); // the writer goes on past the sheet shown
    dialogs.expectMessage("plan_manual.pdf Created.");
    w->action_button->click();
    const QString out = path("plan_manual.pdf");
    EXPECT_EQ(w->pdf_out, out);
    EXPECT_EQ(pdffix::pageCount(out), 2);
    EXPECT_EQ(kit::sourcePages(out, 2), std::vector<int>({2}));

    // A failed run shows only the writer's message and keeps the caption.
    QFile::remove(in);
    dialogs.expectMessage("Unable to open plan.pdf.pdf: it cannot be read.");
    w->action_button->click();
    EXPECT_EQ(ui::caption(w->action_button), "Create PDF");
    EXPECT_EQ(pdffix::pageCount(out), 2);
    EXPECT_TRUE(dialogs.allAnswered());
}
