// Line-oriented text files as the program's settings and script files use them:
// lines end with CR, LF or CRLF when read; written lines end with the chosen end.
// Text is UTF-8.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;

namespace ui {

class TextInputStream
{
public:
    TextInputStream();
    ~TextInputStream();
    TextInputStream(const TextInputStream&) = delete;
    TextInputStream& operator=(const TextInputStream&) = delete;

    bool open(const QString& path);
    bool isOpen() const;
    void close();
    // True when no line is left.
    bool eof() const;
    // The next line without its end; empty at the end of the file.
    QString readLine();
    // Everything not read yet.
    QString readAll();
    QString path() const { return m_path; }

private:
    QByteArray m_data;
    qsizetype m_pos = 0;
    bool m_open = false;
    QString m_path;
};

class TextOutputStream
{
public:
    TextOutputStream();
    ~TextOutputStream();
    TextOutputStream(const TextOutputStream&) = delete;
    TextOutputStream& operator=(const TextOutputStream&) = delete;

    // Creates (replacing) or appends to the file.
    bool create(const QString& path);
    bool append(const QString& path);
    bool isOpen() const;
    void close();
    // Writes go straight to the file. False when the text could not be
    // written whole or no file is open; errorString() then says why.
    bool write(const QString& text);
    bool writeLine(const QString& line);
    // The lines, each with its line end, all or none: a failed write takes
    // back what it wrote, so no line is left cut.
    bool writeLines(const QStringList& lines);
    QString errorString() const { return m_error; }
    // The line end used by writeLine (default "\r": the settings files' form).
    void setLineEnd(const QByteArray& end) { m_lineEnd = end; }
    QString path() const { return m_path; }

private:
    std::unique_ptr<QFile> m_file;
    QByteArray m_lineEnd = "\r";
    QString m_path;
    QString m_error;
};

// Reads a whole text file as lines (CR, LF or CRLF); empty when missing.
QStringList readLines(const QString& path);

} // namespace ui
