#include "viewer/job_list/JobCosting.h"

#include "app/Numbers.h"

#include <cmath>

namespace job_list {

namespace {

bool countsSheets(const QString& print)
{
    return print == QLatin1String("P") || print == QLatin1String("W");
}

// Prices one row from its Sheets text; returns the value added, or 0.
double priceRow(QStringList& row, const RateTable& rates)
{
    const int k = rates.find(row[Print] + row[Duplex]);
    if (k < 0) {
        row[Rate].clear();
        row[Value].clear();
        return 0;
    }
    row[Rate] = money(rates.rates[k]);
    row[Value] = money(num::val(row[Rate]) * num::val(row[Sheets]));
    return num::val(row[Value]);
}

} // namespace

QString money(double v) { return num::format(v, QStringLiteral("-0.00")); }
QString count(double v) { return num::plain(v); }

NameParts partsOfName(const QString& fileName)
{
    const QStringList blanks = fileName.split(QLatin1Char(' '));
    NameParts p;
    if (blanks.size() < 2)
        return p;
    const QStringList pieces = blanks[1].split(QLatin1Char('_'));
    auto piece = [&pieces](int i) { return i < pieces.size() ? pieces[i] : QString(); };
    p.paper = piece(1);
    p.print = piece(2);
    p.duplex = piece(3);
    return p;
}

QStringList jobRow(int serial, const QString& fileName, int pageCount)
{
    const NameParts p = partsOfName(fileName);
    return {QString::number(serial), fileName, p.paper, p.print, p.duplex,
            QString::number(pageCount), {}, {}, {}, {}};
}

RateTable RateTable::from(const Rows& rateRows)
{
    RateTable t;
    for (const QStringList& r : rateRows) {
        t.keys << r.value(0) + r.value(1);
        t.rates << num::val(r.value(2));
    }
    return t;
}

Costing calculate(Rows& jobs, const QString& pagesPerSide, bool duplex, const RateTable& rates)
{
    double divisor = duplex ? 2 : 1;
    double sides = 0, pages = 0, sheets = 0, value = 0;
    const double perSide = num::val(pagesPerSide);
    Costing c;
    for (QStringList& row : jobs) {
        const double d = num::val(row[Duplex]);
        // A duplex between 0 and 1 would divide by zero: it counts as one side.
        if (d > 0)
            divisor = std::max(1.0, std::trunc(d));
        const double s = num::val(row[Sides]);
        row[Pages] = count(perSide * s);
        row[Sheets] = count(s / divisor);
        sides += s;
        pages += num::val(row[Pages]);
        const double rowSheets = countsSheets(row[Print]) ? num::val(row[Sheets]) : 0;
        sheets += rowSheets;
        value += priceRow(row, rates);
        const qsizetype k = c.ptype.indexOf(row[Paper]);
        if (k < 0) {
            c.ptype << row[Paper];
            c.pqty << rowSheets;
        } else {
            c.pqty[k] += rowSheets;
        }
    }
    c.totals = {QString::number(jobs.size()), count(sides), count(pages), count(sheets),
                money(value)};
    return c;
}

void reprice(Rows& jobs, const RateTable& rates)
{
    for (QStringList& row : jobs)
        priceRow(row, rates);
}

Totals totalsOf(const Rows& jobs)
{
    double sides = 0, pages = 0, sheets = 0;
    for (const QStringList& row : jobs) {
        sides += num::val(row[Sides]);
        pages += num::val(row[Pages]);
        if (countsSheets(row[Print]))
            sheets += num::val(row[Sheets]);
    }
    return {QString::number(jobs.size()), count(sides), count(pages), count(sheets),
            valueTotal(jobs)};
}

QString valueTotal(const Rows& jobs)
{
    double sum = 0;
    for (const QStringList& row : jobs)
        sum += num::val(row[Value]);
    return money(sum);
}

Rows summaryRows(const QStringList& ptype, const QList<double>& pqty)
{
    Rows out;
    out << QStringList(ColumnCount, QString());
    for (qsizetype i = 0; i < ptype.size(); ++i) {
        QStringList r(ColumnCount, QString());
        if (i == 0)
            r[Filename] = QStringLiteral("Substrate wise Total");
        r[Paper] = ptype[i];
        r[Sheets] = count(pqty[i]);
        out << r;
    }
    return out;
}

} // namespace job_list
