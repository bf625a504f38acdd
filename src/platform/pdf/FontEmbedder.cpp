#include "FontEmbedder.h"

#include <QCryptographicHash>
#include <QFile>

#include <cmath>

namespace fonts {

QByteArray pdfNumber(double v)
{
    if (!std::isfinite(v))
        return "0";
    double r = std::round(v * 10000.0) / 10000.0;
    if (r == 0)
        return "0";
    QByteArray s = QByteArray::number(r, 'f', 4);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    return s;
}

namespace {

QByteArray hex4(uint32_t v)
{
    return QByteArray::number(v & 0xFFFF, 16).rightJustified(4, '0').toUpper();
}

QByteArray utf16Hex(const QString& s)
{
    QByteArray out;
    for (QChar c : s)
        out += hex4(c.unicode());
    return out;
}

QByteArray toUnicodeCMap(const std::map<uint32_t, QString>& glyphs)
{
    QByteArray cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::pair<uint32_t, QString>> mapped;
    for (const auto& [gid, text] : glyphs)
        if (gid != 0 && !text.isEmpty())
            mapped.emplace_back(gid, text);
    for (size_t i = 0; i < mapped.size(); i += 100) {
        const size_t n = std::min<size_t>(100, mapped.size() - i);
        cmap += QByteArray::number(qulonglong(n)) + " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k)
            cmap += "<" + hex4(mapped[k].first) + "> <" + utf16Hex(mapped[k].second) + ">\n";
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CIDFont defineresource pop\nend\nend\n";
    return cmap;
}

// Six capital letters naming the subset, from the face and its glyphs.
QByteArray subsetTag(const FontFace& face, const std::vector<uint32_t>& gids)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(face.postScriptName().toUtf8());
    for (uint32_t g : gids)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(&g), sizeof g));
    const QByteArray d = h.result();
    QByteArray tag;
    for (int i = 0; i < 6; ++i)
        tag += char('A' + uchar(d[i]) % 26);
    return tag;
}

QPDFObjectHandle name(const QByteArray& n)
{
    return QPDFObjectHandle::newName(QByteArray('/' + n).toStdString());
}

} // namespace

FontEmbedder::Entry& FontEmbedder::entry(const std::shared_ptr<const FontFace>& face)
{
    auto it = entries_.find(face.get());
    if (it == entries_.end()) {
        Entry e;
        e.face = face;
        e.type0 = pdf_.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Font /Subtype /Type0 /Encoding /Identity-H >>"));
        it = entries_.emplace(face.get(), std::move(e)).first;
    }
    return it->second;
}

QPDFObjectHandle FontEmbedder::fontObject(const std::shared_ptr<const FontFace>& face)
{
    return entry(face).type0;
}

void FontEmbedder::use(const std::shared_ptr<const FontFace>& face,
                       const std::vector<ShapedGlyph>& glyphs, const QString& text)
{
    Entry& e = entry(face);
    // Each glyph stands for the characters of its cluster; the first glyph of
    // a cluster carries them, the others none.
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const uint32_t gid = glyphs[i].gid;
        auto known = e.glyphs.find(gid);
        if (known != e.glyphs.end() && !known->second.isEmpty())
            continue;
        const uint32_t cl = glyphs[i].cluster;
        const bool first = i == 0 || glyphs[i - 1].cluster != cl;
        QString chars;
        if (first) {
            // The cluster runs to the next greater cluster value.
            uint32_t end = uint32_t(text.size());
            for (const ShapedGlyph& g : glyphs)
                if (g.cluster > cl && g.cluster < end)
                    end = g.cluster;
            chars = text.mid(cl, end - cl);
        }
        if (known == e.glyphs.end())
            e.glyphs.emplace(gid, chars);
        else if (!chars.isEmpty())
            known->second = chars;
        else
            continue;
        e.dirty = true;
    }
}

void FontEmbedder::finish()
{
    for (auto& [key, e] : entries_) {
        if (e.dirty)
            write(e);
        e.dirty = false;
    }
}

void FontEmbedder::write(Entry& e)
{
    const FontFace& face = *e.face;
    std::vector<uint32_t> gids;
    gids.reserve(e.glyphs.size());
    for (const auto& [gid, text] : e.glyphs)
        gids.push_back(gid);

    // A rewrite (more glyphs used since) replaces the objects of the last one.
    for (QPDFObjectHandle& old : e.written)
        pdf_.replaceObject(old.getObjGen(), QPDFObjectHandle::newNull());
    e.written.clear();

    const double unit = 1000.0 / face.unitsPerEm();
    const QByteArray baseName = subsetTag(face, gids) + "+" + face.postScriptName().toLatin1();

    QPDFObjectHandle desc = QPDFObjectHandle::newDictionary();
    desc.replaceKey("/Type", name("FontDescriptor"));
    desc.replaceKey("/FontName", name(baseName));
    int flags = 4; // symbolic: glyphs chosen by id
    if (face.fixedPitch())
        flags |= 1;
    if (face.serif())
        flags |= 2;
    if (face.italic() || face.italicAngle() != 0)
        flags |= 64;
    desc.replaceKey("/Flags", QPDFObjectHandle::newInteger(flags));
    const int* bb = face.bbox();
    desc.replaceKey("/FontBBox", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                                     QPDFObjectHandle::newInteger(std::lround(bb[0] * unit)),
                                     QPDFObjectHandle::newInteger(std::lround(bb[1] * unit)),
                                     QPDFObjectHandle::newInteger(std::lround(bb[2] * unit)),
                                     QPDFObjectHandle::newInteger(std::lround(bb[3] * unit))}));
    desc.replaceKey("/ItalicAngle", QPDFObjectHandle::newReal(face.italicAngle(), 2));
    desc.replaceKey("/Ascent", QPDFObjectHandle::newInteger(std::lround(face.ascender() * unit)));
    desc.replaceKey("/Descent",
                    QPDFObjectHandle::newInteger(-std::lround(face.descender() * unit)));
    desc.replaceKey("/CapHeight", QPDFObjectHandle::newInteger(std::lround(face.capHeight() * unit)));
    desc.replaceKey("/StemV", QPDFObjectHandle::newInteger(80));

    QByteArray program = face.subset(gids);
    if (program.isEmpty() && face.index() == 0) {
        QFile f(face.file());
        if (f.open(QIODevice::ReadOnly))
            program = f.readAll();
    }
    if (!program.isEmpty()) {
        QPDFObjectHandle file = QPDFObjectHandle::newStream(&pdf_, program.toStdString());
        e.written.push_back(file);
        if (face.cff()) {
            file.getDict().replaceKey("/Subtype", name("OpenType"));
            desc.replaceKey("/FontFile3", file);
        } else {
            file.getDict().replaceKey("/Length1", QPDFObjectHandle::newInteger(program.size()));
            desc.replaceKey("/FontFile2", file);
        }
    }

    // Widths, runs of consecutive glyph ids sharing one array.
    QPDFObjectHandle w = QPDFObjectHandle::newArray();
    for (size_t i = 0; i < gids.size();) {
        size_t j = i;
        QPDFObjectHandle run = QPDFObjectHandle::newArray();
        while (j < gids.size() && gids[j] == gids[i] + (j - i)) {
            const double adv = face.glyphAdvance(gids[j]) * unit;
            run.appendItem(QPDFObjectHandle::parse(pdfNumber(adv).toStdString()));
            ++j;
        }
        w.appendItem(QPDFObjectHandle::newInteger(gids[i]));
        w.appendItem(run);
        i = j;
    }

    QPDFObjectHandle cid = QPDFObjectHandle::newDictionary();
    cid.replaceKey("/Type", name("Font"));
    cid.replaceKey("/Subtype", name(face.cff() ? "CIDFontType0" : "CIDFontType2"));
    cid.replaceKey("/BaseFont", name(baseName));
    cid.replaceKey("/CIDSystemInfo",
                   QPDFObjectHandle::parse("<< /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"));
    desc = pdf_.makeIndirectObject(desc);
    e.written.push_back(desc);
    cid.replaceKey("/FontDescriptor", desc);
    cid.replaceKey("/DW", QPDFObjectHandle::newInteger(1000));
    cid.replaceKey("/W", w);
    if (!face.cff())
        cid.replaceKey("/CIDToGIDMap", name("Identity"));

    QPDFObjectHandle toUnicode =
        QPDFObjectHandle::newStream(&pdf_, toUnicodeCMap(e.glyphs).toStdString());
    cid = pdf_.makeIndirectObject(cid);
    e.written.push_back(cid);
    e.written.push_back(toUnicode);

    e.type0.replaceKey("/BaseFont", name(baseName));
    e.type0.replaceKey("/DescendantFonts",
                       QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{cid}));
    e.type0.replaceKey("/ToUnicode", toUnicode);
}

QByteArray tjOperand(const FontFace& face, const std::vector<ShapedGlyph>& glyphs,
                     const std::vector<double>* extraAfter, double fontSize)
{
    const double unit = 1000.0 / face.unitsPerEm();
    QByteArray out = "[";
    bool open = false; // inside a <...> string
    auto adjust = [&](double thousandths) {
        if (std::abs(thousandths) < 0.00005)
            return;
        if (open) {
            out += '>';
            open = false;
        }
        out += pdfNumber(-thousandths);
    };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const ShapedGlyph& g = glyphs[i];
        const double before = g.xOffset * unit;
        adjust(before);
        if (!open) {
            out += '<';
            open = true;
        }
        out += hex4(g.gid);
        double after = (g.advance - face.glyphAdvance(g.gid)) * unit - before;
        if (extraAfter && i < extraAfter->size() && fontSize > 0)
            after += (*extraAfter)[i] * 1000.0 / fontSize;
        adjust(after);
    }
    if (open)
        out += '>';
    out += ']';
    return out;
}

} // namespace fonts
