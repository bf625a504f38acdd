#include "vardata/data/RecordView.h"

#include "platform/ui/WholeFile.h"
#include "vardata/data/TextRules.h"

#include <QDir>

namespace vardata {

QList<int64_t> shownRecords(const QString& expansion, int64_t count)
{
    QList<int64_t> out;
    QString list = expansion;
    while (list.startsWith(QLatin1Char(',')))
        list.remove(0, 1);
    while (list.endsWith(QLatin1Char(',')))
        list.chop(1);
    if (list.isEmpty())
        return out;
    for (const QString& item : list.split(QLatin1Char(','))) {
        const int64_t x = cutToWhole(numberOf(item) - 1);
        if (x >= 0 && x < count)
            out << x + 1;
    }
    return out;
}

QStringList recordCells(const QString& record, int columns)
{
    QStringList fields = record.split(QLatin1Char('\t'));
    if (fields.size() > columns)
        fields.resize(columns);
    while (fields.size() < columns)
        fields << QString();
    return fields;
}

UpdateCheck checkUpdate(const QString& rowNumber, int64_t dcrow, const QList<int64_t>& drow,
                        int64_t recordCount, int64_t* index)
{
    const int64_t x = cutToWhole(numberOf(rowNumber) - 1);
    if (dcrow < 0 || dcrow >= drow.size() || x < 0 || x >= recordCount)
        return UpdateCheck::Nothing;
    if (drow[dcrow] != x + 1)
        return UpdateCheck::Mismatch;
    if (index)
        *index = x;
    return UpdateCheck::Write;
}

QString updatedRecord(const QStringList& cells, const QString& stored)
{
    QStringList fields = cells;
    const QStringList old = stored.split(QLatin1Char('\t'));
    for (qsizetype i = cells.size(); i < old.size(); ++i)
        fields << old[i];
    return fields.join(QLatin1Char('\t'));
}

QString saveRecords(const QString& path, const QStringList& head, const QStringList& filedata)
{
    const QByteArray text =
        (head.join(QLatin1Char('\t')) + QLatin1Char('\n') + filedata.join(QLatin1Char('\n'))).toUtf8();
    QString why;
    if (ui::writeWholeFile(path, text, &why))
        return {};
    return QStringLiteral("Unable to write the file ") + QDir::toNativeSeparators(path)
        + QStringLiteral("\r") + why;
}

} // namespace vardata
