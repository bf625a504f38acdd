#include "vardata/run/RunStatus.h"

#include "platform/ui/JobStatus.h"

#include <QFileInfo>

namespace vardata::run {

RunStatus readRunStatus(const ui::JobStatus& status)
{
    const ui::JobReport r = status.read();
    return {r.job_status, r.pv, r.m_message, r.output, r.result.toLongLong()};
}

QString endMessage(const RunStatus& s, const QString& logName)
{
    const QString out = QFileInfo(s.pdf_out).fileName();
    if (s.error_count > 0)
        return out + QStringLiteral(" created with ") + QString::number(s.error_count)
            + QStringLiteral(" errors. Please check ") + logName + QStringLiteral(" for details.");
    return out + QStringLiteral(" created.");
}

} // namespace vardata::run
