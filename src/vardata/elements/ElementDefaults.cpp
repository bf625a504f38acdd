#include "vardata/elements/ElementDefaults.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"

namespace vardata::elements {

namespace {

using C = EditorControl;
using O = RecipeOrder;

CellSpec F(const char* text) { return {CellKind::Fixed, text}; }
CellSpec L(double mm) { return {CellKind::Length, "", mm}; }

const QList<ElementRecipe>& recipes()
{
    const CellSpec E{}, M{CellKind::AlignM}, MV{CellKind::AlignMV}, MH{CellKind::AlignMH};
    const CellSpec FONT{CellKind::Font}, NAME{CellKind::FontName}, COL{CellKind::Colour};
    const CellSpec PAGE{CellKind::NextPage}, SIZE{CellKind::BarcodeSize}, F0 = F("0"), F10 = F("10");
    const QString Black = "Black", None = "None";
    const QList<C> sw{C::StrokeWidth}, vsw{C::VTextAlign, C::StrokeWidth};
    const QList<C> swv{C::StrokeWidth, C::VTextAlign}, code{C::VTextAlign, C::Label40};
    // clang-format off
    static const QList<ElementRecipe> t = {
        {{"Next Page", "Add Pages"}, Black, None, O::HeadingFirst, {}, false, sw, {E, E, E, E, E, E, PAGE, FONT, F10, COL}, true},
        {{"Variable"}, Black, None, O::HeadingFirst, {}, false, sw, {F("var1"), E, E, E, E, E, E, FONT, F10, COL}},
        // text
        {{"Text"}, Black, None, O::HeadingFirst, {C::VTextAlign}, true, sw, {E, E, MV, F0, E, E, E, FONT, F10, COL}},
        {{"Text Kern"}, Black, None, O::HeadingFirst, {C::HTextAlign}, false, sw, {E, E, MH, F0, L(5), L(4), E, FONT, F10, COL}},
        {{"Text Fit"}, Black, None, O::HeadingFirst, {}, false, sw, {E, E, M, F0, L(5), L(4), E, FONT, F10, COL}},
        {{"Text Circle"}, Black, None, O::HeadingFirst, {}, false, sw, {E, E, M, F0, E, F("C,0"), E, FONT, F10, COL}},
        {{"Text Vertical"}, Black, None, O::HeadingFirst, {C::VTextAlign}, false, sw, {E, E, MV, E, L(5), L(4), E, FONT, F10, COL}},
        {{"Text Split"}, Black, None, O::HeadingFirst, {}, false, sw, {F0, E, M, F0, E, L(4), E, FONT, F10, COL}},
        {{"Text Swing"}, Black, None, O::HeadingFirst, {}, false, sw, {E, E, M, F0, E, F("5,2"), E, FONT, F10, COL}},
        {{"Text Random"}, Black, None, O::PresetsThenShown, {C::VTextAlign}, false, sw, {F0, F0, MV, F("0,2x3,R"), L(30), L(20), E, FONT, F10, COL}},
        {{"Text Para"}, Black, None, O::PresetsFirst, vsw, false, {}, {E, E, F("LT"), F0, L(30), L(4), E, FONT, F("10,L"), COL}},
        {{"Text Transform"}, Black, None, O::HeadingFirst, {}, false, sw, {E, E, M, F0, E, F("0,0,-1"), E, FONT, F10, COL}},
        {{"Text Repeat"}, Black, None, O::HeadingFirst, {}, false, swv, {E, E, MV, F0, F("20"), F("1"), E, FONT, F10, COL}},
        {{"Text Fill"}, Black, None, O::HeadingFirst, {}, false, swv, {E, E, MV, F0, F("20"), F("20"), E, FONT, F10, COL}},
        {{"Text Clip"}, None, None, O::PresetsFirst, sw, false, {}, {E, E, M, E, L(30), L(5), E, FONT, F10, COL}},
        // clips, pictures, codes, shapes and marks
        {{"Start Clip", "Set Clip", "End Clip"}, None, None, O::PresetsFirst, vsw, false, {}, {}},
        {{"Clip"}, None, None, O::PresetsFirst, vsw, false, {}, {E, E, MV, L(2), L(30), L(30), F("0,360"), E, F("C"), COL}},
        {{"Image"}, None, None, O::PresetsFirst, vsw, false, {}, {E, E, MV, F0, L(35), L(45), E, F("Y"), F0, COL}, false, TextHint::Jpg},
        {{"PDF", "PDF Function"}, None, None, O::PresetsFirst, vsw, false, {}, {E, E, MV, F0, L(148), L(210), E, F("Y"), F0, COL}, false, TextHint::Pdf},
        {{"QR Code"}, None, Black, O::PresetsFirst, vsw, false, {C::Label40}, {E, E, MV, F0, L(30), F("1"), E, FONT, F("0,0,0"), COL}},
        {{"Data Matrix"}, None, Black, O::PresetsFirst, vsw, false, {C::Label40}, {E, E, MV, F0, L(30), L(30), E, FONT, F("0,0,0"), COL}},
        {{"Code 128", "EAN 13", "UPC A", "Code 39", "Code i25"}, None, Black, O::PresetsFirst, {}, false, code, {E, E, MV, F0, L(30), L(10), E, NAME, SIZE, COL}},
        {{"PDF 417"}, None, Black, O::PresetsFirst, {}, false, code, {E, E, MV, F0, L(30), E, E, NAME, F("0,0,0"), COL}},
        {{"Line"}, None, Black, O::PresetsFirst, sw, false, {}, {E, E, M, F0, L(30), E, E, FONT, F10, COL}},
        {{"Rectangle", "Tick"}, None, Black, O::PresetsFirst, vsw, false, {}, {E, E, MV, F0, L(30), L(30), E, FONT, F("10,0"), COL}},
        {{"Circle"}, Black, None, O::PresetsFirst, vsw, false, {}, {E, E, MV, F0, L(30), L(30), E, FONT, F10, COL}},
        {{"VERTEX"}, "Vertex", "White", O::PresetsFirst, vsw, false, {}, {E, E, E, E, L(3), L(2), F("2x2"), FONT, F("R"), COL}},
        {{"OPA"}, Black, None, O::PresetsFirst, vsw, false, {}, {F("5"), F("12.50"), E, E, L(4), L(2), E, FONT, F0, COL}},
        {{"L MARK"}, Black, None, O::PresetsFirst, vsw, false, {}, {F("5"), F("12.50"), E, E, L(20), L(0.09), E, FONT, F0, COL}},
        {{"TOYO"}, Black, None, O::PresetsFirst, vsw, false, {}, {F("5"), F("12.50"), E, E, L(20), L(1), E, FONT, F0, COL}},
    };
    // clang-format on
    return t;
}

QString firstLetter(const QString& text) { return text.left(1); }

bool isOneOf(const QString& type, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (type.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString barcodeSize(const QString& type)
{
    const QString size = isOneOf(type, {"EAN 13", "UPC A"}) ? eanTextSize(num::val(Module1::mm(30)))
                                                            : QStringLiteral("10");
    return size + QLatin1Char(',') + lengthCell(2) + QStringLiteral(",0");
}

} // namespace

const ElementRecipe* recipeFor(const QString& type)
{
    for (const ElementRecipe& r : recipes())
        if (r.types.contains(type, Qt::CaseInsensitive))
            return &r;
    return nullptr;
}

NewRowTail tailOf(const QString& type)
{
    if (isOneOf(type, {"Start Clip", "Set Clip"}))
        return NewRowTail::KeepSelection;
    if (isOneOf(type, {"Next Page", "Add Pages"}))
        return NewRowTail::OpenPageCell;
    return NewRowTail::OpenOrSelect;
}

QStringList defaultCells(const ElementRecipe& recipe, const CellInputs& in)
{
    QStringList cells{in.prefix + in.type};
    for (const CellSpec& c : recipe.cells) {
        switch (c.kind) {
        case CellKind::Empty: cells << QString(); break;
        case CellKind::Fixed: cells << QString::fromLatin1(c.text); break;
        case CellKind::Length: cells << lengthCell(c.mm); break;
        case CellKind::AlignM: cells << firstLetter(in.mtext); break;
        case CellKind::AlignMV: cells << firstLetter(in.mtext) + firstLetter(in.vtext); break;
        case CellKind::AlignMH: cells << firstLetter(in.mtext) + firstLetter(in.htext); break;
        case CellKind::Font: cells << in.fontName + QLatin1Char('*') + in.fontType; break;
        case CellKind::FontName: cells << in.fontName; break;
        case CellKind::Colour: cells << in.colour; break;
        case CellKind::NextPage: cells << QString::number(in.nextPage); break;
        case CellKind::BarcodeSize: cells << barcodeSize(in.type); break;
        }
    }
    return cells;
}

QString lengthCell(double mm)
{
    return num::format(Module1::pref_units(num::val(Module1::mm(mm))), QStringLiteral("-0.00"));
}

QString eanTextSize(double points) { return num::format(points / 95 * 7 * 1.35, QStringLiteral("0")); }

} // namespace vardata::elements
