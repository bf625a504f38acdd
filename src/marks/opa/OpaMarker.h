// The registration-mark rewriter's per-file work over the window's reader:
// the structure pass (pages, boxes, content streams, refusals) and each
// page's content turned into a form object under the page's own number.
// Everything is read from the reader's buffer; nothing is written here.
#pragma once

#include "pdfreader/PdfReader.h"

#include <string>
#include <vector>

namespace opa {

class Marker
{
public:
    using Sink = pdfreader::PdfReader::MessageSink;
    // Messages of the marker and of the reader go to `sink`.
    Marker(pdfreader::PdfReader& reader, Sink sink);

    // Reads the reader's buffer (reader.mb): index, catalog, pages, content
    // streams. False after a message (through `reader`'s sink) for a file
    // that is not a PDF, is encrypted, has no catalog or page tree, a page
    // without any box, or a content filter that cannot be decoded.
    bool analyze();

    // The page object n as a form XObject (CR line ends, no line end after
    // "endobj"); sets the pg_ values to the page's box.
    std::string newc_xobj(long long n);

    // Translation of a box field: its value with the sign turned, written
    // with as many decimals as the field has ("12.50" -> "-12.50").
    static std::string translation(const std::string& field);
    // The prefix turning unrotated content for the quarter turns (rotation
    // taken mod 360); empty for 0 and odd angles.
    static std::string rotationPrefix(long long rotate, double left, double bottom, double width, double height);

    pdfreader::PdfReader& reader;
    std::vector<std::string> cxstream; // "5 0 R,6 0 R" per page
    std::vector<long long> cstream;     // every page content stream
    std::string pg_dim;
    double pg_left = 0, pg_bottom = 0, pg_width = 0, pg_height = 0;

private:
    Sink m_sink;
    void message(const std::string& text);
    // Filter names of a stream object in order; false with a message when one
    // cannot be decoded here (unknown name or predictor parameters).
    bool streamFilters(const std::string& obj, std::vector<std::string>& names, bool report);
};

} // namespace opa
