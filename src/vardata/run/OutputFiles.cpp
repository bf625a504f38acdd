#include "vardata/run/OutputFiles.h"

#include <QDir>
#include <QFileInfo>

namespace vardata::run {

namespace {

// The name before its last ".", the whole name when it has none.
QString stem(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace

QString outputFile(const QString& templatePath, const QString& dataFile, bool back, bool numbered,
                   int64_t fileNumber)
{
    QString name = stem(templatePath);
    if (!dataFile.isEmpty())
        name += QLatin1Char('_') + stem(dataFile);
    if (back)
        name += QStringLiteral("_Back");
    name += numbered ? QStringLiteral("_variable_") + QString::number(fileNumber) + QStringLiteral(".pdf")
                     : QStringLiteral("_variable.pdf");
    const QString folder = QFileInfo(dataFile.isEmpty() ? templatePath : dataFile).absolutePath();
    return QDir(folder).filePath(name);
}

QString errorLogFile(const QString& templatePath)
{
    return QDir(QFileInfo(templatePath).absolutePath()).filePath(QStringLiteral("error.txt"));
}

} // namespace vardata::run
