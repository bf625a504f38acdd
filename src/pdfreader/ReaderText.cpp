#include "pdfreader/ReaderText.h"

#include "app/Module1_dict.h"
#include "app/Module1_filters.h"
#include "app/Module1_rawpdf.h"
#include "app/Numbers.h"

#include <cmath>

namespace pdfreader::text {

namespace {

QByteArray view(const std::string& s) { return QByteArray::fromRawData(s.data(), qsizetype(s.size())); }

std::string bytes(const QString& s)
{
    const QByteArray b = s.toLatin1();
    return std::string(b.constData(), size_t(b.size()));
}

std::string bytes(const QByteArray& b) { return std::string(b.constData(), size_t(b.size())); }

} // namespace

long long search(const std::string& buf, const std::string& word, long long from)
{
    if (from >= (long long)buf.size())
        return -1;
    return Module1::string_search(view(buf), QString::fromLatin1(word), from);
}

long long search_in(const std::string& buf, const std::string& word, long long from, long long to)
{
    if (from < 0 || to <= from || to > (long long)buf.size())
        return -1;
    const QByteArray part = QByteArray::fromRawData(buf.data() + from, qsizetype(to - from));
    const qsizetype at = Module1::string_search(part, QString::fromLatin1(word), 0);
    return at < 0 ? -1 : from + at;
}

long long search_plain(const std::string& buf, const std::string& word, long long from)
{
    if (from >= (long long)buf.size())
        return -1;
    return Module1::string_search_nodelimit(view(buf), QString::fromLatin1(word), from);
}

long long search_rev(const std::string& buf, const std::string& word)
{
    return Module1::string_search_rev(view(buf), QString::fromLatin1(word), 0);
}

std::string single_space(const std::string& t) { return bytes(Module1::single_space(QString::fromLatin1(view(t)))); }

std::string get_property(const std::string& obj, const std::string& key)
{
    return bytes(Module1::get_property(view(obj), QString::fromLatin1(key)));
}

std::string get_property_any(const std::string& obj, const std::string& key)
{
    const qsizetype end = Module1::dict_end(view(obj));
    const std::string dict = obj.substr(0, size_t(end));
    const std::string name = "/" + key;
    size_t at = 0;
    while ((at = dict.find(name, at)) != std::string::npos) {
        const size_t after = at + name.size();
        const char c = after < dict.size() ? dict[after] : ' ';
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return get_property("<< " + dict.substr(at) + " >>", key);
        at = after;
    }
    return {};
}

double leading_number(const std::string& t)
{
    const double v = num::val(QString::fromLatin1(view(t)));
    return std::isfinite(v) ? v : 0;
}

long long leading_int(const std::string& t)
{
    const double v = leading_number(t);
    constexpr double limit = 4611686018427387904.0; // 2^62
    if (!(v == v))
        return 0;
    return v >= limit ? (1LL << 62) : v <= -limit ? -(1LL << 62) : static_cast<long long>(v);
}

std::string format2(double v) { return bytes(num::format(v, QStringLiteral("0.00"))); }

std::string plain(double v) { return bytes(num::plain(v, 6)); }

bool decode(const std::string& name, std::string& data, long long limit)
{
    QString n = QString::fromLatin1(name);
    if (n.startsWith('/'))
        n.remove(0, 1);
    auto is = [&](const char* f) { return n.compare(QLatin1String(f), Qt::CaseInsensitive) == 0; };
    QByteArray out;
    if (is("FlateDecode") || is("Fl"))
        out = Module1::inflate(view(data), limit);
    else if (is("ASCIIHexDecode") || is("AHx"))
        out = Module1::ascii_hex_decode(view(data));
    else if (is("ASCII85Decode") || is("A85"))
        out = Module1::ascii85_decode(view(data));
    else if (is("LZWDecode") || is("LZW"))
        out = Module1::lzw_decode(view(data), limit);
    else
        return false;
    data = bytes(out.left(qsizetype(limit)));
    return true;
}

} // namespace pdfreader::text
