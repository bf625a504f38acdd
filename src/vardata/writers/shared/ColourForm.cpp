#include "vardata/writers/shared/ColourForm.h"

#include "app/Numbers.h"
#include "marks/shared/GradientStyle.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/data/TextRules.h"
#include "vardata/elements/ColourCell.h"
#include "vardata/functions/SubstitutionContext.h"
#include "vardata/run/SpotColours.h"
#include "vardata/run/WriterContext.h"

#include <vector>

namespace vardata::writers {

QString colourField(const QString& cell, Paint which)
{
    return fieldAt(cell, QLatin1Char(','), which == Paint::Fill ? 0 : 1);
}

bool isNoColour(const QString& field) { return field.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0; }

void processColour(const QString& field, double cmyk[4])
{
    num::vals(field, QLatin1Char(' '), cmyk, 4);
}

bool missingSpot(run::WriterContext& ctx, const QString& field)
{
    if (field.left(2).compare(QLatin1String("S-"), Qt::CaseInsensitive) != 0 || ctx.spots.handle(field.mid(2)) >= 0)
        return false;
    ctx.rowError(QStringLiteral("Spot colour %1 not found").arg(field.mid(2)));
    return true;
}

bool isGradientField(const QString& field) { return elements::isGradientCell(field); }

QString flatColour(const QString& field)
{
    if (!isGradientField(field))
        return field;
    const QList<gradient::Stop> stops = gradient::parseStops(gradient::styleItem(field, 4), QLatin1Char('*'));
    return stops.isEmpty() ? QStringLiteral("None") : stops.front().colour;
}

std::optional<QString> flatColour(run::WriterContext& ctx, const QString& field)
{
    if (isGradientField(field) && field.count(QLatin1Char('%')) + 1 < kGradientItems) {
        ctx.rowError(QStringLiteral("Invalid gradient"));
        return std::nullopt;
    }
    return flatColour(field);
}

bool applyColour(run::WriterContext& ctx, const QString& field, Paint which, RandomSource& random)
{
    PdfEngine& e = ctx.engine;
    if (isNoColour(field))
        return false;
    if (field.left(2).compare(QLatin1String("S-"), Qt::CaseInsensitive) == 0) {
        if (missingSpot(ctx, field))
            return false;
        const int handle = ctx.spots.handle(field.mid(2));
        const uint8_t tint[4] = {255, 0, 0, 0};
        e.SetExtColorSpace(handle);
        if (which == Paint::Fill)
            e.SetFillColorEx(tint, 1);
        else
            e.SetStrokeColorEx(tint, 1);
        return true;
    }
    std::vector<double> v(4);
    if (field.compare(QLatin1String("Random"), Qt::CaseInsensitive) == 0) {
        for (int k = 0; k < 3; ++k)
            v[k] = double(random.inRange(0, 10)) / 10;
        v[3] = double(random.inRange(0, 3)) / 10;
    } else {
        processColour(field, v.data());
    }
    if (which == Paint::Fill)
        e.SetFillColor(v);
    else
        e.SetStrokeColor(v);
    return true;
}

void applyColours(run::WriterContext& ctx, RandomSource& random)
{
    const QString cell = ctx.cell(10);
    applyColour(ctx, colourField(cell, Paint::Fill), Paint::Fill, random);
    applyColour(ctx, colourField(cell, Paint::Stroke), Paint::Stroke, random);
}

} // namespace vardata::writers
