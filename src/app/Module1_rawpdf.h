// Byte-level search in raw PDF data, as the program's own object reader and the
// mark rewriter use it. Buffers are never changed in place; offsets are 0-based.
// Every offset given is checked against the buffer: nothing outside it is read.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace Module1 {

// The PDF token boundary bytes: "<", "/", ">", blank, LF, CR.
QString pdf_delimiters();

// SEARCHES (-1 when nothing is found or the search text is empty)
// The search text's characters stand for bytes; one above 255 never matches.
// A match counts as a whole token when the text starts with a delimiter, or
// when the bytes around it are delimiters (the buffer's start and end count as
// delimiters). Each search stores pdf_delimiters() in Module1::delimiter.
//
// First token match starting at or after `start` (a negative start is 0).
qsizetype string_search(const QByteArray& buf, const QString& text, qsizetype start);
// First match of any kind starting at or after `start`.
qsizetype string_search_nodelimit(const QByteArray& buf, const QString& text, qsizetype start);
// Start of the nearest token match whose last byte lies at or before `start`
// (0 stands for the buffer's last byte; a start past the end is the last byte).
qsizetype string_search_rev(const QByteArray& buf, const QString& text, qsizetype start);

// Trimmed of blanks, tabs and line ends; tabs and line ends turned into blanks;
// runs of blanks collapsed to one.
QString single_space(const QString& t);

// OBJECTS
// The content of one indirect object: what lies between "N G obj" and the last
// "endobj", without white space or control bytes at either end. Without a
// header the content starts at the buffer's start, without "endobj" it runs to
// its end.
QByteArray get_object_content(const QByteArray& obj);

// A stream object split into "prefix" (up to the keyword "stream"), "stream"
// (the data) and "suffix" (from the end of the data on); no entries when there
// is no "stream" keyword. The data starts after the one end-of-line marker
// behind the keyword (CR LF, LF or CR). Its length is the dictionary's direct
// /Length, cut at the buffer's end; with an indirect /Length it runs up to the
// end-of-line marker before "endstream" (or to the buffer's end without one).
QMap<QString, QByteArray> get_stream(const QByteArray& obj);

} // namespace Module1
