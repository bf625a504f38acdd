// Reading and writing the album module's text files. A write goes to a
// temporary file beside the target that is renamed into place, so a failed
// save leaves the earlier file as it was. Failures come back as texts that
// name the file, for the window to show.
#pragma once

#include <QString>

namespace albums::settings {

struct ReadResult
{
    bool exists = false; // false: no file at the path (not a failure)
    bool ok = false;     // read whole
    QString text;        // UTF-8 decoded
    QString error;       // "Unable to read <path>: <reason>" when it exists but could not be read
};
ReadResult readTextFile(const QString& path);

// True when written whole; otherwise *error is "Unable to save <path>: <reason>".
bool writeTextFile(const QString& path, const QString& text, QString* error);

} // namespace albums::settings
