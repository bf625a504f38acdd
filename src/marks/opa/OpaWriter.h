// The marked copy of one analysed PDF: the input's objects under their own
// numbers (catalog rewritten, pages turned into forms, content streams
// dropped), a new flat page tree whose pages draw the forms and then the
// OPA dots or CNC marks and the batch bar codes, a classic table and
// trailer; with bar codes also the "_csv.csv" list. Written from a snapshot
// of the window's settings; both files go to temporary files that replace
// the old outputs only when complete. The input is never touched.
#pragma once

#include "marks/opa/OpaMarker.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace opa {

// The window's settings as a run reads them.
struct Options
{
    int opa = 0;                 // 0 OPA dots, 1 CNC marks
    bool barCode = false;        // OPA mode only
    QString opaColor = QStringLiteral("Black");
    QString opaValue = QStringLiteral("0 0 0 1");
    QString sideMargin, topMargin, opaDia, white; // texts as typed
    QString sheetWidth, sheetHeight;
    QString batchString, batchNo;
    QString barBox[6][3];        // rows "X mm" .. "Rotate", columns 1 and 2 used
    QString exPagesText;         // empty: every page
    QStringList selected;        // page numbers the range gives, as text
};

struct WriteHooks
{
    std::function<void(const QString&)> message;
    std::function<bool(const QString&)> confirm; // true for Yes
    std::function<void(const QString&)> status;  // caption of the run button
    std::function<void(int value, int maximum)> progress;
};

// False after a message or a "No"; `pdfOut` names the marked file.
bool write_pdf(Marker& marker, const Options& opt, const QString& pdfIn, QString& pdfOut, const WriteHooks& hooks);

// The rows set_barcode computes from a sheet width and the three lengths.
void computeBarRows(QString rows[6][3], const QString& sheetWidth, const QString& side, const QString& top,
                    const QString& dia);

// Pieces, exposed for their byte forms.
QString code128Modules(const QString& text); // empty when outside code set B
QString batchTextProblem(const QString& batchString); // "" when usable

} // namespace opa
