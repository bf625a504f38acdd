#include "albums/run/JobChecks.h"

#include "app/Numbers.h"

namespace albums {

QString runRefusal(const RunCheck& c)
{
    if (c.imageRows == 0)
        return c.emptyListMessage;
    if (c.trans && !c.paper.contains(QStringLiteral("Transparent")))
        return QStringLiteral("Transparent substrate missing.");
    if (c.trans && c.firstSplit != QLatin1String("1"))
        return QStringLiteral("Transparent Sheet must be of single page width.");
    if (c.duplex && c.bySubstrate) {
        for (qsizetype i = c.trans ? 1 : 0; i + 1 < c.pageSubstrates.size(); i += 2)
            if (c.pageSubstrates[i] != c.pageSubstrates[i + 1])
                return QStringLiteral("Two sides have different substrates.");
    }
    if (c.sheetWidth.isEmpty() != c.sheetHeight.isEmpty())
        return QStringLiteral("Invalid Sheet Size");
    return {};
}

QString warningsQuestion(int warned)
{
    if (warned <= 0)
        return {};
    if (warned == 1)
        return QStringLiteral("There is one warning. Proceed ?");
    return QStringLiteral("There are %1 warnings. Proceed ?").arg(warned);
}

bool blankPageWanted(bool trans, const QString& totalText)
{
    const bool odd = qint64(num::val(totalText)) % 2 != 0;
    return trans ? !odd : odd;
}

} // namespace albums
