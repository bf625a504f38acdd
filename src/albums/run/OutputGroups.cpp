#include "albums/run/OutputGroups.h"

namespace albums {

QStringList outputGroups(const GroupRule& rule, const QStringList& pages, const QStringList& substrates,
                         const QStringList& laminations)
{
    QStringList groups;
    if (rule.bySubstrate)
        groups += QStringList(rule.substrateRows, QString());
    if (rule.byLamination)
        groups += QStringList(rule.laminationRows, QString());
    if (groups.isEmpty())
        groups << QString();
    for (qsizetype k = 0; k < pages.size(); ++k) {
        qsizetype entry = -1;
        if (rule.bySubstrate)
            entry = rule.paper.indexOf(substrates.value(k));
        if (entry < 0 && rule.byLamination)
            entry = rule.lamination.indexOf(laminations.value(k));
        if (entry < 0 || entry >= groups.size())
            entry = 0;
        groups[entry] += pages[k] + QLatin1Char(' ');
    }
    return groups;
}

} // namespace albums
