#include "viewer/job_list/StockLedger.h"

#include "app/Numbers.h"
#include "platform/ui/WholeFile.h"

#include <QDir>
#include <QFile>

namespace job_list {

namespace {
QString g_volume = QStringLiteral("/Volumes/Jobs");
}

QString jobsVolume() { return g_volume; }
void setJobsVolume(const QString& path) { g_volume = path; }
QString jobDataFolder() { return QDir(g_volume).filePath(QString::fromLatin1(kJobDataFolder)); }

QStringList defaultSubstrates()
{
    return {QStringLiteral("NT"), QStringLiteral("170"), QStringLiteral("CLR"),
            QStringLiteral("CAN"), QStringLiteral("SNT")};
}

QString closingOf(const QStringList& row)
{
    const double v = (num::val(row.value(StReceipts)) + num::val(row.value(StOpening)))
                     - num::val(row.value(StUsed)) - num::val(row.value(StWaste));
    return num::plain(v);
}

QString stockText(const QString& reportDate, const QString& lastDate,
                  const QList<QStringList>& ledger)
{
    QStringList items{reportDate, lastDate};
    for (const QStringList& r : ledger)
        items << r.value(StPaper) + QLatin1Char(',') + r.value(StClosing);
    return items.join(QLatin1Char('^'));
}

StockFile parseStockText(const QString& text)
{
    const QStringList items = text.split(QLatin1Char('^'));
    StockFile f;
    f.reportDate = items.value(0);
    f.lastDate = items.value(1);
    for (qsizetype i = 2; i < items.size(); ++i) {
        const QStringList parts = items[i].split(QLatin1Char(','));
        f.items << QStringList{parts.value(0), parts.value(1)};
    }
    return f;
}

bool fitsStockFile(const QString& text, bool paper)
{
    return !text.contains(QLatin1Char('^')) && !(paper && text.contains(QLatin1Char(',')));
}

std::optional<QString> readStockFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(QByteArray::fromBase64(f.readAll().trimmed()));
}

QString writeStockFile(const QString& path, const QString& text)
{
    QString why;
    if (!ui::writeWholeFile(path, text.toUtf8().toBase64(), &why))
        return why;
    return {};
}

} // namespace job_list
