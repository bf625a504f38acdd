#include "marks/opa/OpaWriter.h"

#include "app/Module1.h"
#include "app/Module1_dict.h"
#include "app/Module1_draw.h"
#include "app/Module1_filters.h"
#include "app/Module1_rawpdf.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "marks/opa/Code128.h"
#include "pdfreader/ReaderText.h"
#include "pdfreader/XrefTable.h"
#include "platform/ui/WholeFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace opa {

namespace {

const char CR = '\r';

QByteArray qb(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }
QByteArray latin(const QString& s) { return s.toLatin1(); }

// A millimetre text as points, rounded as the marks use it.
double mmPoints(const QString& t) { return num::val(Module1::mm(num::val(t))); }

struct Output
{
    ui::WholeFile file;
    qint64 pos = 0;
    std::map<long long, pdfreader::XrefEntry> written;
    QCryptographicHash digest{QCryptographicHash::Md5}; // of every byte put

    void put(const QByteArray& bytes)
    {
        file.write(bytes);
        digest.addData(bytes);
        pos += bytes.size();
    }
    // One object; its generation is the one its header carries.
    void object(long long n, const QByteArray& bytes)
    {
        const qsizetype sp = bytes.indexOf(' ');
        const long long gen = sp < 0 ? 0 : pdfreader::text::leading_int(bytes.mid(sp + 1, 12).toStdString());
        written[n] = pdfreader::XrefEntry{pos, std::clamp<long long>(gen, 0, 65535)};
        put(bytes);
    }
};

bool isSpace(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\0'; }

// Destinations "[n g R ..." naming an old page are turned to its new page.
std::string retargetDestinations(const std::string& text, const std::unordered_map<long long, long long>& pageMap)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t b = text.find('[', i);
        if (b == std::string::npos)
            break;
        out.append(text, i, b + 1 - i);
        size_t p = b + 1;
        auto skipSpace = [&] {
            while (p < text.size() && isSpace(text[p]))
                ++p;
        };
        auto skipDigits = [&] {
            const size_t from = p;
            while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])))
                ++p;
            return from;
        };
        skipSpace();
        const size_t n0 = skipDigits(), n1 = p;
        skipSpace();
        const size_t g0 = skipDigits(), g1 = p;
        skipSpace();
        if (n1 > n0 && n1 - n0 < 12 && g1 > g0 && p < text.size() && text[p] == 'R') {
            const auto it = pageMap.find(std::stoll(text.substr(n0, n1 - n0)));
            if (it != pageMap.end()) {
                out += std::to_string(it->second) + " 0 R";
                i = p + 1;
                continue;
            }
        }
        i = b + 1;
    }
    out.append(text, std::min(i, text.size()), std::string::npos);
    return out;
}

std::vector<long long> refNumbers(const std::string& value)
{
    std::vector<long long> out;
    std::string t = value;
    for (char& c : t)
        if (c == '[' || c == ']')
            c = ' ';
    std::vector<std::string> f;
    size_t p = 0;
    while (p < t.size()) {
        while (p < t.size() && isSpace(t[p]))
            ++p;
        const size_t s = p;
        while (p < t.size() && !isSpace(t[p]))
            ++p;
        if (p > s)
            f.push_back(t.substr(s, p - s));
    }
    for (size_t i = 0; i + 2 < f.size(); ++i)
        if (f[i + 2] == "R") {
            out.push_back(pdfreader::text::leading_int(f[i]));
            i += 2;
        }
    return out;
}

// The string token starting at t[p], as written: "<hex>" or a balanced
// "(literal)" with its escapes; empty when none starts there.
QByteArray stringToken(const QByteArray& t, qsizetype p)
{
    if (p >= t.size())
        return {};
    if (t[p] == '<') {
        const qsizetype e = t.indexOf('>', p);
        if (e < 0)
            return {};
        for (qsizetype i = p + 1; i < e; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(t[i])) && !isSpace(t[i]))
                return {};
        return t.mid(p, e - p + 1);
    }
    if (t[p] != '(')
        return {};
    int depth = 0;
    for (qsizetype i = p; i < t.size(); ++i) {
        if (t[i] == '\\')
            ++i;
        else if (t[i] == '(')
            ++depth;
        else if (t[i] == ')' && --depth == 0)
            return t.mid(p, i - p + 1);
    }
    return {};
}

// The first string of the trailer's /ID as written; empty without one.
QByteArray firstId(const std::string& trailer)
{
    QByteArray t = qb(trailer);
    t.truncate(Module1::dict_end(t));
    for (qsizetype at = t.indexOf("/ID"); at >= 0; at = t.indexOf("/ID", at + 3)) {
        qsizetype p = at + 3;
        if (p < t.size() && !isSpace(t[p]) && !QByteArrayView("[/<(").contains(t[p]))
            continue; // a longer name
        while (p < t.size() && isSpace(t[p]))
            ++p;
        if (p >= t.size() || t[p] != '[')
            return {};
        ++p;
        while (p < t.size() && isSpace(t[p]))
            ++p;
        return stringToken(t, p);
    }
    return {};
}

QString rootValue(const std::string& trailer)
{
    const size_t r = trailer.find("/Root");
    if (r == std::string::npos)
        return {};
    size_t e = r + 5;
    while (e < trailer.size() && trailer[e] != '/' && trailer[e] != '>')
        ++e;
    return QString::fromLatin1(trailer.substr(r + 5, e - r - 5)).trimmed();
}

} // namespace

void computeBarRows(QString rows[6][3], const QString& sheetWidth, const QString& side, const QString& top,
                    const QString& dia)
{
    const double W = num::val(sheetWidth), S = num::val(side), T = num::val(top), D = num::val(dia);
    rows[0][1] = num::plain(W - S);
    rows[1][1] = num::plain(D + T + 2.5);
    rows[2][1] = QStringLiteral("15");
    rows[3][1] = dia;
    rows[4][1] = QStringLiteral("Left");
    rows[5][1] = QStringLiteral("90");
    rows[0][2] = num::plain(W - S - D - 2.5);
    rows[1][2] = top;
    rows[2][2] = QStringLiteral("15");
    rows[3][2] = dia;
    rows[4][2] = QStringLiteral("Right");
    rows[5][2] = QStringLiteral("0");
}

QString code128Modules(const QString& text) { return code128::encodeB(text).value_or(QString()); }

QString batchTextProblem(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() < 32 || c.unicode() > 126)
            return QStringLiteral("The batch text holds a character that a Code 128 bar code cannot carry.");
    if (s.contains(u',') || s.contains(u'"'))
        return QStringLiteral("The batch text may not hold a comma or a quote.");
    if (!s.isEmpty() && QStringLiteral("=+-@").contains(s[0]))
        return QStringLiteral("The batch text may not start with =, +, - or @.");
    return {};
}

namespace {

class Writer
{
public:
    Writer(Marker& m, const Options& o, Output& out, ui::WholeFile* csv)
        : mk(m)
        , rd(m.reader)
        , opt(o)
        , out(out)
        , csv(csv)
    {
    }

    bool scodix() const { return opt.opaColor.compare(QStringLiteral("Scodix"), Qt::CaseInsensitive) == 0; }

    void prepareMaps()
    {
        const long long base = rd.last_obj + (scodix() ? 1 : 0);
        for (size_t i = 0; i < rd.pages.size(); ++i) {
            const long long old = pdfreader::text::leading_int(rd.pages[i]);
            const long long page = base + 2 + 2 * static_cast<long long>(i);
            pageMap[old] = page;
            const std::string obj = rd.get_object(old);
            std::string annots = pdfreader::text::get_property(obj, "Annots");
            if (annots.empty())
                continue;
            annotsOf[i] = annots;
            std::string list = annots;
            if (annots.find('[') == std::string::npos) {
                const auto r = refNumbers(annots);
                list = r.empty() ? std::string() : pdfreader::text::get_property(rd.get_object(r.front()), "obj");
            }
            for (long long a : refNumbers(list)) {
                annotPage[a] = page;
                annotIndex[a] = i;
            }
        }
    }

    QByteArray new_root(long long n)
    {
        const long long P = rd.last_obj + (scodix() ? 2 : 1);
        QByteArray t = qb(rd.get_object(n));
        t = Module1::replace_property(t, QStringLiteral("Pages"), QStringLiteral(" %1 0 R").arg(P));
        t = Module1::remove_property(t, QStringLiteral("Outlines"));
        t = Module1::remove_property(t, QStringLiteral("StructTreeRoot"));
        return qb(retargetDestinations(t.toStdString(), pageMap));
    }

    // A copied object; empty when it is not copied.
    QByteArray copied(long long n, char type)
    {
        std::string obj = rd.get_object(n);
        if (obj.empty())
            return {};
        const std::string kind = pdfreader::text::get_property(obj, "Type");
        // The unpacked objects stand in for their object streams, the new
        // table for the cross-reference streams.
        if (type == 'n' && (kind == "/ObjStm" || kind == "/XRef"))
            return {};
        if (pdfreader::text::search(obj, "stream", 0) >= 0)
            return qb(obj);
        const auto a = annotPage.find(n);
        if (a != annotPage.end() && !pdfreader::text::get_property(obj, "P").empty())
            obj = Module1::replace_property(qb(obj), QStringLiteral("P"), QStringLiteral(" %1 0 R").arg(a->second))
                      .toStdString();
        if (a != annotPage.end())
            obj = movedRect(obj, annotIndex[n]);
        if (kind != "/Pages")
            obj = retargetDestinations(obj, pageMap);
        return qb(obj);
    }

    // The annotation's rectangle in the new page's space: the page's turn
    // and the move of its box's lower-left corner to the origin.
    std::string movedRect(const std::string& obj, size_t page)
    {
        const std::string rect = pdfreader::text::get_property(obj, "Rect");
        QStringList f = QString::fromStdString(rect).remove(u'[').remove(u']').split(u' ', Qt::SkipEmptyParts);
        if (f.size() != 4 || page >= rd.page_dim.size())
            return obj;
        const QStringList d = QString::fromStdString(rd.page_dim[page]).split(u' ', Qt::SkipEmptyParts);
        if (d.size() < 4)
            return obj;
        const double L = num::val(d[0]), B = num::val(d[1]), W = num::val(d[2]) - L, H = num::val(d[3]) - B;
        const long long n = pdfreader::text::leading_int(rd.pages[page]);
        const long long rot = ((pdfreader::text::leading_int(rd.get_page_dimension(n, "Rotate")) % 360) + 360) % 360;
        auto turn = [&](double x, double y) -> std::pair<double, double> {
            switch (rot) {
            case 90:
                return {y - L, 2 * B + H - x - B};
            case 270:
                return {2 * L + W - y - L, x - B};
            case 180:
                return {2 * L + W - x - L, 2 * B + H - y - B};
            default:
                return {x - L, y - B};
            }
        };
        const auto p = turn(num::val(f[0]), num::val(f[1]));
        const auto q = turn(num::val(f[2]), num::val(f[3]));
        const QString moved = QStringLiteral(" [%1 %2 %3 %4]")
                                  .arg(num::plain(std::min(p.first, q.first)), num::plain(std::min(p.second, q.second)),
                                       num::plain(std::max(p.first, q.first)), num::plain(std::max(p.second, q.second)));
        return Module1::replace_property(qb(obj), QStringLiteral("Rect"), moved).toStdString();
    }

    void writeMarkObjects()
    {
        if (scodix()) {
            const QStringList f = Module1::single_space(opt.opaValue).split(u' ');
            QStringList tint;
            for (int j = 0; j < 4; ++j)
                tint << num::format(num::val(j < f.size() ? f[j] : QString()), QStringLiteral("0.0"));
            ++rd.last_obj;
            scodixNo = rd.last_obj;
            out.object(scodixNo, QByteArray::number(scodixNo) + " 0 obj\r[/Separation/" + latin(opt.opaColor)
                                     + "/DeviceCMYK<</C0[0.0 0.0 0.0 0.0]/C1[" + latin(tint.join(u' '))
                                     + "]/FunctionType 2/N 1.0/Domain[0 1]/Range[0.0 1.0 0.0 1.0 0.0 1.0 0.0 1.0]>>]\r"
                                       "endobj\r");
        }
        QByteArray kids;
        for (size_t i = 0; i < rd.pages.size(); ++i)
            kids += (i ? " " : "") + QByteArray::number(rd.last_obj + 2 + 2 * (long long)i) + " 0 R";
        out.object(rd.last_obj + 1, QByteArray::number(rd.last_obj + 1) + " 0 obj\r<</Type /Pages /Count "
                                        + QByteArray::number(qsizetype(rd.pages.size())) + " /Kids [\r" + kids
                                        + "]>>\rendobj\r");
        markObjects();
    }

    void markObjects()
    {
        long long k = rd.last_obj + 2;
        for (size_t i = 0; i < rd.pages.size(); ++i) {
            const std::string n = rd.pages[i].substr(0, rd.pages[i].find(' '));
            auto f = QString::fromStdString(rd.page_dim[i]).split(u' ', Qt::SkipEmptyParts);
            while (f.size() < 4)
                f << QStringLiteral("0");
            const double left = num::val(f[0]), bottom = num::val(f[1]);
            const double W = num::val(f[2]) - left, H = num::val(f[3]) - bottom;
            // Landscape pages exchange the margins (and the bar rows they give).
            QString side = opt.sideMargin, top = opt.topMargin;
            QString rows[6][3];
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 3; ++c)
                    rows[r][c] = opt.barBox[r][c];
            if (Module1::pref_units(H) < Module1::pref_units(W) && side != top) {
                std::swap(side, top);
                if (opt.barCode)
                    computeBarRows(rows, opt.sheetWidth, side, top, opt.opaDia);
            }
            const long long nv = pdfreader::text::leading_int(n);
            QByteArray dict = "<</Type /Page /Parent " + QByteArray::number(rd.last_obj + 1) + " 0 R /MediaBox [0 0 "
                + latin(num::format(W, QStringLiteral("0.000"))) + ' '
                + latin(num::format(H, QStringLiteral("0.000"))) + "] /Resources <</XObject <<";
            if (!n.empty() && nv != 0)
                dict += "/P" + qb(n) + ' ' + qb(n) + " 0 R ";
            dict += scodix() ? ">>/ColorSpace <</OPA " + QByteArray::number(scodixNo) + " 0 R>>>> /Contents [" : ">>>> /Contents [";
            dict += QByteArray::number(k + 1) + " 0 R ]";
            if (annotsOf.count(i))
                dict += " /Annots " + qb(annotsOf[i]);
            dict += ">>";
            out.object(k, QByteArray::number(k) + " 0 obj\r" + dict + "\rendobj\r");
            ++k;
            QByteArray content = "/P" + qb(n) + " Do\r";
            const bool marked = opt.exPagesText.isEmpty() || opt.selected.contains(QString::number(i + 1));
            if (marked) {
                if (opt.opa == 1)
                    content += cncMarks(W, H, side, top);
                else
                    content += opaDots(W, H, side, top);
                if (opt.barCode)
                    content += barCodes(int(i), rows);
            }
            const QByteArray packed = Module1::deflate(content);
            out.object(k, QByteArray::number(k) + " 0 obj\r<</Length " + QByteArray::number(packed.size())
                              + " /Filter /FlateDecode>>\rstream\r\n" + packed + "\rendstream\rendobj\r");
            ++k;
        }
    }

    QByteArray cncMarks(double W, double H, const QString& sideText, const QString& topText)
    {
        const double S = num::val(sideText), T = num::val(topText), B = num::val(opt.white), L = num::val(opt.opaDia);
        auto P = [](double v) { return latin(Module1::points(v)); };
        auto p = [](double v) { return num::val(Module1::points(v)); };
        auto pl = [](double v) { return latin(num::plain(v)); };
        // The colour as four numbers, whatever was typed around them.
        const QStringList f = Module1::single_space(opt.opaValue).split(u' ');
        QByteArray c;
        for (int j = 0; j < 4; ++j)
            c += (j ? " " : "") + pl(num::val(j < f.size() ? f[j] : QString()));
        c += " K\r";
        auto line = [&c](const QByteArray& x, const QByteArray& y, const char* op) { c += x + ' ' + y + op + CR; };
        line(P(L + S), P(B), " m");
        line(P(S), P(B), " l");
        line(P(S), P(L + B), " l S");
        line(P(L + S), pl(H - p(T)), " m");
        line(P(S), pl(H - p(T)), " l");
        line(P(S), pl((H - p(T)) - p(L)), " l S");
        line(pl(W - p(L + S)), P(B), " m");
        line(pl(W - p(S)), P(B), " l");
        line(pl(W - p(S)), P(L + B), " l S");
        line(pl(W - p(L + S)), pl(H - p(T)), " m");
        line(pl(W - p(S)), pl(H - p(T)), " l");
        line(pl(W - p(S)), pl(H - p(L + T)), " l S");
        return c;
    }

    QByteArray opaDots(double W, double H, const QString& sideText, const QString& topText)
    {
        const double S = mmPoints(sideText), T = mmPoints(topText), D = mmPoints(opt.opaDia), Wr = mmPoints(opt.white);
        const double cx[4] = {S + D / 2, W - (S + D / 2), S + D / 2, W - (S + D / 2)};
        const double cy[4] = {T + D / 2, T + D / 2, H - (T + D / 2), H - (T + D / 2)};
        QByteArray c;
        if (num::val(opt.white) > 0) {
            c += "0 0 0 0 k\r";
            for (int j = 0; j < 4; ++j)
                c += "q " + latin(Module1::move(cx[j], cy[j])) + ' ' + latin(Module1::draw_circle(0, 0, D + 2 * Wr))
                    + " f Q\r";
        }
        c += opt.opaColor.compare(QStringLiteral("Black"), Qt::CaseInsensitive) == 0 ? "0 0 0 1 k\r" : "/OPA cs 1  scn\r";
        for (int j = 0; j < 4; ++j)
            c += "q " + latin(Module1::move(cx[j], cy[j])) + ' ' + latin(Module1::draw_circle(0, 0, D)) + " f Q\r";
        return c;
    }

    QByteArray barCodes(int i, QString rows[6][3])
    {
        const QString text = opt.batchString + num::plain(num::val(opt.batchNo) + i);
        if (csv) {
            if (rowsWritten++)
                csv->write("\n");
            csv->write(QByteArray::number(i + 1) + ',' + latin(text));
        }
        const QString M = code128Modules(text);
        QByteArray c;
        for (int col = 1; col <= 2; ++col) {
            const double L = mmPoints(rows[2][col]), Hb = mmPoints(rows[3][col]);
            double x = mmPoints(rows[0][col]);
            const double y = mmPoints(rows[1][col]);
            const QString align = rows[4][col];
            if (align.compare(QStringLiteral("Centre"), Qt::CaseInsensitive) == 0)
                x -= L / 2;
            else if (align.compare(QStringLiteral("Right"), Qt::CaseInsensitive) == 0)
                x -= L;
            const double a = std::trunc(num::val(rows[5][col]));
            c += "q 0 0 0 1 k 0 0 0 1 K\r1 0 0 1 " + latin(num::plain(x)) + ' ' + latin(num::plain(y)) + " cm\r";
            if (a != 0) {
                const double co = Module1::cos_deg(a), si = Module1::sin_deg(a);
                c += latin(num::plain(co) + ' ' + num::plain(si) + ' ' + num::plain(-si) + ' ' + num::plain(co))
                    + " 0 0 cm\r";
            }
            const qsizetype N = M.size();
            const QString mText = num::format(N ? L / double(N) : 0, QStringLiteral("0.000"));
            c += latin(mText) + " w\r";
            const double mw = num::val(mText);
            double pos = 0;
            for (qsizetype j = 0; j < N; ++j) {
                if (M[j] == u'1')
                    c += latin(Module1::linep(pos, 0, pos, Hb)) + CR;
                pos += mw;
            }
            c += "Q\r";
        }
        return c;
    }

    Marker& mk;
    pdfreader::PdfReader& rd;
    const Options& opt;
    Output& out;
    ui::WholeFile* csv;
    long long scodixNo = 0;
    int rowsWritten = 0;
    std::unordered_map<long long, long long> pageMap;   // old page -> new page
    std::unordered_map<long long, long long> annotPage; // annotation -> new page
    std::unordered_map<long long, size_t> annotIndex;   // annotation -> page index
    std::map<size_t, std::string> annotsOf;             // page index -> /Annots value
};

} // namespace

bool write_pdf(Marker& marker, const Options& opt, const QString& pdfIn, QString& pdfOut, const WriteHooks& hooks)
{
    pdfreader::PdfReader& rd = marker.reader;
    auto say = [&hooks](const QString& m) {
        if (hooks.message)
            hooks.message(m);
    };
    auto status = [&hooks](const QString& s) {
        if (hooks.status)
            hooks.status(s);
    };
    const bool barCode = opt.barCode && opt.opa == 0;
    if (barCode) {
        QString problem = batchTextProblem(opt.batchString);
        if (problem.isEmpty() && opt.batchString.isEmpty() && num::val(opt.batchNo) < 0)
            problem = batchTextProblem(QStringLiteral("-"));
        if (!problem.isEmpty()) {
            say(problem);
            return false;
        }
    }
    // Size question: the first page against the sheet.
    if (opt.opa == 0 && barCode && !rd.page_dim.empty()) {
        const auto f = QString::fromStdString(rd.page_dim[0]).split(u' ', Qt::SkipEmptyParts);
        if (f.size() >= 4) {
            const double w = Module1::pref_units(num::val(f[2]) - num::val(f[0]));
            const double h = Module1::pref_units(num::val(f[3]) - num::val(f[1]));
            if (w != num::val(opt.sheetWidth) || h != num::val(opt.sheetHeight)) {
                const QString q = QStringLiteral("PDF page size is ") + num::plain(w) + u'x' + num::plain(h) + u'\r'
                    + QStringLiteral("Specified size is ") + opt.sheetWidth + u'x' + opt.sheetHeight + u'\r'
                    + QStringLiteral("Proceed ?");
                if (!hooks.confirm || !hooks.confirm(q))
                    return false;
            }
        }
    }
    // Names.
    const QFileInfo in(pdfIn);
    QString base = in.fileName();
    const qsizetype dot = base.indexOf(QStringLiteral(".pdf"), 0, Qt::CaseInsensitive);
    if (dot >= 0)
        base = base.left(dot);
    const QDir dir = in.absoluteDir();
    pdfOut = dir.filePath(base + (opt.opa != 0 ? QStringLiteral("_cnc.pdf") : QStringLiteral("_opa.pdf")));
    const QString csvOut = dir.filePath(base + QStringLiteral("_csv.csv"));

    Output out;
    ui::WholeFile csv;
    auto refuseReplace = [&](const QString& name, int code) {
        say(QStringLiteral("Unable to delete existing ") + QFileInfo(name).fileName() + u'\r'
            + QStringLiteral("I/O Error Code : ") + QString::number(code));
        return false;
    };
    if (!out.file.open(pdfOut))
        return refuseReplace(pdfOut, int(out.file.error()));
    if (barCode) {
        if (!csv.open(csvOut))
            return refuseReplace(csvOut, int(csv.error()));
        csv.write("ScodixPage,ScodixBarcode\n");
    }

    Writer w(marker, opt, out, barCode ? &csv : nullptr);
    w.prepareMaps();
    out.put("%PDF-1.4\r");
    const long long r = pdfreader::text::leading_int(rd.root_object);
    status(QStringLiteral("Writing Objects"));
    const int last = int(std::max<size_t>(rd.object_nos.size(), 1) - 1);
    if (hooks.progress)
        hooks.progress(0, last);
    const std::unordered_set<long long> cs(marker.cstream.begin(), marker.cstream.end());
    std::unordered_set<std::string> pageRefs(rd.pages.begin(), rd.pages.end());
    for (size_t i = 0; i < rd.object_nos.size(); ++i) {
        if (i % 50 == 0 && hooks.progress)
            hooks.progress(int(i), last);
        const char type = i < rd.object_free.size() ? rd.object_free[i] : 'f';
        const long long n = rd.object_nos[i];
        if (type == 'f' || n == 0 || out.written.count(n))
            continue;
        if (n == r) {
            out.object(n, w.new_root(n) + CR);
        } else if (pageRefs.count(std::to_string(n) + " 0 R")) {
            out.object(n, qb(marker.newc_xobj(n)) + CR);
        } else if (cs.count(n)) {
            continue;
        } else {
            const QByteArray bytes = w.copied(n, type);
            if (!bytes.isEmpty())
                out.object(n, bytes + CR);
        }
    }
    status(QStringLiteral("Adding Registration Marks"));
    if (hooks.progress)
        hooks.progress(0, last);
    w.writeMarkObjects();
    const qint64 x = out.pos;
    status(QStringLiteral("Writing Cross Reference Table"));
    const long long m = out.written.empty() ? 0 : out.written.rbegin()->first;
    pdfreader::classic_xref(out.written, [&out](const std::string& piece) { out.put(qb(piece)); });
    // The document information when it was copied, and the identifier: the
    // input's first half kept, a second half of this file's own.
    QByteArray info;
    const auto infoRef = refNumbers(pdfreader::text::get_property(rd.trailer_object, "Info"));
    if (!infoRef.empty() && out.written.count(infoRef.front()))
        info = " /Info " + QByteArray::number(infoRef.front()) + ' '
            + QByteArray::number(out.written[infoRef.front()].generation) + " R";
    const QByteArray second = '<' + out.digest.result().toHex() + '>';
    QByteArray first = firstId(rd.trailer_object);
    if (first.isEmpty())
        first = second;
    const QByteArray trailer = "trailer\r<</Size " + QByteArray::number(m + 1) + " /Root " + latin(rootValue(rd.trailer_object))
        + info + " /ID [" + first + second + "]>>\rstartxref\r" + QByteArray::number(x) + "\r%%EOF";
    out.put(trailer);
    if (!out.file.commit())
        return refuseReplace(pdfOut, int(out.file.error()));
    if (barCode && !csv.commit())
        return refuseReplace(csvOut, int(csv.error()));
    return true;
}

} // namespace opa
