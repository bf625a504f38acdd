#include "FontParagraph.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace fonts {

namespace {

constexpr uint32_t kUnderline = 4, kStrikeOut = 8, kDoubleUnderline = 0x20;

std::optional<double> number(const QString& s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<std::vector<double>> colour(const QString& arg)
{
    const QStringList parts =
        arg.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (parts.size() != 1 && parts.size() != 3 && parts.size() != 4)
        return std::nullopt;
    std::vector<double> v;
    for (const QString& p : parts) {
        auto n = number(p);
        if (!n)
            return std::nullopt;
        v.push_back(std::clamp(*n / 100.0, 0.0, 1.0));
    }
    if (v.size() == 1)
        v[0] = 1.0 - v[0]; // percent of black as a grey level
    return v;
}

bool isBlank(const ParaChar& c) { return c.text == QLatin1String(" "); }

} // namespace

Paragraph parseParagraph(const QString& t, const ParaStyle& start, int align,
                         const FontResolver& fonts)
{
    Paragraph p;
    p.styles.push_back(start);
    ParaStyle st = start;
    int styleIndex = 0;
    double lineDistance = -1;
    bool lineHasChars = false;

    auto useStyle = [&] {
        auto it = std::find(p.styles.begin(), p.styles.end(), st);
        if (it == p.styles.end()) {
            p.styles.push_back(st);
            it = p.styles.end() - 1;
        }
        styleIndex = int(it - p.styles.begin());
    };
    auto addChar = [&](const QString& text) {
        p.chars.push_back({text, styleIndex, align, lineDistance, false});
        lineHasChars = true;
    };
    auto lineBreak = [&] {
        if (!lineHasChars)
            p.chars.push_back({QString(), styleIndex, align, lineDistance, false});
        p.chars.back().breakAfter = true;
        lineHasChars = false;
    };
    // Applies a bracketed command; false when its argument cannot be read.
    auto command = [&](const QString& code, const QString& arg) {
        if (code == QLatin1String("FT")) {
            const qsizetype colon = arg.lastIndexOf(QLatin1Char(':'));
            QString family = (colon < 0 ? arg : arg.left(colon)).trimmed();
            uint32_t style = 0;
            if (colon >= 0) {
                bool ok = false;
                style = arg.mid(colon + 1).trimmed().toUInt(&ok);
                if (!ok)
                    return;
            }
            if (family.isEmpty() && fonts.family)
                family = fonts.family(st.font);
            const int h = fonts.resolve ? fonts.resolve(family, style) : -1;
            if (h < 0)
                return;
            st.font = h;
            st.decorations = (st.decorations & (kUnderline | kStrikeOut))
                             | (style & (kUnderline | kStrikeOut | kDoubleUnderline));
        } else if (code == QLatin1String("FC")) {
            auto c = colour(arg);
            if (!c)
                return;
            st.fill = c;
        } else {
            auto n = number(arg);
            if (!n)
                return;
            if (code == QLatin1String("FS"))
                st.size = std::max(0.0, *n);
            else if (code == QLatin1String("LD"))
                lineDistance = std::max(0.0, *n);
            else if (code == QLatin1String("CS"))
                st.charSpacing = *n;
            else if (code == QLatin1String("TL"))
                st.rise = *n;
            else if (code == QLatin1String("TR") && *n > 0)
                st.hscale = *n;
        }
        useStyle();
    };

    static const QStringList bracketCodes = {"FT", "FS", "LD", "CS", "FC", "TL", "TR"};
    static const QStringList hashCodes = {"le", "ce", "re", "ju", "ul", "st", "us"};
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('\\') && i + 3 < t.size()) {
            const QString code = t.mid(i + 1, 2);
            const QChar after = t[i + 3];
            if (after == QLatin1Char('[') && bracketCodes.contains(code, Qt::CaseInsensitive)) {
                const qsizetype close = t.indexOf(QLatin1Char(']'), i + 4);
                if (close >= 0) {
                    command(code.toUpper(), t.mid(i + 4, close - i - 4));
                    i = close;
                    continue;
                }
            } else if (after == QLatin1Char('#') && hashCodes.contains(code, Qt::CaseInsensitive)) {
                const QString h = code.toLower();
                if (h == QLatin1String("le"))
                    align = 0;
                else if (h == QLatin1String("ce"))
                    align = 1;
                else if (h == QLatin1String("re"))
                    align = 2;
                else if (h == QLatin1String("ju"))
                    align = 3;
                else if (h == QLatin1String("ul"))
                    st.decorations ^= kUnderline;
                else if (h == QLatin1String("st"))
                    st.decorations ^= kStrikeOut;
                else
                    st.decorations &= ~(kUnderline | kStrikeOut | kDoubleUnderline);
                useStyle();
                i += 3;
                continue;
            }
        }
        if (c == QLatin1Char('\r')) {
            if (i + 1 < t.size() && t[i + 1] == QLatin1Char('\n'))
                ++i;
            lineBreak();
            continue;
        }
        if (c == QLatin1Char('\n')) {
            lineBreak();
            continue;
        }
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            continue;
        if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            addChar(t.mid(i, 2));
            ++i;
            continue;
        }
        addChar(QString(c));
    }
    if (p.chars.empty())
        p.chars.push_back({QString(), styleIndex, align, lineDistance, false});
    return p;
}

std::vector<ParaLine> layoutParagraph(const Paragraph& p, double w, int startAlign,
                                      const ParaMetrics& m)
{
    std::vector<double> widths(p.chars.size(), 0.0);
    for (size_t i = 0; i < p.chars.size(); ++i)
        widths[i] = p.chars[i].text.isEmpty() ? 0.0 : m.width(p.chars[i]);
    return layoutParagraph(p, w, startAlign, widths, m.ascent);
}

std::vector<ParaLine> layoutParagraph(const Paragraph& p, double w, int startAlign,
                                      const std::vector<double>& widths,
                                      const std::function<double(int style)>& ascent)
{
    std::vector<ParaLine> lines;
    const size_t n = p.chars.size();

    auto lineWidth = [&](size_t b, size_t e) {
        while (e > b && isBlank(p.chars[e - 1]))
            --e;
        double s = 0;
        for (size_t k = b; k < e; ++k)
            s += widths[k];
        return s;
    };
    auto addLine = [&](size_t b, size_t e, bool paragraphEnd) {
        ParaLine l;
        l.begin = b;
        l.end = e;
        l.width = lineWidth(b, e);
        const ParaChar& first = p.chars[std::min(b, n - 1)];
        l.align = b < n ? first.align : startAlign;
        l.paragraphEnd = paragraphEnd;
        if (lines.empty()) {
            l.baselineDrop = ascent(first.style);
        } else if (first.lineDistance >= 0) {
            l.baselineDrop = first.lineDistance;
        } else {
            double size = p.styles[size_t(first.style)].size;
            for (size_t k = b; k < e; ++k)
                size = std::max(size, p.styles[size_t(p.chars[k].style)].size);
            l.baselineDrop = 1.2 * size;
        }
        lines.push_back(l);
    };

    size_t s = 0;
    while (s < n) {
        size_t e = s;
        while (e < n && !p.chars[e].breakAfter)
            ++e;
        e = std::min(e + 1, n); // the range ends after its break
        if (w <= 0) {
            addLine(s, e, true);
            s = e;
            continue;
        }
        size_t i = s;
        while (i < e) {
            const size_t lineStart = i;
            double width = 0;
            size_t lastBlank = SIZE_MAX;
            size_t lineEnd = e, next = e;
            for (size_t j = i; j < e; ++j) {
                if (isBlank(p.chars[j])) {
                    lastBlank = j;
                } else if (width + widths[j] > w && j > lineStart) {
                    if (lastBlank != SIZE_MAX && lastBlank > lineStart) {
                        lineEnd = lastBlank;
                        next = lastBlank + 1;
                    } else {
                        lineEnd = j;
                        next = j;
                    }
                    break;
                }
                width += widths[j];
            }
            if (next < e) {
                while (next < e && isBlank(p.chars[next]))
                    ++next;
                while (lineEnd > lineStart + 1 && isBlank(p.chars[lineEnd - 1]))
                    --lineEnd;
            }
            addLine(lineStart, lineEnd, next >= e);
            i = next;
        }
        s = e;
    }
    return lines;
}

ShapedParagraph::ShapedParagraph(const Paragraph& p,
                                 const std::function<const FontFace*(int style)>& face)
{
    const size_t n = p.chars.size();
    widths_.assign(n, 0.0);
    runIndex_.assign(n, 0);
    scripts_.reserve(n);
    for (const ParaChar& c : p.chars)
        scripts_.push_back(FontFace::script(c.text));
    for (size_t b = 0; b < n;) {
        Run r;
        r.begin = b;
        const int style = p.chars[b].style;
        size_t e = b;
        while (e < n && p.chars[e].style == style) {
            r.at.push_back(r.text.size());
            r.text += p.chars[e].text;
            runIndex_[e] = runs_.size();
            if (p.chars[e++].breakAfter)
                break;
        }
        r.at.push_back(r.text.size());
        r.end = e;
        const ParaStyle& ps = p.styles[size_t(style)];
        r.face = ps.size > 0 ? face(style) : nullptr;
        if (r.face && !r.text.isEmpty()) {
            r.script = script(b, e);
            r.glyphs = r.face->shape(r.text);
            r.ordered = std::is_sorted(r.glyphs.begin(), r.glyphs.end(),
                                       [](const ShapedGlyph& x, const ShapedGlyph& y) {
                                           return x.cluster < y.cluster;
                                       });
            for (size_t c = b; c < e; ++c) {
                const qsizetype from = r.at[c - b], to = r.at[c - b + 1];
                if (from == to)
                    continue;
                int64_t units = 0;
                size_t count = 0;
                const auto own = scripts_[c] == 0 || scripts_[c] == r.script ? cut(r, from, to)
                                                                             : std::nullopt;
                if (own && own->first < own->second) {
                    for (size_t k = own->first; k < own->second; ++k)
                        units += r.glyphs[k].advance;
                    count = own->second - own->first;
                } else {
                    const std::vector<ShapedGlyph> alone = r.face->shape(p.chars[c].text);
                    for (const ShapedGlyph& g : alone)
                        units += g.advance;
                    count = alone.size();
                }
                const double advance = double(units) * ps.size / r.face->unitsPerEm();
                widths_[c] = (advance + ps.charSpacing * double(count)) * ps.hscale / 100.0;
            }
        }
        runs_.push_back(std::move(r));
        b = e;
    }
}

const ShapedParagraph::Run& ShapedParagraph::runOf(size_t c) const
{
    return runs_[runIndex_[c]];
}

uint32_t ShapedParagraph::script(size_t begin, size_t end) const
{
    for (size_t c = begin; c < end; ++c)
        if (scripts_[c] != 0)
            return scripts_[c];
    return 0;
}

std::optional<std::pair<size_t, size_t>> ShapedParagraph::cut(const Run& r, qsizetype a, qsizetype b)
{
    if (!r.ordered)
        return std::nullopt;
    auto firstFrom = [&](qsizetype offset) {
        return size_t(std::lower_bound(r.glyphs.begin(), r.glyphs.end(), uint32_t(offset),
                                       [](const ShapedGlyph& g, uint32_t o) { return g.cluster < o; })
                      - r.glyphs.begin());
    };
    // A cut must fall where a cluster starts, on a glyph safe to break before.
    auto cleanCut = [&](size_t g, qsizetype offset) {
        if (offset == 0 || offset == r.text.size())
            return true;
        return g < r.glyphs.size() && r.glyphs[g].cluster == uint32_t(offset) && !r.glyphs[g].unsafeToBreak;
    };
    const size_t g0 = firstFrom(a), g1 = firstFrom(b);
    if (!cleanCut(g0, a) || !cleanCut(g1, b))
        return std::nullopt;
    return std::make_pair(g0, g1);
}

std::optional<ShapedParagraph::Piece> ShapedParagraph::piece(size_t begin, size_t end) const
{
    if (begin >= end || end > widths_.size() || end > runOf(begin).end)
        return std::nullopt;
    const Run& r = runOf(begin);
    return Piece{&r, r.at[begin - r.begin], r.at[end - r.begin]};
}

QString ShapedParagraph::text(size_t begin, size_t end) const
{
    const auto p = piece(begin, end);
    return p ? p->run->text.mid(p->from, p->to - p->from) : QString();
}

std::vector<ShapedGlyph> ShapedParagraph::glyphs(size_t begin, size_t end) const
{
    const auto p = piece(begin, end);
    if (!p || !p->run->face || p->from == p->to)
        return {};
    const Run& r = *p->run;
    const auto g = script(begin, end) == r.script ? cut(r, p->from, p->to) : std::nullopt;
    if (!g)
        return r.face->shape(r.text.mid(p->from, p->to - p->from));
    std::vector<ShapedGlyph> out(r.glyphs.begin() + std::ptrdiff_t(g->first),
                                 r.glyphs.begin() + std::ptrdiff_t(g->second));
    for (ShapedGlyph& glyph : out)
        glyph.cluster -= uint32_t(p->from);
    return out;
}

} // namespace fonts
