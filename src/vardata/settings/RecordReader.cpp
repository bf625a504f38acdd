#include "vardata/settings/RecordReader.h"

namespace vardata::settings {

namespace {

enum class Form { Current, Older };

struct Piece
{
    QString key;
    QString value;
};

// Key and value of one "|"-separated piece.
Piece splitPiece(QStringView piece)
{
    const qsizetype first = piece.indexOf(u'~');
    if (first < 0)
        return {piece.toString(), {}};
    const qsizetype second = piece.indexOf(u'~', first + 1);
    const QStringView value =
        second < 0 ? piece.mid(first + 1) : piece.mid(first + 1, second - first - 1);
    return {piece.left(first).toString(), value.toString()};
}

QString decodeCell(QStringView stored, int column, Form form)
{
    if (stored == u"*")
        return {};
    QString t = stored.toString();
    if (column != kTextCell)
        return t;
    if (form == Form::Current)
        return unescapeTextCell(t);
    t.replace(QLatin1String("&&"), QLatin1String("|"));
    t.replace(QLatin1String("$$"), QLatin1String("~"));
    return t;
}

TextTable decodeRows(const QString& value, Form form)
{
    TextTable rows;
    if (value.isEmpty())
        return rows;
    const QChar cellSep = form == Form::Current ? u'\t' : u'^';
    for (const QStringView rowText : QStringView(value).split(u'#')) {
        QStringList cells;
        int c = 0;
        for (const QStringView cell : rowText.split(cellSep)) {
            if (c == kElementColumns)
                break;
            cells << decodeCell(cell, c++, form);
        }
        while (cells.size() < kElementColumns)
            cells << QString();
        rows << cells;
    }
    return rows;
}

QList<Constant> decodeConstants(const QString& value)
{
    QList<Constant> out;
    if (value.isEmpty())
        return out;
    for (const QStringView rowText : QStringView(value).split(u'#')) {
        const QList<QStringView> parts = rowText.split(u'^');
        QString v = parts.size() > 1 ? parts[1].toString() : QString();
        v.replace(QLatin1Char('`'), QLatin1Char('~'));
        out << Constant{parts[0].toString(), v};
    }
    return out;
}

QList<Item> readLine(const QString& line, const QList<ItemSpec>& keys, Form form)
{
    QList<Item> items;
    if (line.isEmpty())
        return items;
    for (const QStringView pieceText : QStringView(line).split(u'|')) {
        const Piece piece = splitPiece(pieceText);
        const ItemSpec* spec = findKey(keys, piece.key);
        if (!spec)
            continue;
        Item item;
        item.key = QLatin1String(spec->key);
        item.kind = spec->kind;
        switch (spec->kind) {
        case ItemKind::Rows:
            item.rows = decodeRows(piece.value, form);
            break;
        case ItemKind::Angles:
            if (!piece.value.isEmpty())
                item.angles = piece.value.split(QLatin1Char('#'));
            break;
        case ItemKind::Constants:
            item.constants = decodeConstants(piece.value);
            break;
        default:
            item.value = piece.value;
        }
        items << item;
    }
    return items;
}

} // namespace

QString unescapeTextCell(const QString& stored)
{
    QString t = stored;
    t.replace(QLatin1String("^1^"), QLatin1String("\r"));
    t.replace(QLatin1String("^2^"), QLatin1String("\r\n"));
    t.replace(QLatin1String("^3^"), QLatin1String("\n"));
    t.replace(QLatin1String("&&"), QLatin1String("|"));
    t.replace(QLatin1String("^^"), QLatin1String("~"));
    return t;
}

QList<Item> readItemLine(const QString& line) { return readLine(line, currentKeys(), Form::Current); }

QList<Item> readOlderItemLine(const QString& line)
{
    return readLine(line, olderKeys(), Form::Older);
}

TextTable readAppendedRows(const QString& line)
{
    static const QList<ItemSpec> rowsOnly = {{"variable_box", ItemKind::Rows}};
    TextTable rows;
    for (const Item& item : readLine(line, rowsOnly, Form::Current))
        rows << item.rows;
    return rows;
}

SettingsRecord lastValues(const QList<Item>& items)
{
    SettingsRecord r;
    for (const Item& item : items) {
        switch (item.kind) {
        case ItemKind::Rows:
            r.rows = item.rows;
            break;
        case ItemKind::Angles:
            r.angles = item.angles;
            break;
        case ItemKind::Constants:
            r.constants = item.constants;
            break;
        default:
            r.values.insert(item.key, item.value);
        }
    }
    return r;
}

} // namespace vardata::settings
