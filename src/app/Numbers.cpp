#include "Numbers.h"

#include <cmath>

namespace num {

double val(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    QString s;
    if (i < n && (t[i] == '-' || t[i] == '+'))
        s += t[i++];
    bool digits = false;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        s += t[i++];
        digits = true;
    }
    if (i < n && t[i] == '.') {
        s += t[i++];
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            s += t[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0;
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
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
    QString s = QString::number(value, 'f', maxDecimals);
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
