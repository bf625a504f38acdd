// What the PDF information window knows of one file: displayed size and
// rotation of every page, the five page boxes, the size extremes; and the
// texts made of them. Reading is done through the engine, the texts are pure.
#pragma once

#include "platform/pdf/PdfEngine.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace info {

struct PageAnalysis
{
    int pageCount = 0;
    QList<double> width, height, rotation; // index p - 1 for page p, displayed sizes
    // Boxes of page p at index p - 1, each possibly missing.
    QList<std::optional<PdfRect>> media, crop, art, trim, bleed;
    double minWidth = 0, maxWidth = 0, minHeight = 0, maxHeight = 0;
    bool diffSize = false, diffRotation = false;
    QString refusal; // why there are no pages (window_kit::openPages)
};

// Reads the file's pages through the engine; a file that cannot be opened,
// or has no page, gives an analysis of 0 pages and its refusal. The import is
// closed after.
PageAnalysis analyze(PdfEngine& engine, const QString& file);

// Extremes and flags from the per-page lists (sizes compared exactly with page 1).
void summarise(PageAnalysis& a);

// The page-size summary: lines end with CR, table fields separated by tabs,
// lengths in the preferred unit with three decimals. `mixed` tells whether
// the table form was used. Empty for an analysis without pages.
struct Summary
{
    QString text;
    bool mixed = false;
};
Summary summaryText(const PageAnalysis& a);

// Rows of the page-box list for the pages given (1-based): five boxes per
// page in the order media, crop, art, trim, bleed (missing ones left out),
// then an empty row; lengths in the preferred unit "-0.00".
QList<QStringList> boxRows(const PageAnalysis& a, const QList<int>& pages);

} // namespace info
