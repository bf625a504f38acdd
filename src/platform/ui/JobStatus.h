// The status record of one background job: what the worker reports and what
// the window answers, behind one mutex. The worker never touches a widget; the
// window's one-second timer reads the record and acts on it.
//
// The protocol, from both sides:
// - The window calls begin() before the worker starts: "START", progress 0.
// - The worker adds progress, names the file it writes (output) and, at its
//   end, publishes either finish(result) ("END") or fail(message) ("ERROR").
//   The message, the result and the output are in place before the status
//   changes, so a reader that sees "END" or "ERROR" sees the rest with it.
// - A question: the worker's ask() puts the question into the message, empties
//   the reply, then raises the question flag, and sleeps on a wait condition
//   until a reply arrives. The window's timer takes the question (which lowers
//   the flag), asks the user and hands the answer back with answer().
// - cancel() raises the cancel flag, which the worker polls.
// - abandon() is for a window that goes away while its job runs: the job is
//   cancelled, a question waiting now or asked later is answered "NO" at once,
//   so the worker never waits for a window that is gone.
#pragma once

#include <QMutex>
#include <QString>
#include <QVariant>
#include <QWaitCondition>

#include <cstdint>

namespace ui {

// One reading of the record; the names are those the windows use.
struct JobReport
{
    QString job_status;     // "" before the first job, then "START", "ERROR" or "END"
    int64_t pv = 0;         // progress: units of work done so far
    QString m_message;      // the pending question, or the message of an "ERROR"
    bool get_reply = false; // a question waits to be put to the user
    QString reply;          // "" while waiting, then "OK" or "NO"
    bool cancel_job = false;
    QString output;  // the file the worker is writing (or wrote last)
    QVariant result; // what the worker handed over with "END"
};

class JobStatus
{
public:
    static constexpr const char* kStart = "START";
    static constexpr const char* kError = "ERROR";
    static constexpr const char* kEnd = "END";
    static constexpr const char* kYes = "OK";
    static constexpr const char* kNo = "NO";

    JobReport read() const;
    bool ended() const; // "END" or "ERROR"

    // Window side.
    // A new job: "START", progress 0, no message, question, reply, output,
    // result or cancel (cleared here, before the worker runs, so a cancel
    // pressed at once is never lost).
    void begin();
    // True when a question waits; gives it and lowers the flag.
    bool takeQuestion(QString* question);
    // The user's answer to the question taken ("OK" or "NO"); wakes the worker.
    void answer(bool yes);
    void cancel();
    // Cancels the job and answers every question "NO" from now on.
    void abandon();
    bool abandoned() const;
    // The window's own reset of the progress after it showed the end.
    void setProgress(int64_t pv);

    // Worker side.
    bool cancelled() const;
    void addProgress(int64_t n = 1);
    void setOutput(const QString& path);
    // Asks a yes/no question and waits for the answer; true for "OK".
    bool ask(const QString& question);
    void fail(const QString& message);
    void finish(const QVariant& result = {});

private:
    mutable QMutex m_mutex;
    QWaitCondition m_replied;
    JobReport m_report;
    bool m_abandoned = false;
};

} // namespace ui
