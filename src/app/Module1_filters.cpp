#include "Module1_filters.h"

#include "Module1.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace Module1 {

namespace {

// The four bytes of a base-85 group value (bits above 32 dropped).
void putGroup(QByteArray& out, uint64_t v, int count)
{
    const uint32_t w = uint32_t(v);
    const char bytes[4] = {char(w >> 24), char(w >> 16), char(w >> 8), char(w)};
    out.append(bytes, count);
}

void putDigits(QByteArray& out, uint32_t v)
{
    char digits[5];
    for (int k = 4; k >= 0; --k) {
        digits[k] = char(v % 85 + 33);
        v /= 85;
    }
    out.append(digits, 5);
}

QByteArray encode85(const QByteArray& data, bool zeroAsZ)
{
    QByteArray out;
    out.reserve(data.size() / 4 * 5 + 5);
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n; i += 4) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v = v << 8 | (i + k < n ? uchar(data[i + k]) : 0u);
        const bool complete = i + 4 <= n;
        if (zeroAsZ && complete && v == 0)
            out += 'z';
        else
            putDigits(out, v);
        if (!complete)
            out.chop(4 - (n - i));
    }
    return out;
}

// Collects base-85 digits into groups of five.
struct Decoder85
{
    QByteArray out;
    uint64_t value = 0;
    int count = 0;

    void digit(uchar c)
    {
        value = value * 85 + (c - 33);
        if (++count == 5) {
            putGroup(out, value, 4);
            value = 0;
            count = 0;
        }
    }
    QByteArray finish()
    {
        if (count > 0) {
            const int have = count;
            while (count < 5)
                value = value * 85 + 84, ++count;
            putGroup(out, value, have - 1);
        }
        return out;
    }
};

} // namespace

// Our own inflate loop rather than DecompressZLib: stream data comes from
// untrusted files and its output must stay under the cap.
QByteArray inflate(const QByteArray& data, qsizetype limit)
{
    QByteArray out;
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) // zlib or gzip header
        return out;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    char chunk[65536];
    int rc = Z_OK;
    while (rc == Z_OK && out.size() < limit) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = ::inflate(&zs, Z_NO_FLUSH);
        const qsizetype got = qsizetype(sizeof chunk - zs.avail_out);
        out.append(chunk, qMin(got, limit - out.size()));
        if (rc == Z_BUF_ERROR && got > 0)
            rc = Z_OK; // output was full; go on
    }
    inflateEnd(&zs);
    return out;
}

QByteArray deflate(const QByteArray& data) { return CompressZLib(data, 9); }

QByteArray ascii85_encode(const QByteArray& data) { return encode85(data, false); }

QByteArray ascii85_encode_old(const QByteArray& data) { return encode85(data, true); }

QByteArray ascii85_decode(const QByteArray& text)
{
    Decoder85 dec;
    qsizetype i = text.startsWith("<~") ? 2 : 0;
    for (; i < text.size(); ++i) {
        const uchar c = uchar(text[i]);
        if (c == '~')
            break; // "~>" ends the data
        if (c == 'z' && dec.count == 0)
            dec.out.append(4, '\0');
        else if (c >= '!' && c <= 'u')
            dec.digit(c);
        // white space and stray characters are skipped
    }
    return dec.finish();
}

QByteArray ascii85_decode_old(const QByteArray& text)
{
    Decoder85 dec;
    for (const char ch : text) {
        const uchar c = uchar(ch);
        if (c == 'z' && dec.count == 0)
            dec.out.append(4, '\0');
        else
            dec.digit(c); // bare digits: nothing is skipped
    }
    return dec.finish();
}

QByteArray ascii_hex_decode(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size() / 2 + 1);
    int high = -1;
    for (const char c : text) {
        if (c == '>')
            break;
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            continue;
        if (high < 0) {
            high = v;
        } else {
            out += char(high << 4 | v);
            high = -1;
        }
    }
    if (high >= 0)
        out += char(high << 4);
    return out;
}

QByteArray lzw_decode(const QByteArray& data, qsizetype limit)
{
    struct Code
    {
        int prefix; // previous code of the string, -1 for a single byte
        uchar last;  // the string's last byte
        uchar first; // the string's first byte
        int length;
    };
    std::vector<Code> table;
    auto resetTable = [&] {
        table.clear();
        table.reserve(4096);
        for (int b = 0; b < 256; ++b)
            table.push_back({-1, uchar(b), uchar(b), 1});
        table.push_back({-1, 0, 0, 0}); // clear-table
        table.push_back({-1, 0, 0, 0}); // end of data
    };

    QByteArray out;
    // Appends the string of code c; false when the output cap is reached.
    auto putCode = [&](int c) {
        const int len = table[c].length;
        if (out.size() + len > limit)
            return false;
        out.resize(out.size() + len);
        char* p = out.data() + out.size();
        for (int k = c; k >= 0; k = table[k].prefix)
            *--p = char(table[k].last);
        return true;
    };

    const qsizetype totalBits = data.size() * 8;
    qsizetype bit = 0;
    auto read = [&](int width) {
        int c = 0;
        for (int k = 0; k < width; ++k, ++bit)
            c = c << 1 | ((uchar(data[bit >> 3]) >> (7 - (bit & 7))) & 1);
        return c;
    };

    resetTable();
    int width = 9;
    int prev = -1;
    bool grow = true;
    while (totalBits - bit >= width) {
        const int c = read(width);
        if (c == 257)
            break;
        if (c == 256) {
            resetTable();
            width = 9;
            prev = -1;
            grow = true;
            continue;
        }
        if (prev < 0) {
            if (c > 255 || !putCode(c))
                break; // the first code of a table must be a byte
            prev = c;
            continue;
        }
        const int size = int(table.size());
        if (c > size || (c == size && !grow))
            break; // a code that cannot be: damaged data
        const uchar first = c < size ? table[c].first : table[prev].first;
        if (grow)
            table.push_back({prev, first, table[prev].first, table[prev].length + 1});
        if (!putCode(c))
            break;
        switch (int(table.size()) - 1) {
        case 510: width = 10; break;
        case 1022: width = 11; break;
        case 2046: width = 12; break;
        case 4094: grow = false; break;
        default: break;
        }
        prev = c;
    }
    return out;
}

QString binx(long long value, int width)
{
    QString digits = QString::number(qMax(0LL, value), 2);
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), '0'));
    return digits;
}

std::optional<QByteArray> decode_filter(const QByteArray& data, const QString& name)
{
    auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (is("FlateDecode"))
        return inflate(data);
    if (is("ASCIIHexDecode"))
        return ascii_hex_decode(data);
    if (is("ASCII85Decode"))
        return ascii85_decode(data);
    if (is("LZWDecode")) {
        if (!filter_warning) {
            filter_warning = true;
            ui::dialogs().message(QStringLiteral(
                "This PDF uses a filter that is supported but not fully tested.\rPlease check output."));
        }
        return lzw_decode(data);
    }
    return std::nullopt;
}

} // namespace Module1
