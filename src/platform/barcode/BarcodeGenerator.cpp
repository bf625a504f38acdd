#include "BarcodeGenerator.h"

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct SymbolDeleter
{
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

} // namespace

// Linear symbologies are those printed with a human-readable line.
bool BarcodeGenerator::IsLinear(int symbology) { return ZBarcode_Cap(symbology, ZINT_CAP_HRT) != 0; }

void BarcodeGenerator::Encode(const QString& text, double, double, int)
{
    LastError = 0;
    ErrorText.clear();
    Vector = ZintVector{};
    Width = Height = 0;

    std::unique_ptr<zint_symbol, SymbolDeleter> sym(ZBarcode_Create());
    if (!sym) {
        LastError = ZINT_ERROR_MEMORY;
        ErrorText = QStringLiteral("Out of memory");
        return;
    }
    zint_symbol* s = sym.get();
    s->symbology = Symbology;
    s->input_mode = UNICODE_MODE;
    if (Option1)
        s->option_1 = *Option1;
    if (Option3)
        s->option_3 = *Option3;
    // Vector output is 2 units per module: 50 modules make the 100-unit bars.
    if (IsLinear(Symbology))
        s->height = NormalBarHeight / 2;

    // Text beyond Latin-1 is declared as UTF-8 where the symbology can say so.
    const bool wide = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0xFF; });
    if (wide && ZBarcode_Cap(Symbology, ZINT_CAP_ECI))
        s->eci = 26;

    const QByteArray data = text.toUtf8();
    int rc = ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    if (rc < ZINT_ERROR) {
        const int vr = ZBarcode_Buffer_Vector(s, 0);
        rc = vr >= ZINT_ERROR ? vr : std::max(rc, vr);
    }
    if (rc >= ZINT_ERROR || !s->vector) {
        LastError = rc >= ZINT_ERROR ? rc : ZINT_ERROR;
        ErrorText = QString::fromUtf8(s->errtxt);
        if (ErrorText.isEmpty())
            ErrorText = QStringLiteral("The text cannot be encoded");
        return;
    }
    if (rc > 0)
        ErrorText = QString::fromUtf8(s->errtxt); // a warning; the symbol stands

    Width = s->width;
    Height = int(std::lround(s->height));
    Vector.Width = s->vector->width;
    Vector.Height = s->vector->height;
    for (const zint_vector_rect* r = s->vector->rectangles; r; r = r->next)
        Vector.Rectangles.push_back({r->x, r->y, r->width, r->height});
    for (const zint_vector_string* t = s->vector->strings; t; t = t->next)
        Vector.Strings.push_back({QString::fromUtf8(reinterpret_cast<const char*>(t->text), t->length), t->x, t->y,
                                  t->fsize});
}
