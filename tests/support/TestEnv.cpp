#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace testenv {

namespace {
QString g_home;
}

QString home() { return g_home; }
void setHome(const QString& path) { g_home = path; }

QString settingsFolder() { return g_home + "/.local/share/Torvane PDF PRO"; }

QString freshFolder(const QString& name)
{
    const QString p = g_home + "/" + name + "-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(p);
    return p;
}

bool lockFolder(const QString& dir, bool on)
{
    if (geteuid() != 0) {
        const auto perms = QFile::permissions(dir);
        const auto write = QFileDevice::WriteOwner | QFileDevice::WriteUser;
        return QFile::setPermissions(dir, on ? perms & ~write : perms | write);
    }
    if (QStandardPaths::findExecutable("chattr").isEmpty())
        return false;
    return QProcess::execute("chattr", {on ? "+i" : "-i", dir}) == 0;
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    m_soft = (long long)r.rlim_cur;
    r.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &r);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = rlim_t(m_soft);
    setrlimit(RLIMIT_FSIZE, &r);
    std::signal(SIGXFSZ, m_handler);
}

} // namespace testenv
