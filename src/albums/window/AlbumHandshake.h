// The album writers' side of the handshake with the window, and the window's
// texts at the end of a job.
//
// A writer is a plain function of the job snapshot, an engine and its hooks
// (albums/run). The runner around it keeps the handshake's rules (the cancel
// flag starts cleared, see JobStatus::begin): an error text of the writer ends
// the job with it; "NO" to a question ends it with "Job Aborted by user."; a
// cancel with "Process aborted."; an exception with its text (the writer words
// it, naming the file); otherwise "END" with the writer's result. Whenever the
// job does not end with "END", the output under way is deleted.
#pragma once

#include "albums/run/AlbumWriters.h"
#include "albums/window/AlbumState.h"

namespace ui {
class JobStatus;
}

namespace albums {

inline constexpr const char* kJobAborted = "Job Aborted by user.";
inline constexpr const char* kProcessAborted = "Process aborted.";

// Runs `writer` on the worker thread, on an engine of its own, with the
// handshake's rules.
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
