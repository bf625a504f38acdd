#include "LocalMariaDb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testdb {

namespace {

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

} // namespace

QString LocalMariaDb::serverProgram() { return findTool({"mariadbd", "mysqld"}); }
QString LocalMariaDb::clientProgram() { return findTool({"mariadb", "mysql"}); }

LocalMariaDb::LocalMariaDb(const char* initSql, std::function<bool(int port)> ready)
{
    const QString server = serverProgram();
    const QString installer = findTool({"mariadb-install-db", "mysql_install_db"});
    if (server.isEmpty() || installer.isEmpty()) {
        m_skipReason = "no MariaDB server binary installed";
        return;
    }
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/tvsql-XXXXXX");
    const QString data = m_dir->path() + "/data";
    QStringList common = {"--no-defaults"};
    if (::geteuid() == 0)
        common << "--user=root";

    // Server temporary files stay in this folder too: parallel test
    // processes would otherwise meet in /tmp.
    QDir().mkpath(m_dir->path() + "/tmp");
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert("TMPDIR", m_dir->path() + "/tmp");
    common << "--tmpdir=" + m_dir->path() + "/tmp";

    QProcess install;
    install.setProcessEnvironment(m_env);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(installer, common + QStringList{"--datadir=" + data, "--auth-root-authentication-method=normal",
                                                  "--skip-test-db"});
    if (!install.waitForFinished(120000) || install.exitCode() != 0) {
        m_setupError = "data folder set-up failed: " + install.readAll();
        return;
    }
    QFile init(m_dir->path() + "/init.sql");
    init.open(QIODevice::WriteOnly);
    init.write(initSql);
    init.close();

    // Another test binary may take the same free port first: try a few.
    for (int attempt = 0; attempt < 3 && !m_ready; ++attempt)
        startServer(server, common, data, init.fileName(), ready);
}

LocalMariaDb::~LocalMariaDb() { stopServer(); }

void LocalMariaDb::startServer(const QString& server, const QStringList& common, const QString& data,
                               const QString& initFile, const std::function<bool(int)>& ready)
{
    stopServer();
    m_port = freeLoopbackPort();
    m_process = new QProcess;
    m_process->setProcessEnvironment(m_env);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(server, common + QStringList{
                                          "--datadir=" + data,
                                          "--socket=" + m_dir->path() + "/sock",
                                          "--pid-file=" + m_dir->path() + "/pid",
                                          "--log-error=" + m_dir->path() + "/error.log",
                                          "--port=" + QString::number(m_port),
                                          "--bind-address=127.0.0.1",
                                          "--skip-name-resolve",
                                          "--skip-log-bin",
                                          "--innodb-buffer-pool-size=16M",
                                          "--init-file=" + initFile,
                                      });
    if (!m_process->waitForStarted(10000)) {
        m_setupError = "server did not start";
        return;
    }
    for (int i = 0; i < 300; ++i) { // up to 30 s
        if (ready(m_port)) {
            m_ready = true;
            return;
        }
        if (m_process->state() == QProcess::NotRunning)
            break;
        QThread::msleep(100);
    }
    QFile log(m_dir->path() + "/error.log");
    log.open(QIODevice::ReadOnly);
    m_setupError = "server not ready: " + log.readAll().right(2000);
}

void LocalMariaDb::stopServer()
{
    if (!m_process)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(30000))
        m_process->kill();
    m_process->waitForFinished(5000);
    delete m_process;
    m_process = nullptr;
}

} // namespace testdb
