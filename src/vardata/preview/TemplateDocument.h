// Template PDFs as the variable-data window reads them, on engines of its
// own, never on the shared engine or a run's: the preview keeps one document
// while it shows a template, and "Template" reads a card size on an engine
// that lives for that one reading. So both stay usable while a run writes.
//
// Page sizes are the viewer's (viewer::displayedSize): the visible box, the
// crop box cut to the media box, in points, quarter turns exchanging width and
// height. Failures come back as the message to show, naming the file.
#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

class PdfEngine;

namespace vardata::preview {

class TemplateDocument
{
public:
    TemplateDocument();
    ~TemplateDocument();
    TemplateDocument(const TemplateDocument&) = delete;
    TemplateDocument& operator=(const TemplateDocument&) = delete;

    // Imports every page of `file` into a document held in memory (page n of
    // the template is page n of the document), closing the one held before.
    // Empty on success; else "Unable to open <name>: <reason>" and nothing is
    // held (a file that cannot be opened, or one without pages).
    QString open(const QString& file);
    // Discards the document and closes the file; harmless when none is held.
    void close();
    bool isOpen() const { return m_open; }

    int pageCount() const;
    // The size of page p as displayed; 0 x 0 for no page or no usable box.
    QSizeF pageSize(int p) const;
    // Page p stretched to exactly `pixels`; null when it cannot be rendered.
    QImage render(int p, const QSize& pixels) const;

private:
    std::unique_ptr<PdfEngine> m_engine;
    bool m_open = false;
};

// The size of the first page of `file`, read on an engine of its own that is
// gone when this returns. `problem` is empty on success, else the message to
// show: the file cannot be opened, has no pages, or its first page no size.
struct PageRead
{
    QSizeF points;
    QString problem;
};
PageRead readFirstPageSize(const QString& file);

} // namespace vardata::preview
