// One pass of the hot folders: the first file put into the in-folder is kept
// in the ok-folder, run through the loaded script in the work folder, and the
// documents the run leaves reach the out-folder.
//
// Safety rules: entries whose names begin with "." and folders are never
// taken; the input leaves the in-folder only after its copy is in the
// ok-folder; every document the run leaves reaches the out-folder (moved
// from the work folder, copied from elsewhere); nothing is overwritten (a
// name already there gets " (2)", " (3)" ...); only what this pass put into
// the work folder is deleted, and nothing that failed to reach the
// out-folder.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace script {

struct HotFolderPaths
{
    QString input;  // "hot1_in"
    QString ok;     // "hot1_ok"
    QString temp;   // "hot_temp"
    QString output; // "hot1_out"
};

struct HotPassResult
{
    bool took = false;      // a file was taken from the in-folder
    QString fileName;       // its name
    QStringList delivered;  // paths written into the out-folder
    QString error;          // empty on success
};

// The files waiting in the in-folder, by name; empty when it does not exist.
QStringList hotInputFiles(const QString& inFolder);
// A path in `folder` for `fileName` that names no existing entry.
QString freeTarget(const QString& folder, const QString& fileName);

// `run` gets the work copy's path and returns the documents the run left
// (Module1::files after the replay).
HotPassResult hotPass(const HotFolderPaths& paths,
                      const std::function<QStringList(const QString& workFile)>& run);

} // namespace script
