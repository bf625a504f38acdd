#include "HotFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace script {

namespace {

QSet<QString> entriesOf(const QString& folder)
{
    QSet<QString> out;
    for (const QString& e :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        out.insert(e);
    return out;
}

// Moves a file; across file systems by copy, removing the source only after
// the copy is complete.
bool moveFile(const QString& from, const QString& to)
{
    if (QFile::rename(from, to))
        return true;
    if (!QFile::copy(from, to))
        return false;
    if (!QFile::remove(from)) {
        QFile::remove(to);
        return false;
    }
    return true;
}

// The entry of `folder` that holds `path` (its own name, or the subfolder it
// lies in); empty when the path is outside the folder.
QString entryHolding(const QString& path, const QString& folder)
{
    const QString base = QDir(folder).canonicalPath();
    const QString p = QFileInfo(path).canonicalFilePath();
    if (base.isEmpty() || p.isEmpty() || !p.startsWith(base + QLatin1Char('/')))
        return {};
    return p.mid(base.size() + 1).section(QLatin1Char('/'), 0, 0);
}

} // namespace

QStringList hotInputFiles(const QString& inFolder)
{
    // QDir leaves out hidden entries unless asked for them.
    return QDir(inFolder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

QString freeTarget(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    QString target = dir.filePath(fileName);
    if (!QFileInfo::exists(target))
        return target;
    const QFileInfo fi(fileName);
    const QString stem = fi.completeBaseName();
    const QString ext = fi.suffix().isEmpty() ? QString() : QStringLiteral(".") + fi.suffix();
    for (int n = 2;; ++n) {
        target = dir.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(ext));
        if (!QFileInfo::exists(target))
            return target;
    }
}

HotPassResult hotPass(const HotFolderPaths& paths,
                      const std::function<QStringList(const QString& workFile)>& run)
{
    HotPassResult r;
    const QStringList waiting = hotInputFiles(paths.input);
    if (waiting.isEmpty())
        return r;
    r.took = true;
    r.fileName = waiting.first();
    const QString source = QDir(paths.input).filePath(r.fileName);

    if (!QFileInfo(paths.ok).isDir() || !QFileInfo(paths.temp).isDir()
        || !QFileInfo(paths.output).isDir()) {
        r.error = QStringLiteral("The hot folders \"hot1_ok\", \"hot_temp\" and \"hot1_out\" "
                                 "must exist beside \"hot1_in\".");
        return r;
    }
    if (!QFile::copy(source, freeTarget(paths.ok, r.fileName))) {
        r.error = QStringLiteral("Unable to copy %1 into the folder hot1_ok.").arg(r.fileName);
        return r;
    }
    const QSet<QString> before = entriesOf(paths.temp);
    const QString work = freeTarget(paths.temp, r.fileName);
    if (!moveFile(source, work)) {
        r.error = QStringLiteral("Unable to move %1 into the folder hot_temp.").arg(r.fileName);
        return r;
    }

    const QStringList left = run(work);

    QSet<QString> kept; // names in the work folder that must stay there
    QSet<QString> done;
    for (const QString& doc : left) {
        const QFileInfo fi(doc);
        if (!fi.isFile() || done.contains(fi.absoluteFilePath()))
            continue;
        done.insert(fi.absoluteFilePath());
        const QString target = freeTarget(paths.output, fi.fileName());
        const QString entry = entryHolding(doc, paths.temp);
        const bool ours = !entry.isEmpty();
        const bool ok = ours ? moveFile(doc, target) : QFile::copy(doc, target);
        if (ok) {
            r.delivered << target;
        } else {
            if (ours)
                kept.insert(entry);
            if (r.error.isEmpty())
                r.error = QStringLiteral("Unable to put %1 into the folder hot1_out.")
                              .arg(fi.fileName());
        }
    }

    // Empty the work folder of what this pass put there.
    const QDir temp(paths.temp);
    for (const QString& e : entriesOf(paths.temp)) {
        if (before.contains(e) || kept.contains(e))
            continue;
        const QString p = temp.filePath(e);
        if (QFileInfo(p).isDir() && !QFileInfo(p).isSymLink())
            QDir(p).removeRecursively();
        else
            QFile::remove(p);
    }
    return r;
}

} // namespace script
