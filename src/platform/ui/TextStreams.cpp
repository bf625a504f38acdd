#include "TextStreams.h"

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QStringList>

namespace ui {

TextInputStream::TextInputStream() = default;
TextInputStream::~TextInputStream() = default;

bool TextInputStream::open(const QString& path)
{
    close();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    m_data = f.readAll();
    m_pos = 0;
    m_open = true;
    m_path = path;
    return true;
}

bool TextInputStream::isOpen() const { return m_open; }

void TextInputStream::close()
{
    m_data.clear();
    m_pos = 0;
    m_open = false;
}

bool TextInputStream::eof() const { return !m_open || m_pos >= m_data.size(); }

QString TextInputStream::readLine()
{
    if (eof())
        return {};
    qsizetype end = m_pos;
    while (end < m_data.size() && m_data[end] != '\r' && m_data[end] != '\n')
        ++end;
    const QString line = QString::fromUtf8(m_data.constData() + m_pos, end - m_pos);
    m_pos = end;
    if (m_pos < m_data.size() && m_data[m_pos] == '\r')
        ++m_pos;
    if (m_pos < m_data.size() && m_data[m_pos] == '\n' && (m_pos == end || m_pos == end + 1))
        ++m_pos;
    return line;
}

QString TextInputStream::readAll()
{
    if (eof())
        return {};
    const QString s = QString::fromUtf8(m_data.mid(m_pos));
    m_pos = m_data.size();
    return s;
}

TextOutputStream::TextOutputStream() = default;
TextOutputStream::~TextOutputStream() = default;

bool TextOutputStream::create(const QString& path)
{
    close();
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_file.reset();
        return false;
    }
    m_path = path;
    return true;
}

bool TextOutputStream::append(const QString& path)
{
    close();
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        m_file.reset();
        return false;
    }
    m_path = path;
    return true;
}

bool TextOutputStream::isOpen() const { return m_file != nullptr; }

void TextOutputStream::close()
{
    if (m_file) {
        m_file->close();
        m_file.reset();
    }
}

bool TextOutputStream::write(const QString& text)
{
    if (!m_file) {
        m_error = QStringLiteral("No file is open");
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    if (m_file->write(bytes) != bytes.size()) {
        m_error = m_file->errorString();
        return false;
    }
    return true;
}

bool TextOutputStream::writeLine(const QString& line) { return writeLines({line}); }

bool TextOutputStream::writeLines(const QStringList& lines)
{
    if (!m_file) {
        m_error = QStringLiteral("No file is open");
        return false;
    }
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toUtf8() + m_lineEnd;
    const qint64 start = m_file->size();
    errno = 0;
    if (m_file->write(bytes) == bytes.size())
        return true;
    // A short write leaves its cause in errno only.
    m_error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : m_file->errorString();
    m_file->resize(start);
    return false;
}

QStringList readLines(const QString& path)
{
    TextInputStream in;
    QStringList out;
    if (!in.open(path))
        return out;
    while (!in.eof())
        out << in.readLine();
    return out;
}

} // namespace ui
