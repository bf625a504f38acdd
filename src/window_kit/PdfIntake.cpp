#include "window_kit/PdfIntake.h"

#include <QFile>
#include <QFileInfo>

#include "platform/pdf/PdfTypes.h"

namespace window_kit {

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

QString unopenedReason(int code)
{
    switch (code) {
    case PdfError::Password: return QStringLiteral("it is protected by a password.");
    case PdfError::Damaged: return QStringLiteral("it is damaged, empty or not a PDF file.");
    case 0: return QStringLiteral("it has no pages.");
    default: return QStringLiteral("it cannot be read.");
    }
}

} // namespace window_kit
