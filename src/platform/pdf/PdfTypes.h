// Records passed to and from the PDF engine.
#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>

struct PdfRect
{
    double Left = 0, Bottom = 0, Right = 0, Top = 0;
    double width() const { return Right - Left; }
    double height() const { return Top - Bottom; }
};

// The part of a page viewers show: the crop box cut to the media box, or the
// whole media box when the crop box is missing or that part is under 1 pt in
// either direction. None when the media box is missing or under 1 pt either way.
inline std::optional<PdfRect> visibleBox(const std::optional<PdfRect>& crop,
                                         const std::optional<PdfRect>& media)
{
    if (!media || !(media->width() >= 1 && media->height() >= 1))
        return std::nullopt;
    if (crop) {
        const PdfRect cut{std::max(crop->Left, media->Left), std::max(crop->Bottom, media->Bottom),
                          std::min(crop->Right, media->Right), std::min(crop->Top, media->Top)};
        if (cut.width() >= 1 && cut.height() >= 1)
            return cut;
    }
    return media;
}

struct PdfMatrix
{
    double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
    void SetValues(double a_, double b_, double c_, double d_, double e_, double f_)
    {
        a = a_, b = b_, c = c_, d = d_, x = e_, y = f_;
    }
};

// Fields left unset are not written. Alphas 0..1, overprint flags 0/1,
// rendering intent 0 AbsoluteColorimetric, 1 Perceptual, 2 RelativeColorimetric, 3 Saturation.
struct ExtGState
{
    static constexpr double Unset = -1;
    double FillAlpha = Unset;
    double StrokeAlpha = Unset;
    int OverPrintFill = -1;
    int OverPrintStroke = -1;
    int OverPrintMode = -1;
    int RenderingIntent = -1;
};

struct SysFontInfo
{
    QString FamilyName;
    QString FullName;
    QString PostScriptName;
    uint32_t Style = 0; // weight in bits 20-31, width class in bits 8-11, bit 0 italic
    QString FilePath;
};

struct OptimizeParams
{
    int MinColorRes = 0;
    int ResColorImages = 0;
    int MinGrayRes = 0;
    int ResGrayImages = 0;
    int Min1BitRes = 0;
    int Res1BitImages = 0;
    int JPEGQuality = 0;
    int JP2KQuality = 0;
};

// Engine failure codes (negative results).
namespace PdfError {
constexpr int NoObject = -1;     // no document, page or valid handle; bad argument
constexpr int Unreadable = -2;   // file missing or unreadable
constexpr int Damaged = -3;      // not a PDF or damaged
constexpr int Password = -4;     // password needed
constexpr int OutOfRange = -5;   // page or index out of range
constexpr int Refused = -6;      // definition refused
} // namespace PdfError
