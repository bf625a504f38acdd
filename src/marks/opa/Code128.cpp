#include "marks/opa/Code128.h"

namespace code128 {

namespace {

// Bar and space widths of each symbol, bar first.
const char* const widths[106] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232"};

QString modules(const char* w)
{
    QString out;
    bool bar = true;
    for (const char* c = w; *c; ++c, bar = !bar)
        out += QString(*c - '0', bar ? QLatin1Char('1') : QLatin1Char('0'));
    return out;
}

} // namespace

const QStringList& patterns()
{
    static const QStringList table = [] {
        QStringList t;
        for (const char* w : widths)
            t << modules(w);
        return t;
    }();
    return table;
}

QString stopPattern() { return modules("2331112"); }

QList<qint64> values()
{
    QList<qint64> v;
    for (qint64 i = 0; i < 106; ++i)
        v << i;
    return v;
}

std::optional<QString> encodeB(const QString& text)
{
    const QStringList& p = patterns();
    QString out = p[104];
    qint64 sum = 104;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = text[i].unicode();
        if (code < 32 || code > 127)
            return std::nullopt;
        const int v = code - 32;
        sum += v * (i + 1);
        out += p[v];
    }
    out += p[int(sum % 103)];
    return out + stopPattern();
}

} // namespace code128
