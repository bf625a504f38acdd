#include "vardata/elements/SpotFile.h"

#include "app/Numbers.h"

#include <QFile>
#include <QRegularExpression>

namespace vardata::elements {

QList<SpotColour> parseSpotLines(const QStringList& lines)
{
    QList<SpotColour> out;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        const QString rest = line.section(QLatin1Char('|'), 1, 1);
        if (rest.section(QLatin1Char('-'), 0, 0) == QLatin1String("0"))
            continue;
        const QStringList f = rest.section(QLatin1Char('-'), 1, 1)
                                  .replace(QLatin1Char(' '), QLatin1Char(','))
                                  .split(QLatin1Char(','));
        out.append({line.section(QLatin1Char('|'), 0, 0), num::val(f.value(0)), num::val(f.value(1)),
                    num::val(f.value(2)), num::val(f.value(3))});
    }
    return out;
}

SpotFile readSpotFile(const QString& path)
{
    SpotFile out;
    QFile f(path);
    if (!f.exists())
        return out;
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    if (!f.isOpen() || f.error() != QFileDevice::NoError) {
        out.error = QStringLiteral("The spot colour file ") + path
            + QStringLiteral(" cannot be read: ") + f.errorString();
        return out;
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    out.colours = parseSpotLines(text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))));
    return out;
}

} // namespace vardata::elements
