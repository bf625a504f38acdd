// What the variable-data window's one-second timer reads of a run: a view of
// the job's status record (ui::JobStatus), under the names the window uses.
// The worker fills the output and the error count before it publishes "END"
// or "ERROR", so a reading that shows either shows them too.
#pragma once

#include <QString>

#include <cstdint>

namespace ui {
class JobStatus;
}

namespace vardata::run {

struct RunStatus
{
    QString job_status; // "", "START", "ERROR" or "END"
    int64_t cv = 0;     // cards begun
    QString m_message;  // the message of an "ERROR"
    QString pdf_out;    // the first output file written
    int64_t error_count = 0; // counted lines of error.txt (with "END")
};

RunStatus readRunStatus(const ui::JobStatus& status);

// The closing message of an "END": "<output name> created." or "<output name>
// created with <n> errors. Please check <log name> for details.".
QString endMessage(const RunStatus& s, const QString& logName = QStringLiteral("error.txt"));

} // namespace vardata::run
