#include "TestEnv.h"

#include <QDir>
#include <QUuid>

#include <sys/resource.h>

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
