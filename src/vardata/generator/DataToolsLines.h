// Text lines of the data tools, read and written byte for byte (no character
// set conversion).
//
// READING
// A line ends at CR, LF or the pair CR LF; a line end at the very end of the
// input adds no empty line, so "a\n" holds one line and "" none. The reader
// streams: it holds one buffer and the line being read, whatever the size of
// the input.
//
// WRITING
// Lines are separated by kLineEnd, written before every line but the first,
// so an output never ends with a line end.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace datatools {

// The line end every tool writes between two lines.
inline constexpr std::string_view kLineEnd = "\n";

// True when the text is empty or holds only blanks, tabs, CR, LF, VT or FF.
bool isBlank(std::string_view text);

class LineReader
{
public:
    explicit LineReader(std::istream& in);

    // The next line without its end, into `line` (its old text replaced);
    // false when no line is left or the stream failed (see failed()).
    bool next(std::string& line);
    // True when no line is left.
    bool atEnd();
    // Gives a line back: the next call of next() returns it.
    void pushBack(std::string line);
    // True when reading stopped on an error of the stream, not at its end.
    bool failed() const { return m_failed; }

private:
    // Refills the buffer; false at the end of the input or on an error.
    bool fill();

    std::istream& m_in;
    std::vector<char> m_buf;
    std::size_t m_pos = 0;
    std::size_t m_len = 0;
    bool m_afterCr = false; // the last line ended at a CR: a LF right after belongs to it
    bool m_failed = false;
    std::optional<std::string> m_pushed;
};

class LineWriter
{
public:
    explicit LineWriter(std::ostream& out) : m_out(out) {}

    // One whole line, after a line end unless it is the first.
    void line(std::string_view text);
    // A line written in pieces: beginLine(), then put() for each piece.
    void beginLine();
    void put(std::string_view piece) { m_out.write(piece.data(), std::streamsize(piece.size())); }
    // A line that brings its own line end (a heading): the line after it
    // starts without one.
    void lineWithEnd(std::string_view text);

private:
    std::ostream& m_out;
    bool m_first = true;
};

// The byte length of the UTF-8 character at `at` of the text (at < size): a
// byte that starts no well-formed character stands for itself.
std::size_t characterLength(std::string_view text, std::size_t at);

} // namespace datatools
