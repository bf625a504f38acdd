#include "platform/ui/JobRegistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>

#include <atomic>
#include <stdexcept>

namespace ui {

namespace {

std::atomic<bool> g_quitting{false};

struct Registry
{
    QMutex mutex;
    QList<std::shared_ptr<Job>> jobs;
    bool hooked = false;

    // Finished jobs leave the list; the caller holds the mutex.
    void prune()
    {
        jobs.removeIf([](const std::shared_ptr<Job>& j) { return !j->isRunning(); });
    }

    ~Registry()
    {
        // Static destruction: no event loop is left, so the jobs are only
        // abandoned and their threads joined.
        g_quitting = true;
        for (const auto& j : jobs) {
            j->status().abandon();
            j->thread()->wait();
        }
    }
};

Registry& registry()
{
    static Registry r;
    return r;
}

bool onUiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void runBoundary(JobStatus& status, const JobWork& work)
{
    try {
        work(status);
    } catch (const std::exception& e) {
        if (!status.ended())
            status.fail(QString::fromUtf8(e.what()));
    } catch (...) {
        if (!status.ended())
            status.fail(QStringLiteral("The job stopped on an unknown failure."));
    }
    if (!status.ended())
        status.finish();
}

} // namespace

Job::~Job()
{
    if (m_thread && m_thread->isRunning()) {
        m_status->abandon();
        m_thread->wait();
    }
}

bool Job::isRunning() const { return m_thread && !m_thread->isFinished(); }

bool Job::wait(int timeoutMs)
{
    const QDeadlineTimer deadline = timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                  : QDeadlineTimer(timeoutMs);
    while (!m_thread->wait(QDeadlineTimer(10))) {
        if (onUiThread())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        if (deadline.hasExpired())
            return !isRunning();
    }
    return true;
}

std::shared_ptr<Job> startJob(const QString& kind, JobWork work, QThread::Priority priority)
{
    std::shared_ptr<Job> job(new Job);
    job->m_kind = kind;
    job->m_priority = priority;
    job->m_status = std::make_shared<JobStatus>();
    job->m_status->begin();
    std::shared_ptr<JobStatus> status = job->m_status;
    job->m_thread.reset(QThread::create([status, work = std::move(work)] { runBoundary(*status, work); }));
    job->m_thread->setObjectName(kind);

    Registry& r = registry();
    {
        QMutexLocker lock(&r.mutex);
        r.prune();
        r.jobs << job;
        if (!r.hooked && QCoreApplication::instance()) {
            r.hooked = true;
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { joinJobs(); });
        }
    }
    g_quitting = false;
    job->m_thread->start(priority);
    return job;
}

QList<std::shared_ptr<Job>> runningJobs()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.prune();
    return r.jobs;
}

bool jobRunning(const QString& kind)
{
    for (const auto& j : runningJobs())
        if (j->kind() == kind)
            return true;
    return false;
}

void joinJobs()
{
    g_quitting = true;
    const QList<std::shared_ptr<Job>> jobs = runningJobs();
    for (const auto& j : jobs)
        j->status().abandon();
    for (const auto& j : jobs)
        j->wait();
    g_quitting = false;
}

bool callOnUiThread(const std::function<void()>& f)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || g_quitting)
        return false;
    if (QThread::currentThread() == app->thread())
        throw std::logic_error("callOnUiThread called on the UI thread");
    return QMetaObject::invokeMethod(app, f, Qt::BlockingQueuedConnection);
}

} // namespace ui
