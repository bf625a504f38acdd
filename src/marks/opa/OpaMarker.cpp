#include "marks/opa/OpaMarker.h"

#include "app/Module1.h"
#include "app/Module1_filters.h"
#include "app/Module1_rawpdf.h"
#include "pdfreader/ReaderText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace opa {

namespace {

std::vector<std::string> fields(const std::string& t)
{
    std::vector<std::string> out;
    std::istringstream in(t);
    std::string f;
    while (in >> f)
        out.push_back(f);
    return out;
}

std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::string removeAll(std::string s, const std::string& what)
{
    for (size_t p; (p = s.find(what)) != std::string::npos;)
        s.erase(p, what.size());
    return s;
}

std::string fixed(double v, int decimals)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-')
        s.erase(0, 1); // no "-0"
    return s;
}

QByteArray qb(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

} // namespace

Marker::Marker(pdfreader::PdfReader& r, Sink sink)
    : reader(r)
    , m_sink(std::move(sink))
{
    reader.setMessageSink(m_sink);
}

void Marker::message(const std::string& text)
{
    if (m_sink)
        m_sink(text);
}

void Marker::caption(const char* text)
{
    if (m_progress.caption)
        m_progress.caption(QString::fromLatin1(text));
}

void Marker::bar(long long value, long long maximum)
{
    if (m_progress.bar)
        m_progress.bar(int(std::min<long long>(value, INT_MAX)), int(std::min<long long>(maximum, INT_MAX)));
}

bool Marker::streamFilters(const std::string& obj, std::vector<std::string>& names, bool report)
{
    names.clear();
    std::string f = removeAll(removeAll(pdfreader::text::get_property(obj, "Filter"), "["), "]");
    f = removeAll(removeAll(removeAll(removeAll(trim(f), " "), "\r"), "\n"), "\t");
    size_t p = f.find('/');
    while (p != std::string::npos) {
        const size_t q = f.find('/', p + 1);
        const std::string name = f.substr(p + 1, q == std::string::npos ? std::string::npos : q - p - 1);
        if (!name.empty())
            names.push_back(name);
        p = q;
    }
    const std::string parms = pdfreader::text::get_property_any(obj, "Predictor");
    for (const auto& name : names) {
        const bool known = Module1::filters.contains(QString::fromStdString(name));
        // Predictor rows are not undone by the decoders: refuse rather than garble.
        if (!known || (!parms.empty() && pdfreader::text::leading_int(parms) > 1)) {
            if (report)
                message(name + " is an unsupported Fitler");
            return false;
        }
    }
    return true;
}

bool Marker::analyze()
{
    cxstream.clear();
    cstream.clear();
    const std::string file = std::move(reader.mb);
    reader.setProgress({[this](pdfreader::PdfReader::Stage stage) {
                            caption(stage == pdfreader::PdfReader::Stage::Index ? "Analyzing PDF"
                                                                                : "Reading Page details");
                        },
                        [this](long long page, long long last) { bar(page, last); }});
    const bool read = reader.analyze(file);
    reader.setProgress({});
    if (!read)
        return false;
    if (reader.trailer_object.find("Encrypt") != std::string::npos) {
        message("Cannot process this PDF file. It is encrypted.");
        return false;
    }
    if (reader.pages_object.empty()) {
        message("Pages Object not found. Aborting.");
        return false;
    }
    if (reader.pages.empty()) {
        message("This PDF file has no pages.");
        return false;
    }
    reader.object_end.assign(reader.object_loc.size(), 0);
    caption("Reading Page Resource details");
    const long long last = static_cast<long long>(reader.pages.size()) - 1;
    for (size_t i = 0; i < reader.pages.size(); ++i) {
        if (i % 50 == 0)
            bar(static_cast<long long>(i), last);
        const long long n = pdfreader::text::leading_int(reader.pages[i]);
        bool box = false;
        for (const char* key : {"CropBox", "BleedBox", "MediaBox"})
            box = box || !reader.get_page_dimension(n, key).empty();
        if (!box) {
            message("Page " + std::to_string(i + 1) + " has no page box.");
            return false;
        }
        const std::string page = reader.get_object(n);
        std::string refs = trim(removeAll(removeAll(reader.get_contents(page), "["), "]"));
        std::string joined;
        for (const auto& piece : fields(removeAll(refs, " 0 R"))) {
            const long long c = pdfreader::text::leading_int(piece);
            if (c <= 0)
                continue;
            std::vector<std::string> names;
            if (!streamFilters(reader.get_object(c), names, true))
                return false;
            cstream.push_back(c);
            if (!joined.empty())
                joined += ',';
            joined += std::to_string(c);
            joined += " 0 R";
        }
        cxstream.push_back(joined);
        ++reader.last_obj;
    }
    return true;
}

std::string Marker::translation(const std::string& field)
{
    const size_t dot = field.find('.');
    int d = 0;
    if (dot != std::string::npos)
        while (dot + 1 + d < field.size() && std::isdigit(static_cast<unsigned char>(field[dot + 1 + d])))
            ++d;
    return fixed(-pdfreader::text::leading_number(field), d);
}

std::string Marker::rotationPrefix(long long rotate, double left, double bottom, double width, double height)
{
    using pdfreader::text::plain;
    switch (((rotate % 360) + 360) % 360) {
    case 90:
        return "1 0 0 1 0 " + plain(bottom + height + bottom) + " cm 0 -1 1 0 0 0 cm";
    case 270:
        return "1 0 0 1 " + plain(width + left + left) + " 0  cm 0 1 -1 0 0 0 cm";
    case 180:
        return "1 0 0 1 " + plain(width + left + left) + " " + plain(height + bottom + bottom) + " cm -1 0 0 -1 0 0 cm";
    default:
        return {};
    }
}

std::string Marker::newc_xobj(long long n)
{
    const std::string ref = std::to_string(n) + " 0 R";
    const auto it = std::find(reader.pages.begin(), reader.pages.end(), ref);
    const size_t i = size_t(it - reader.pages.begin());
    const long long rot = pdfreader::text::leading_int(reader.get_page_dimension(n, "Rotate"));
    pg_dim = i < reader.page_dim.size() ? reader.page_dim[i] : std::string("0 0 0 0");
    auto f = fields(pg_dim);
    f.resize(4, "0");
    pg_left = pdfreader::text::leading_number(f[0]);
    pg_bottom = pdfreader::text::leading_number(f[1]);
    pg_width = pdfreader::text::leading_number(f[2]) - pg_left;
    pg_height = pdfreader::text::leading_number(f[3]) - pg_bottom;

    std::string head = std::to_string(n) + " 0 obj\r<</Type /XObject /Subtype /Form /FormType 1 /BBox [" + pg_dim
        + "] /Matrix [1 0 0 1 " + translation(f[0]) + " " + translation(f[1]) + "] ";
    const std::string cx = i < cxstream.size() ? cxstream[i] : std::string();
    if (cx.empty())
        return head + " /Length 0>>\rstream\r\n\rendstream\rendobj";

    QByteArray content;
    std::istringstream items(cx);
    std::string item;
    while (std::getline(items, item, ',')) {
        const std::string obj = reader.get_object(pdfreader::text::leading_int(item));
        if (obj.empty())
            continue;
        const QByteArray qobj = qb(obj);
        const auto parts = Module1::get_stream(qobj);
        if (!parts.contains(QStringLiteral("stream")))
            continue;
        QByteArray data = parts.value(QStringLiteral("stream"));
        std::vector<std::string> names;
        if (streamFilters(obj, names, false)) {
            for (const auto& name : names)
                data = Module1::decode_filter(data, QString::fromStdString(name)).value_or(QByteArray());
        }
        if (!data.isEmpty()) {
            content += data;
            content += '\r';
        }
    }
    const std::string prefix = rotationPrefix(rot, pg_left, pg_bottom, pg_width, pg_height);
    if (!prefix.empty())
        content.prepend(qb(prefix + "\r"));
    const QByteArray packed = Module1::deflate(content);
    return head + reader.get_resource(reader.get_object(n)) + "/Filter /FlateDecode /Length "
        + std::to_string(packed.size()) + ">>\rstream\r\n" + packed.toStdString() + "\rendstream\rendobj";
}

} // namespace opa
