// The analyser's text views over the reader: the byte reader (a span of the
// file from a typed position) and the page-size table.
#pragma once

#include <string>

namespace pdfreader {

class PdfReader;

// The byte reader's fields before and after a "Read".
struct ReadFields
{
    std::string set_pos, nchar, search;
    std::string content; // the span shown (raw bytes)
};

// Shows `nchar` bytes from `set_pos`; with no count, up to the next "endobj"
// (or, when `search` is "startxref", up to the file's last byte) and then
// rewrites both fields. The span stays inside the file; without an "endobj"
// after the position the rest of the file is shown.
void do_read(PdfReader& reader, ReadFields& f);

// The summary line ("Page size : ..." or "Max. Size : ...") and the table
// text, in `unit` ("mm", "in", "cm" or "pt").
struct PageTable
{
    std::string display, content;
};
PageTable display_pages(const PdfReader& reader, const std::string& unit);

} // namespace pdfreader
