#include "vardata/data/DataIntake.h"

#include "vardata/data/CsvLine.h"
#include "vardata/data/TextRules.h"

#include <algorithm>

namespace vardata {

namespace {

constexpr QChar kBom(0xFEFF);
constexpr QChar kTab(u'\t');

QString withoutBom(QString line)
{
    if (line.startsWith(kBom))
        line.remove(0, 1);
    return line;
}

// The fields of a heading line; an empty line has none.
QStringList headingFields(const QString& line)
{
    return line.isEmpty() ? QStringList() : line.split(kTab);
}

qsizetype fieldCount(const QString& record) { return record.count(kTab) + 1; }

// The part between the first "*" and the next "*" (or the end).
QString keyPart(const QString& groupText)
{
    const qsizetype star = groupText.indexOf(QLatin1Char('*'));
    if (star < 0)
        return {};
    const qsizetype next = groupText.indexOf(QLatin1Char('*'), star + 1);
    return groupText.mid(star + 1, next < 0 ? -1 : next - star - 1);
}

} // namespace

QString convertLine(const QString& line, const LineFormat& format)
{
    if (format.fieldSep.isEmpty())
        return line;
    if (format.fieldSep == QLatin1String(","))
        return csv_to_tsv(line, format.quote);
    QString out = line;
    return out.replace(format.fieldSep, QString(kTab), Qt::CaseInsensitive);
}

QString replaceBrackets(QString record)
{
    record.replace(QLatin1Char('['), QLatin1String("(("));
    record.replace(QLatin1Char(']'), QLatin1String("))"));
    return record;
}

RecordModel plainIntake(const QStringList& lines, const LineFormat& format, long long groupCount,
                        const HeadingQuestion& isHeading)
{
    const long long g = std::max(groupCount, 1LL);
    RecordModel m;
    const QString first = convertLine(withoutBom(lines.value(0)), format);
    qsizetype next = 0;
    if (isHeading(first)) {
        for (const QString& name : headingFields(first))
            m.head << name.trimmed();
        next = 1;
    }
    qsizetype fields = 0;
    while (next < lines.size()) {
        QString record;
        for (long long j = 1; j <= g && next < lines.size(); ++j) {
            const QString line = convertLine(lines[next++], format);
            if (j == 1)
                record = withoutBom(line);
            else
                record += kTab + line;
            if (line.isEmpty())
                break;
        }
        record = replaceBrackets(std::move(record));
        fields = std::max(fields, fieldCount(record));
        m.filedata << record;
    }
    if (!m.filedata.isEmpty() && (m.head.isEmpty() || g > 1)) {
        m.head.clear();
        for (qsizetype f = 1; f <= fields; ++f)
            m.head << QString::number(f);
    }
    return m;
}

long long groupCountOf(const QString& groupText) { return wholeOf(groupText); }

bool invalidGroupInfo(const QString& groupText)
{
    const qsizetype star = groupText.indexOf(QLatin1Char('*'));
    return star >= 0 && (star == 0 || keyPart(groupText).isEmpty());
}

GroupedIntake groupedIntake(const QStringList& lines, const LineFormat& format,
                            const QString& groupText, const HeadingQuestion& isHeading)
{
    GroupedIntake out;
    const qsizetype star = groupText.indexOf(QLatin1Char('*'));
    const long long limit = wholeOf(star < 0 ? groupText : groupText.left(star));

    const QString first = convertLine(withoutBom(lines.value(0)), format);
    const bool heading = isHeading(first);
    const QStringList headFields = heading ? headingFields(first) : QStringList();
    qsizetype next = heading ? 1 : 0;

    long long keyField = 0;
    if (star >= 0) {
        const QString part = keyPart(groupText);
        if (numberOf(part) > 0) {
            keyField = cutToWhole(numberOf(part));
        } else {
            const auto it = std::find_if(headFields.cbegin(), headFields.cend(),
                                         [&](const QString& h) { return sameText(h, part); });
            if (it == headFields.cend()) {
                out.invalidFieldName = true;
                return out;
            }
            keyField = it - headFields.cbegin() + 1;
        }
    }

    const qsizetype count = lines.size();
    auto lineAt = [&](qsizetype i) {
        return convertLine(i == 0 ? withoutBom(lines[i]) : lines[i], format);
    };
    QString model;
    if (next < count) {
        QString pending = lineAt(next++);
        bool hasPending = true;
        for (;;) {
            const QString key = recordField(pending, keyField);
            QString record;
            long long taken = 0;
            while (hasPending && sameText(recordField(pending, keyField), key)
                   && (limit <= 0 || taken < limit)) {
                if (taken > 0)
                    record += kTab;
                record += pending;
                ++taken;
                if (next < count) {
                    pending = lineAt(next++);
                } else {
                    hasPending = false;
                    pending.clear();
                }
            }
            out.maxLines = std::max(out.maxLines, taken);
            out.model.filedata << replaceBrackets(std::move(record));
            if (out.model.filedata.size() == 1)
                model = pending;
            if (!hasPending)
                break;
            if (next == count) {
                if (!pending.isEmpty())
                    out.model.filedata << replaceBrackets(pending);
                break;
            }
        }
    }
    if (out.model.filedata.isEmpty())
        return out;

    const long long slotCount =
        limit > 0 ? std::min(limit, std::max(out.maxLines, kMaxEmptySlots)) : out.maxLines;
    QStringList names;
    if (heading) {
        for (const QString& h : headFields)
            names << h.trimmed();
    } else {
        const qsizetype c = model.isEmpty() ? 0 : fieldCount(model);
        for (qsizetype f = 1; f <= c; ++f)
            names << QStringLiteral("Fld%1").arg(f);
    }
    for (long long i = 1; i <= slotCount; ++i)
        for (const QString& name : names)
            out.model.head << name + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
    return out;
}

} // namespace vardata
