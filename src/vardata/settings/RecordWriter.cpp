#include "vardata/settings/RecordWriter.h"

namespace vardata::settings {

namespace {

const QString kCellStops = QStringLiteral("#\t|~\r\n");
const QString kTextCellStops = QStringLiteral("#\t");
const QString kConstantStops = QStringLiteral("^#|\r\n");
const QString kAngleStops = QStringLiteral("#|~\r\n");
const QString kTextStops = QStringLiteral("|~\r\n");

// The first character of `text` that is one of `stops`, or a null QChar.
QChar firstStop(const QString& text, const QString& stops)
{
    for (const QChar c : text)
        if (stops.contains(c))
            return c;
    return {};
}

QString describe(QChar c)
{
    if (c == u'\t')
        return QStringLiteral("a TAB");
    if (c == u'\r' || c == u'\n')
        return QStringLiteral("a line break");
    return QStringLiteral("\"") + c + QStringLiteral("\"");
}

QString refused(const QString& where, QChar c)
{
    return QStringLiteral("The settings were not saved: %1 holds %2, which a settings file "
                          "cannot keep.")
        .arg(where, describe(c));
}

QString cellText(const QString& cell, int column)
{
    if (cell.isEmpty())
        return QStringLiteral("*");
    return column == kTextCell ? escapeTextCell(cell) : cell;
}

} // namespace

QString escapeTextCell(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("^2^"));
    t.replace(QLatin1Char('\r'), QLatin1String("^1^"));
    t.replace(QLatin1Char('\n'), QLatin1String("^3^"));
    t.replace(QLatin1Char('|'), QLatin1String("&&"));
    t.replace(QLatin1Char('~'), QLatin1String("^^"));
    return t;
}

WriteResult writeRecord(const SettingsRecord& record, const QStringList& columnNames)
{
    WriteResult out;
    QString line;
    for (const ItemSpec& spec : currentKeys()) {
        const QString key = QLatin1String(spec.key);
        QStringList parts;
        switch (spec.kind) {
        case ItemKind::Rows:
            for (qsizetype r = 0; r < record.rows.size(); ++r) {
                QStringList cells;
                for (int c = 0; c < kElementColumns; ++c) {
                    const QString cell = record.rows[r].value(c);
                    const QChar bad = firstStop(cell, c == kTextCell ? kTextCellStops : kCellStops);
                    if (!bad.isNull()) {
                        const QString column = columnNames.value(c, QString::number(c + 1));
                        out.refusal = refused(QStringLiteral("row %1, column \"%2\" of the element list")
                                                  .arg(r + 1)
                                                  .arg(column),
                                              bad);
                        return out;
                    }
                    cells << cellText(cell, c);
                }
                parts << cells.join(QLatin1Char('\t'));
            }
            break;
        case ItemKind::Angles:
            for (qsizetype r = 0; r < record.angles.size(); ++r) {
                const QChar bad = firstStop(record.angles[r], kAngleStops);
                if (!bad.isNull()) {
                    out.refusal = refused(QStringLiteral("row %1 of the orientation list").arg(r + 1), bad);
                    return out;
                }
                parts << record.angles[r];
            }
            break;
        case ItemKind::Constants:
            for (qsizetype r = 0; r < record.constants.size(); ++r) {
                const Constant& k = record.constants[r];
                QChar bad = firstStop(k.name, kConstantStops + QLatin1Char('~'));
                if (bad.isNull())
                    bad = firstStop(k.value, kConstantStops);
                if (!bad.isNull()) {
                    out.refusal = refused(QStringLiteral("row %1 of the constants list").arg(r + 1), bad);
                    return out;
                }
                QString value = k.value;
                value.replace(QLatin1Char('~'), QLatin1Char('`'));
                parts << k.name + QLatin1Char('^') + value;
            }
            break;
        default: {
            const QString value = record.values.value(key);
            const QChar bad = firstStop(value, kTextStops);
            if (!bad.isNull()) {
                out.refusal = refused(QStringLiteral("the setting \"%1\"").arg(key), bad);
                return out;
            }
            parts << value;
        }
        }
        line += key + QLatin1Char('~') + parts.join(QLatin1Char('#')) + QLatin1Char('|');
    }
    out.lines = {QLatin1String(kRecordName), line};
    return out;
}

} // namespace vardata::settings
