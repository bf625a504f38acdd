// The window's side of a running album job: one tick of the one-second
// thread_timer over the job's status record, and the completion message.
//
// A tick, in this order:
// 1. A question waiting (get_reply): the flag is lowered first, the timer
//    switched off, the question put to the user (ui::dialogs().confirm), the
//    answer handed back ("OK" for "Yes", else "NO"), the timer on again. The
//    tick ends there; the status is not looked at.
// 2. Otherwise by job_status:
//    "START": the bar shows pv;
//    "ERROR": the timer off, the message shown, then the clear;
//    "END": the bar shows pv, the timer off, the writer's result handed to the
//    window (`ended`), the completion message shown, then the writer's
//    warnings in one message, then the clear.
// 3. The clear: pv 0, the bar at 0 and hidden.
// The timer is always off before a message box opens, so a tick falling due
// meanwhile finds nothing to repeat; a job's end is shown once.
#pragma once

#include "albums/run/AlbumJob.h"
#include "albums/run/AlbumResult.h"

#include <functional>

namespace ui {
class JobStatus;
}

namespace albums {

// What a tick does to the window; unset members do nothing.
struct TickView
{
    std::function<void(bool on)> timer;            // thread_timer on or off
    std::function<void(qint64 pv)> bar;            // the progress bar's value
    std::function<void()> hideBar;                 // bar at 0 and hidden
    std::function<void(const AlbumResult&)> ended; // the result of an "END", before its message
};

enum class TickOutcome { Idle, Asked, Running, Error, End };

// One tick for the job `job` whose status record is `status`.
TickOutcome jobTick(ui::JobStatus& status, const AlbumJob& job, const TickView& view);

// The message shown when a job ended with "END", from the job as it started
// and what the writer wrote:
// - without Combine Images: "<n> PDFs created." for the n files written;
// - with it, n the positions of pdf_pages that hold a page ("0" holds none)
//   and N the job's total_pages: n = N gives "PDF <name> created with N
//   pages."; else, unless the job saves by substrate or lamination, "PDF
//   <name> created with n of N pages."; else "<k> PDFs created for <album>."
//   for k = out_files above 1, or "1 PDF created for <album>.".
QString completionMessage(const AlbumJob& job, const AlbumResult& result);

} // namespace albums
