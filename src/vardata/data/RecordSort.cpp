#include "vardata/data/RecordSort.h"

#include "app/Module1_text.h"
#include "vardata/data/TextRules.h"

#include <QList>

#include <algorithm>
#include <numeric>

namespace vardata {

namespace {

struct Item
{
    int64_t field = 0;
    QString fill;
    qsizetype width = 0;
};

} // namespace

void sortRecords(QStringList& filedata, QStringList& head, const QString& setting)
{
    QList<Item> items;
    for (const QString& text : setting.split(QLatin1Char(';'))) {
        Item item;
        const QStringList parts = text.split(QLatin1Char(','));
        item.field = wholeOf(parts.value(0));
        item.fill = parts.value(1);
        items << item;
    }
    QList<QStringList> values(filedata.size());
    for (qsizetype r = 0; r < filedata.size(); ++r)
        for (Item& item : items) {
            values[r] << recordField(filedata[r], item.field);
            item.width = std::max(item.width, values[r].last().size());
        }
    QStringList keys;
    keys.reserve(filedata.size());
    for (const QStringList& row : values) {
        QString key;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString& v = row[i];
            const int missing = int(std::min<qsizetype>(items[i].width - v.size(), 1 << 30));
            if (items[i].fill.isEmpty())
                key += v + Module1::replicate(QStringLiteral(" "), missing);
            else
                key += Module1::replicate(items[i].fill, missing) + v;
        }
        keys << key;
    }
    QList<qsizetype> order(filedata.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return compareText(keys[a], keys[b]) < 0; });
    QStringList sorted;
    sorted.reserve(filedata.size());
    for (const qsizetype i : order)
        sorted << filedata[i] + QLatin1Char('\t') + keys[i];
    filedata = sorted;
    head << QStringLiteral("sort_column");
}

} // namespace vardata
