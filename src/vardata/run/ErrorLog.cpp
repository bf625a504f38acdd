#include "vardata/run/ErrorLog.h"

#include <QFile>
#include <QTextStream>

namespace vardata::run {

namespace {

QString cardPart(int64_t cv) { return QStringLiteral("Card ") + QString::number(cv); }

QString rowPart(int64_t cv, int64_t cr)
{
    return cardPart(cv) + QStringLiteral(" Line ") + QString::number(cr + 1);
}

} // namespace

ErrorLog::ErrorLog() = default;

ErrorLog::~ErrorLog() { close(); }

bool ErrorLog::open(const QString& path, QString* problem)
{
    close();
    m_closed = false;
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        if (problem)
            *problem = m_file->errorString();
        m_file.reset();
        return false;
    }
    m_stream = std::make_unique<QTextStream>(m_file.get());
    m_stream->setEncoding(QStringConverter::Utf8);
    return true;
}

void ErrorLog::close()
{
    if (m_stream)
        m_stream->flush();
    m_stream.reset();
    if (m_file)
        m_file->close();
    m_file.reset();
    m_closed = true;
}

void ErrorLog::write(const QString& line)
{
    if (m_stream)
        *m_stream << line << '\n';
    else if (!m_file && !m_closed)
        m_lines << line;
}

void ErrorLog::card(int64_t cv, const QString& text)
{
    write(cardPart(cv) + QStringLiteral(" : ") + text);
    ++m_count;
}

void ErrorLog::row(int64_t cv, int64_t cr, const QString& text)
{
    write(rowPart(cv, cr) + QStringLiteral(" : ") + text);
    ++m_count;
}

bool ErrorLog::rowOnce(const QString& key, int64_t cv, int64_t cr, const QString& text)
{
    if (m_once.contains(key))
        return false;
    m_once.insert(key);
    row(cv, cr, text);
    return true;
}

bool ErrorLog::cardOnce(const QString& key, int64_t cv, const QString& text)
{
    if (m_once.contains(key))
        return false;
    m_once.insert(key);
    card(cv, text);
    return true;
}

void ErrorLog::uncounted(int64_t cv, const QString& text) { write(cardPart(cv) + QStringLiteral(" : ") + text); }

} // namespace vardata::run
