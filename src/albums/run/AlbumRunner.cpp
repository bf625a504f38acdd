#include "albums/run/AlbumRunner.h"

#include "platform/pdf/PdfEngine.h"
#include "platform/ui/JobStatus.h"

#include <QFile>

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

} // namespace albums
