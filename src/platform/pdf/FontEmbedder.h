// Fonts of one output document: a Type0 (Identity-H) font object per face,
// made on first use; the glyphs used are collected as text is written, and
// finish() writes one subset per face (glyph ids kept) with its /W widths and
// /ToUnicode map. Text is written as 2-byte glyph ids.
#pragma once

#include "FontFace.h"

#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace fonts {

class FontEmbedder
{
public:
    explicit FontEmbedder(QPDF& pdf) : pdf_(pdf) {}

    // The font object for the face in this document (indirect, filled by finish()).
    QPDFObjectHandle fontObject(const std::shared_ptr<const FontFace>& face);
    // Records the glyphs of a shaped text with the characters they stand for.
    void use(const std::shared_ptr<const FontFace>& face, const std::vector<ShapedGlyph>& glyphs,
             const QString& text);
    // Writes the subsets and font dictionaries of the glyphs used so far; may
    // run again (before each serialisation), rewriting only fonts that changed.
    void finish();

private:
    struct Entry
    {
        std::shared_ptr<const FontFace> face;
        QPDFObjectHandle type0;
        std::map<uint32_t, QString> glyphs; // glyph id -> text it stands for
        bool dirty = true;                  // glyphs changed since the last write
        std::vector<QPDFObjectHandle> written; // objects of the last write
    };
    Entry& entry(const std::shared_ptr<const FontFace>& face);
    void write(Entry& e);

    QPDF& pdf_;
    std::map<const FontFace*, Entry> entries_;
};

// Operand of TJ for shaped glyphs: glyph ids as 2-byte hex codes, with
// position adjustments where the shaped advance or offset differs from the
// glyph's own width. extraAfter (optional, text-space units per glyph) adds
// room after each glyph, used for justification.
QByteArray tjOperand(const FontFace& face, const std::vector<ShapedGlyph>& glyphs,
                     const std::vector<double>* extraAfter = nullptr, double fontSize = 1.0);

// A number as PDF content writes it: at most 4 decimals, no trailing zeros.
QByteArray pdfNumber(double v);

} // namespace fonts
