#include "Module1_dict.h"

#include "Module1_rawpdf.h"
#include "Numbers.h"

#include <QByteArrayView>
#include <QStringList>

namespace Module1 {

namespace {

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == 0; }

bool endsName(char c)
{
    return isWhite(c) || c == '/' || c == '<' || c == '>' || c == '[' || c == ']' || c == '('
        || c == ')' || c == '{' || c == '}' || c == '%';
}

// One past the literal string that opens at i (escapes and nested parentheses
// honoured); the end of the text when it is not closed.
qsizetype skipString(QByteArrayView t, qsizetype i)
{
    int depth = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\\')
            ++i;
        else if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0)
            return i + 1;
    }
    return t.size();
}

// Walks the text token by token outside strings, hexadecimal strings and
// comments, calling at(i, depth) at every other byte; depth counts the open
// dictionaries and arrays. Returns the first i at which `at` says true, or -1.
template <class F>
qsizetype walk(QByteArrayView t, F&& at)
{
    int depth = 0;
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n;) {
        const char c = t[i];
        const char next = i + 1 < n ? t[i + 1] : 0;
        if (c == '(') {
            i = skipString(t, i);
        } else if (c == '%') {
            while (i < n && t[i] != '\r' && t[i] != '\n')
                ++i;
        } else if (c == '<' && next == '<') {
            ++depth;
            i += 2;
        } else if (c == '>' && next == '>') {
            --depth;
            i += 2;
        } else if (c == '<') {
            while (i < n && t[i] != '>')
                ++i;
            ++i;
        } else if (c == '[' || c == ']') {
            depth += c == '[' ? 1 : -1;
            ++i;
        } else {
            if (at(i, depth))
                return i;
            ++i;
        }
    }
    return -1;
}

// Where the dictionary text ends: at the "stream" keyword outside the
// dictionary (or, in a damaged object, the first one outside strings).
qsizetype dictEnd(QByteArrayView t)
{
    qsizetype anyDepth = -1;
    const qsizetype top = walk(t, [&](qsizetype i, int depth) {
        if (t[i] != 's' || !t.sliced(i).startsWith("stream"))
            return false;
        const bool before = i == 0 || isWhite(t[i - 1]) || t[i - 1] == '>'; // not a name
        const bool after = i + 6 >= t.size() || isWhite(t[i + 6]);
        if (!before || !after)
            return false;
        if (anyDepth < 0)
            anyDepth = i;
        return depth <= 0;
    });
    return top >= 0 ? top : anyDepth >= 0 ? anyDepth : t.size();
}

// The "/" of the key's name in the object's own dictionary, or -1.
qsizetype findKey(QByteArrayView dict, const QByteArray& key)
{
    return walk(dict, [&](qsizetype i, int depth) {
        if (dict[i] != '/' || depth > 1)
            return false;
        const qsizetype end = i + 1 + key.size();
        return end <= dict.size() && dict.sliced(i + 1, key.size()) == key
            && (end == dict.size() || endsName(dict[end]));
    });
}

// One past the value that starts at v.
qsizetype valueEnd(QByteArrayView t, qsizetype v)
{
    const qsizetype n = t.size();
    if (v >= n)
        return n;
    const char open = t[v];
    if (open == '<' || open == '[') {
        const char close = open == '<' ? '>' : ']';
        int depth = 0;
        for (qsizetype i = v; i < n; ++i) {
            const char c = t[i];
            if (c == '(')
                i = skipString(t, i) - 1;
            else if (c == open)
                ++depth;
            else if (c == close && --depth == 0)
                return i + 1;
        }
        return n;
    }
    for (qsizetype i = open == '(' ? skipString(t, v) : v + 1; i < n; ++i) {
        const char c = t[i];
        if (c == '(')
            i = skipString(t, i) - 1;
        else if (c == '/' || c == '>')
            return i;
    }
    return n;
}

qsizetype skipControl(QByteArrayView t, qsizetype i)
{
    while (i < t.size() && uchar(t[i]) <= 32)
        ++i;
    return i;
}

// The entry of `key`: where its "/" starts and where its value starts and ends.
struct Entry
{
    qsizetype key = -1, value = 0, end = 0;
};

Entry findEntry(QByteArrayView dict, const QByteArray& key)
{
    Entry e;
    e.key = findKey(dict, key);
    if (e.key >= 0) {
        e.value = skipControl(dict, e.key + 1 + key.size());
        e.end = valueEnd(dict, e.value);
    }
    return e;
}

} // namespace

qsizetype dict_end(const QByteArray& obj) { return dictEnd(obj); }

QString get_property(const QByteArray& obj, const QString& key)
{
    QByteArrayView dict = QByteArrayView(obj).first(dictEnd(obj));
    qsizetype from = -1;
    if (key == QLatin1String("obj")) {
        const QByteArray head = dict.toByteArray();
        const qsizetype at = string_search(head, key, 0);
        if (at < 0)
            return QString();
        const qsizetype tail = string_search_rev(head, QStringLiteral("endobj"), 0);
        if (tail > at)
            dict = dict.first(tail);
        from = skipControl(dict, at + 3);
    } else {
        const Entry e = findEntry(dict, key.toLatin1());
        if (e.key < 0)
            return QString();
        return single_space(QString::fromLatin1(dict.sliced(e.value, e.end - e.value)));
    }
    return single_space(QString::fromLatin1(dict.sliced(from, valueEnd(dict, from) - from)));
}

QByteArray replace_property(const QByteArray& obj, const QString& key, const QString& value)
{
    const qsizetype end = dictEnd(obj);
    const QByteArrayView dict = QByteArrayView(obj).first(end);
    const QByteArray k = key.toLatin1();
    const Entry e = findEntry(dict, k);
    if (e.key < 0)
        return add_property(obj, key, value);
    return obj.left(e.key) + '/' + k + value.toLatin1() + obj.mid(e.end);
}

QByteArray remove_property(const QByteArray& obj, const QString& key)
{
    const QByteArrayView dict = QByteArrayView(obj).first(dictEnd(obj));
    const Entry e = findEntry(dict, key.toLatin1());
    if (e.key < 0)
        return obj;
    return obj.left(e.key) + obj.mid(e.end);
}

QByteArray add_property(const QByteArray& obj, const QString& key, const QString& value)
{
    if (key == QLatin1String("obj"))
        return obj;
    const QByteArrayView dict = QByteArrayView(obj).first(dictEnd(obj));
    const QByteArray k = key.toLatin1();
    if (findKey(dict, k) >= 0)
        return obj;
    const qsizetype open = dict.indexOf("<<");
    if (open < 0)
        return obj;
    return obj.left(open) + "<</" + k + ' ' + value.toLatin1() + obj.mid(open + 2);
}

QString get_box(const QString& box1, const QString& box2, const QString& box3)
{
    QString box[4] = {"0", "0", "9999999999", "9999999999"};
    const QString texts[3] = {box1, box2, box3};
    for (int b = 0; b < 3; ++b) {
        if (texts[b].isEmpty())
            continue;
        QString t = texts[b];
        t.remove('[').remove(']');
        const QStringList items = single_space(t).split(' ', Qt::SkipEmptyParts);
        for (int i = 0; i < 4 && i < items.size(); ++i) {
            const double v = num::val(items[i]), cur = num::val(box[i]);
            if (b == 0 || (i < 2 ? v > cur : v < cur))
                box[i] = items[i];
        }
    }
    return '[' + box[0] + ' ' + box[1] + ' ' + box[2] + ' ' + box[3] + ']';
}

} // namespace Module1
