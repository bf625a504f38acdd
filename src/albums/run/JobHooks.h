// An album writer's only way to the window while it works on the worker
// thread: progress, yes/no questions, the cancel flag, the output under way,
// and calls that must run on the UI thread (the variables dialog).
//
// The worker's hooks (JobHooks(ui::JobStatus&)) keep the handshake's rules:
// - progress() adds 1 to `pv` before each album page is placed;
//   resetProgress() sets it to 0 once more before the pages are placed;
// - ask() puts the question into the status record and waits until the
//   window's timer has put it to the user; true for "OK". After a "NO" the
//   writer stops at once: the job ends with "ERROR" and "Job Aborted by user."
//   unless the writer returns an error text of its own (AlbumResult::error);
// - cancelled() is true once CANCEL was pressed (or the window went away);
//   the writer stops placing pages and returns; the job ends with "Process
//   aborted.";
// - writing(path) names the file being written, written() says it is whole:
//   a job that does not end with "END" deletes the file named last unless it
//   was written whole, so no half-written album stays behind;
// - callOnUiThread(f) runs f on the UI thread and returns when it has run
//   (ui::callOnUiThread): false when it could not run (the program quits).
//
// Hooks built with a Wiring (tests, a writer run without a window) call what
// is set; an unset hook answers every question "OK", is never cancelled,
// ignores progress and runs f at once on the calling thread.
#pragma once

#include <QString>

#include <functional>

namespace ui {
class JobStatus;
}

namespace albums {

class JobHooks
{
public:
    struct Wiring
    {
        std::function<bool(const QString& question)> ask;
        std::function<bool()> cancelled;
        std::function<void(qint64 delta)> progress; // 0: back to 0
        std::function<bool(const std::function<void()>& f)> callOnUiThread;
        std::function<void(const QString& path)> output;
    };

    JobHooks() = default;
    explicit JobHooks(Wiring wiring);
    // The worker's hooks over the job's status record.
    explicit JobHooks(ui::JobStatus& status);

    bool ask(const QString& question);
    void progress();
    void resetProgress();
    bool cancelled() const;
    bool callOnUiThread(const std::function<void()>& f);
    void writing(const QString& path);
    void written();

    // A question was answered "NO".
    bool declined() const { return m_declined; }
    // The file being written and not yet whole ("" when none).
    QString underWay() const { return m_underWay; }

private:
    Wiring m_wiring;
    bool m_declined = false;
    QString m_underWay;
};

} // namespace albums
