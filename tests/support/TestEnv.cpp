#include "TestEnv.h"

#include <QDir>
#include <QUuid>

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

} // namespace testenv
