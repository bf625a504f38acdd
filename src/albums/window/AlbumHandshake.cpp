#include "albums/window/AlbumHandshake.h"

#include "platform/pdf/PdfEngine.h"
#include "platform/ui/JobStatus.h"

#include <QFile>
#include <QFileInfo>

namespace albums {

void runAlbumWriter(const AlbumWriter& writer, const AlbumJob& job, ui::JobStatus& status)
{
    JobHooks hooks(status);
    AlbumResult result;
    QString failure;
    try {
        PdfEngine engine;
        result = writer(job, engine, hooks);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (failure.isEmpty())
        failure = result.error;
    const bool ended = !hooks.declined() && !status.cancelled() && failure.isEmpty();
    if (!ended && !hooks.underWay().isEmpty())
        QFile::remove(hooks.underWay()); // no half-written output is left behind
    if (!failure.isEmpty())
        status.fail(failure);
    else if (hooks.declined())
        status.fail(QString::fromLatin1(kJobAborted));
    else if (status.cancelled())
        status.fail(QString::fromLatin1(kProcessAborted));
    else
        status.finish(QVariant::fromValue(result));
}

QString completionMessage(const Completion& c)
{
    if (!c.combine_jpegs)
        return QStringLiteral("%1 PDFs created.").arg(c.total_pages);
    const qint64 n = c.result.pdf_pages.size() - c.result.pdf_pages.count(QStringLiteral("0"));
    const QString name = QFileInfo(c.result.pdf_out).fileName();
    if (n == c.total_pages || c.albumSizeEmpty)
        return QStringLiteral("PDF %1 created with %2 pages.").arg(name).arg(c.total_pages);
    if (!c.separate)
        return QStringLiteral("PDF %1 created with %2 of %3 pages.").arg(name).arg(n).arg(c.total_pages);
    if (c.result.out_files > 1)
        return QStringLiteral("%1 PDFs created for %2.").arg(c.result.out_files).arg(c.result.album);
    return QStringLiteral("1 PDF created for %1.").arg(c.result.album);
}

} // namespace albums
