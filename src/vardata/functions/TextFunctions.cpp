// Text functions: date, letter case, trimming, blanks, character codes,
// numbers in words, pieces of a text, replacement and misspelling. `asc`
// (the menu's "@@asc{x}") gives the decimal code of the first character, as
// `asc_hex` does; `spell` swaps at most n mod (2 x length) + length times.
//
// Choices where the language leaves the result open: `chr` of a code that is
// negative, a surrogate or beyond U+10FFFF, `chr_hex` of an empty text, of
// more than four characters or of a character that is no hexadecimal digit,
// and `asc`, `asc_hex` and `hex` of the empty text give the empty text;
// `left`, `right` and `mid` with a negative count, and `mid` with a start
// below 1, give the empty text; `field` with an empty separator has the whole
// text as its one piece, and its separator matches exactly; `replace` with
// fewer than three pieces or an empty y gives x unchanged; white space for the
// trims is Unicode white space; a word of `title` runs from one white space to
// the next.
#include "vardata/functions/FunctionTable.h"

#include "app/Module1_text.h"
#include "app/Module1_words.h"
#include "vardata/data/TextRules.h"

#include <algorithm>

namespace vardata::fn {

namespace {

// The code point of the first character; -1 for the empty text.
int64_t firstCode(const QString& s)
{
    if (s.isEmpty())
        return -1;
    if (s.size() > 1 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
        return QChar::surrogateToUcs4(s[0], s[1]);
    return s[0].unicode();
}

QString fromCode(int64_t code)
{
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    const char32_t c = char32_t(code);
    return QString::fromUcs4(&c, 1);
}

QString date(const Call& c) { return Module1::date_string(c.context.today()); }
QString upper(const Call& c) { return c.args.toUpper(); }
QString lower(const Call& c) { return c.args.toLower(); }

QString title(const Call& c)
{
    QString out = c.args.toLower();
    bool start = true;
    for (QChar& ch : out) {
        if (ch.isSpace()) {
            start = true;
        } else if (start) {
            ch = ch.toUpper();
            start = false;
        }
    }
    return out;
}

QString trim(const Call& c) { return c.args.trimmed(); }

QString ltrim(const Call& c)
{
    qsizetype i = 0;
    while (i < c.args.size() && c.args[i].isSpace())
        ++i;
    return c.args.mid(i);
}

QString rtrim(const Call& c)
{
    qsizetype n = c.args.size();
    while (n > 0 && c.args[n - 1].isSpace())
        --n;
    return c.args.left(n);
}

QString single_space(const Call& c)
{
    QString out;
    out.reserve(c.args.size());
    for (const QChar ch : c.args)
        if (ch != QLatin1Char(' ') || !out.endsWith(QLatin1Char(' ')))
            out += ch;
    return out;
}

QString no_space(const Call& c)
{
    QString out = c.args;
    return out.remove(QLatin1Char(' '));
}

QString reverse_text(const Call& c) { return Module1::reverse_text(c.args); }
QString chr(const Call& c) { return fromCode(wholeOf(c.args)); }

QString chr_hex(const Call& c)
{
    if (c.args.isEmpty() || c.args.size() > 4)
        return {};
    int64_t code = 0;
    for (const QChar ch : c.args) {
        const int d = QStringLiteral("0123456789ABCDEF").indexOf(ch.toUpper());
        if (d < 0)
            return {};
        code = code * 16 + d;
    }
    return fromCode(code);
}

QString asc(const Call& c)
{
    const int64_t code = firstCode(c.args);
    return code < 0 ? QString() : QString::number(code);
}

QString hex(const Call& c)
{
    const int64_t code = firstCode(c.args);
    return code < 0 ? QString() : QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString in_words(const Call& c) { return Module1::in_words(c.args, QStringLiteral("Title")); }
QString in_words_upper(const Call& c) { return Module1::in_words(c.args, QStringLiteral("Upper")); }
QString in_words_lower(const Call& c) { return Module1::in_words(c.args, QStringLiteral("Lower")); }
QString in_digits(const Call& c) { return Module1::in_digits(c.args, QStringLiteral("Title")); }
QString in_digits_upper(const Call& c) { return Module1::in_digits(c.args, QStringLiteral("Upper")); }
QString in_digits_lower(const Call& c) { return Module1::in_digits(c.args, QStringLiteral("Lower")); }

// The count of field n; -1 for a negative count.
qsizetype countOf(const QStringList& a, qsizetype n)
{
    const int64_t i = wholeOf(argument(a, n));
    return i < 0 ? -1 : qsizetype(std::min<int64_t>(i, kMaxText));
}

QString left(const Call& c)
{
    const QStringList a = arguments(c.args);
    const qsizetype i = countOf(a, 2);
    return i < 0 ? QString() : argument(a, 1).left(i);
}

QString right(const Call& c)
{
    const QStringList a = arguments(c.args);
    const qsizetype i = countOf(a, 2);
    return i < 0 ? QString() : argument(a, 1).right(i);
}

QString mid(const Call& c)
{
    const QStringList a = arguments(c.args);
    const QString x = argument(a, 1);
    const int64_t i = wholeOf(argument(a, 2));
    const qsizetype j = countOf(a, 3);
    if (i < 1 || j < 0 || i > x.size())
        return {};
    return x.mid(qsizetype(i - 1), j);
}

QString field(const Call& c)
{
    const QStringList a = arguments(c.args);
    const QString x = argument(a, 1);
    const QString y = argument(a, 2);
    const int64_t i = wholeOf(argument(a, 3));
    const QStringList pieces = y.isEmpty() ? QStringList{x} : x.split(y);
    return i < 1 || i > pieces.size() ? QString() : pieces[qsizetype(i - 1)];
}

QString replace(const Call& c)
{
    const QStringList a = arguments(c.args);
    const QString x = argument(a, 1);
    const QString y = argument(a, 2);
    if (a.size() < 3 || y.isEmpty())
        return x;
    const QString z = argument(a, 3);
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = x.indexOf(y, from, Qt::CaseInsensitive);
        out += QStringView(x).mid(from, at < 0 ? -1 : at - from);
        if (at < 0 || out.size() >= c.room)
            break;
        out += z;
        from = at + y.size();
    }
    out.truncate(std::min(out.size(), c.room));
    return out;
}

QString spell(const Call& c)
{
    const QStringList a = arguments(c.args);
    QString x = argument(a, 1);
    const int64_t n = wholeOf(argument(a, 2));
    const qsizetype len = x.size();
    if (len < 2 || n < 0)
        return x;
    const int64_t wanted = n == 0 ? 1 : n;
    const int64_t loops = std::min<int64_t>(wanted, wanted % (2 * int64_t(len)) + len);
    for (int64_t k = 0; k < loops; ++k) {
        int64_t at = c.context.random().inRange(1, len);
        if (at == len)
            at = len - 1;
        std::swap(x[qsizetype(at - 1)], x[qsizetype(at)]);
    }
    return x;
}

} // namespace

void addTextFunctions(FunctionTable& t)
{
    t.insert(QStringLiteral("date"), date);
    t.insert(QStringLiteral("upper"), upper);
    t.insert(QStringLiteral("lower"), lower);
    t.insert(QStringLiteral("title"), title);
    t.insert(QStringLiteral("trim"), trim);
    t.insert(QStringLiteral("ltrim"), ltrim);
    t.insert(QStringLiteral("rtrim"), rtrim);
    t.insert(QStringLiteral("single_space"), single_space);
    t.insert(QStringLiteral("no_space"), no_space);
    t.insert(QStringLiteral("reverse_text"), reverse_text);
    t.insert(QStringLiteral("chr"), chr);
    t.insert(QStringLiteral("chr_hex"), chr_hex);
    t.insert(QStringLiteral("asc"), asc);
    t.insert(QStringLiteral("asc_hex"), asc);
    t.insert(QStringLiteral("hex"), hex);
    t.insert(QStringLiteral("in_words"), in_words);
    t.insert(QStringLiteral("in_words_upper"), in_words_upper);
    t.insert(QStringLiteral("in_words_lower"), in_words_lower);
    t.insert(QStringLiteral("in_digits"), in_digits);
    t.insert(QStringLiteral("in_digits_upper"), in_digits_upper);
    t.insert(QStringLiteral("in_digits_lower"), in_digits_lower);
    t.insert(QStringLiteral("left"), left);
    t.insert(QStringLiteral("right"), right);
    t.insert(QStringLiteral("mid"), mid);
    t.insert(QStringLiteral("field"), field);
    t.insert(QStringLiteral("replace"), replace);
    t.insert(QStringLiteral("spell"), spell);
}

} // namespace vardata::fn
