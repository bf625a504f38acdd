#include "Numbers.h"

#include <charconv>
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
    std::string s;
    if (i < n && (c[i] == u'-' || c[i] == u'+')) {
        if (c[i] == u'-')
            s += '-';
        ++i;
    }
    bool digits = false;
    for (; digit(i); ++i) {
        s += char(c[i].unicode());
        digits = true;
    }
    if (i < n && c[i] == u'.') {
        s += '.';
        for (++i; digit(i); ++i) {
            s += char(c[i].unicode());
            digits = true;
        }
    }
    if (!digits)
        return 0;
    double v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    return error == std::errc() && end == s.data() + s.size() && std::isfinite(v) ? v : 0;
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
