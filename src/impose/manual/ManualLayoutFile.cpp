#include "impose/manual/ManualLayoutFile.h"

#include <QRegularExpression>

namespace impose::manual {

namespace {

const QChar kCell = QLatin1Char('~');
const QChar kRow = QLatin1Char('^');

std::optional<Layout> refuse(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return std::nullopt;
}

bool wholeNumber(const QString& s, int lo, int hi, int* out)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(s).hasMatch())
        return false;
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

} // namespace

QString layoutText(const Layout& l)
{
    QString out;
    for (int i = 0; i < 10; ++i)
        out += l.fields.value(i) + QLatin1Char('\n');
    out += (l.duplex ? QStringLiteral("1") : QStringLiteral("0")) + QLatin1Char('\n');
    out += QString::number(l.sheetCount) + QLatin1Char('\n');
    QStringList rows;
    for (const QStringList& r : l.rows.rows())
        rows << r.mid(0, ColumnCount).join(kCell);
    out += rows.join(kRow);
    return out;
}

std::optional<std::pair<int, int>> unsavableCell(const PageTable& t)
{
    for (int row = 0; row < t.count(); ++row)
        for (int c = 0; c < ColumnCount; ++c)
            if (t.cell(row, c).contains(kCell) || t.cell(row, c).contains(kRow))
                return std::pair{row, c};
    return std::nullopt;
}

std::optional<Layout> parseLayout(const QString& text, QString* why)
{
    QString all = text;
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = all.split(QLatin1Char('\n'));
    if (lines.size() < 12)
        return refuse(why, QStringLiteral("it has fewer than twelve lines"));
    Layout l;
    l.fields = lines.mid(0, 10);
    const QString duplex = lines[10].trimmed();
    if (duplex != QLatin1String("0") && duplex != QLatin1String("1"))
        return refuse(why, QStringLiteral("line 11 is not 0 or 1"));
    l.duplex = duplex == QLatin1String("1");
    if (!wholeNumber(lines[11].trimmed(), 1, kMostSheets, &l.sheetCount))
        return refuse(why, QStringLiteral("line 12 is not a sheet count from 1 to ")
                               + QString::number(kMostSheets));
    for (int i = 12; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        for (const QString& part : lines[i].split(kRow)) {
            const QStringList cells = part.split(kCell);
            int page = 0;
            if (cells.size() != ColumnCount || !wholeNumber(cells[Page].trimmed(), 1, INT_MAX, &page))
                return refuse(why, QStringLiteral("row ") + QString::number(l.rows.count() + 1)
                                       + QStringLiteral(" is damaged"));
            l.rows.append(cells);
        }
    }
    return l;
}

} // namespace impose::manual
