// A data file as the variable-data intake reads it: its bytes in one of the
// five encodings of the "Encoding" pop-up, decoded and cut into lines.
// QtCore only.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vardata {

// The rows of the pop-up, in order.
enum class Encoding { UTF8, UTF16, ASCII, MacRoman, WindowsLatin1 };

// The pop-up's row texts ("UTF8", "UTF16", "ASCII", "MacRoman",
// "WindowsLatin1").
QStringList encodingNames();
// The encoding of a row text; UTF8 for a text that names none.
Encoding encodingNamed(const QString& row);

// The bytes as text:
//   - UTF8: invalid sequences become U+FFFD;
//   - UTF16: by its byte-order mark; without one, the byte order whose high
//     bytes are zero more often in the first 4 KB (little-endian on a tie);
//   - ASCII: bytes 128-255 become U+FFFD;
//   - MacRoman and WindowsLatin1: one character per byte.
// A byte-order mark stays in the text as U+FEFF; the intake drops it.
QString decodeText(const QByteArray& bytes, Encoding encoding);

// The lines of a text: a line ends at CR, LF or CR LF, and the end is not part
// of it. A line end after the last line adds no line; the empty text has none.
QStringList splitLines(const QString& text);

// The whole file. On failure `error` holds a message naming the file and the
// result is empty.
QByteArray readDataFile(const QString& path, QString* error);

} // namespace vardata
