// The database stand-in against a real MariaDB server started for these tests
// on a loopback port in a temporary data folder.
#include "platform/sql/SqlClient.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const char* const kUser = "press";
const char* const kPassword = "S3cret!x";

QString findTool(const QStringList& names)
{
    const QStringList extra = {"/usr/sbin", "/usr/libexec", "/usr/local/sbin"};
    for (const QString& n : names) {
        QString p = QStandardPaths::findExecutable(n);
        if (p.isEmpty())
            p = QStandardPaths::findExecutable(n, extra);
        if (!p.isEmpty())
            return p;
    }
    return {};
}

int freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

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

class MariaDbServer : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QString server = findTool({"mariadbd", "mysqld"});
        const QString installer = findTool({"mariadb-install-db", "mysql_install_db"});
        if (server.isEmpty() || installer.isEmpty()) {
            skipReason = "no MariaDB server binary installed";
            return;
        }
        dir = new QTemporaryDir(QDir::tempPath() + "/tvsql-XXXXXX");
        const QString data = dir->path() + "/data";
        QStringList common = {"--no-defaults"};
        if (::geteuid() == 0)
            common << "--user=root";

        // Server temporary files stay in this folder too: parallel test
        // processes would otherwise meet in /tmp.
        QDir().mkpath(dir->path() + "/tmp");
        env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", dir->path() + "/tmp");
        common << "--tmpdir=" + dir->path() + "/tmp";

        QProcess install;
        install.setProcessEnvironment(env);
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(installer, common + QStringList{"--datadir=" + data, "--auth-root-authentication-method=normal",
                                                      "--skip-test-db"});
        if (!install.waitForFinished(120000) || install.exitCode() != 0) {
            setupError = "data folder set-up failed: " + install.readAll();
            return;
        }
        QFile init(dir->path() + "/init.sql");
        init.open(QIODevice::WriteOnly);
        init.write(kInitSql);
        init.close();

        // Another test binary may take the same free port first: try a few.
        for (int attempt = 0; attempt < 3 && !ready; ++attempt)
            startServer(server, common, data, init.fileName());
    }

    static void startServer(const QString& server, const QStringList& common, const QString& data,
                            const QString& initFile)
    {
        stopServer();
        port = freeLoopbackPort();
        process = new QProcess;
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(server, common + QStringList{
                                            "--datadir=" + data,
                                            "--socket=" + dir->path() + "/sock",
                                            "--pid-file=" + dir->path() + "/pid",
                                            "--log-error=" + dir->path() + "/error.log",
                                            "--port=" + QString::number(port),
                                            "--bind-address=127.0.0.1",
                                            "--skip-name-resolve",
                                            "--skip-log-bin",
                                            "--innodb-buffer-pool-size=16M",
                                            "--init-file=" + initFile,
                                        });
        if (!process->waitForStarted(10000)) {
            setupError = "server did not start";
            return;
        }
        for (int i = 0; i < 300; ++i) { // up to 30 s
            SqlClient probe;
            if (probe.Connect("127.0.0.1", port, kUser, kPassword, "shop")) {
                ready = true;
                return;
            }
            if (process->state() == QProcess::NotRunning)
                break;
            QThread::msleep(100);
        }
        QFile log(dir->path() + "/error.log");
        log.open(QIODevice::ReadOnly);
        setupError = "server not ready: " + log.readAll().right(2000);
    }

    static void stopServer()
    {
        if (!process)
            return;
        process->terminate();
        if (!process->waitForFinished(30000))
            process->kill();
        process->waitForFinished(5000);
        delete process;
        process = nullptr;
    }

    static void TearDownTestSuite()
    {
        stopServer();
        delete dir;
        dir = nullptr;
    }

    void SetUp() override
    {
        if (!skipReason.isEmpty())
            GTEST_SKIP() << skipReason.toStdString();
        ASSERT_TRUE(ready) << setupError.toStdString();
    }

    static bool connect(SqlClient& c) { return c.Connect("127.0.0.1", port, kUser, kPassword, "shop"); }

    static inline QTemporaryDir* dir = nullptr;
    static inline QProcess* process = nullptr;
    static inline QProcessEnvironment env;
    static inline int port = 0;
    static inline bool ready = false;
    static inline QString skipReason;
    static inline QString setupError;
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
