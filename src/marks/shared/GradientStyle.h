// The shapes style string: the gradient, stroke and opacity settings of a
// gradient-filled shape as one text of ten "key@value" items joined by "%",
// in a fixed order (readers take the items by position).
#pragma once

#include <QList>
#include <QString>

namespace gradient {

struct Stop
{
    QString colour;
    QString location;
};

struct StyleValues
{
    bool linear = false;
    bool radial = false;
    int angMenuRow = -1; // -1: no row chosen
    QString angRad;
    QList<Stop> stops;
    QString strokeCol;
    QString strokeWidth;
    QString fillOpacity;
    QString strokeOpacity;
};

// The stops as "colour<sep>location", joined by "$"; no stop gives "".
QString stopsText(const QList<Stop>& stops, QChar sep);
// The stops of a "$"-joined text: colour before the first `sep`, location
// between the first and the second; an empty text gives none.
QList<Stop> parseStops(const QString& text, QChar sep);

// linear@..%radial@..%ang_menu@..%ang_rad@..%gradient_box@..%text_col@Gradient%
// stroke_col@..%stroke_width@..%fill_opacity@..%stroke_opacity@..
QString get_gradient(const StyleValues& v);

// The value of item `position` of a style string (the text between the
// item's first and second "@"); "" when the string has fewer items.
QString styleItem(const QString& style, int position);

} // namespace gradient
