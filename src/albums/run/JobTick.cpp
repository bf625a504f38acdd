#include "albums/run/JobTick.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/JobStatus.h"

#include <QFileInfo>

namespace albums {

namespace {

template <class F, class... A> void call(const F& f, A&&... a)
{
    if (f)
        f(std::forward<A>(a)...);
}

void clear(ui::JobStatus& status, const TickView& view)
{
    status.setProgress(0);
    call(view.hideBar);
}

} // namespace

TickOutcome jobTick(ui::JobStatus& status, const AlbumJob& job, const TickView& view)
{
    QString question;
    if (status.takeQuestion(&question)) {
        call(view.timer, false);
        status.answer(ui::dialogs().confirm(question));
        call(view.timer, true);
        return TickOutcome::Asked;
    }
    const ui::JobReport r = status.read();
    if (r.job_status == QLatin1String(ui::JobStatus::kStart)) {
        call(view.bar, r.pv);
        return TickOutcome::Running;
    }
    if (r.job_status == QLatin1String(ui::JobStatus::kError)) {
        call(view.timer, false);
        ui::dialogs().message(r.m_message);
        clear(status, view);
        return TickOutcome::Error;
    }
    if (r.job_status == QLatin1String(ui::JobStatus::kEnd)) {
        call(view.bar, r.pv);
        call(view.timer, false);
        const AlbumResult result = r.result.value<AlbumResult>();
        call(view.ended, result);
        ui::dialogs().message(completionMessage(job, result));
        if (!result.warnings.isEmpty())
            ui::dialogs().message(result.warnings.join(QLatin1Char('\n')));
        clear(status, view);
        return TickOutcome::End;
    }
    return TickOutcome::Idle;
}

QString completionMessage(const AlbumJob& job, const AlbumResult& result)
{
    if (!job.m_combine_jpegs)
        return QStringLiteral("%1 PDFs created.").arg(result.files.size());
    const qint64 n = result.pdf_pages.size() - result.pdf_pages.count(QStringLiteral("0"));
    const qint64 total = job.total_pages;
    const QString name = QFileInfo(result.pdf_out).fileName();
    if (n == total)
        return QStringLiteral("PDF %1 created with %2 pages.").arg(name).arg(total);
    if (!job.m_separate_substrate && !job.m_separate_lamination)
        return QStringLiteral("PDF %1 created with %2 of %3 pages.").arg(name).arg(n).arg(total);
    if (result.out_files > 1)
        return QStringLiteral("%1 PDFs created for %2.").arg(result.out_files).arg(result.album);
    return QStringLiteral("1 PDF created for %1.").arg(result.album);
}

} // namespace albums
