#include "Module1_text.h"

#include "Numbers.h"

namespace Module1 {

QString replicate(const QString& t, int n)
{
    return n > 0 ? t.repeated(n) : QString();
}

QString linefeed(const QString& t)
{
    QString s = t;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

QStringList split_line(const QString& t)
{
    return linefeed(t).split(QChar('\n'));
}

QString reverse_text(const QString& t)
{
    QString r;
    r.reserve(t.size());
    for (qsizetype i = t.size(); i > 0;) {
        --i;
        if (i > 0 && t[i].isLowSurrogate() && t[i - 1].isHighSurrogate()) {
            r += t[i - 1];
            r += t[i];
            --i;
        } else {
            r += t[i];
        }
    }
    return r;
}

QString date_string(const QDate& date)
{
    return num::format(date.day(), "00") + "-" + num::format(date.month(), "00") + "-"
        + num::format(date.year(), "0000");
}

QString current_date_string() { return date_string(QDate::currentDate()); }

} // namespace Module1
