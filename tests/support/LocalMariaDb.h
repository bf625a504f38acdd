// A real MariaDB server for database tests: started on a free loopback port
// in a temporary data folder, set up by an SQL file run at its start, and
// stopped with the test suite. Tests that find no server binary are skipped.
#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <memory>

class QProcess;
class QTemporaryDir;

namespace testdb {

class LocalMariaDb
{
public:
    // `initSql` runs as the server starts; `ready(port)` is asked every 100 ms
    // (up to 30 s) until it can connect.
    LocalMariaDb(const char* initSql, std::function<bool(int port)> ready);
    ~LocalMariaDb();
    LocalMariaDb(const LocalMariaDb&) = delete;
    LocalMariaDb& operator=(const LocalMariaDb&) = delete;

    bool ready() const { return m_ready; }
    int port() const { return m_port; }
    // Why the tests are skipped (no server installed); empty otherwise.
    QString skipReason() const { return m_skipReason; }
    // Why the server could not be started; empty when it runs.
    QString setupError() const { return m_setupError; }
    // The server's own program, and the mariadb client beside it (empty when
    // not installed), for tests and benchmarks that compare with them.
    static QString serverProgram();
    static QString clientProgram();

private:
    void startServer(const QString& server, const QStringList& common, const QString& data,
                     const QString& initFile, const std::function<bool(int)>& ready);
    void stopServer();

    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess* m_process = nullptr;
    QProcessEnvironment m_env;
    int m_port = 0;
    bool m_ready = false;
    QString m_skipReason;
    QString m_setupError;
};

} // namespace testdb
