#include "viewer/job_list/JobReports.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "viewer/job_list/StockLedger.h"

#include <QFileInfo>

namespace job_list {

namespace {

double mm(double v) { return num::val(Module1::mm(v)); }

// Pages of one report: header per page, rows on baselines 5 mm apart, a new
// page whenever the baseline falls below 30 points.
class Report
{
public:
    Report(PdfEngine& e, const QString& path) : m_e(e)
    {
        m_title = QFileInfo(path).completeBaseName();
        m_ok = m_e.CreateNewPDF(path);
    }

    void font(uint32_t style, double size = 10)
    {
        m_e.SetFont(Module1::default_font, style, size, true, 39);
    }
    void left(double x, const QString& t) { m_e.WriteText(mm(x), m_y, t); }
    void right(double x, const QString& t) { m_e.WriteText(mm(x) - m_e.GetTextWidth(t), m_y, t); }
    void centre(double x, const QString& t)
    {
        m_e.WriteText(mm(x) - m_e.GetTextWidth(t) / 2, m_y, t);
    }
    void rule(double y)
    {
        m_e.MoveTo(mm(10), y);
        m_e.LineTo(mm(200), y);
        m_e.StrokePath();
    }
    // A name at 25 mm, narrowed to 120 mm when wider.
    void name(const QString& t)
    {
        const double w = m_e.GetTextWidth(t);
        if (w > mm(120))
            font(kNormal, 10 * mm(120) / w);
        left(25, t);
    }
    bool needsPage() const { return m_y < 30; }
    // Starts a page with its title and number; the caller adds its headings.
    void page()
    {
        ++m_page;
        m_e.Append();
        m_e.SetColorSpace(1);
        m_e.SetFillColor(std::vector<double>{0, 0, 0, 1});
        m_e.SetPageWidth(mm(210));
        m_e.SetPageHeight(mm(148.5));
        font(kBold);
        m_y = mm(135);
        centre(105, m_title);
        right(200, QStringLiteral("Page : ") + QString::number(m_page));
    }
    void down(double d) { m_y -= mm(d); }
    void at(double yMm) { m_y = mm(yMm); }
    double y() const { return m_y; }
    void setY(double y) { m_y = y; }
    double ascent() const { return m_e.GetAscent(); }
    bool finish()
    {
        const bool written = m_ok && m_e.CloseFile();
        m_e.FreePDF();
        return written;
    }
    // Upper rule, headings on `baseline`, lower rule 2 mm below.
    void headings(double baseline, const QList<QPair<double, QString>>& lefts,
                  const QList<QPair<double, QString>>& rights)
    {
        at(baseline);
        rule(mm(baseline) + ascent() + mm(2));
        for (const auto& [x, t] : lefts)
            left(x, t);
        for (const auto& [x, t] : rights)
            right(x, t);
        rule(mm(baseline - 2));
    }
    // The closing rule 10 mm under the last row.
    void closingRule()
    {
        down(5);
        rule(m_y + ascent() + mm(2));
    }

private:
    PdfEngine& m_e;
    QString m_title;
    bool m_ok = false;
    int m_page = 0;
    double m_y = 0;
};

bool isJob(const QStringList& row)
{
    const QString& f = row.value(Filename);
    return !f.isEmpty() && f != QLatin1String("Substrate wise Total");
}

} // namespace

QString jobReportName(const QString& date, const QString& totalPdfs)
{
    return QStringLiteral("SET OF ") + date + QStringLiteral("  (") + totalPdfs
           + QStringLiteral(" PDFs).pdf");
}

QString stockStatementName(const QString& reportDate)
{
    return QStringLiteral("STOCK STATEMENT AS OF ") + reportDate + QStringLiteral(".pdf");
}

bool writeJobReport(PdfEngine& e, const QString& path, const Rows& rows, const Totals& totals)
{
    Report r(e, path);
    for (const QStringList& row : rows) {
        if (r.needsPage()) {
            r.page();
            r.headings(125, {{10, QStringLiteral("SL.")}, {25, QStringLiteral("FILE NAME")}},
                       {{130, QStringLiteral("SIDES")}, {150, QStringLiteral("SHEETS")},
                        {173, QStringLiteral("RATE")}, {200, QStringLiteral("VALUE")}});
            r.at(115);
            r.font(kNormal);
        }
        r.right(16, row.value(Sl));
        if (isJob(row)) {
            r.name(row.value(Filename));
            r.font(kNormal);
            r.right(130, row.value(Sides));
            r.right(150, row.value(Sheets));
            r.right(173, row.value(Rate));
            r.right(200, row.value(Value));
        } else {
            if (!row.value(Filename).isEmpty())
                r.name(row.value(Filename));
            if (!row.value(Paper).isEmpty()) {
                r.font(kNormal);
                r.right(130, row.value(Paper));
                r.right(150, row.value(Sheets));
            }
        }
        r.down(5);
    }
    r.closingRule();
    r.font(kBold);
    r.left(25, QStringLiteral("TOTAL "));
    r.right(150, totals.sheets);
    r.right(200, totals.value);
    return r.finish();
}

bool writeStockStatement(PdfEngine& e, const QString& path, const Rows& ledger,
                         const QString& lastDate)
{
    Report r(e, path);
    int n = 0;
    for (const QStringList& row : ledger) {
        if (r.needsPage()) {
            r.page();
            r.setY(mm(135) - 12);
            r.centre(105, QStringLiteral("Last Stock Report Date : ") + lastDate);
            r.headings(120, {{10, QStringLiteral("SL.")}, {25, QStringLiteral("SUBSTRATE")}},
                       {{110, QStringLiteral("OPENING")}, {130, QStringLiteral("RECEIPT")},
                        {153, QStringLiteral("USED")}, {173, QStringLiteral("WASTE")},
                        {200, QStringLiteral("CLOSING")}});
            r.at(110);
            r.font(kNormal);
        }
        r.right(16, QString::number(++n));
        r.name(row.value(StPaper));
        r.font(kNormal);
        r.right(110, row.value(StOpening));
        r.right(130, row.value(StReceipts));
        r.right(153, row.value(StUsed));
        r.right(173, row.value(StWaste));
        r.right(200, row.value(StClosing));
        r.down(5);
    }
    r.closingRule();
    return r.finish();
}

} // namespace job_list
