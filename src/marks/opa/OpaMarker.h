// The registration-mark rewriter's per-file work over the window's reader:
// the structure pass (pages, boxes, content streams, refusals) and each
// page's content turned into a form object under the page's own number.
// Everything is read from the reader's buffer; nothing is written here.
#pragma once

#include "pdfreader/PdfReader.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace opa {

class Marker
{
public:
    using Sink = pdfreader::PdfReader::MessageSink;
    // Messages of the marker and of the reader go to `sink`.
    Marker(pdfreader::PdfReader& reader, Sink sink);

    // What the pass shows while it works: the caption of each stage
    // ("Analyzing PDF", "Reading Page details", "Reading Page Resource
    // details") and, while pages are read, the bar at a page index of the
    // last index (moved at 0 and every 50 pages).
    struct Progress
    {
        std::function<void(const QString&)> caption;
        std::function<void(int value, int maximum)> bar;
    };
    void setProgress(Progress progress) { m_progress = std::move(progress); }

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
    Progress m_progress;
    void caption(const char* text);
    void bar(long long value, long long maximum);
    void message(const std::string& text);
    // Filter names of a stream object in order; false with a message when one
    // cannot be decoded here (unknown name or predictor parameters).
    bool streamFilters(const std::string& obj, std::vector<std::string>& names, bool report);
};

} // namespace opa
