// The database stand-in against a real MariaDB server started for these tests
// on a loopback port in a temporary data folder.
#include "MariaDbSuite.h"

#include <gtest/gtest.h>

namespace {

const char* const kUser = "press";
const char* const kPassword = "S3cret!x";

const char* const kInitSql = R"SQL(
SET NAMES utf8mb4;
SET max_recursive_iterations = 10000;
CREATE DATABASE shop CHARACTER SET utf8mb4;
CREATE USER 'press'@'%' IDENTIFIED BY 'S3cret!x';
GRANT ALL ON shop.* TO 'press'@'%';
CREATE TABLE shop.cards (id INT PRIMARY KEY, name VARCHAR(40), price DECIMAL(6,2), born DATE, note TEXT NULL)
  CHARACTER SET utf8mb4;
INSERT INTO shop.cards VALUES
  (3, 'Grüße €', 12.50, '2024-02-29', NULL),
  (1, 'tab\there', 0.05, '1999-12-31', 'line\nbreak'),
  (2, '', -7.00, NULL, 'plain');
CREATE TABLE shop.`odd ``name` (`first col` INT, `two` VARCHAR(5));
INSERT INTO shop.`odd ``name` VALUES (1, 'a'), (2, 'b');
CREATE TABLE shop.numbers (n INT);
INSERT INTO shop.numbers
  WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 5000) SELECT n FROM s;
)SQL";

class MariaDbServer : public MariaDbSuite
{
protected:
    static void SetUpTestSuite() { startServer(kInitSql, kUser, kPassword, "shop"); }

    static bool connect(SqlClient& c) { return c.Connect("127.0.0.1", port, kUser, kPassword, "shop"); }
};

} // namespace

TEST_F(MariaDbServer, ConnectReportsTheServersMessageWithoutThePassword)
{
    SqlClient c;
    EXPECT_TRUE(connect(c));
    EXPECT_TRUE(c.IsConnected());

    const struct { const char* user; const char* password; const char* db; const char* says; } cases[] = {
        {kUser, "wrong-Pa55", "shop", "Access denied"},
        {"nobody", kPassword, "shop", "Access denied"},
        {kUser, kPassword, "no_such_db", "no_such_db"},
    };
    for (const auto& f : cases) {
        SqlClient bad;
        EXPECT_FALSE(bad.Connect("127.0.0.1", port, f.user, f.password, f.db));
        EXPECT_FALSE(bad.IsConnected());
        const QString msg = bad.ErrorMessage();
        EXPECT_TRUE(msg.contains(f.says)) << msg.toStdString();
        EXPECT_FALSE(msg.contains(f.password)) << msg.toStdString();
        EXPECT_FALSE(msg.contains(kPassword)) << msg.toStdString();
    }

    // A failed new connection leaves the client unconnected.
    EXPECT_FALSE(c.Connect("127.0.0.1", port, kUser, "nope", "shop"));
    EXPECT_FALSE(c.IsConnected());
    EXPECT_TRUE(c.ListTables().isEmpty());
}

TEST_F(MariaDbServer, ListsTablesAndColumnsWithQuotedNames)
{
    SqlClient c;
    ASSERT_TRUE(connect(c));
    const QStringList tables = c.ListTables();
    EXPECT_EQ(tables, (QStringList{"cards", "numbers", "odd `name"}));
    EXPECT_EQ(c.ListColumns("cards"), (QStringList{"id", "name", "price", "born", "note"}));
    EXPECT_EQ(c.ListColumns("odd `name"), (QStringList{"first col", "two"}));

    // A table name never becomes SQL of its own.
    EXPECT_TRUE(c.ListColumns("cards`; DROP TABLE cards; -- ").isEmpty());
    EXPECT_TRUE(c.ListTables().contains("cards"));
    EXPECT_EQ(SqlClient::QuoteIdentifier("a`b"), "`a``b`");
}

TEST_F(MariaDbServer, QueryReadsRowsAsText)
{
    SqlClient c;
    ASSERT_TRUE(connect(c));
    RecordSet rs = c.Query("SELECT * FROM " + SqlClient::QuoteIdentifier("cards") + " ORDER BY id");
    EXPECT_EQ(rs.Columns(), (QStringList{"id", "name", "price", "born", "note"}));
    const struct { const char* id; const char* name; const char* price; const char* born; const char* note; } rows[] = {
        {"1", "tab\there", "0.05", "1999-12-31", "line\nbreak"},
        {"2", "", "-7.00", "", "plain"},
        {"3", "Grüße €", "12.50", "2024-02-29", ""}, // NULL reads as ""
    };
    for (const auto& r : rows) {
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Field("id"), QString::fromUtf8(r.id));
        EXPECT_EQ(rs.Field("name"), QString::fromUtf8(r.name));
        EXPECT_EQ(rs.Field("PRICE"), QString::fromUtf8(r.price));
        EXPECT_EQ(rs.Field("born"), QString::fromUtf8(r.born));
        EXPECT_EQ(rs.Field("note"), QString::fromUtf8(r.note));
        EXPECT_EQ(rs.Field("missing"), "");
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.Eof());
    rs.MoveNext(); // past the end: harmless
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.Field("id"), "");
}

TEST_F(MariaDbServer, ManyRowsStreamAndTheConnectionStaysUsable)
{
    SqlClient c;
    ASSERT_TRUE(connect(c));
    long long sum = 0;
    int count = 0;
    for (RecordSet rs = c.Query("SELECT n FROM numbers"); !rs.Eof(); rs.MoveNext()) {
        sum += rs.Field("n").toLongLong();
        ++count;
    }
    EXPECT_EQ(count, 5000);
    EXPECT_EQ(sum, 5000LL * 5001 / 2);

    {
        RecordSet partial = c.Query("SELECT n FROM numbers");
        EXPECT_EQ(partial.Field("n"), "1");
    } // dropped before its end
    EXPECT_EQ(c.ListColumns("numbers"), QStringList{"n"});
}

// The server fails part way through the rows (a subquery that gives two rows
// from row 4001 on): the record set ends there and says why, instead of
// passing for a complete result.
TEST_F(MariaDbServer, AnErrorWhileReadingRowsIsReported)
{
    SqlClient c;
    ASSERT_TRUE(connect(c));
    int count = 0;
    RecordSet rs = c.Query("SELECT a.n, (SELECT t.v FROM (SELECT 1 AS v UNION ALL SELECT 2) t "
                           "WHERE a.n > 4000) AS x FROM numbers a ORDER BY a.n");
    EXPECT_TRUE(rs.ErrorMessage().isEmpty());
    for (; !rs.Eof(); rs.MoveNext())
        ++count;
    EXPECT_LE(count, 4000);
    EXPECT_TRUE(rs.ErrorMessage().contains("more than 1 row")) << rs.ErrorMessage().toStdString();

    RecordSet whole = c.Query("SELECT n FROM numbers");
    while (!whole.Eof())
        whole.MoveNext();
    EXPECT_TRUE(whole.ErrorMessage().isEmpty());
}

TEST_F(MariaDbServer, FailuresLeaveAnEmptyRecordSet)
{
    SqlClient c;
    ASSERT_TRUE(connect(c));
    RecordSet bad = c.Query("SELEKT nothing");
    EXPECT_TRUE(bad.Eof());
    EXPECT_TRUE(c.ErrorMessage().contains("SQL syntax")) << c.ErrorMessage().toStdString();

    c.Close();
    c.Close();
    EXPECT_FALSE(c.IsConnected());
    EXPECT_TRUE(c.Query("SELECT 1").Eof());
    EXPECT_TRUE(c.ListTables().isEmpty());
}
