#include "impose/sheet/PdfIntake.h"

#include <QFile>
#include <QFileInfo>

namespace impose {

QString pdfProblem(const QString& path)
{
    const QFileInfo info(path);
    const QString shown = QLatin1Char('"') + info.fileName() + QLatin1Char('"');
    if (info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        return shown + QStringLiteral(" is not a PDF file.");
    QFile f(path);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        return QStringLiteral("Unable to read ") + shown + QLatin1Char('.');
    // Readers accept the header anywhere in the first kilobyte.
    if (!f.read(1024).contains("%PDF-"))
        return shown + QStringLiteral(" is not a PDF file.");
    return {};
}

} // namespace impose
