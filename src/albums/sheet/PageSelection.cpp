#include "albums/sheet/PageSelection.h"

#include <QSet>

namespace albums {

QString commaFramed(const QString& group)
{
    QString t = group.trimmed();
    t.replace(QLatin1Char(' '), QLatin1Char(','));
    return QLatin1Char(',') + t + QLatin1Char(',');
}

QStringList framedPages(const QString& framed)
{
    QStringList out;
    for (const QString& p : framed.split(QLatin1Char(',')))
        if (!p.isEmpty())
            out << p;
    return out;
}

bool framedHas(const QString& framed, const QString& page)
{
    return framed.contains(QLatin1Char(',') + page + QLatin1Char(','));
}

GroupHead groupHead(const AlbumJob& job, int index)
{
    GroupHead h;
    h.separated = job.m_separate_substrate || job.m_separate_lamination;
    if (h.separated) {
        h.substrate = job.m_separate_substrate ? job.paper.value(index) : job.lamination.value(index);
        h.pages = commaFramed(job.psel.value(index));
    } else {
        h.pages = job.m_select_pages;
    }
    return h;
}

Selection selectPages(const QString& framedSelection, const QString& typed, const QStringList& record)
{
    Selection s;
    s.pages = framedPages(framedSelection);
    if (typed.compare(QLatin1String("Others"), Qt::CaseInsensitive) == 0) {
        for (const QString& done : record)
            s.pages.removeOne(done);
    }
    QSet<QString> known(record.begin(), record.end());
    for (const QString& p : s.pages) {
        if (known.contains(p)) {
            s.printed << p;
        } else {
            known.insert(p);
            s.fresh << p;
        }
    }
    return s;
}

QString printedQuestion(const QStringList& printed)
{
    return printed.join(QLatin1Char(',')) + QStringLiteral(" already printed. Continue with the Job ?");
}

} // namespace albums
