// The files around an album job's output: the "Split_Jpegs" folder, an
// earlier file of an output's name, and the copies in the print folder. Each
// returns the message that ends the job, or "" when all went well.
#pragma once

#include <QString>
#include <QStringList>

namespace albums {

class JobHooks;

// The "Split_Jpegs" folder in `folder`, ready for the page images. When it is
// there and the job has not asked yet, "Over write <path> ?" is asked first:
// "NO" gives "Job aborted by user"; "OK" removes the folder's "Page_<n>.jpg"
// files and nothing else ("Unable to delete <path>" when one stays). A folder
// the job asked about keeps what the job wrote into it. A missing folder is
// made ("Unable to create <path>").
struct SplitFolder
{
    QString path;
    QString message;
};
SplitFolder prepareSplitFolder(const QString& folder, bool asked, JobHooks& hooks);

// An existing output of an earlier run stays until the new file is complete,
// which then takes its place. Checked before a group is written, without
// changing anything: "Unable to delete existing <name>" CR "I/O Error Code :
// <code>" (the system's error number) when the file could not be replaced (a
// folder in the way, a read-only file, a folder that takes no new file).
QString checkReplaceable(const QString& path);

// Copies every file (each once) into the print folder under its own name,
// replacing a file of that name; nothing when `printFolder` is empty.
// "Unable to copy <file> to <folder>" when a copy fails.
QString copyToPrintFolder(const QStringList& files, const QString& printFolder);

} // namespace albums
