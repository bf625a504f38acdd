// The album writers' side of the handshake with the window, and the window's
// texts at the end of a job.
//
// A writer is a plain function of the job snapshot and its hooks. The hooks
// are its only way to the window: progress, the yes/no question (answered by
// the window's timer), the cancel flag, and the output under way. The runner
// around it keeps the handshake's rules (the cancel flag starts cleared, see
// JobStatus::begin): "NO" to a question ends the job with "Job Aborted by user."; a cancel
// ends it with "Process aborted."; an exception ends it with its text (the
// writer words it, naming the file); otherwise "END" with the writer's result.
// Whenever the job does not end with "END", the output under way is deleted.
#pragma once

#include "albums/window/AlbumState.h"

#include <functional>

namespace ui {
class JobStatus;
}

namespace albums {

inline constexpr const char* kJobAborted = "Job Aborted by user.";
inline constexpr const char* kProcessAborted = "Process aborted.";

class AlbumHooks
{
public:
    explicit AlbumHooks(ui::JobStatus& status) : m_status(status) {}

    // Tested at the start of every pass of the writer's loops.
    bool cancelled() const;
    // One more album page written; and the count back to 0 before placing pages.
    void pageWritten();
    void resetProgress();
    // A yes/no question; false ("NO") means the writer stops at once.
    bool ask(const QString& question);
    bool declined() const { return m_declined; }
    // The output file being written (deleted when the job is cancelled), and
    // its end: a file written whole stays.
    void writing(const QString& path);
    void written();
    QString underWay() const { return m_underWay; }

private:
    ui::JobStatus& m_status;
    bool m_declined = false;
    QString m_underWay;
};

using AlbumWriter = std::function<AlbumResult(const AlbumJob&, AlbumHooks&)>;

// Runs `writer` on the worker thread with the handshake's rules.
void runAlbumWriter(const AlbumWriter& writer, const AlbumJob& job, ui::JobStatus& status);

// The completion message of a job that ended with "END". The check boxes and
// album sizes are those of the window when the message is shown.
struct Completion
{
    bool combine_jpegs = false;
    bool separate = false; // "Save by substrate" or "Save by lamination" ticked
    bool albumSizeEmpty = false; // both album size fields empty
    qint64 total_pages = 0;
    AlbumResult result;
};
QString completionMessage(const Completion& c);

} // namespace albums
