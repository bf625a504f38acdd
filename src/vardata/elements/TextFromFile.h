// "Read text from file": the first line of a text file for an element's
// Text cell, decoded in the encoding the operator chose (never detected).
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vardata::elements {

// The first line of `bytes` (up to CR, LF or CR LF; empty for an empty file)
// decoded as `encoding`: "UTF8", "UTF16" (byte order from a byte order mark,
// big-endian without one), "ASCII" (bytes above 127 become U+FFFD),
// "MacRoman" or "WindowsLatin1" (code page 1252); another name reads as
// UTF-8. A leading byte order mark is removed.
// `complete`, when given, tells whether a line end was found.
QString firstLine(const QByteArray& bytes, const QString& encoding, bool* complete = nullptr);

// The first line of the file at `path`, reading no further than its end.
// Nothing when the file cannot be opened or read; `error` then says why,
// naming the file.
std::optional<QString> readFirstLine(const QString& path, const QString& encoding, QString* error);

} // namespace vardata::elements
