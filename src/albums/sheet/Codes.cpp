#include "albums/sheet/Codes.h"

#include "albums/sheet/SheetDraw.h"
#include "marks/shared/BarcodeBars.h"
#include "platform/barcode/BarcodeGenerator.h"
#include "platform/pdf/PdfEngine.h"

namespace albums {

namespace {

constexpr int kQr = 58;
constexpr double kCaption = 10; // caption zone and size of a Code 128

struct Size
{
    double w = 0, h = 0, caption = 0;
};

Size sizeOf(const SheetDraw& d, int symbology)
{
    if (symbology == kQr)
        return {d.units.P(d.job.m_bc_s), d.units.P(d.job.m_bc_s), 0};
    return {d.units.P(d.job.m_bc_w), d.units.P(d.job.m_bc_h), kCaption};
}

} // namespace

double codeBoxHeight(const SheetDraw& d, int symbology)
{
    const Size s = sizeOf(d, symbology);
    return s.h + s.caption + 2 * SheetUnits::M(1);
}

bool writeVarBarcode(SheetDraw& d, int symbology, const QString& data, QChar position, double boxBottom)
{
    if (data.isEmpty())
        return true;
    BarcodeGenerator gen;
    gen.Symbology = symbology;
    QString text = data;
    if (symbology == kQr)
        text.replace(QLatin1Char('*'), QLatin1Char('\n'));
    gen.Encode(text, 0, 0, 0);
    if (gen.LastError > 0) {
        d.warnings << QStringLiteral("Page %1: the code \"%2\" could not be drawn (%3)")
                          .arg(d.page.c_page)
                          .arg(data, gen.ErrorText);
        return false;
    }

    const Size s = sizeOf(d, symbology);
    const double q = SheetUnits::M(1), side = SheetUnits::M(20);
    const double cellW = d.units.P(d.layout.ps_w);
    double x0 = 0;
    if (position == QLatin1Char('L'))
        x0 = side;
    else if (position == QLatin1Char('C'))
        x0 = d.units.P(d.layout.ps_w / 2) - s.w / 2;
    else if (position == QLatin1Char('R'))
        x0 = cellW - side - s.w;
    const double y0 = boxBottom + q + s.caption;

    PdfEngine& e = d.e;
    e.SetFillColor({0, 0, 0, 0});
    e.Rectangle(x0 - q, boxBottom, s.w + 2 * q, s.h + s.caption + 2 * q, 3);
    ExtGState opaque;
    opaque.FillAlpha = 1;
    opaque.StrokeAlpha = 1;
    e.SetExtGState(e.CreateExtGState(opaque));
    e.SetFillColor({0, 0, 0, 1});
    barcode::BarsStyle style;
    style.linear = BarcodeGenerator::IsLinear(symbology);
    style.overlap = 0.1;
    barcode::drawBars(e, gen.Vector, {x0, y0, s.w, s.h}, style);
    if (s.caption > 0) {
        const QString caption = barcode::humanReadable(gen.Vector);
        if (!caption.isEmpty()) {
            e.SetFillColor({0, 0, 0, 1});
            e.SetFont(d.job.default_font, 0x500, kCaption, true, 2);
            e.WriteText(x0 + s.w / 2 - e.GetTextWidth(caption) / 2, y0 - kCaption, caption);
        }
    }
    return true;
}

} // namespace albums
