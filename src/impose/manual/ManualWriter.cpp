#include "impose/manual/ManualWriter.h"

#include "impose/manual/ManualGeometry.h"
#include "impose/manual/ManualIntake.h"
#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "window_kit/PdfIntake.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace impose::manual {

namespace {

constexpr double kPointsPerMm = 72 / 25.4;

// Points to two decimals, the sign kept: a page off the sheet's edge stays
// where the canvas shows it.
double points(double mm) { return std::round(mm * kPointsPerMm * 100) / 100; }

// The sheet a drawn row lies on, as a number; 0 for none.
qint64 sheetOf(const PageTable& t, int row)
{
    if (!positioned(t, row))
        return 0;
    const double s = t.num(row, Sheet);
    return s >= 1 && s == std::floor(s) ? qint64(s) : 0;
}

// The page-space matrix of a row: the canvas's placement (millimetres, y
// down) read in points with y up, for a template drawn at the origin.
PdfMatrix pageMatrix(const PageTable& t, int row, const ManualJob& job)
{
    const QTransform m = placement(t, row, job.sh_wd, job.back_side);
    PdfMatrix p;
    p.SetValues(m.m11(), -m.m12(), m.m21(), -m.m22(), points(m.dx()),
                points(job.sh_ht) - points(m.dy()));
    return p;
}

ManualResult stop(ManualResult r, const QString& message)
{
    r.message = message;
    return r;
}

} // namespace

int lastSheet(const ManualJob& job)
{
    qint64 last = job.sheet_count;
    for (int row = 0; row < job.rows.count(); ++row)
        last = std::max(last, sheetOf(job.rows, row));
    return int(std::min<qint64>(last, INT_MAX));
}

ManualResult write_manual(const ManualJob& job, PdfEngine& e)
{
    ManualResult res;
    res.pdf_out = outputFile(job.pdf_in, job.back_side);
    const QString inName = QFileInfo(job.pdf_in).fileName();
    const int sheets = lastSheet(job);
    if (sheets < 1)
        return stop(res, QStringLiteral("There is no sheet to write."));
    if (!(job.sh_wd > 0) || !(job.sh_ht > 0))
        return stop(res, QStringLiteral("Please enter the sheet size."));

    e.TakeNotes(); // notes of earlier work are not this run's
    QString refusal;
    const int pageCount = window_kit::openPages(e, job.pdf_in, refusal);
    if (pageCount == 0)
        return stop(res, refusal);
    for (int row = 0; row < job.rows.count(); ++row) {
        const qint64 sheet = sheetOf(job.rows, row);
        const double page = job.rows.num(row, Page);
        if (sheet >= 1 && sheet <= sheets && (page < 1 || page > pageCount || page != std::floor(page))) {
            e.CloseImportFile();
            return stop(res, QStringLiteral("Page ") + job.rows.cell(row, Page)
                                 + QStringLiteral(" is not in ") + inName
                                 + QStringLiteral("; nothing was written."));
        }
    }

    // Rows by sheet, each sheet in list order.
    QHash<qint64, QList<int>> bySheet;
    for (int row = 0; row < job.rows.count(); ++row)
        if (const qint64 s = sheetOf(job.rows, row); s >= 1 && s <= sheets)
            bySheet[s] << row;

    e.CreateNewPDF(res.pdf_out);
    QHash<int, int> templates;
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        e.Append();
        e.SetPageWidth(points(job.sh_wd));
        e.SetPageHeight(points(job.sh_ht));
        for (int row : bySheet.value(sheet)) {
            const int page = int(job.rows.num(row, Page));
            auto t = templates.find(page);
            if (t == templates.end())
                t = templates.insert(page, e.ImportPage(page));
            const double s = job.rows.num(row, Scale);
            e.SaveGraphicState();
            e.SetMatrix(pageMatrix(job.rows, row, job));
            e.PlaceTemplateEx(*t, 0, 0, s * points(job.rows.num(row, Width)),
                              s * points(job.rows.num(row, Height)));
            e.RestoreGraphicState();
        }
        ++res.sheets;
    }
    const bool closed = e.CloseFile();
    const QString why = e.LastError().text;
    e.FreePDF();
    e.CloseImportFile();
    if (!closed)
        return stop(res, QStringLiteral("Unable to write ") + QFileInfo(res.pdf_out).fileName()
                             + (why.isEmpty() ? QString() : QStringLiteral(": ") + why));
    res.written = true;
    res.notes = e.TakeNotes();
    return res;
}

} // namespace impose::manual
