// The worker's side of an album job: the writer run on the job registry's
// worker thread with the handshake's rules.
//
// The runner gives the writer a fresh engine and the hooks over the job's
// status record (JobHooks.h), and ends the job exactly once: an exception of
// the writer ends it with "ERROR" and the exception's text (the writer words
// it, naming the file); an error text the writer returns likewise; "NO" to a
// question with "Job Aborted by user."; a cancel with "Process aborted.";
// otherwise "END" with the writer's result. Whenever the job does not end
// with "END", the file under way is deleted. The engine, with any document
// the writer left open, is freed before the end is published.
#pragma once

#include "albums/run/AlbumWriters.h"

namespace ui {
class JobStatus;
}

namespace albums {

inline constexpr const char* kJobAborted = "Job Aborted by user.";
inline constexpr const char* kProcessAborted = "Process aborted.";

void runAlbumWriter(const AlbumWriter& writer, const AlbumJob& job, ui::JobStatus& status);

} // namespace albums
