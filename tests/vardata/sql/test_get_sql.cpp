// "SQL to TSV" against a real MariaDB server on loopback: the opening state,
// the connect rule, the table list, the files written (heading, rows in server
// order, no final line end, flattened TABs and line breaks), failures that
// name the table and leave no file, and a password that goes nowhere.
#include "MariaDbSuite.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "platform/sql/SqlClient.h"
#include "platform/ui/Values.h"
#include "vardata/sql/get_sql.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

namespace {

const char* const kUser = "op";
const char* const kPassword = "Pa55-w0rd!";

const char* const kInitSql = R"SQL(
SET NAMES utf8mb4;
CREATE DATABASE press CHARACTER SET utf8mb4;
CREATE DATABASE bare;
CREATE USER 'op'@'%' IDENTIFIED BY 'Pa55-w0rd!';
GRANT ALL ON press.* TO 'op'@'%';
GRANT ALL ON bare.* TO 'op'@'%';
CREATE TABLE press.jobs (id INT, client VARCHAR(20), qty INT) CHARACTER SET utf8mb4;
INSERT INTO press.jobs VALUES (2, 'Ann', 100), (1, 'Zoë', 250);
CREATE TABLE press.`odd ``one` (`a b` INT, c VARCHAR(9));
INSERT INTO press.`odd ``one` VALUES (1, 'x');
CREATE TABLE press.notes (id INT, note TEXT);
INSERT INTO press.notes VALUES (1, 'a\tb'), (2, 'line\r\nbreak'), (3, NULL);
CREATE TABLE press.empty (x INT, y INT);
CREATE TABLE press.numbers (n INT);
INSERT INTO press.numbers VALUES (1), (2), (3), (4), (5), (6);
CREATE VIEW press.broken AS SELECT a.n, (SELECT t.v FROM (SELECT 1 AS v UNION ALL SELECT 2) t
  WHERE a.n > 3) AS x FROM press.numbers a;
)SQL";

// The dialog service of these tests also keeps the proposed file names.
class Dialogs : public ScriptedDialogs
{
public:
    QString saveFile(const QString& title, const QString& prompt, const QString& proposedName,
                     const QString& filter, const QString& startFolder, const QStringList& captions) override
    {
        proposed << proposedName;
        return ScriptedDialogs::saveFile(title, prompt, proposedName, filter, startFolder, captions);
    }
    QStringList proposed;
};

class SqlToTsv : public MariaDbSuite
{
protected:
    static void SetUpTestSuite() { startServer(kInitSql, kUser, kPassword, "press"); }

    void SetUp() override
    {
        MariaDbSuite::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            w = get_sql_window();
    }
    void TearDown() override { delete w.data(); }

    template <class T> T* c(const char* name) { return w->control<T>(name); }
    QPushButton* button(const char* name) { return c<QPushButton>(name); }

    void fill(const QString& password = kPassword, const QString& db = "press")
    {
        ui::setText(c<QLineEdit>("sql_host"), "127.0.0.1");
        ui::setText(c<QLineEdit>("sql_port"), QString::number(port));
        ui::setText(c<QLineEdit>("sql_db"), db);
        ui::setText(c<QLineEdit>("sql_user"), kUser);
        ui::setText(c<QLineEdit>("sql_pass"), password);
    }
    void connectOk()
    {
        fill();
        Dialogs d;
        d.expectMessage("Database Connected");
        button("connect_button")->click();
    }
    QStringList rows()
    {
        QStringList out;
        for (int i = 0; i < c<QComboBox>("sql_table")->count(); ++i)
            out << c<QComboBox>("sql_table")->itemText(i);
        return out;
    }
    // Converts `table` into `name` in a fresh folder; the file's bytes.
    QByteArray convert(const QString& table, const QString& message, QString* proposed = nullptr)
    {
        const QString target = QDir(testenv::freshFolder("tsv")).filePath("out.txt");
        c<QComboBox>("sql_table")->setCurrentText(table);
        Dialogs d;
        d.expectSaveFile(target).expectMessage(message);
        button("convert_button")->click();
        if (proposed && !d.proposed.isEmpty())
            *proposed = d.proposed.first();
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }

    QPointer<get_sql> w;
};

} // namespace

TEST_F(SqlToTsv, OpensWithEmptyFieldsAndOnlyCloseEnabled)
{
    EXPECT_EQ(w->windowTitle(), "SQL to TSV");
    EXPECT_EQ(w->size(), QSize(600, 390));
    for (const char* f : {"sql_host", "sql_port", "sql_db", "sql_user", "sql_pass"})
        EXPECT_EQ(c<QLineEdit>(f)->text(), "") << f;
    EXPECT_EQ(c<QLineEdit>("sql_user")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(c<QLineEdit>("sql_pass")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(c<QLineEdit>("sql_host")->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(c<QComboBox>("sql_table")->count(), 0);
    for (const char* b : {"connect_button", "convert_button", "disconnect_button"})
        EXPECT_FALSE(button(b)->isEnabled()) << b;
    EXPECT_TRUE(button("close_button")->isEnabled());
    EXPECT_EQ(get_sql_window(), w.data()) << "one instance";
}

TEST_F(SqlToTsv, ConnectNeedsAllFiveFields)
{
    fill("");
    EXPECT_FALSE(button("connect_button")->isEnabled()) << "no account without a password";
    ui::setText(c<QLineEdit>("sql_pass"), " ");
    EXPECT_TRUE(button("connect_button")->isEnabled()) << "a blank counts as text";
    ui::setText(c<QLineEdit>("sql_db"), "");
    EXPECT_FALSE(button("connect_button")->isEnabled());
}

TEST_F(SqlToTsv, ConnectingListsTheTablesInServerOrder)
{
    fill();
    ui::setText(c<QLineEdit>("sql_port"), QString::number(port) + ".7");
    {
        Dialogs d;
        d.expectMessage("Database Connected");
        button("connect_button")->click();
    }
    EXPECT_EQ(rows(), (QStringList{"Select a Table", "broken", "empty", "jobs", "notes", "numbers", "odd `one"}));
    EXPECT_EQ(c<QComboBox>("sql_table")->currentIndex(), 0);
    EXPECT_FALSE(button("convert_button")->isEnabled());
    EXPECT_TRUE(button("disconnect_button")->isEnabled());
    EXPECT_TRUE(button("connect_button")->isEnabled());
    c<QComboBox>("sql_table")->setCurrentIndex(3);
    EXPECT_TRUE(button("convert_button")->isEnabled());
    c<QComboBox>("sql_table")->setCurrentIndex(0);
    EXPECT_FALSE(button("convert_button")->isEnabled());

    // A second connection that fails keeps the list and the buttons.
    c<QComboBox>("sql_table")->setCurrentIndex(3);
    ui::setText(c<QLineEdit>("sql_pass"), "wrong");
    {
        Dialogs d;
        d.expectMessage();
        button("connect_button")->click();
        const QString msg = d.messages().value(0);
        EXPECT_TRUE(msg.startsWith("Error in Database connection : ")) << msg.toStdString();
        EXPECT_TRUE(msg.contains("Access denied")) << msg.toStdString();
        EXPECT_FALSE(msg.contains("wrong"));
    }
    EXPECT_EQ(rows().size(), 7);
    EXPECT_EQ(c<QComboBox>("sql_table")->currentIndex(), 3);
    EXPECT_TRUE(button("disconnect_button")->isEnabled());

    // A database without tables: the first row alone.
    fill(kPassword, "bare");
    {
        Dialogs d;
        d.expectMessage("Database Connected");
        button("connect_button")->click();
    }
    EXPECT_EQ(rows(), QStringList{"Select a Table"});
}

TEST_F(SqlToTsv, TablesBecomeDataFiles)
{
    connectOk();
    QString proposed;
    EXPECT_EQ(convert("jobs", "Tab Separated Vaule file named out.txt created.", &proposed),
              QByteArray("id\tclient\tqty\n2\tAnn\t100\n1\tZo\xC3\xAB\t250"));
    EXPECT_EQ(proposed, "jobs.txt");
    EXPECT_EQ(convert("odd `one", "Tab Separated Vaule file named out.txt created.", &proposed),
              "a b\tc\n1\tx");
    EXPECT_EQ(proposed, "odd `one.txt");
    EXPECT_EQ(convert("empty", "Tab Separated Vaule file named out.txt created."), "x\ty");
    // One record stays one line.
    EXPECT_EQ(convert("notes", "Tab Separated Vaule file named out.txt created.\r"
                               "2 values held a TAB or a line break; they were written with blanks."),
              "id\tnote\n1\ta b\n2\tline  break\n3\t");
    // The connection stays for the next table.
    EXPECT_EQ(convert("numbers", "Tab Separated Vaule file named out.txt created."),
              "n\n1\n2\n3\n4\n5\n6");
}

TEST_F(SqlToTsv, FailuresNameTheTableAndLeaveNoFile)
{
    connectOk();
    const QString folder = testenv::freshFolder("tsv");
    const QString target = QDir(folder).filePath("broken.txt");
    c<QComboBox>("sql_table")->setCurrentText("broken");
    {
        Dialogs d;
        d.expectSaveFile(target).expectMessage();
        button("convert_button")->click();
        EXPECT_TRUE(d.messages().value(0).startsWith("Unable to read the table broken : "))
            << d.messages().value(0).toStdString();
    }
    EXPECT_TRUE(QDir(folder).isEmpty());

    // A table gone since the list was read: refused before any file is asked for.
    {
        SqlClient other;
        ASSERT_TRUE(other.Connect("127.0.0.1", port, kUser, kPassword, "press"));
        other.Query("CREATE TABLE press.brief (a INT)");
        Dialogs d;
        d.expectMessage("Database Connected");
        button("connect_button")->click();
        other.Query("DROP TABLE press.brief");
    }
    c<QComboBox>("sql_table")->setCurrentText("brief");
    {
        Dialogs d;
        d.expectMessage();
        button("convert_button")->click();
        EXPECT_TRUE(d.messages().value(0).startsWith("Unable to read the table brief : "));
    }
    // An output that cannot be written is named.
    c<QComboBox>("sql_table")->setCurrentText("jobs");
    {
        Dialogs d;
        d.expectSaveFile(folder + "/no/such/folder/x.txt").expectMessage();
        button("convert_button")->click();
        EXPECT_TRUE(d.messages().value(0).startsWith("Unable to write x.txt")) << d.messages().value(0).toStdString();
    }
}

TEST_F(SqlToTsv, ACancelledSaveKeepsTheConnection)
{
    connectOk();
    c<QComboBox>("sql_table")->setCurrentText("jobs");
    {
        Dialogs d;
        d.expectSaveFile({});
        button("convert_button")->click();
        EXPECT_EQ(d.calls().size(), 1);
    }
    ASSERT_TRUE(w->db01());
    EXPECT_TRUE(w->db01()->IsConnected());
    EXPECT_EQ(convert("jobs", "Tab Separated Vaule file named out.txt created.").count('\n'), 2);
}

TEST_F(SqlToTsv, DisconnectAndClose)
{
    connectOk();
    ui::setText(c<QLineEdit>("sql_host"), "");
    button("disconnect_button")->click();
    EXPECT_EQ(c<QComboBox>("sql_table")->count(), 0);
    EXPECT_TRUE(button("connect_button")->isEnabled()) << "whatever the fields hold";
    EXPECT_FALSE(button("convert_button")->isEnabled());
    EXPECT_FALSE(button("disconnect_button")->isEnabled());
    EXPECT_FALSE(w->db01()->IsConnected());

    fill();
    connectOk();
    button("close_button")->click();
    EXPECT_TRUE(!w || w->property("tvClosed").toBool());
    QPointer<get_sql> again = get_sql_window();
    EXPECT_NE(again.data(), w.data());
    EXPECT_EQ(again->control<QLineEdit>("sql_pass")->text(), "");
    EXPECT_EQ(again->control<QComboBox>("sql_table")->count(), 0);
    delete again.data();
}

// The password goes to the server and nowhere else: not into a message, a
// file written, or the dialog after it closed.
TEST_F(SqlToTsv, ThePasswordGoesNowhereElse)
{
    connectOk();
    const QByteArray file = convert("jobs", "Tab Separated Vaule file named out.txt created.");
    EXPECT_FALSE(file.contains(kPassword));
    ui::setText(c<QLineEdit>("sql_user"), "nobody");
    Dialogs d;
    d.expectMessage();
    button("connect_button")->click();
    for (const auto& call : d.calls())
        EXPECT_FALSE(call.text.contains(kPassword)) << call.text.toStdString();
    const QString home = testenv::home();
    for (const QString& name : QDir(home).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(QDir(home).filePath(name));
        if (f.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(f.readAll().contains(kPassword)) << name.toStdString();
        }
    }
}

TEST(SqlButton, TheButtonRunsTheDialogByName)
{
    ScriptedDialogs d;
    d.expectDialog("get_sql", {});
    vardata::openSqlToTsv();
    EXPECT_TRUE(d.allAnswered());
}
