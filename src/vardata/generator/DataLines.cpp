#include "vardata/generator/DataLines.h"

#include <QDir>
#include <QFileInfo>

namespace generator {

namespace {

constexpr qsizetype kChunk = 1 << 16;

QString unableToRead(const QString& path, const QString& why)
{
    return QStringLiteral("Unable to read %1 : %2").arg(bareName(path), why);
}

QString unableToWrite(const QString& path, const QString& why)
{
    return QStringLiteral("Unable to write %1 : %2").arg(bareName(path), why);
}

// Copies the file `path` through `put`, which gives why a piece was not
// taken (empty when it was); the message naming the file when that failed.
template <class Put>
QString copyInto(const QString& path, Put put)
{
    QFile from(path);
    if (!from.open(QIODevice::ReadOnly))
        return unableToRead(path, from.errorString());
    for (;;) {
        const QByteArray chunk = from.read(kChunk);
        if (chunk.isEmpty())
            break;
        if (const QString why = put(chunk); !why.isEmpty())
            return unableToWrite(path, why);
    }
    if (from.error() != QFileDevice::NoError)
        return unableToRead(path, from.errorString());
    return {};
}

} // namespace

QString bareName(const QString& path) { return QFileInfo(path).fileName(); }

bool LineReader::open(const QString& path, QString* error)
{
    m_file.close();
    m_file.setFileName(path);
    m_buf.clear();
    m_pos = 0;
    m_error.clear();
    if (!m_file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = m_file.errorString();
        m_eof = true;
        return false;
    }
    m_eof = false;
    return true;
}

qsizetype LineReader::fill()
{
    if (m_eof)
        return -1;
    const QByteArray more = m_file.read(kChunk);
    if (more.isEmpty()) {
        if (m_file.error() != QFileDevice::NoError)
            m_error = m_file.errorString();
        m_eof = true;
        return -1;
    }
    // What was read goes; what is left moves to the front.
    const qsizetype shift = m_pos;
    if (shift > 0) {
        m_buf.remove(0, shift);
        m_pos = 0;
    }
    m_buf += more;
    return shift;
}

bool LineReader::atEnd()
{
    while (m_pos >= m_buf.size())
        if (fill() < 0)
            return true;
    return false;
}

QString LineReader::next()
{
    if (atEnd())
        return {};
    qsizetype end = m_pos;
    for (;;) {
        while (end < m_buf.size() && m_buf[end] != '\r' && m_buf[end] != '\n')
            ++end;
        if (end < m_buf.size())
            break;
        const qsizetype shift = fill();
        if (shift < 0)
            break;
        end -= shift;
    }
    const QString line = QString::fromUtf8(m_buf.constData() + m_pos, end - m_pos);
    if (end < m_buf.size() && m_buf[end] == '\r') {
        ++end;
        if (end >= m_buf.size()) { // a CR LF split between two reads
            m_pos = end;
            if (fill() >= 0)
                end = m_pos;
        }
        if (end < m_buf.size() && m_buf[end] == '\n')
            ++end;
    } else if (end < m_buf.size()) {
        ++end; // LF
    }
    m_pos = end;
    return line;
}

bool PresentLines::open(const QString& path, QString* error)
{
    m_copy = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/tv-present-XXXXXX.txt"));
    if (!m_copy->open()) {
        *error = unableToRead(path, m_copy->errorString());
        return false;
    }
    QTemporaryFile& copy = *m_copy;
    const auto put = [&copy](const QByteArray& chunk) {
        return copy.write(chunk) == chunk.size() ? QString() : copy.errorString();
    };
    if (const QString why = copyInto(path, put); !why.isEmpty()) {
        *error = why;
        return false;
    }
    m_copy->flush();
    QString why;
    if (!m_reader.open(m_copy->fileName(), &why)) {
        *error = unableToRead(path, why);
        return false;
    }
    return true;
}

qint64 PresentLines::count() const
{
    if (!m_copy)
        return 0;
    LineReader r;
    if (!r.open(m_copy->fileName()))
        return 0;
    qint64 n = 0;
    while (!r.atEnd()) {
        r.next();
        ++n;
    }
    return n;
}

bool DataWriter::open(const QString& target, bool keepOld, QString* error)
{
    m_name = target;
    m_pending.clear();
    if (!m_file.open(target)) {
        *error = unableToWrite(target, m_file.reason());
        return false;
    }
    if (keepOld && QFileInfo::exists(target)) {
        const auto put = [this](const QByteArray& chunk) {
            return m_file.write(chunk) ? QString() : m_file.reason();
        };
        if (const QString why = copyInto(target, put); !why.isEmpty()) {
            *error = why;
            m_file.cancel();
            return false;
        }
    }
    m_pending.reserve(kChunk);
    return true;
}

void DataWriter::flush()
{
    if (m_pending.isEmpty())
        return;
    m_file.write(m_pending.toUtf8());
    m_pending.clear();
}

void DataWriter::write(QStringView text)
{
    m_pending += text;
    if (m_pending.size() >= kChunk)
        flush();
}

void DataWriter::write(QChar c)
{
    m_pending += c;
    if (m_pending.size() >= kChunk)
        flush();
}

bool DataWriter::commit(QString* error)
{
    if (!m_file.isOpen()) {
        *error = unableToWrite(m_name, QStringLiteral("not open"));
        return false;
    }
    flush();
    if (m_file.commit())
        return true;
    *error = unableToWrite(m_name, m_file.reason());
    return false;
}

} // namespace generator
