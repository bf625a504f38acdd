#include "FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_FONT_FORMATS_H

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace fonts {

namespace {

std::mutex& cacheMutex()
{
    static std::mutex m;
    return m;
}

FT_Library freetype()
{
    // Used only under cacheMutex().
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    return lib;
}

const hb_feature_t* shapingFeatures(unsigned& count)
{
    static const hb_feature_t features[] = {
        {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    count = 3;
    return features;
}

} // namespace

QString printable(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            out.append(c);
    }
    return out;
}

std::shared_ptr<const FontFace> FontFace::load(const QString& file, int index)
{
    std::lock_guard lock(cacheMutex());
    static std::map<std::pair<QString, int>, std::shared_ptr<const FontFace>> cache;
    auto key = std::make_pair(file, index);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;

    std::shared_ptr<const FontFace> result;
    const QByteArray path = QFile::encodeName(file);
    FT_Face ft = nullptr;
    if (freetype() && FT_New_Face(freetype(), path.constData(), index, &ft) == 0) {
        const char* format = FT_Get_Font_Format(ft);
        const bool sfnt = FT_IS_SFNT(ft) && FT_IS_SCALABLE(ft);
        hb_blob_t* blob = sfnt ? hb_blob_create_from_file_or_fail(path.constData()) : nullptr;
        if (blob) {
            std::shared_ptr<FontFace> f(new FontFace);
            f->file_ = file;
            f->index_ = index;
            f->blob_ = blob;
            f->face_ = hb_face_create(blob, unsigned(index));
            f->font_ = hb_font_create(f->face_);
            hb_font_make_immutable(f->font_);
            f->upem_ = ft->units_per_EM > 0 ? ft->units_per_EM : 1000;
            f->cff_ = format && qstrcmp(format, "CFF") == 0;
            if (const char* ps = FT_Get_Postscript_Name(ft))
                f->psName_ = QString::fromLatin1(ps);
            if (f->psName_.isEmpty())
                f->psName_ = QString::fromUtf8(ft->family_name ? ft->family_name : "Font")
                                 .remove(QLatin1Char(' '));
            f->ascender_ = ft->ascender;
            f->descender_ = -ft->descender;
            f->bbox_[0] = int(ft->bbox.xMin);
            f->bbox_[1] = int(ft->bbox.yMin);
            f->bbox_[2] = int(ft->bbox.xMax);
            f->bbox_[3] = int(ft->bbox.yMax);
            f->fixedPitch_ = FT_IS_FIXED_WIDTH(ft);
            f->italic_ = (ft->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
            f->capHeight_ = f->ascender_;
            f->underlinePos_ = ft->underline_position;
            f->underlineSize_ = ft->underline_thickness;
            if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
                os2 && os2->version != 0xFFFF) {
                if (os2->sTypoAscender > 0 || os2->sTypoDescender < 0) {
                    f->ascender_ = os2->sTypoAscender;
                    f->descender_ = -os2->sTypoDescender;
                }
                if (os2->version >= 2 && os2->sCapHeight > 0)
                    f->capHeight_ = os2->sCapHeight;
                f->restricted_ = (os2->fsType & 0x000F) == 0x0002;
                f->strikePos_ = os2->yStrikeoutPosition;
                f->strikeSize_ = os2->yStrikeoutSize;
                // Panose: Latin text with a serif style outside the sans range.
                f->serif_ = os2->panose[0] == 2 && (os2->panose[1] < 11 || os2->panose[1] > 13)
                            && os2->panose[1] > 1;
            }
            if (auto* post = static_cast<TT_Postscript*>(FT_Get_Sfnt_Table(ft, FT_SFNT_POST)))
                f->italicAngle_ = double(post->italicAngle) / 65536.0;
            f->ascender_ = std::abs(f->ascender_);
            f->descender_ = std::abs(f->descender_);
            // Sensible lines where the font gives none.
            if (f->underlineSize_ <= 0)
                f->underlineSize_ = std::max(1, f->upem_ / 20);
            if (f->underlinePos_ == 0)
                f->underlinePos_ = -f->upem_ / 10;
            if (f->strikeSize_ <= 0)
                f->strikeSize_ = f->underlineSize_;
            if (f->strikePos_ <= 0)
                f->strikePos_ = f->upem_ * 3 / 10;
            result = f;
        }
        FT_Done_Face(ft);
    }
    cache.emplace(key, result);
    return result;
}

FontFace::~FontFace()
{
    hb_font_destroy(font_);
    hb_face_destroy(face_);
    hb_blob_destroy(blob_);
}

uint32_t FontFace::glyphFor(char32_t c) const
{
    hb_codepoint_t g = 0;
    return hb_font_get_nominal_glyph(font_, c, &g) ? g : 0;
}

int32_t FontFace::glyphAdvance(uint32_t gid) const
{
    return hb_font_get_glyph_h_advance(font_, gid);
}

std::vector<ShapedGlyph> FontFace::shape(const QString& text) const
{
    std::vector<ShapedGlyph> out;
    if (text.isEmpty())
        return out;
    // One buffer per thread, emptied for each text: shaping runs for every
    // measured or written text.
    struct Buffer
    {
        hb_buffer_t* b = hb_buffer_create();
        ~Buffer() { hb_buffer_destroy(b); }
    };
    static thread_local Buffer held;
    hb_buffer_t* buf = held.b;
    hb_buffer_reset(buf);
    hb_buffer_set_cluster_level(buf, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_add_utf16(buf, reinterpret_cast<const uint16_t*>(text.utf16()), int(text.size()), 0,
                        int(text.size()));
    hb_buffer_guess_segment_properties(buf);
    unsigned nf = 0;
    const hb_feature_t* features = shapingFeatures(nf);
    hb_shape(font_, buf, features, nf);
    unsigned n = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
    out.reserve(n);
    for (unsigned i = 0; i < n; ++i)
        out.push_back({info[i].codepoint, pos[i].x_advance, pos[i].x_offset, pos[i].y_offset,
                       info[i].cluster,
                       (hb_glyph_info_get_glyph_flags(&info[i]) & HB_GLYPH_FLAG_UNSAFE_TO_BREAK) != 0});
    return out;
}

int64_t FontFace::advance(const QString& text) const
{
    int64_t sum = 0;
    for (const ShapedGlyph& g : shape(text))
        sum += g.advance;
    return sum;
}

uint32_t FontFace::script(const QString& text)
{
    hb_unicode_funcs_t* funcs = hb_unicode_funcs_get_default();
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const hb_script_t s = hb_unicode_script(funcs, c);
        if (s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN)
            return uint32_t(s);
    }
    return 0;
}

QByteArray FontFace::subset(const std::vector<uint32_t>& gids) const
{
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input)
        return {};
    hb_set_t* glyphs = hb_subset_input_glyph_set(input);
    hb_set_add(glyphs, 0);
    for (uint32_t g : gids)
        hb_set_add(glyphs, g);
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    hb_set_t* drop = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (hb_tag_t t : {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'),
                       HB_TAG('G', 'D', 'E', 'F'), HB_TAG('k', 'e', 'r', 'n'),
                       HB_TAG('D', 'S', 'I', 'G'), HB_TAG('B', 'A', 'S', 'E'),
                       HB_TAG('J', 'S', 'T', 'F'), HB_TAG('m', 'o', 'r', 'x')})
        hb_set_add(drop, t);
    QByteArray bytes;
    if (hb_face_t* sub = hb_subset_or_fail(face_, input)) {
        hb_blob_t* blob = hb_face_reference_blob(sub);
        unsigned len = 0;
        const char* data = hb_blob_get_data(blob, &len);
        if (data && len)
            bytes = QByteArray(data, qsizetype(len));
        hb_blob_destroy(blob);
        hb_face_destroy(sub);
    }
    hb_subset_input_destroy(input);
    return bytes;
}

} // namespace fonts
