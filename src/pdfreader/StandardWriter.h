// The standard copy of a file read by the object reader: the objects as the
// reader sees them (packed ones unpacked, object and cross-reference streams
// left out), one classic cross-reference table and a trailer with /Size and
// /Root. Written to a temporary file beside the output and renamed, so an
// earlier copy is replaced only by a complete new one.
#pragma once

#include <string>

namespace pdfreader {

class PdfReader;

// "<name before its first .pdf (any case)>_std.pdf" in the input's folder.
std::string std_pdf_name(const std::string& pdfIn);

// Writes the standard copy of `reader`'s file (read from `pdfIn`) to
// std_pdf_name(pdfIn). False with `error` naming the file when it could not
// be written.
bool write_pdf(PdfReader& reader, const std::string& pdfIn, std::string* pdfOut = nullptr,
               std::string* error = nullptr);

// The bytes of the standard copy (what write_pdf writes).
std::string standard_copy(PdfReader& reader);

} // namespace pdfreader
