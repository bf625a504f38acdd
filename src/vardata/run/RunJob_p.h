// The worker of a variable-data run (RunJob.h), split by concern:
// RunJob.cpp the frame, the start checks, the output files and the end;
// RunJob_template.cpp the template document, the PDF Function pages and the
// rows that add pages; RunJob_cards.cpp the card loop, sheets, placement,
// marks and the header and card passes.
#pragma once

#include "platform/pdf/PdfEngine.h"
#include "vardata/functions/SeededRandom.h"
#include "vardata/run/CardOrder.h"
#include "vardata/run/ErrorLog.h"
#include "vardata/run/PdfFunctionCache.h"
#include "vardata/run/RunJob.h"
#include "vardata/run/RunState.h"
#include "vardata/run/RunSubstitution.h"
#include "vardata/run/SpotColours.h"

#include <QSet>
#include <QSizeF>

#include <optional>

namespace vardata::run {

// Ends the run as "ERROR" with `message`.
struct RunStop
{
    QString message;
};

class RunJob
{
public:
    RunJob(const RunInput& input, ui::JobStatus& status);
    // Publishes "END" or "ERROR"; throws nothing.
    void run();

private:
    // ---- RunJob.cpp ----
    void startChecks();
    void openLog();
    void setUpEngine();
    void beginDocument();
    // Writes the open document when it holds a page, else discards it.
    void closeDocument();
    void discardDocument();
    void cardLoop();
    void endOfCard();
    void finish();
    void checkStop() const;
    QString firstFileName() const;

    // ---- RunJob_template.cpp ----
    void collectPdfFunctions();
    void importPdfFunctions();
    void openTemplate();
    void importTemplates();
    // The size of template page n by the template page size rule, with its
    // orientation; none when the page does not exist.
    std::optional<QSizeF> measure(int n, int* orientation = nullptr);
    void logMissingPage(int64_t n);
    void nextPage(WriterContext& c);
    void addPages(WriterContext& c);

    // ---- RunJob_cards.cpp ----
    void makeCard();
    void makeCopy();
    void openSheet();
    void outerCutMarks();
    void headerPass();
    void placeCard();
    void placeTemplate();
    void cardPass();
    void drawRow(int64_t cr);
    void endOfCopy();
    WriterContext context(QStringList& row);
    // A length setting in points, the sign dropped (P) or kept (S).
    double P(const QString& length) const;
    double P(double length) const;
    double S(const QString& length) const;

    const RunInput& m_input;
    const RunSettings m_settings;
    const RunSettingsValues& v;
    ui::JobStatus& m_status;

    RunState st;
    PdfEngine m_engine;
    ErrorLog m_log;
    elements::SpotFile m_spotFile; // "spot.txt", read once per run
    SpotColours m_spots;
    SeededRandom m_random;
    std::optional<CardOrder> m_order;
    RunSubstitution m_subst;
    PdfFunctionCache m_cache;
    ElementWriters m_writers;

    // Settings read once
    int64_t m_cols = 1, m_rows = 1;
    QString m_start;
    int64_t m_headerCount = 0;
    int64_t m_qtyPerFile = 0;
    double m_skip = 0;

    // Where the run is, for the message of a failure
    bool m_inRow = false;

    // Template document
    int m_templateFile = -1;
    int m_templatePageCount = 0;
    QList<int> m_templatePages;   // template mode: the range's page numbers
    QList<int> m_templateHandles; // template mode: their templates
    int m_pageTemplate = -1;      // page mode: the card's own page
    QSet<QString> m_selectedPages;
    int m_orientation = 0;
    int64_t m_templateIndex = 0;

    // Output files
    int64_t m_fileNumber = 1;
    QString m_outputFile;
    bool m_outputOpen = false;
    QString m_pdfOut; // the first file written
    int64_t m_filesWritten = 0;
};

} // namespace vardata::run
