#include "TextStreams.h"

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
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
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
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Append)) {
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

void TextOutputStream::write(const QString& text)
{
    if (m_file)
        m_file->write(text.toUtf8());
}

void TextOutputStream::writeLine(const QString& line)
{
    if (m_file) {
        m_file->write(line.toUtf8());
        m_file->write(m_lineEnd);
        m_file->flush();
    }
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
