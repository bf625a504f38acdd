#include "vardata/data/CsvLine.h"

namespace vardata {

QChar csvQuote(const QString& textSep)
{
    return textSep == QLatin1String("\"") ? QLatin1Char('"') : QLatin1Char('\'');
}

QString csv_to_tsv(const QString& line, QChar quote)
{
    const bool doubled = quote == QLatin1Char('"');
    const qsizetype n = line.size();
    QString out;
    out.reserve(n);
    qsizetype pos = 0;
    bool first = true;
    while (pos < n) {
        if (!first)
            out += QLatin1Char('\t');
        first = false;
        if (line[pos] != quote) {
            const qsizetype comma = line.indexOf(QLatin1Char(','), pos);
            const qsizetype end = comma < 0 ? n : comma;
            out += QStringView(line).mid(pos, end - pos);
            pos = comma < 0 ? n : comma + 1;
            continue;
        }
        // Quoted field: body starts after the opening quote.
        qsizetype i = pos + 1;
        for (;;) {
            if (i >= n) {
                pos = n;
                break;
            }
            const QChar c = line[i];
            if (c != quote) {
                out += c;
                ++i;
                continue;
            }
            if (doubled && i + 1 < n && line[i + 1] == quote) {
                out += quote;
                i += 2;
                continue;
            }
            if (i + 1 < n && line[i + 1] == QLatin1Char(',')) {
                pos = i + 2;
                break;
            }
            if (i + 1 >= n) { // the trailing quote of the line
                pos = n;
                break;
            }
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace vardata
