// Background jobs (the variable-data run, the album writers): each runs its work
// on a QThread of its own, owned by this registry and not by the window that
// started it, so a job may outlive its window. The program joins every job
// when it quits.
//
// A job reports through its JobStatus (JobStatus.h). The registry's boundary
// keeps the status from ever staying on "START": work that throws ends in
// "ERROR" with the exception's text, work that returns without publishing an
// end is published as "END".
//
// Waiting for a job keeps the event loop running (user input excluded), so
// that timers answering the job's questions and calls the job makes on the UI
// thread (callOnUiThread) still go through.
#pragma once

#include "platform/ui/JobStatus.h"

#include <QList>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

namespace ui {

using JobWork = std::function<void(JobStatus&)>;

class Job
{
public:
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    QString kind() const { return m_kind; }
    JobStatus& status() { return *m_status; }
    const JobStatus& status() const { return *m_status; }
    std::shared_ptr<JobStatus> sharedStatus() const { return m_status; }
    bool isRunning() const;
    QThread::Priority priority() const { return m_priority; }
    // The worker thread (for its priority and name; never delete it).
    QThread* thread() const { return m_thread.get(); }
    // Waits for the end of the worker with the event loop running; false when
    // `timeoutMs` (negative: no limit) passed first.
    bool wait(int timeoutMs = -1);

private:
    friend std::shared_ptr<Job> startJob(const QString&, JobWork, QThread::Priority);
    Job() = default;

    QString m_kind;
    std::shared_ptr<JobStatus> m_status;
    std::unique_ptr<QThread> m_thread;
    QThread::Priority m_priority = QThread::NormalPriority;
};

// Starts `work` on a new worker thread at `priority`; the status is begun
// ("START") before the thread runs. Call on the UI thread.
std::shared_ptr<Job> startJob(const QString& kind, JobWork work,
                              QThread::Priority priority = QThread::NormalPriority);

// The jobs whose worker has not ended yet, oldest first.
QList<std::shared_ptr<Job>> runningJobs();
bool jobRunning(const QString& kind);

// Quitting: every running job is abandoned (cancelled, its questions answered
// "NO") and waited for. Runs by itself when the application is about to quit.
void joinJobs();

// Runs `f` on the UI thread and returns when it has run: for a worker that must
// show a dialog. False when it could not run (no application, or the program is
// quitting). Calling it on the UI thread itself is a misuse (std::logic_error).
bool callOnUiThread(const std::function<void()>& f);

} // namespace ui
