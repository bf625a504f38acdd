#include "Module1_rawpdf.h"

#include "Module1.h"
#include "Module1_dict.h"
#include "Numbers.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>

namespace Module1 {

namespace {

bool isDelimiter(char c)
{
    return c == '<' || c == '/' || c == '>' || c == ' ' || c == '\n' || c == '\r';
}

// The search text as bytes; false when a character cannot be a byte.
bool toBytes(const QString& text, QByteArray& out)
{
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u > 255)
            return false;
        out[i] = char(u);
    }
    return !out.isEmpty();
}

bool matchesAt(const QByteArray& buf, const QByteArray& pat, qsizetype p)
{
    return std::memcmp(buf.constData() + p, pat.constData(), size_t(pat.size())) == 0;
}

bool isToken(const QByteArray& buf, const QByteArray& pat, qsizetype p)
{
    if (isDelimiter(pat[0]))
        return true;
    const bool before = p == 0 || isDelimiter(buf[p - 1]);
    const bool after = p + pat.size() >= buf.size() || isDelimiter(buf[p + pat.size()]);
    return before && after;
}

qsizetype searchForward(const QByteArray& buf, const QString& text, qsizetype start, bool token)
{
    Module1::delimiter = pdf_delimiters();
    QByteArray pat;
    if (!toBytes(text, pat))
        return -1;
    const qsizetype last = buf.size() - pat.size();
    const char* data = buf.constData();
    for (qsizetype p = qMax<qsizetype>(start, 0); p <= last; ++p) {
        const void* hit = std::memchr(data + p, pat[0], size_t(last - p + 1));
        if (!hit)
            return -1;
        p = static_cast<const char*>(hit) - data;
        if (matchesAt(buf, pat, p) && (!token || isToken(buf, pat, p)))
            return p;
    }
    return -1;
}

} // namespace

QString pdf_delimiters() { return QStringLiteral("</> \n\r"); }

qsizetype string_search(const QByteArray& buf, const QString& text, qsizetype start)
{
    return searchForward(buf, text, start, true);
}

qsizetype string_search_nodelimit(const QByteArray& buf, const QString& text, qsizetype start)
{
    return searchForward(buf, text, start, false);
}

qsizetype string_search_rev(const QByteArray& buf, const QString& text, qsizetype start)
{
    Module1::delimiter = pdf_delimiters();
    QByteArray pat;
    if (!toBytes(text, pat) || start < 0 || buf.size() < pat.size())
        return -1;
    qsizetype n = (start == 0 || start >= buf.size()) ? buf.size() - 1 : start;
    for (qsizetype s = n - pat.size() + 1; s >= 0; --s) {
        if (buf[s] == pat[0] && matchesAt(buf, pat, s) && isToken(buf, pat, s))
            return s;
    }
    return -1;
}

QString single_space(const QString& t)
{
    auto ws = [](QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    qsizetype a = 0, b = t.size();
    while (a < b && ws(t[a]))
        ++a;
    while (b > a && ws(t[b - 1]))
        --b;
    QString out;
    out.reserve(b - a);
    for (qsizetype i = a; i < b; ++i) {
        const QChar c = ws(t[i]) ? QChar(' ') : t[i];
        if (c == ' ' && out.endsWith(' '))
            continue;
        out += c;
    }
    return out;
}

QByteArray get_object_content(const QByteArray& obj)
{
    const qsizetype header = string_search(obj, QStringLiteral("obj"), 0);
    qsizetype a = header < 0 ? 0 : header + 3;
    const qsizetype end = string_search_rev(obj, QStringLiteral("endobj"), 0);
    qsizetype b = end < 0 ? obj.size() : end; // one past the content
    if (end >= 0 && end < a) // "endobj" before the header: no content
        return QByteArray();
    while (a < b && uchar(obj[a]) <= 32)
        ++a;
    while (b > a && uchar(obj[b - 1]) <= 32)
        --b;
    return obj.mid(a, b - a);
}

QMap<QString, QByteArray> get_stream(const QByteArray& obj)
{
    QMap<QString, QByteArray> parts;
    const qsizetype keyword = dict_end(obj);
    if (keyword >= obj.size())
        return parts;
    const QByteArray prefix = obj.left(keyword);
    qsizetype d = keyword + 6;
    if (d < obj.size() && obj[d] == '\r')
        ++d;
    if (d < obj.size() && obj[d] == '\n')
        ++d;

    const QString length = get_property(prefix, QStringLiteral("Length"));
    static const QRegularExpression reference(QStringLiteral("^\\d+ \\d+ R\\b"));
    qsizetype len = 0;
    if (reference.match(length).hasMatch()) {
        // The referenced object is not at hand: the data ends at the
        // end-of-line marker before "endstream".
        const qsizetype e = string_search_nodelimit(obj, QStringLiteral("endstream"), d);
        if (e < 0) {
            len = obj.size() - d;
        } else {
            qsizetype stop = e;
            if (stop > d && obj[stop - 1] == '\n')
                --stop;
            if (stop > d && obj[stop - 1] == '\r')
                --stop;
            len = stop - d;
        }
    } else {
        const double v = std::trunc(num::val(length));
        len = v <= 0 ? 0 : v >= double(obj.size() - d) ? obj.size() - d : qsizetype(v);
    }
    parts.insert(QStringLiteral("prefix"), prefix);
    parts.insert(QStringLiteral("stream"), obj.mid(d, len));
    parts.insert(QStringLiteral("suffix"), obj.mid(d + len));
    return parts;
}

} // namespace Module1
