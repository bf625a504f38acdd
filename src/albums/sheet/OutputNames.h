// Names of the album files.
//
// With Combine Images a group is one file "<album>_<suffix>.pdf": the suffix
// is the group's substrate or lamination when the job is saved by either,
// else the page selection as typed with every "," written "_" and every ":"
// written " to ". Without it every sheet side is a file named after the image
// of its first page: "<image name>.pdf", or "<image name>_<part>.pdf" for a
// part of a split image.
//
// A file always lands in the output folder: "/" and "\" in a name become "_",
// and a name that is "." or ".." is written with "_" in place of its dots.
#pragma once

#include <QString>

namespace albums {

// A file name made safe to join to a folder.
QString safeFileName(const QString& name);

QString combinedSuffix(const QString& selectionTyped, const QString& substrate, bool separated);
QString combinedFileName(const QString& album, const QString& suffix);
// `image` is the image file's path or name; `parts` its number of album pages.
QString sideFileName(const QString& image, qint64 parts, qint64 part);

// The path of `name` (made safe) in `folder`.
QString outputPath(const QString& folder, const QString& name);

} // namespace albums
