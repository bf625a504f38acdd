#include "Module1_words.h"

#include "Numbers.h"

#include <QStringList>

namespace Module1 {

namespace {

const char* const unitWords[] = {"Zero",     "One",     "Two",       "Three",    "Four",
                                 "Five",     "Six",     "Seven",     "Eight",    "Nine",
                                 "Ten",      "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                 "Fifteen",  "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
const char* const tensWords[] = {"Twenty", "Thirty",  "Forty",  "Fifty",
                                 "Sixty",  "Seventy", "Eighty", "Ninety"};

enum class Case { Title, Upper, Lower, None };

Case caseOf(const QString& mode)
{
    if (mode.compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0)
        return Case::Title;
    if (mode.compare(QLatin1String("Upper"), Qt::CaseInsensitive) == 0)
        return Case::Upper;
    if (mode.compare(QLatin1String("Lower"), Qt::CaseInsensitive) == 0)
        return Case::Lower;
    return Case::None;
}

QString applyCase(const QString& words, Case c)
{
    switch (c) {
    case Case::Title: return words;
    case Case::Upper: return words.toUpper();
    case Case::Lower: return words.toLower();
    default: return QString();
    }
}

int digitsValue(QStringView digits)
{
    int v = 0;
    for (QChar c : digits)
        v = v * 10 + (c.unicode() - '0');
    return v;
}

// Words of a value below 100.
QString twoDigitWords(int v)
{
    if (v < 20)
        return QLatin1String(unitWords[v]);
    QString w = QLatin1String(tensWords[v / 10 - 2]);
    if (v % 10)
        w += ' ' + QLatin1String(unitWords[v % 10]);
    return w;
}

void addGroup(QString& out, const QString& words, const char* scale)
{
    if (!out.isEmpty())
        out += ' ';
    out += words;
    out += QLatin1String(scale);
}

// Words of a whole number given as decimal digits (value above 0).
QString integerWords(const QString& digitsIn)
{
    QString digits = digitsIn;
    if (digits.size() < 11)
        digits = QString(11 - digits.size(), '0') + digits;
    const QString billions = digits.left(digits.size() - 9);
    const QStringView rest = QStringView(digits).right(9);
    QString out;
    if (billions.size() > 2 && billions.count('0') != billions.size())
        addGroup(out, integerWords(billions), " Billion");
    else if (const int b = digitsValue(billions); b > 0)
        addGroup(out, twoDigitWords(b), " Billion");
    struct Place { int at, len; const char* one; const char* many; };
    static const Place places[] = {{0, 2, " Crore", " Crores"}, {2, 2, " Lakh", " Lakhs"},
                                   {4, 2, " Thousand", " Thousand"}, {6, 1, " Hundred", " Hundred"},
                                   {7, 2, "", ""}};
    for (const Place& p : places) {
        const int v = digitsValue(rest.mid(p.at, p.len));
        if (v > 0)
            addGroup(out, twoDigitWords(v), v > 1 ? p.many : p.one);
    }
    return out;
}

} // namespace

QString in_words(const QString& number, const QString& mode)
{
    const Case c = caseOf(mode);
    QString text = num::format(num::val(number), QStringLiteral("-0.00"));
    const bool minus = text.startsWith('-');
    if (minus)
        text.remove(0, 1);
    const qsizetype point = text.indexOf('.');
    const QString whole = text.left(point);
    const QString decimals = text.mid(point + 1, 2);
    const bool noWhole = whole.count('0') == whole.size();
    if (noWhole && decimals == QLatin1String("00"))
        return applyCase(QStringLiteral("Zero"), c);
    QString out = minus ? QStringLiteral("Minus") : QString();
    if (!noWhole) {
        if (!out.isEmpty())
            out += ' ';
        out += integerWords(whole);
    }
    if (decimals != QLatin1String("00")) {
        if (!out.isEmpty())
            out += ' ';
        out += QLatin1String("Point ") + QLatin1String(unitWords[decimals[0].unicode() - '0'])
            + ' ' + QLatin1String(unitWords[decimals[1].unicode() - '0']);
    }
    return applyCase(out, c);
}

QString in_digits(const QString& number, const QString& mode)
{
    const Case c = caseOf(mode);
    if (num::val(number) == 0)
        return applyCase(QStringLiteral("Zero"), c);
    QStringList words;
    for (QChar ch : number) {
        if (ch == '.')
            words << QStringLiteral("Point");
        else if (ch == ',')
            words << QStringLiteral("Comma");
        else if (ch >= '0' && ch <= '9')
            words << QLatin1String(unitWords[ch.unicode() - '0']);
    }
    return applyCase(words.join(' '), c);
}

QString roman(long long n, const QString& caseText)
{
    // Beyond ten million the numeral would be a wall of thousands of "M".
    if (n < 1 || n > 10'000'000)
        return QStringLiteral("?");
    static const struct { int value; const char* letters; } table[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    QString r;
    for (const auto& e : table) {
        while (n >= e.value) {
            r += QLatin1String(e.letters);
            n -= e.value;
        }
    }
    return caseText.startsWith('R') ? r : r.toLower();
}

} // namespace Module1
