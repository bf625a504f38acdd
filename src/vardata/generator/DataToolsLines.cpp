#include "vardata/generator/DataToolsLines.h"

#include <algorithm>

namespace datatools {

namespace {

constexpr std::size_t kBufferSize = std::size_t(1) << 16;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

} // namespace

bool isBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), isSpace); }

LineReader::LineReader(std::istream& in) : m_in(in), m_buf(kBufferSize) {}

bool LineReader::fill()
{
    if (m_failed || !m_in.good())
        return false;
    m_in.read(m_buf.data(), std::streamsize(m_buf.size()));
    m_len = std::size_t(m_in.gcount());
    m_pos = 0;
    if (m_in.bad()) {
        m_failed = true;
        m_len = 0;
        return false;
    }
    return m_len > 0;
}

bool LineReader::atEnd()
{
    if (m_pushed)
        return false;
    if (m_pos == m_len && !fill())
        return true;
    if (m_afterCr) {
        m_afterCr = false;
        if (m_buf[m_pos] == '\n' && ++m_pos == m_len && !fill())
            return true;
    }
    return false;
}

bool LineReader::next(std::string& line)
{
    line.clear();
    if (m_pushed) {
        line.swap(*m_pushed);
        m_pushed.reset();
        return true;
    }
    if (atEnd())
        return false;
    for (;;) {
        const char* from = m_buf.data() + m_pos;
        const char* to = m_buf.data() + m_len;
        const char* end = std::find_if(from, to, [](char c) { return c == '\n' || c == '\r'; });
        line.append(from, end);
        if (end != to) {
            m_afterCr = *end == '\r';
            m_pos = std::size_t(end - m_buf.data()) + 1;
            return true;
        }
        m_pos = m_len;
        if (!fill())
            return !m_failed; // the last line, without a line end
    }
}

void LineReader::pushBack(std::string line) { m_pushed = std::move(line); }

void LineWriter::beginLine()
{
    if (!m_first)
        put(kLineEnd);
    m_first = false;
}

void LineWriter::line(std::string_view text)
{
    beginLine();
    put(text);
}

void LineWriter::lineWithEnd(std::string_view text)
{
    beginLine();
    put(text);
    put(kLineEnd);
    m_first = true;
}

std::size_t characterLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t n = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    if (n == 1 || at + n > text.size())
        return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 1;
    return n;
}

} // namespace datatools
