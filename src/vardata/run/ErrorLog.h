// The error log of a variable-data run, "error.txt". Every line begins with
// "Card " and the card number; a line about an element row goes on with
// " Line " and the row's number counted from 1; then " : " and the text.
// Counted lines add 1 to count(), which the run reports at its end.
//
// Lines go straight to the file (nothing is kept in memory), or, for a log
// that was never opened on a file (tests), into lines().
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QFile;
class QTextStream;

namespace vardata::run {

class ErrorLog
{
public:
    ErrorLog();
    ~ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    // Creates `path` empty (replacing a file of that name) and sends the
    // lines there. False, with the reason in `problem`, when it cannot.
    bool open(const QString& path, QString* problem = nullptr);
    // Flushes and closes the file; later lines are dropped. Harmless twice.
    void close();

    // "Card n : text", counted.
    void card(int64_t cv, const QString& text);
    // "Card n Line m : text" with m = cr + 1, counted.
    void row(int64_t cv, int64_t cr, const QString& text);
    // The same, once per run for each `key` (later calls with that key write
    // nothing); true when the line was written.
    bool rowOnce(const QString& key, int64_t cv, int64_t cr, const QString& text);
    bool cardOnce(const QString& key, int64_t cv, const QString& text);
    // "Card n : text", not counted (the stop of a missing PDF Function file).
    void uncounted(int64_t cv, const QString& text);

    int64_t count() const { return m_count; }
    // The lines of a log that was never opened on a file.
    const QStringList& lines() const { return m_lines; }

private:
    void write(const QString& line);

    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QTextStream> m_stream;
    bool m_closed = false;
    int64_t m_count = 0;
    QStringList m_lines;
    QSet<QString> m_once;
};

} // namespace vardata::run
