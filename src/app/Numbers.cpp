#include "Numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <string>

namespace num {

double val(const QString& text) { return val(QStringView(text)); }

double val(QStringView text)
{
    // The leading [sign] digits [. digits] after white space, read without
    // building strings: this runs for every number cell of every card.
    const QChar* c = text.constData();
    qsizetype i = 0, n = text.size();
    while (i < n && c[i].isSpace())
        ++i;
    auto digit = [&](qsizetype k) { return k < n && c[k].unicode() >= '0' && c[k].unicode() <= '9'; };
    bool negative = false;
    if (i < n && (c[i] == u'-' || c[i] == u'+'))
        negative = c[i++] == u'-';
    const qsizetype wholeFrom = i;
    while (digit(i))
        ++i;
    const qsizetype wholeTo = i, fractionFrom = i + 1;
    if (i < n && c[i] == u'.')
        for (++i; digit(i); ++i) {
        }
    const qsizetype fractionTo = std::max(i, fractionFrom);
    const qsizetype count = (wholeTo - wholeFrom) + (fractionTo - fractionFrom);
    if (count == 0)
        return 0;
    double v = 0;
    if (count <= 15) {
        // Up to 15 digits fit a double exactly, as does 10^k for k <= 22:
        // one division rounds the value correctly.
        static constexpr double kTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        uint64_t m = 0;
        for (qsizetype k = wholeFrom; k < wholeTo; ++k)
            m = m * 10 + (c[k].unicode() - '0');
        for (qsizetype k = fractionFrom; k < fractionTo; ++k)
            m = m * 10 + (c[k].unicode() - '0');
        v = double(m) / kTen[fractionTo - fractionFrom];
    } else {
        std::string s;
        s.reserve(size_t(count) + 2);
        s += '0';
        for (qsizetype k = wholeFrom; k < wholeTo; ++k)
            s += char(c[k].unicode());
        if (fractionTo > fractionFrom)
            s += '.';
        for (qsizetype k = fractionFrom; k < fractionTo; ++k)
            s += char(c[k].unicode());
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
            return 0;
    }
    return negative ? -v : v;
}

void vals(QStringView text, QChar separator, double* out, int n)
{
    int k = 0;
    for (QStringView piece : text.tokenize(separator)) {
        if (k == n)
            break;
        out[k++] = val(piece);
    }
    for (; k < n; ++k)
        out[k] = 0;
}

QString format(double value, const QString& pattern)
{
    if (!std::isfinite(value))
        value = 0;
    QString p = pattern;
    bool sign = false;
    if (p.startsWith('-')) {
        sign = true;
        p = p.mid(1);
    }
    const qsizetype dot = p.indexOf('.');
    const int intDigits = int(dot < 0 ? p.size() : dot);
    const int decimals = dot < 0 ? 0 : int(p.size() - dot - 1);
    const double scale = std::pow(10.0, decimals);
    double a = std::fabs(value);
    if (std::isfinite(a * scale)) // huge values are whole already
        a = std::round(a * scale) / scale;
    QString body = QString::number(a, 'f', decimals);
    qsizetype point = body.indexOf('.');
    qsizetype whole = point < 0 ? body.size() : point;
    while (whole < qMax(1, intDigits)) {
        body.prepend('0');
        ++whole;
    }
    const bool negative = value < 0 && a != 0;
    return (sign && negative ? "-" : "") + body;
}

QString plain(double value, int maxDecimals)
{
    if (!std::isfinite(value))
        return "0";
    QString s;
    char buf[64];
    const double scaled = maxDecimals >= 0 && maxDecimals <= 17 ? std::fabs(value) * std::pow(10.0, maxDecimals) : 1e300;
    if (scaled < 1e9 && std::fabs(scaled - std::floor(scaled) - 0.5) > 1e-6) {
        // Fixed notation as QString::number gives it, without its detour; near
        // a rounding tie (which Qt rounds away from zero) Qt writes it.
        const auto [end, error] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, maxDecimals);
        s = error == std::errc() ? QString::fromLatin1(buf, end - buf) : QString::number(value, 'f', maxDecimals);
    } else {
        s = QString::number(value, 'f', maxDecimals);
    }
    if (s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.'))
            s.chop(1);
    }
    if (s == "-0")
        s = "0";
    return s;
}

} // namespace num
