// The opacity writer: every page of a PDF re-placed on a new page of its
// displayed size, the chosen pages under one transparency state.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class PdfEngine;

namespace page_opacity {

struct OpacityOptions
{
    QString strokeText = QStringLiteral("100"); // percent, read as its leading number
    QString fillText = QStringLiteral("100");
    bool allPages = true;  // "All Pages"; otherwise the pages of pageRange
    QString pageRange;     // page-range text ("Odd", "2,4-5", ...)
};

struct OpacityHooks
{
    std::function<void(const QString&)> caption;      // run button caption
    std::function<void(int page, int count)> progress;
};

struct OpacityResult
{
    bool written = false;
    QString pdf_out;
    QString message; // why nothing was written
    QStringList notes; // the engine's notes on a written output
};

// "<folder>/<name without extension>_opacity.pdf".
QString outputName(const QString& input);

// Writes the output of `input`; an earlier output of that name is replaced
// only when the new one is complete. Leaves the engine without a document
// (the caller closes the import).
OpacityResult write_pdf(const OpacityOptions& o, PdfEngine& engine, const QString& input,
                        const OpacityHooks& hooks);

} // namespace page_opacity
