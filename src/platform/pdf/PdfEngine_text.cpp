// Fonts and text: font selection, metrics, text lines, text clipping and
// formatted paragraphs.
//
// Text goes out as Type0 fonts (2-byte glyph ids). A line in a painting mode
// is one BT..ET; lines in clipping modes (4-7) share one text object until a
// non-text operation ends it, so their glyphs clip together. Inside a text
// object coordinate changes go into Tm (cm is not allowed there).
#include "PdfEngine.h"

#include "FontCatalog.h"
#include "FontEmbedder.h"
#include "FontFace.h"
#include "FontParagraph.h"
#include "PdfEngine_p.h"

#include <algorithm>
#include <cmath>
#include <map>

using pdfcore::Mat;

namespace {

constexpr uint32_t kUnderline = 4, kStrikeOut = 8, kDoubleUnderline = 0x20;
constexpr uint32_t kDecorations = kUnderline | kStrikeOut | kDoubleUnderline;
constexpr double kSlantDegrees = 12.0;

struct SelectedFace
{
    std::shared_ptr<const fonts::FontFace> face;
    bool slant = false; // italic made by slanting an upright face
    QString family;
};

// A font as text is written with it.
struct FontUse
{
    int handle = -1;
    double size = 0;
    uint32_t style = 0; // decoration bits
};

} // namespace

struct PdfFontState
{
    std::vector<SelectedFace> faces;            // handle -> face
    std::map<std::pair<QString, int>, int> byFace; // (file, index*2 + slant) -> handle
    std::map<std::pair<QString, uint32_t>, int> byRequest; // (name lower, style) -> handle
    FontUse current; // font of the outermost state, kept by the next page

    // Fonts of the current output document.
    quint64 docSerial = 0;
    std::weak_ptr<fonts::FontEmbedder> embedder;

    // Open text object.
    bool inText = false;
    bool clipObject = false;
    Mat btCtm;            // user space in force at BT
    int emittedMode = -1; // Tr written in this object
    QByteArray emittedFont; // "/Name size" written in this object

    const SelectedFace* face(int handle) const
    {
        return handle >= 0 && handle < int(faces.size()) ? &faces[size_t(handle)] : nullptr;
    }
};

namespace {

PdfFontState& state(PdfEngine::Impl& d)
{
    if (!d.fonts) {
        d.fonts = std::make_shared<PdfFontState>();
        PdfFontState* st = d.fonts.get();
        PdfEngine::Impl* impl = &d;
        d.endTextHook = [st, impl] {
            if (st->inText) {
                st->inText = false;
                impl->addOps("ET\n");
            }
        };
    }
    return *d.fonts;
}

// Handle of the face for a family and style; -1 when no face is usable.
// refused: a face passed over because its licence forbids embedding.
int resolveFont(PdfFontState& st, const QString& name, uint32_t style, QString* refused = nullptr)
{
    const uint32_t faceStyle = style & ~kDecorations;
    const auto req = std::make_pair(name.toLower(), faceStyle);
    if (auto it = st.byRequest.find(req); it != st.byRequest.end())
        return it->second;
    int handle = -1;
    if (auto choice = fonts::matchFace(name, faceStyle)) {
        if (refused)
            *refused = choice->refused;
        if (auto face = fonts::FontFace::load(choice->file, choice->index)) {
            const auto key = std::make_pair(choice->file, choice->index * 2 + int(choice->slantNeeded));
            if (auto it = st.byFace.find(key); it != st.byFace.end()) {
                handle = it->second;
            } else {
                handle = int(st.faces.size());
                st.faces.push_back({face, choice->slantNeeded, choice->family});
                st.byFace.emplace(key, handle);
            }
        }
    }
    st.byRequest.emplace(req, handle);
    return handle;
}

// The font in force: the page's state when it carries one, else the last set.
FontUse currentFont(PdfEngine::Impl& d)
{
    PdfFontState& st = state(d);
    if (auto* gs = d.gs(); gs && gs->font >= 0)
        return {gs->font, gs->fontSize, gs->fontStyle};
    return st.current;
}

double unitsToPoints(const fonts::FontFace& f, double units, double size)
{
    return units * size / f.unitsPerEm();
}

fonts::FontEmbedder* embedder(PdfEngine::Impl& d)
{
    if (!d.doc || !d.doc->pdf)
        return nullptr;
    PdfFontState& st = state(d);
    auto emb = st.embedder.lock();
    if (!emb || st.docSerial != d.doc->serial) {
        // The document owns its embedder through its write hook.
        emb = std::make_shared<fonts::FontEmbedder>(*d.doc->pdf);
        st.embedder = emb;
        st.docSerial = d.doc->serial;
        d.doc->beforeWrite.push_back([emb] { emb->finish(); });
    }
    return emb.get();
}

void endText(PdfEngine::Impl& d)
{
    d.endTextObject();
}

// Opens a text object fit for the mode, or keeps the open clipping one.
// False when nothing may be drawn.
bool beginText(PdfEngine::Impl& d, bool clip)
{
    PdfFontState& st = state(d);
    auto* p = d.page();
    if (!p)
        return false;
    if (st.inText && clip && st.clipObject) {
        if (!p->gs.ctm.invertible())
            return false;
        return d.flushState(PdfEngine::Impl::FlushFill | PdfEngine::Impl::FlushStroke
                            | PdfEngine::Impl::FlushLine);
    }
    d.endTextObject();
    if (!d.flushState(PdfEngine::Impl::FlushAll))
        return false;
    d.addOps("BT\n");
    st.inText = true;
    st.clipObject = clip;
    st.btCtm = p->em.ctm;
    st.emittedMode = -1;
    st.emittedFont.clear();
    return true;
}

// Writes glyphs with their origin at `local` (a matrix in the current user
// space) inside the open text object.
// Character spacing, horizontal scaling (percent) and rise of a run.
struct RunParams
{
    double charSpacing = 0, hscale = 100, rise = 0;
    bool plain() const { return charSpacing == 0 && hscale == 100 && rise == 0; }
};

void showGlyphs(PdfEngine::Impl& d, const FontUse& font, const Mat& local,
                const std::vector<fonts::ShapedGlyph>& glyphs, const QString& text,
                const std::vector<double>* extra, const RunParams& run = {})
{
    PdfFontState& st = state(d);
    const SelectedFace* sf = st.face(font.handle);
    fonts::FontEmbedder* emb = embedder(d);
    auto* p = d.page();
    if (!sf || !emb || !p)
        return;
    emb->use(sf->face, glyphs, text);
    const std::string res = d.addResource("/Font", emb->fontObject(sf->face));
    QByteArray ops;
    const QByteArray fontOp = "/" + QByteArray::fromStdString(res) + " " + pdfcore::num(font.size);
    if (fontOp != st.emittedFont) {
        ops += fontOp + " Tf\n";
        st.emittedFont = fontOp;
    }
    const int mode = std::clamp(p->gs.textDrawMode, 0, 7);
    if (mode != st.emittedMode) {
        ops += QByteArray::number(mode) + " Tr\n";
        st.emittedMode = mode;
    }
    Mat m = local;
    if (sf->slant)
        m = Mat{1, 0, std::tan(kSlantDegrees * M_PI / 180.0), 1, 0, 0}.then(m);
    const auto inv = st.btCtm.inverted();
    if (!inv)
        return;
    m = m.then(p->gs.ctm).then(*inv);
    ops += pdfcore::num(m.a, 6) + ' ' + pdfcore::num(m.b, 6) + ' ' + pdfcore::num(m.c, 6) + ' '
           + pdfcore::num(m.d, 6) + ' ' + pdfcore::num(m.e) + ' ' + pdfcore::num(m.f) + " Tm\n";
    // Spacing, scaling and rise live in the graphics state beyond ET: set
    // around the run and put back.
    if (!run.plain())
        ops += pdfcore::num(run.charSpacing) + " Tc " + pdfcore::num(run.hscale) + " Tz "
               + pdfcore::num(run.rise) + " Ts\n";
    ops += fonts::tjOperand(*sf->face, glyphs, extra, font.size) + " TJ\n";
    if (!run.plain())
        ops += "0 Tc 100 Tz 0 Ts\n";
    d.addOps(ops);
}

// Underline, double underline and strike-out of a run from x0 to x1 on the
// baseline y, in user space, outside any text object.
void drawDecorations(PdfEngine::Impl& d, const FontUse& font, double x0, double x1, double y)
{
    const SelectedFace* sf = state(d).face(font.handle);
    auto* p = d.page();
    if (!sf || !p || !(font.style & kDecorations) || x1 <= x0)
        return;
    const int mode = p->gs.textDrawMode;
    if (mode == 3 || mode >= 4)
        return; // invisible and clipping text draw no lines
    const fonts::FontFace& f = *sf->face;
    QByteArray ops;
    auto bar = [&](double centre, double thickness) {
        const double t = unitsToPoints(f, thickness, font.size);
        const double c = unitsToPoints(f, centre, font.size);
        ops += pdfcore::num(x0) + ' ' + pdfcore::num(y + c - t / 2) + ' ' + pdfcore::num(x1 - x0)
               + ' ' + pdfcore::num(t) + " re\n";
    };
    if (font.style & kDoubleUnderline) {
        bar(f.underlinePosition(), f.underlineThickness());
        bar(f.underlinePosition() - 2.0 * f.underlineThickness(), f.underlineThickness());
    } else if (font.style & kUnderline) {
        bar(f.underlinePosition(), f.underlineThickness());
    }
    if (font.style & kStrikeOut)
        bar(f.strikeoutPosition() + f.strikeoutThickness() / 2.0, f.strikeoutThickness());
    if (ops.isEmpty())
        return;
    ops += mode == 1 ? "S\n" : mode == 2 ? "B\n" : "f\n";
    d.addOps(ops);
}

bool finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Writes one run of text at (x, y) of the current user space. extra: room
// after each glyph (justification). Returns the advance in points.
bool writeRun(PdfEngine::Impl& d, const FontUse& font, double x, double y, const QString& text,
              const std::vector<fonts::ShapedGlyph>& glyphs, const std::vector<double>* extra,
              double advance, const RunParams& run = {})
{
    auto* p = d.page();
    if (!p || glyphs.empty())
        return p != nullptr;
    const bool clip = p->gs.textDrawMode >= 4 && p->gs.textDrawMode <= 7;
    if (!beginText(d, clip))
        return false;
    showGlyphs(d, font, Mat::translate(x, y), glyphs, text, extra, run);
    if (!clip) {
        endText(d);
        drawDecorations(d, font, x, x + advance, y);
    }
    return true;
}

} // namespace

std::vector<SysFontInfo> PdfEngine::GetSysFontInfos() const
{
    return fonts::sysFontInfos();
}

int PdfEngine::SetFont(const QString& name, uint32_t style, double size, bool, int)
{
    PdfFontState& st = state(*d);
    QString refused;
    const int handle = resolveFont(st, name, style, &refused);
    if (handle >= 0 && !refused.isEmpty())
        d->fail(PdfError::Refused,
                QStringLiteral("The font \"%1\" may not be embedded; \"%2\" is used instead")
                    .arg(refused, st.faces[size_t(std::max(handle, 0))].face->file()));
    if (handle < 0) {
        d->fail(PdfError::NoObject, QStringLiteral("No font is installed for \"%1\"").arg(name));
        return PdfError::NoObject;
    }
    const FontUse use{handle, (std::isfinite(size) && size > 0) ? size : 0.0, style & kDecorations};
    if (auto* p = d->page()) {
        // States saved on this page before its first font keep the font that
        // was in force then.
        for (auto& [saved, em] : p->stack)
            if (saved.font < 0) {
                saved.font = st.current.handle;
                saved.fontSize = st.current.size;
                saved.fontStyle = st.current.style;
            }
        p->gs.font = use.handle;
        p->gs.fontSize = use.size;
        p->gs.fontStyle = use.style;
        // A font set inside a saved state ends with it; the next page keeps
        // the font of the outermost state.
        if (!p->stack.empty())
            return handle;
    }
    st.current = use;
    // The font the next page starts with (chosen between pages or documents too).
    d->font = use.handle;
    d->fontSize = use.size;
    d->fontStyle = use.style;
    return handle;
}

double PdfEngine::GetTextWidth(const QString& text) const
{
    const FontUse font = currentFont(*d);
    const SelectedFace* sf = state(*d).face(font.handle);
    if (!sf || font.size <= 0)
        return 0;
    return unitsToPoints(*sf->face, double(sf->face->advance(fonts::printable(text))), font.size);
}

double PdfEngine::GetAscent() const
{
    const FontUse font = currentFont(*d);
    const SelectedFace* sf = state(*d).face(font.handle);
    return sf && font.size > 0 ? unitsToPoints(*sf->face, sf->face->ascender(), font.size) : 0;
}

double PdfEngine::GetDescent() const
{
    const FontUse font = currentFont(*d);
    const SelectedFace* sf = state(*d).face(font.handle);
    return sf && font.size > 0 ? unitsToPoints(*sf->face, sf->face->descender(), font.size) : 0;
}

bool PdfEngine::WriteText(double x, double y, const QString& text)
{
    if (!d->page())
        return false;
    if (!finite({x, y}))
        return false;
    const FontUse font = currentFont(*d);
    const SelectedFace* sf = state(*d).face(font.handle);
    if (!sf) {
        d->fail(PdfError::NoObject, QStringLiteral("WriteText: no font selected"));
        return false;
    }
    if (font.size <= 0)
        return false;
    const QString shown = fonts::printable(text);
    if (shown.isEmpty())
        return true;
    const auto glyphs = sf->face->shape(shown);
    int64_t units = 0;
    for (const auto& g : glyphs)
        units += g.advance;
    return writeRun(*d, font, x, y, shown, glyphs, nullptr,
                    unitsToPoints(*sf->face, double(units), font.size));
}

bool PdfEngine::SetTextDrawMode(int mode)
{
    auto* gs = d->gs();
    if (!gs || mode < 0 || mode > 7)
        return false;
    if (mode < 4)
        d->endTextObject();
    gs->textDrawMode = mode;
    return true;
}

int PdfEngine::TestGlyphs(int font, const QString& text) const
{
    const SelectedFace* sf = state(*d).face(font);
    if (!sf) {
        d->fail(PdfError::NoObject, QStringLiteral("TestGlyphs: no font %1").arg(font));
        return PdfError::NoObject;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        const qsizetype at = i;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (c < 0x20)
            continue;
        if (!sf->face->glyphFor(c))
            return int(at);
    }
    return -1;
}

bool PdfEngine::WriteFTextEx(double x, double y, double w, double h, int align, const QString& ftext)
{
    auto* p = d->page();
    if (!p || !finite({x, y, w, h}))
        return false;
    PdfFontState& st = state(*d);
    if (align < 0 || align > 3)
        align = 0;
    const FontUse font = currentFont(*d);
    fonts::ParaStyle start;
    start.font = font.handle;
    start.size = font.size;
    start.decorations = font.style;
    fonts::FontResolver resolver;
    resolver.resolve = [&st](const QString& family, uint32_t style) {
        return resolveFont(st, family, style);
    };
    resolver.family = [&st](int handle) {
        const SelectedFace* sf = st.face(handle);
        return sf ? sf->family : QString();
    };
    const fonts::Paragraph para = fonts::parseParagraph(ftext, start, align, resolver);

    auto styleFace = [&](int style) -> const SelectedFace* {
        return st.face(para.styles[size_t(style)].font);
    };
    const fonts::ShapedParagraph shaped(para, [&](int style) -> const fonts::FontFace* {
        const SelectedFace* sf = styleFace(style);
        return sf ? sf->face.get() : nullptr;
    });
    const std::vector<double>& widths = shaped.widths();
    auto ascent = [&](int style) {
        const SelectedFace* sf = styleFace(style);
        const double size = para.styles[size_t(style)].size;
        return sf && size > 0 ? unitsToPoints(*sf->face, sf->face->ascender(), size) : 0.0;
    };
    const std::vector<fonts::ParaLine> lines = fonts::layoutParagraph(para, w, align, widths, ascent);

    const pdfcore::Colour savedFill = p->gs.fill;
    double baseline = y;
    bool ok = true;
    for (const fonts::ParaLine& line : lines) {
        baseline -= line.baselineDrop;
        if (h > 0 && baseline < y - h)
            break;
        // Trailing blanks take no room; blanks inside a justified line share
        // what is left of the width.
        size_t end = line.end;
        while (end > line.begin && para.chars[end - 1].text == QLatin1String(" "))
            --end;
        double left = x;
        double gap = 0;
        if (w > 0) {
            if (line.align == 1)
                left = x + (w - line.width) / 2;
            else if (line.align == 2)
                left = x + w - line.width;
            else if (line.align == 3 && !line.paragraphEnd && line.width < w) {
                int blanks = 0;
                for (size_t k = line.begin; k < end; ++k)
                    blanks += para.chars[k].text == QLatin1String(" ");
                if (blanks > 0)
                    gap = (w - line.width) / blanks;
            }
        } else if (line.align == 1) {
            left = x - line.width / 2;
        } else if (line.align == 2) {
            left = x - line.width;
        }
        double pen = left;
        for (size_t k = line.begin; k < end;) {
            const int style = para.chars[k].style;
            size_t r = k;
            double runWidth = 0;
            int blanks = 0;
            while (r < end && para.chars[r].style == style) {
                runWidth += widths[r];
                blanks += para.chars[r].text == QLatin1String(" ");
                ++r;
            }
            const QString text = shaped.text(k, r);
            const fonts::ParaStyle& ps = para.styles[size_t(style)];
            const SelectedFace* sf = styleFace(style);
            if (sf && ps.size > 0 && !text.isEmpty()) {
                const auto glyphs = shaped.glyphs(k, r);
                std::vector<double> extra;
                if (gap > 0) {
                    extra.resize(glyphs.size(), 0.0);
                    for (size_t g = 0; g < glyphs.size(); ++g)
                        if (text[qsizetype(glyphs[g].cluster)] == QLatin1Char(' '))
                            extra[g] = gap * 100.0 / ps.hscale;
                }
                if (ps.fill) {
                    const auto& v = *ps.fill;
                    p->gs.fill.kind = v.size() == 1   ? pdfcore::Colour::Gray
                                      : v.size() == 3 ? pdfcore::Colour::RGB
                                                      : pdfcore::Colour::CMYK;
                    p->gs.fill.cs = -1;
                    p->gs.fill.v = v;
                } else {
                    p->gs.fill = savedFill;
                }
                const double advance = runWidth + gap * blanks;
                ok = writeRun(*d, {ps.font, ps.size, ps.decorations}, pen, baseline, text, glyphs,
                              gap > 0 ? &extra : nullptr, advance,
                              {ps.charSpacing, ps.hscale, ps.rise})
                     && ok;
                pen += advance;
            } else {
                ok = ok && (sf || text.isEmpty() || ps.size <= 0);
                pen += runWidth + gap * blanks;
            }
            k = r;
        }
    }
    p->gs.fill = savedFill;
    return ok;
}
