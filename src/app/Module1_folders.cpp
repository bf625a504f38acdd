#include "Module1_folders.h"

#include "Module1.h"
#include "Module1_yield.h"
#include "platform/ui/DialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRecursiveMutex>

namespace Module1 {

namespace {

QRecursiveMutex& walkLock()
{
    static QRecursiveMutex lock;
    return lock;
}

// A real folder (a link to one does not count).
bool isFolder(const QFileInfo& info) { return info.isDir() && !info.isSymLink(); }

void walk(const QString& folder, QStringList& files, QStringList& folders)
{
    folders << folder;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                       | QDir::System,
                                   QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (isFolder(entry))
            walk(entry.filePath(), files, folders);
        else
            files << entry.filePath();
        yield_pass();
    }
}

// Still there: an existing item or a dangling link.
bool present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool refuse(const QString& path)
{
    ui::dialogs().message("Aborting process. Unable to delete " + QFileInfo(path).fileName());
    return false;
}

} // namespace

void get_folder_list(const QString& folder)
{
    QMutexLocker locker(&walkLock());
    const QFileInfo info(folder);
    if (!info.isDir()) {
        ui::dialogs().message(QStringLiteral("Not a Directory"));
        return;
    }
    QStringList files, folders;
    walk(folder, files, folders);
    mf << files;
    md << folders;
}

bool del_folder(const QString& folder)
{
    QMutexLocker locker(&walkLock());
    mf.clear();
    md.clear();
    const QFileInfo info(folder);
    if (info.isSymLink()) // the link goes, what it points to stays
        return QFile::remove(folder) || refuse(folder);
    if (!info.exists())
        return true;
    if (!info.isDir()) {
        ui::dialogs().message(QStringLiteral("Not a Directory"));
        return false;
    }
    get_folder_list(folder);
    for (const QString& file : std::as_const(mf)) {
        if (!QFile::remove(file) && present(file))
            return refuse(file);
        yield_pass();
    }
    for (qsizetype i = md.size() - 1; i >= 0; --i) {
        if (!QDir().rmdir(md[i]) && present(md[i]))
            return refuse(md[i]);
        yield_pass();
    }
    return true;
}

} // namespace Module1
