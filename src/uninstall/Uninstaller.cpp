#include "uninstall/Uninstaller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace uninstall {

namespace {

const QStringList kFolders = {QStringLiteral("default_jpegs"), QStringLiteral("scripts")};

// Removes a file or a link (as the link); a folder stays.
void removeEntry(const QFileInfo& entry)
{
    if (entry.isSymLink() || !entry.isDir())
        QFile::remove(entry.absoluteFilePath());
}

// Removes a folder and everything in it; links inside are removed as links.
void removeTree(const QString& path)
{
    const QDir dir(path);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        if (e.isDir() && !e.isSymLink())
            removeTree(e.absoluteFilePath());
        else
            removeEntry(e);
    }
    QDir().rmdir(path);
}

} // namespace

QString settingsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QString::fromLatin1(kProductName));
}

const QStringList& programEntries()
{
    static const QStringList names = {
        "defaults.txt", "pref.txt",         "album_desc.txt", "plate_desc.txt", "crop.txt",
        "opa_pref.txt", "opa_defaults.txt", "album_format.txt", "spot.txt",     "ostock.txt",
        "start_pdfo.pdf", "default_jpegs",  "scripts",
    };
    return names;
}

QString removeSettings(const QString& folder)
{
    const QString product = QString::fromLatin1(kProductName);
    if (!QFileInfo(folder).isDir())
        return product + QStringLiteral(" installation files not found.");
    const QDir dir(folder);
    for (const QString& name : programEntries()) {
        const QFileInfo entry(dir.filePath(name));
        if (!entry.exists() && !entry.isSymLink())
            continue;
        if (kFolders.contains(name) && entry.isDir() && !entry.isSymLink())
            removeTree(entry.absoluteFilePath());
        else
            removeEntry(entry); // a folder where a file was written is not the program's: it stays
    }
    QStringList left =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (left.isEmpty() && QDir().rmdir(folder))
        return product + QStringLiteral(" Uninstalled.");
    if (left.isEmpty())
        left << QFileInfo(folder).fileName(); // empty, yet the folder itself could not go
    return product + QStringLiteral(" was not removed completely: ") + left.join(QStringLiteral(", "));
}

} // namespace uninstall
