#include "vardata/elements/ElementHeadings.h"

#include <QList>
#include <QPair>

namespace vardata::elements {

namespace {

// Captions of columns 1 to 11 as a click sets them; "#" stands for the unit.
// `onAdd` lists the columns whose caption the "+" line has otherwise.
struct HeadingRow
{
    QStringList types;
    QStringList captions;
    ClickShows shows;
    QList<QPair<int, QString>> onAdd = {};
    bool onClick = true;
};

const QList<HeadingRow>& table()
{
    const QString X = "X (#)", Y = "Y (#)", B = " ";
    const ClickShows none, v{true}, h{false, true}, code{true, false, true};
    const ClickShows jpg{true, false, false, TextHint::Jpg}, pdf{true, false, false, TextHint::Pdf};
    // clang-format off
    static const QList<HeadingRow> t = {
        {{"Next Page", "Add Pages"}, {X, Y, "Align", "Angle", "Max.Wd", "Leading", "Template Page", "Font", "Size", "Color", "If"}, none},
        {{"Variable"}, {"Variable", B, B, B, B, B, "Value", "Font", "Size", "Color", "If"}, none},
        {{"Text"}, {X, Y, "Align", "Angle", "Max.Wd", "Leading", "Text", "Font", "Size", "Color", "If"}, v},
        {{"Text Kern"}, {X, Y, "Align", "Angle", "Kern", "Leading", "Text", "Font", "Size", "Color", "If"}, h},
        {{"Text Fit"}, {X, Y, "Align", "Angle", "Width", "Leading", "Text", "Font", "Size", "Color", "If"}, none},
        {{"Text Circle"}, {X, Y, "Align", "Angle", "Radius", "Dir,Ang", "Text", "Font", "Size", "Color", "If"}, none},
        {{"Text Vertical"}, {X, Y, "Align", "Max.Ht.", "Kern", "Leading", "Text", "Font", "Size", "Color", "If"}, v},
        {{"Text Split"}, {"Bleed (#)", Y, "Align", "Angle", "Max.Wd", "Leading", "Text", "Font", "Size", "Color", "If"}, none},
        {{"Text Swing"}, {X, Y, "Align", "Angle", "Max.Wd", "Ang.Var", "Text", "Font", "Size", "Color", "If"}, none, {{6, "Ang,Ver"}}},
        {{"Text Random"}, {X, Y, "Align", "Ang,Gr,R", "Width", "Height", "Text", "Font", "Size", "Color", "If"}, v},
        {{"Text Para"}, {X, Y, "Align", "Angle", "Width", "Leading", "Text", "Font", "S,Align", "Outline", "If"}, v},
        {{"Text Transform"}, {X, Y, "Align", "Angle", "Max.Wd", "T,Sk.,Ht.", "Text", "Font", "Size", "Color", "If"}, none},
        {{"Text Repeat"}, {X, Y, "Align", "Angle", "Width", "Lines", "Text", "Font", "Size", "Color", "If"}, v},
        {{"Text Fill"}, {X, Y, "Align", "Angle", "Width", "Height", "Text", "Font", "Size,G", "Color", "If"}, v},
        {{"Text Clip"}, {X, Y, "Align", "Angle", "Width", "Leading", "Text", "Font", "Size", "Outline", "If"}, none},
        {{"Start Clip", "Set Clip", "End Clip"}, {B, B, B, B, B, B, B, B, B, B}, none, {{11, "If"}}},
        {{"Clip"}, {X, Y, "Align", "Radius", "Width", "Height", "Start,End Angle", B, "C/R/T/P", "Outline", "If"}, v},
        {{"Image"}, {X, Y, "Align", "Angle", "Width", "Height", "Text", "Pro.", "Radius", "Outline", "If"}, jpg},
        {{"PDF", "PDF Function"}, {X, Y, "Align", "Angle", "Width", "Height", "Text", "Pro.", "Radius", "Outline", "If"}, pdf},
        {{"QR Code"}, {X, Y, "Align", "Angle", "Wd./Ht.", "EC (1-4)", "Text", "Font", "S,B,G", "Color", "If"}, code},
        {{"Data Matrix"}, {X, Y, "Align", "Angle", "Width", "Height", "Text", "Font", "S,B,G", "Color", "If"}, code},
        {{"Code 128", "EAN 13", "UPC A", "Code 39", "Code i25"}, {X, Y, "Align", "Angle", "Width", "Height", "Text", "Font", "S,B,G", "Bar Code Color", "If"}, code, {{10, "Color"}}},
        {{"PDF 417"}, {X, Y, "Align", "Angle", "Width", B, "Text", "Font", "S,B,G", "Bar Code Color", "If"}, code, {{10, "Color"}}},
        {{"Line"}, {X, Y, "Align", "Angle", "Width", "D G,S", "Text", "Font", "Size", "Outline", "If"}, v, {{5, "Length"}}},
        {{"Rectangle", "Tick"}, {X, Y, "Align", "Angle", "Width", "Height", "Text", "Font", "S,Rad", "Outline", "If"}, v},
        {{"Circle"}, {X, Y, "Align", "Angle", "X-Axis", "Y-Axis", "Text", "Font", "Size", "Outline", "If"}, v},
        {{"VERTEX"}, {"Side", "Top", B, B, "Size", "White", "Grid HxV", "Font", "Type", "Outline", "If"}, none},
        {{"OPA"}, {"Side", "Top", B, B, "Dia", "White", "Text", "Font", "Size", "Outline", "If"}, none},
        {{"L MARK", "TOYO"}, {"Side", "Top", B, B, "Length", "Thick", "Text", "Font", "Size", "Outline", "If"}, none, {}, false},
        {{"Q_Paper"}, {X, Y, "Align", "Angle", "Width", "Count", "Text", "Font", "S,Align", "Outline", "If"}, v},
    };
    // clang-format on
    return t;
}

const HeadingRow* rowOf(const QString& type)
{
    for (const HeadingRow& r : table())
        for (const QString& t : r.types)
            if (t.compare(type, Qt::CaseInsensitive) == 0)
                return &r;
    return nullptr;
}

} // namespace

QStringList headingLine(const QString& type, const QString& unit, HeadingUse use)
{
    const HeadingRow* r = rowOf(type);
    if (!r || (use == HeadingUse::ClickRow && !r->onClick))
        return {};
    QStringList line{QStringLiteral("Type")};
    for (const QString& c : r->captions)
        line << QString(c).replace(QLatin1Char('#'), unit);
    if (use == HeadingUse::AddRow) {
        for (const auto& [column, caption] : r->onAdd) {
            while (line.size() <= column)
                line << QString();
            line[column] = caption;
        }
    }
    return line;
}

ClickShows clickShows(const QString& type)
{
    const HeadingRow* r = rowOf(type);
    return r && r->onClick ? r->shows : ClickShows{};
}

QString pictureHint(TextHint hint, const QString& vStart, const QString& vEnd)
{
    if (hint == TextHint::Keep)
        return {};
    return QStringLiteral("e.g. ") + vStart + QStringLiteral("filename") + vEnd
        + (hint == TextHint::Jpg ? QStringLiteral(".jpg") : QStringLiteral(".pdf(1)"));
}

bool isBarcodeType(const QString& type)
{
    static const QStringList codes = {"Code 128", "EAN 13",      "UPC A",  "Code 39",
                                      "Code i25", "QR Code", "Data Matrix", "PDF 417"};
    return codes.contains(type, Qt::CaseInsensitive);
}

bool isHeaderCell(const QString& typeCell) { return typeCell.startsWith(QLatin1String("H_")); }

QString elementType(const QString& typeCell)
{
    return isHeaderCell(typeCell) ? typeCell.mid(2) : typeCell;
}

} // namespace vardata::elements
