#include "albums/sheet/OutputFiles.h"

#include "albums/run/JobHooks.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace albums {

SplitFolder prepareSplitFolder(const QString& folder, bool asked, JobHooks& hooks)
{
    SplitFolder s;
    s.path = QDir(folder).filePath(QStringLiteral("Split_Jpegs"));
    const QString native = QDir::toNativeSeparators(s.path);
    const QFileInfo info(s.path);
    if (info.exists() && !asked) {
        if (!hooks.ask(QStringLiteral("Over write %1 ?").arg(native))) {
            s.message = QStringLiteral("Job aborted by user");
            return s;
        }
        static const QRegularExpression pageImage(QStringLiteral("^Page_\\d+\\.jpg$"),
                                                  QRegularExpression::CaseInsensitiveOption);
        QDir dir(s.path);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (pageImage.match(name).hasMatch() && !dir.remove(name)) {
                s.message = QStringLiteral("Unable to delete %1").arg(native);
                return s;
            }
    }
    if (!QFileInfo(s.path).isDir() && !QDir().mkpath(s.path))
        s.message = QStringLiteral("Unable to create %1").arg(native);
    return s;
}

QString checkReplaceable(const QString& path)
{
    const PdfEngine::Error refused = PdfEngine::CheckOutput(path);
    if (refused.code == 0)
        return QString();
    return QStringLiteral("Unable to delete existing %1\rI/O Error Code : %2")
        .arg(QFileInfo(path).fileName())
        .arg(refused.code);
}

QString copyToPrintFolder(const QStringList& files, const QString& printFolder)
{
    if (printFolder.isEmpty())
        return QString();
    QSet<QString> done;
    for (const QString& file : files) {
        if (done.contains(file))
            continue;
        done.insert(file);
        const QString target = QDir(printFolder).filePath(QFileInfo(file).fileName());
        const QString failed = QStringLiteral("Unable to copy %1 to %2")
                                   .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(printFolder));
        if (QFileInfo(target).canonicalFilePath() == QFileInfo(file).canonicalFilePath())
            continue; // the print folder is the output folder
        if (QFileInfo::exists(target) && !QFile::remove(target))
            return failed;
        if (!QFile::copy(file, target))
            return failed;
    }
    return QString();
}

} // namespace albums
