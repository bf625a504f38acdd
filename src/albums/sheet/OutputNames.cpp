#include "albums/sheet/OutputNames.h"

#include <QDir>
#include <QFileInfo>

namespace albums {

QString safeFileName(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('/'), QLatin1Char('_'));
    n.replace(QLatin1Char('\\'), QLatin1Char('_'));
    n.replace(QChar(0), QLatin1Char('_'));
    if (n == QLatin1String(".") || n == QLatin1String(".."))
        n.fill(QLatin1Char('_'));
    return n;
}

QString combinedSuffix(const QString& selectionTyped, const QString& substrate, bool separated)
{
    if (separated)
        return substrate;
    QString s = selectionTyped;
    s.replace(QLatin1Char(','), QLatin1Char('_'));
    s.replace(QLatin1Char(':'), QLatin1String(" to "));
    return s;
}

QString combinedFileName(const QString& album, const QString& suffix)
{
    return safeFileName(album + QLatin1Char('_') + suffix + QLatin1String(".pdf"));
}

QString sideFileName(const QString& image, qint64 parts, qint64 part)
{
    QString name = QFileInfo(image).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (parts > 1)
        name += QLatin1Char('_') + QString::number(part);
    return safeFileName(name + QLatin1String(".pdf"));
}

QString outputPath(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(safeFileName(name));
}

} // namespace albums
