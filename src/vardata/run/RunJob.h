// The variable-data run: one card per record (each copy of each record), the
// template page and the element rows on every card, cards laid out on press
// sheets with LAYOUT on, the output split into files by "Qty / File", and an
// error log. It runs on a worker thread of the job registry with an engine of
// its own and reads nothing but the RunInput: no control, no window field, no
// Module1 global.
//
// STATUS (ui::JobStatus, read through RunStatus.h)
// Progress counts the cards begun. The run ends in exactly one of:
// - "END": every output file is written and closed, the error log closed;
//   the output is the first file written, the result the count of error lines;
// - "ERROR" with a message: a start check failed (nothing written, an old
//   error.txt left as it was, except that "error.txt" is replaced once the
//   checks before it passed), a file could not be opened, read or written,
//   no card was written at all, or a writer threw (the message names the card
//   and the row). The output file being written is discarded: no half file
//   is left; files of a split series finished before stay.
//
// FILES
// Outputs beside the template (or the data file), error.txt beside the
// template (OutputFiles.h). A file of a split series that would hold no page
// is not written.
#pragma once

#include "vardata/data/RunSettings.h"
#include "vardata/run/ElementWriters.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace ui {
class Job;
class JobStatus;
} // namespace ui

namespace vardata::run {

struct RunInput
{
    // The snapshot; its template_path is the template PDF (the first document
    // of the run), data_file the data file or "", spot_path "spot.txt".
    RunSettings settings;
    // Seed of the run's random source (the window draws it from the
    // application's generator).
    uint64_t seed = 1;
    // The date of "@@date{}" and friends; today's when empty.
    std::function<QDate()> today;
    // The element writers; the standard table by default.
    ElementWriters writers = ElementWriters::standard();
};

// The whole run, on the calling thread; reports through `status` (begun by
// the caller) and always publishes "END" or "ERROR" before it returns.
void runVariableData(const RunInput& input, ui::JobStatus& status);

// The job kind of the registry.
inline constexpr const char* kRunJobKind = "variable_data";
// "A variable-data run is already in progress."
QString runInProgressText();

// Starts the run as a job of the registry. While one runs, nothing starts:
// nullptr and runInProgressText() in `refusal`.
std::shared_ptr<ui::Job> startVariableDataRun(RunInput input, QString* refusal = nullptr);

} // namespace vardata::run
