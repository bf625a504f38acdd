#include "platform/ui/JobStatus.h"

namespace ui {

JobReport JobStatus::read() const
{
    QMutexLocker lock(&m_mutex);
    return m_report;
}

bool JobStatus::ended() const
{
    QMutexLocker lock(&m_mutex);
    return m_report.job_status == QLatin1String(kEnd) || m_report.job_status == QLatin1String(kError);
}

void JobStatus::begin()
{
    QMutexLocker lock(&m_mutex);
    m_report = JobReport{};
    m_report.job_status = QLatin1String(kStart);
    m_abandoned = false;
}

bool JobStatus::takeQuestion(QString* question)
{
    QMutexLocker lock(&m_mutex);
    if (!m_report.get_reply)
        return false;
    m_report.get_reply = false;
    if (question)
        *question = m_report.m_message;
    return true;
}

void JobStatus::answer(bool yes)
{
    QMutexLocker lock(&m_mutex);
    m_report.reply = QLatin1String(yes ? kYes : kNo);
    m_replied.wakeAll();
}

void JobStatus::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_report.cancel_job = true;
}

void JobStatus::abandon()
{
    QMutexLocker lock(&m_mutex);
    m_abandoned = true;
    m_report.cancel_job = true;
    m_report.get_reply = false;
    m_report.reply = QLatin1String(kNo);
    m_replied.wakeAll();
}

bool JobStatus::abandoned() const
{
    QMutexLocker lock(&m_mutex);
    return m_abandoned;
}

void JobStatus::setProgress(int64_t pv)
{
    QMutexLocker lock(&m_mutex);
    m_report.pv = pv;
}

bool JobStatus::cancelled() const
{
    QMutexLocker lock(&m_mutex);
    return m_report.cancel_job;
}

void JobStatus::addProgress(int64_t n)
{
    QMutexLocker lock(&m_mutex);
    m_report.pv += n;
}

void JobStatus::setOutput(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_report.output = path;
}

bool JobStatus::ask(const QString& question)
{
    QMutexLocker lock(&m_mutex);
    if (m_abandoned) {
        m_report.reply = QLatin1String(kNo);
        return false;
    }
    m_report.m_message = question;
    m_report.reply.clear();
    m_report.get_reply = true;
    while (m_report.reply.isEmpty())
        m_replied.wait(&m_mutex);
    return m_report.reply == QLatin1String(kYes);
}

void JobStatus::fail(const QString& message)
{
    QMutexLocker lock(&m_mutex);
    m_report.get_reply = false;
    m_report.m_message = message;
    m_report.job_status = QLatin1String(kError);
}

void JobStatus::finish(const QVariant& result)
{
    QMutexLocker lock(&m_mutex);
    m_report.get_reply = false;
    m_report.result = result;
    m_report.job_status = QLatin1String(kEnd);
}

} // namespace ui
