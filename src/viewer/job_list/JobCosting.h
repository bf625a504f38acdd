// Pricing of the job list: each job row's pages, sheets, rate and value from
// its own cells, the pages per side, the duplex default and the rate table;
// the five totals; the sheets per paper and the summary rows that follow the
// jobs. Rows are lists of ten texts in the list's column order.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace job_list {

enum Column { Sl, Filename, Paper, Print, Duplex, Sides, Pages, Sheets, Rate, Value, ColumnCount };

using Rows = QList<QStringList>;

// Paper, print code and duplex from a file name: its second blank-separated
// piece cut at "_", pieces 2 to 4 as they stand (missing ones empty).
struct NameParts
{
    QString paper, print, duplex;
};
NameParts partsOfName(const QString& fileName);

// A new job row: serial number, name, the name's parts, the page count.
QStringList jobRow(int serial, const QString& fileName, int pageCount);

// Rate keys ("P2") and rates of the rate table's rows ("P", "2", "29.00").
struct RateTable
{
    QStringList keys;
    QList<double> rates;
    static RateTable from(const Rows& rateRows);
    // The first entry with that key, or -1.
    int find(const QString& key) const { return int(keys.indexOf(key)); }
};

struct Totals
{
    QString pdfs, sides, pages, sheets, value;
};

struct Costing
{
    Totals totals;
    QStringList ptype;   // papers in order of first appearance
    QList<double> pqty;  // sheets per paper (print codes "P" and "W" only)
};

// Prices every row (cells 6 to 9) and works out the totals and papers.
Costing calculate(Rows& jobs, const QString& pagesPerSide, bool duplex, const RateTable& rates);
// Rewrites Rate and Value of the rows from their Sheets (rate table changed).
void reprice(Rows& jobs, const RateTable& rates);
// Totals of the rows as they stand (after a removal).
Totals totalsOf(const Rows& jobs);
// Sum of the Value cells, "0.00".
QString valueTotal(const Rows& jobs);
// The summary after the jobs: an empty row, then one row per paper with its
// sheets, the first carrying "Substrate wise Total".
Rows summaryRows(const QStringList& ptype, const QList<double>& pqty);

QString money(double v);   // "0.00"
QString count(double v);   // plain decimal text, no trailing zeros

} // namespace job_list
