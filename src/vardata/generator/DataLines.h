// The files of the data generators: the lines of an existing data file read
// one at a time (through a private copy), and a data file written whole or not
// at all (a temporary file beside the target, renamed over it at the end).
//
// Data files are UTF-8; lines read may end in CR, LF or CR LF; lines written
// end in LF.
#pragma once

#include "platform/ui/WholeFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace generator {

inline constexpr char kLineEnd = '\n';

// Lines of a text file read one at a time, in bounded memory.
class LineReader
{
public:
    // False when the file cannot be opened; `error` then says why.
    bool open(const QString& path, QString* error = nullptr);
    // The next unread line without its end; the empty text when all are read.
    QString next();
    // True when nothing is left to read (a line end after the last line makes
    // no difference).
    bool atEnd();
    // Why reading stopped early; empty when it did not.
    QString error() const { return m_error; }

private:
    // Reads on; the bytes already read leave the buffer. Gives how far the
    // unread bytes moved to the front, -1 at the end of the file.
    qsizetype fill();

    QFile m_file;
    QByteArray m_buf;
    qsizetype m_pos = 0;
    bool m_eof = true;
    QString m_error;
};

// The present lines of a merge: the chosen file read through a copy of it in
// the system's temporary folder, so the file itself is only read once and the
// user's folder gets no working file. The copy goes with this object.
class PresentLines
{
public:
    // False when `path` is missing or unreadable; `error` names the file.
    bool open(const QString& path, QString* error);
    QString next() { return m_reader.next(); }
    bool exhausted() { return m_reader.atEnd(); }
    // The lines the copy holds (counted on a reader of its own).
    qint64 count() const;
    QString error() const { return m_reader.error(); }

private:
    std::unique_ptr<QTemporaryFile> m_copy;
    LineReader m_reader;
};

// A data file written in memory-flat pieces to a temporary file beside the
// target; commit() puts it in place. Dropped without commit, the target stays
// as it was.
class DataWriter
{
public:
    // `keepOld`: the target's present content comes first ("Add Rows").
    // False when the target cannot be written (or its old content read);
    // `error` names the file and says why.
    bool open(const QString& target, bool keepOld, QString* error);
    void write(QStringView text);
    void write(QChar c);
    void lineEnd() { write(QChar(QLatin1Char(kLineEnd))); }
    // Writes everything and renames the file into place; false with `error`
    // naming the file when that failed (the old file then stays).
    bool commit(QString* error);

private:
    void flush();

    ui::WholeFile m_file;
    QString m_pending;
    QString m_name;
};

// The file name without its folder, as the generators' messages show it.
QString bareName(const QString& path);

} // namespace generator
