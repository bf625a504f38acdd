#include "impose/manual/ManualArrange.h"

#include "app/Numbers.h"

#include <algorithm>
#include <numeric>

namespace impose::manual {

QString numberText(double v) { return num::plain(v, 10); }

void unplace(PageTable& t, int row)
{
    for (int c : {Sheet, X, Y})
        t.set(row, c, QString());
}

void clearSheet(PageTable& t, const QString& sheetNo)
{
    for (int row = 0; row < t.count(); ++row)
        if (t.cell(row, Sheet) == sheetNo)
            unplace(t, row);
}

void addTo(PageTable& t, int row, int column, double delta)
{
    if (t.has(row))
        t.set(row, column, numberText(t.num(row, column) + delta));
}

int swapLayer(PageTable& t, int row, bool up, const QString& sheetNo)
{
    if (!t.has(row))
        return -1;
    const int step = up ? 1 : -1;
    for (int other = row + step; t.has(other); other += step) {
        if (t.cell(other, Sheet) != sheetNo)
            continue;
        const QStringList kept = t.rows()[row];
        for (int c = 0; c < ColumnCount; ++c) {
            t.set(row, c, t.cell(other, c));
            t.set(other, c, kept[c]);
        }
        return other;
    }
    return -1;
}

void addCopies(PageTable& t, int row, int copies)
{
    if (!t.has(row) || copies <= 0)
        return;
    QList<QStringList> rows = t.rows();
    const QStringList& from = rows[row];
    const QStringList copy = {from[Page], from[Width], from[Height], QString(), from[R],
                              QString(),  QString(),   from[Scale]};
    for (int i = 0; i < copies; ++i)
        rows.insert(row + 1, copy);
    t = PageTable(rows);
}

void repeatTurns(PageTable& t, int last)
{
    if (last < -1)
        last = -1;
    const int group = last + 1;
    for (int j = last + 1; j < t.count(); ++j)
        t.set(j, R, t.cell(group > 0 ? (j - group) % group : 0, R));
}

std::optional<int> repeatEvery(PageTable& t, int n)
{
    if (n < 1 || n >= t.count())
        return std::nullopt;
    qint64 d = 0;
    for (int row = 0; row < n; ++row)
        d = std::max(d, qint64(t.num(row, Sheet)));
    qint64 highest = 0;
    for (int i = n; i < t.count(); ++i) {
        const int a = (i - n) % n;
        for (int c = Sheet; c <= Scale; ++c)
            t.set(i, c, t.cell(a, c));
        const qint64 before = qint64(t.num(i - n, Sheet)) + d;
        if (!t.cell(i, Sheet).isEmpty())
            t.set(i, Sheet, QString::number(before));
        highest = std::max(highest, before);
    }
    return int(highest);
}

bool cutStack(PageTable& t, int rows, int columns, bool duplex)
{
    if (rows < 1 || columns < 1)
        return false;
    const int n = rows * columns;
    const int sheets = t.count() / n;
    if (sheets < 1)
        return false;
    for (int x = 1; x <= sheets; ++x)
        for (int y = 1; y <= n; ++y) {
            int z = y;
            if (duplex && x % 2 == 0) {
                const int r = (y - 1) / columns;
                const int c = (y - 1) % columns;
                z = r * columns + (columns - c);
            }
            t.set((x - 1) * n + (y - 1), Page, QString::number((z - 1) * sheets + x));
        }
    return true;
}

bool centerPin(PageTable& t, int pages)
{
    if (pages < 4 || pages % 4 != 0)
        return false;
    const int booklets = t.count() / pages;
    if (booklets < 1)
        return false;
    int e = 0;
    for (int g = 1; g <= booklets; ++g) {
        int last = pages * g;
        int first = pages * (g - 1) + 1;
        for (int k = 0; k < pages / 4; ++k) {
            for (int p : {last, first, first + 1, last - 1})
                t.set(e++, Page, QString::number(p));
            last -= 2;
            first += 2;
        }
    }
    return true;
}

void sortRows(PageTable& t, int column)
{
    QList<QStringList> rows = t.rows();
    std::stable_sort(rows.begin(), rows.end(), [column](const QStringList& a, const QStringList& b) {
        return num::val(a.value(column)) > num::val(b.value(column));
    });
    t = PageTable(rows);
}

void handOverToBacks(PageTable& t)
{
    for (int front = 0; front + 1 < t.count(); front += 2) {
        if (t.cell(front, Sheet).isEmpty())
            continue;
        for (int c = Sheet; c <= Scale; ++c) {
            t.set(front + 1, c, t.cell(front, c));
            t.set(front, c, QString());
        }
    }
}

} // namespace impose::manual
