// One font face read with FreeType (metrics, naming, licence) and shaped with
// HarfBuzz (kerning and ligatures off, so widths of pieces add up).
// Loaded faces are shared process-wide and immutable once loaded.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct hb_face_t;
struct hb_font_t;
struct hb_blob_t;

namespace fonts {

struct ShapedGlyph
{
    uint32_t gid = 0;
    int32_t advance = 0;  // font units, as shaped
    int32_t xOffset = 0;  // font units
    int32_t yOffset = 0;
    uint32_t cluster = 0; // index of the first UTF-16 unit of its characters
    // Cutting the text before this glyph's cluster and shaping the parts
    // apart may give other glyphs or positions; when false, the parts shape
    // exactly as this glyph run cut there.
    bool unsafeToBreak = false;
};

class FontFace
{
public:
    // The face at index of file, loaded once per process; null when unreadable.
    static std::shared_ptr<const FontFace> load(const QString& file, int index);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const QString& file() const { return file_; }
    int index() const { return index_; }
    const QString& postScriptName() const { return psName_; }
    int unitsPerEm() const { return upem_; }
    // Both positive, font units (OS/2 typo metrics, else hhea).
    int ascender() const { return ascender_; }
    int descender() const { return descender_; }
    int capHeight() const { return capHeight_; }
    double italicAngle() const { return italicAngle_; }
    const int* bbox() const { return bbox_; } // xMin yMin xMax yMax
    // Decoration lines, font units: centre of the line above the baseline
    // (negative below) and thickness.
    int underlinePosition() const { return underlinePos_; }
    int underlineThickness() const { return underlineSize_; }
    int strikeoutPosition() const { return strikePos_; }
    int strikeoutThickness() const { return strikeSize_; }
    bool fixedPitch() const { return fixedPitch_; }
    bool serif() const { return serif_; }
    bool italic() const { return italic_; }
    bool cff() const { return cff_; }
    // The licence forbids embedding (fsType restricted).
    bool embeddingRestricted() const { return restricted_; }

    uint32_t glyphFor(char32_t c) const; // 0 when missing
    int32_t glyphAdvance(uint32_t gid) const; // font units
    // Shapes UTF-16 text (callers remove control characters first); glyphs
    // in visual order (clusters decreasing for right-to-left scripts).
    std::vector<ShapedGlyph> shape(const QString& text) const;
    // Advance of the shaped text in font units.
    int64_t advance(const QString& text) const;
    // The script text is shaped in (HarfBuzz script tag): that of its first
    // character with a script of its own; 0 when none has (blanks, digits,
    // punctuation, combining marks).
    static uint32_t script(const QString& text);

    // A subset keeping the given glyph ids in place; empty on failure.
    QByteArray subset(const std::vector<uint32_t>& gids) const;

private:
    FontFace() = default;
    QString file_;
    int index_ = 0;
    QString psName_;
    int upem_ = 1000;
    int ascender_ = 0, descender_ = 0, capHeight_ = 0;
    double italicAngle_ = 0;
    int bbox_[4] = {0, 0, 0, 0};
    int underlinePos_ = 0, underlineSize_ = 0, strikePos_ = 0, strikeSize_ = 0;
    bool fixedPitch_ = false, serif_ = false, italic_ = false, cff_ = false;
    bool restricted_ = false;
    hb_blob_t* blob_ = nullptr;
    hb_face_t* face_ = nullptr;
    hb_font_t* font_ = nullptr;
};

// Text with control characters (below U+0020, and U+007F) removed.
QString printable(const QString& text);

} // namespace fonts
