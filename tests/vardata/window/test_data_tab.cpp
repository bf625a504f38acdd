// The SELECT / VIEW DATA tab as an operator works it: reading a data file
// (plain, grouped, in another encoding, unreadable), clearing it, viewing,
// editing and saving records, sorting, constants, field markers, and the
// snapshot a run takes of the window.
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "controls/HelpWindow.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "vardata/window/VariableDataWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QString kHeading = QStringLiteral("\rIs this a heading ?");

class DataTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FileTypes1::_Initialize();
        Module1::reset();
        Module1::fonts = {"Helvetica"};
        Module1::default_font = "Helvetica";
        help::registerHelpWindows();
        dir = testenv::freshFolder("data_tab");
        w = new VariableDataWindow;
        w->Event_Open();
    }
    void TearDown() override
    {
        delete w.data();
        Module1::reset();
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir + "/" + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    template <class T> T* c(const char* name) { return w->control<T>(name); }
    QString text(const char* name) { return c<QLineEdit>(name)->text(); }
    void set(const char* name, const QString& t) { ui::setText(c<QLineEdit>(name), t); }
    void press(const char* name) { c<QPushButton>(name)->click(); }
    QStringList rows(const char* popup)
    {
        QStringList out;
        auto* p = c<QComboBox>(popup);
        for (int i = 0; i < p->count(); ++i)
            out << p->itemText(i);
        return out;
    }
    QStringList gridRow(int row)
    {
        auto* grid = c<ui::CellList>("data_list");
        QStringList out;
        for (int col = 0; col < grid->columnCount(); ++col)
            out << grid->cell(row, col);
        return out;
    }
    // Reads `path` with the data button, answering the heading question.
    void load(const QString& path, bool heading)
    {
        ScriptedDialogs d;
        d.allowAnyMessages();
        d.expectOpenFiles({path}).expectConfirm(heading);
        press("data_button");
    }

    QString dir;
    QPointer<VariableDataWindow> w;
};

} // namespace

TEST_F(DataTabTest, DataButtonReadsACommaSeparatedFileAndClearsIt)
{
    const QString path = write("people.csv", "\xEF\xBB\xBFName,City\r\n\"Ann \"\"A\"\"\",[Paris]\r\nBob,\"Rome, IT\"\r\nCid,Oslo\r\n");
    ui::setChecked(c<QCheckBox>("use_as_template"), true);
    set("field_sep", ",");
    EXPECT_EQ(text("text_sep"), "\"");
    EXPECT_TRUE(c<QLineEdit>("text_sep")->isEnabled());
    {
        ScriptedDialogs d;
        d.expectOpenFiles({path}, "Select Data File").expectConfirm(true, "Name\tCity" + kHeading);
        press("data_button");
    }
    EXPECT_EQ(w->f.head, (QStringList{"Name", "City"}));
    EXPECT_EQ(w->f.filedata, (QStringList{"Ann \"A\"\t((Paris))", "Bob\tRome, IT", "Cid\tOslo"}));
    EXPECT_EQ(w->f.datacount, 3);
    EXPECT_EQ(text("pg_qty"), "3");
    EXPECT_EQ(text("view_rows"), "1-3");
    EXPECT_EQ(text("datafile_name"), "people.csv");
    EXPECT_EQ(ui::caption(c<QPushButton>("data_button")), "Clear Data File");
    EXPECT_EQ(rows("field_names"), (QStringList{"Select Field", "Name", "City"}));
    EXPECT_TRUE(c<QComboBox>("field_names")->isEnabled());
    {
        ScriptedDialogs d;
        d.expectMessage("Data File Path :\r" + QDir::toNativeSeparators(path));
        w->fire("datafile_MouseDown", QPoint(1, 1));
    }

    set("group", "3");
    set("sort_fields", "2");
    press("view_data_button");
    press("data_button"); // clears
    EXPECT_TRUE(w->f.filedata.isEmpty());
    EXPECT_TRUE(w->f.data_file.isEmpty());
    EXPECT_EQ(w->f.datacount, 0);
    EXPECT_EQ(text("pg_qty"), "1");
    EXPECT_EQ(text("group"), "1");
    EXPECT_EQ(text("datafile_name"), "None");
    for (const char* empty : {"view_rows", "field_sep", "text_sep", "row_number", "sort_fields"})
        EXPECT_EQ(text(empty), "") << empty;
    EXPECT_FALSE(c<QLineEdit>("text_sep")->isEnabled());
    EXPECT_EQ(rows("field_names"), QStringList{"Select Fields"});
    EXPECT_FALSE(c<QComboBox>("field_names")->isEnabled());
    EXPECT_EQ(c<ui::CellList>("data_list")->rowCount(), 0);
    EXPECT_FALSE(c<ui::CellList>("data_list")->horizontalHeader()->isVisible());
    EXPECT_EQ(ui::caption(c<QPushButton>("data_button")), "Select Data File");
    {
        ScriptedDialogs none; // no message without a file
        w->fire("datafile_MouseDown", QPoint(1, 1));
    }
}

TEST_F(DataTabTest, CancelledDialogAndInvalidGroupSettingsReadNothing)
{
    {
        ScriptedDialogs d;
        d.expectOpenFiles({});
        press("data_button");
    }
    EXPECT_TRUE(w->f.filedata.isEmpty());
    EXPECT_FALSE(c<QComboBox>("field_names")->isEnabled());
    EXPECT_EQ(ui::caption(c<QPushButton>("data_button")), "Select Data File");
    for (const char* bad : {"3*", "*1"}) {
        set("group", bad);
        ScriptedDialogs d;
        d.expectMessage("Invalid group info");
        press("data_button");
        EXPECT_EQ(ui::caption(c<QPushButton>("data_button")), "Select Data File");
    }
}

TEST_F(DataTabTest, GroupedReadingReportsItsLargestGroupAndKeepsAFileWithABadName)
{
    const QString path = write("lines.txt", "A\t1\nA\t2\nA\t3\nB\t4\n");
    set("group", "2*1");
    {
        ScriptedDialogs d;
        d.expectOpenFiles({path}).expectConfirm(false, "A\t1" + kHeading).expectMessage("Maximum Lines : 2");
        press("data_button");
    }
    EXPECT_EQ(w->f.filedata, (QStringList{"A\t1\tA\t2", "A\t3", "B\t4"}));
    EXPECT_EQ(w->f.head, (QStringList{"Fld1(1)", "Fld2(1)", "Fld1(2)", "Fld2(2)"}));
    EXPECT_EQ(text("view_rows"), "1-3");
    press("data_button");

    const QString named = write("named.txt", "Name\tQty\nx\t1\n");
    set("group", "2*Nme");
    {
        ScriptedDialogs d;
        d.expectOpenFiles({named}).expectConfirm(true).expectMessage("Invalid field name");
        press("data_button");
    }
    EXPECT_TRUE(w->f.filedata.isEmpty());
    EXPECT_EQ(text("datafile_name"), "named.txt");
    EXPECT_EQ(ui::caption(c<QPushButton>("data_button")), "Select Data File");
    // The file stays chosen: the next press reads it without the dialog.
    set("group", "2*Name");
    {
        ScriptedDialogs d;
        d.expectConfirm(true).expectMessage("Maximum Lines : 1");
        press("data_button");
    }
    EXPECT_EQ(w->f.head, (QStringList{"Name(1)", "Qty(1)", "Name(2)", "Qty(2)"}));
}

TEST_F(DataTabTest, EncodingChangeReadsAgainWithTheSameLoaderAndKeepsDataWhenTheFileIsGone)
{
    const QString path = write("latin.txt", "Caf\xE9\t\x80\nna\xEFve\t2\nx\t3\n");
    load(path, false);
    EXPECT_EQ(w->f.filedata.first(), QStringView(u"Caf\uFFFD\t\uFFFD").toString());
    {
        ScriptedDialogs d;
        d.expectConfirm(false);
        c<QComboBox>("in_file_encoding")->setCurrentIndex(4); // WindowsLatin1
    }
    EXPECT_EQ(w->f.filedata.first(), QStringView(u"Caf\u00E9\t\u20AC").toString());
    EXPECT_EQ(text("view_rows"), "1-3");
    EXPECT_EQ(c<ui::CellList>("data_list")->rowCount(), 3); // View Data was pressed

    // Grouping by key is kept on an encoding change.
    set("group", "0*2");
    {
        ScriptedDialogs d;
        d.expectConfirm(false).expectMessage("Maximum Lines : 1");
        c<QComboBox>("in_file_encoding")->setCurrentIndex(3);
    }
    EXPECT_EQ(w->f.head.first(), "Fld1(1)");

    // The file is gone: a message naming it; the records stay as they were.
    const QStringList before = w->f.filedata;
    QFile::remove(path);
    {
        ScriptedDialogs d;
        d.expectMessage();
        c<QComboBox>("in_file_encoding")->setCurrentIndex(0);
        ASSERT_EQ(d.messages().size(), 1);
        EXPECT_TRUE(d.messages().first().contains("latin.txt"));
    }
    EXPECT_EQ(w->f.filedata, before);
    EXPECT_EQ(w->f.data_file, path);
}

TEST_F(DataTabTest, ViewerRowsCellClicksAndUpdate)
{
    load(write("d.txt", "a\tb\tc\n1\t2\t3\n4\t5\n7\t8\t9\textra\n"), true);
    set("view_rows", "3,1");
    press("view_data_button");
    auto* grid = c<ui::CellList>("data_list");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "b");
    EXPECT_EQ(grid->columnWidth(2), 100);
    EXPECT_EQ(gridRow(0), (QStringList{"7", "8", "9"}));
    EXPECT_EQ(w->f.drow, (QList<int64_t>{3, 1}));

    w->fire("data_list_CellClick", QPoint(0, 1));
    EXPECT_EQ(text("row_number"), "1");
    EXPECT_EQ(w->f.dcrow, 1);
    EXPECT_EQ(grid->selectedRow(), 1);
    set("row_number", "3");
    EXPECT_EQ(grid->selectedRow(), 0);
    set("row_number", "2");
    EXPECT_EQ(grid->selectedRow(), -1);
    EXPECT_EQ(w->f.dcrow, 1);

    // Row Number 2 names another record than the clicked row: refused.
    {
        ScriptedDialogs d;
        d.expectConfirm(true, "Update Row 2 ?").expectMessage("Row Number does not match the selected row.");
        press("BevelButton1");
    }
    EXPECT_EQ(w->f.filedata[1], "4\t5");
    // The clicked row, edited, written to its own record; the field beyond
    // the grid stays.
    w->fire("data_list_CellClick", QPoint(0, 0));
    grid->setCell(0, 1, "EIGHT");
    {
        ScriptedDialogs d;
        d.expectConfirm(false, "Update Row 3 ?");
        press("BevelButton1");
    }
    EXPECT_EQ(w->f.filedata[2], "7\t8\t9\textra");
    {
        ScriptedDialogs d;
        d.expectConfirm(true, "Update Row 3 ?");
        press("BevelButton1");
    }
    EXPECT_EQ(w->f.filedata[2], "7\tEIGHT\t9\textra");
    set("row_number", "");
    {
        ScriptedDialogs d;
        d.expectConfirm(true, "Update Row  ?");
        press("BevelButton1");
    }

    // Edit mode: EDIT turns the caption red, twice back to black.
    press("edit_button");
    EXPECT_EQ(ui::captionColor(c<QWidget>("edit_button")), QColor(0xFF0000));
    press("edit_button");
    EXPECT_EQ(ui::captionColor(c<QWidget>("edit_button")), QColor(0, 0, 0));

    // View Data without records empties the range.
    press("data_button");
    set("view_rows", "1-3");
    press("view_data_button");
    EXPECT_EQ(text("view_rows"), "");
}

TEST_F(DataTabTest, SortAndSave)
{
    load(write("s.txt", "Name\tAge\nAnn\t12\nBob\t5\nCid\t9\n"), true);
    set("sort_fields", "2,0");
    press("sort_button");
    EXPECT_EQ(w->f.filedata, (QStringList{"Bob\t5\t05", "Cid\t9\t09", "Ann\t12\t12"}));
    EXPECT_EQ(w->f.head.last(), "sort_column");
    EXPECT_EQ(text("view_rows"), "1-3");
    EXPECT_EQ(c<ui::CellList>("data_list")->rowCount(), 3);
    EXPECT_EQ(gridRow(0), (QStringList{"Bob", "5"}));

    const QString out = dir + "/saved.txt";
    {
        ScriptedDialogs d;
        d.expectSaveFile(out).expectMessage("saved.txt created.");
        press("save_button");
    }
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "Name\tAge\tsort_column\nBob\t5\t05\nCid\t9\t09\nAnn\t12\t12");
    {
        ScriptedDialogs d;
        d.expectSaveFile(dir); // a folder: the message names it
        d.expectMessage();
        press("save_button");
        EXPECT_TRUE(d.messages().first().startsWith("Unable to write the file"));
    }
    {
        ScriptedDialogs d;
        d.expectSaveFile({}); // cancelled
        press("save_button");
    }
}

TEST_F(DataTabTest, ConstantsMarkersQuantityAndSql)
{
    auto* table = c<ui::CellList>("konstants");
    EXPECT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->columnWidth(0), 80);
    press("PushButton9");
    press("PushButton9");
    press("PushButton9");
    EXPECT_EQ(table->rowCount(), 3);
    table->setCell(0, 0, "first");
    table->setCell(1, 0, "second");
    press("PushButton10"); // before any click: the first row
    EXPECT_EQ(table->cell(0, 0), "second");
    w->fire("konstants_CellClick", QPoint(1, 1));
    EXPECT_EQ(w->f.ccrow, 1);
    press("PushButton10");
    press("PushButton10"); // the remembered row is gone: nothing
    EXPECT_EQ(table->rowCount(), 1);
    press("PushButton11");
    EXPECT_EQ(table->rowCount(), 0);

    set("var_start", "{{");
    EXPECT_EQ(text("var_end"), "}}");
    EXPECT_EQ(w->f.v_start, "{{");
    EXPECT_EQ(w->f.v_end, "}}");
    EXPECT_EQ(c<QLabel>("text_label")->text(), "ABC {{Var. Field}}");
    set("var_end", ">");
    EXPECT_EQ(w->f.v_end, ">");
    EXPECT_EQ(c<QLabel>("text_label")->text(), "ABC {{Var. Field>");

    set("multiples", "4");
    set("qty_field_name", "Qty");
    EXPECT_EQ(text("multiples"), "1");

    ScriptedDialogs d;
    d.expectDialog("get_sql", {});
    press("PushButton12");
    EXPECT_TRUE(d.allAnswered());
}

TEST_F(DataTabTest, SnapshotTakesTheWindowAndIsNotChangedByItLater)
{
    load(write("k.txt", "City\tQty\nParis\t3\n"), true);
    set("num_start", "5");
    set("filter", "[City]=Paris");
    set("rm_stroke", "0.5pt");
    ui::setChecked(c<QCheckBox>("layout"), true); // LAYOUT on puts its own grid values first
    set("cols", "3");
    set("rows", "2");
    c<QComboBox>("start")->setCurrentIndex(1);
    auto* constants = c<ui::CellList>("konstants");
    constants->addRow({"Rate", "10"});
    constants->addRow({"rate", "12"});
    c<ui::CellList>("variable_box")->addRow({"Text", "1", "2"});
    Module1::files = {"/jobs/card.pdf"};

    const vardata::RunSettings s = w->load_memory();
    EXPECT_EQ(s->m_num_start, "5");
    EXPECT_EQ(s->m_filter, "[City]=Paris");
    EXPECT_EQ(s->m_rm_stroke, 0.5);
    EXPECT_EQ(s->m_start, "TR");
    EXPECT_EQ(s->m_var_start, "[");
    EXPECT_TRUE(s->m_layout);
    EXPECT_EQ(s->m_orient, QList<int64_t>(6, 0));
    EXPECT_EQ(s->konstant.value("RATE"), "12");
    EXPECT_EQ(s->v_count, 0);
    EXPECT_EQ(s->m_var[0].size(), 12);
    EXPECT_EQ(s->filedata, QStringList{"Paris\t3"});
    EXPECT_EQ(s->head, (QStringList{"City", "Qty"}));
    EXPECT_EQ(s->template_path, "/jobs/card.pdf");
    EXPECT_TRUE(s->data_file.endsWith("k.txt"));

    // The window reloads, sorts and edits: the snapshot keeps what it took.
    set("sort_fields", "1");
    press("sort_button");
    set("filter", "");
    constants->setCell(1, 1, "99");
    press("data_button");
    EXPECT_EQ(s->filedata, QStringList{"Paris\t3"});
    EXPECT_EQ(s->m_filter, "[City]=Paris");
    EXPECT_EQ(s->konstant.value("rate"), "12");
}
