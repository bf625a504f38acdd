// The shapes style string: the gradient, stroke and opacity settings of a
// gradient-filled shape as one text of ten "key@value" items joined by "%",
// in a fixed order (readers take the items by position). The variable-data
// colour cell writes an eleventh item, "over_print".
#pragma once

#include <QList>
#include <QString>

#include <optional>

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
    // The eleventh item, "over_print@1" or "@0"; written only when set.
    std::optional<bool> overPrint;
};

// One item of a style string: the text before its first "@" (the whole item
// when it has none) and the text between its first and second "@".
struct StyleItem
{
    QString key;
    QString value;
};

// The stops as "colour<sep>location", joined by "$"; no stop gives "".
QString stopsText(const QList<Stop>& stops, QChar sep);
// The stops of a "$"-joined text: colour before the first `sep`, location
// between the first and the second; an empty text gives none.
QList<Stop> parseStops(const QString& text, QChar sep);

// linear@..%radial@..%ang_menu@..%ang_rad@..%gradient_box@..%text_col@Gradient%
// stroke_col@..%stroke_width@..%fill_opacity@..%stroke_opacity@..[%over_print@..]
QString get_gradient(const StyleValues& v);

// The items of a style string in the order they stand (split at every "%").
QList<StyleItem> styleItems(const QString& style);
// The values of a style string read by key (letter case ignored), whatever
// their order; a key that stands twice keeps its later value, unknown keys are
// skipped, and a missing key leaves its default. "ang_menu" is the value's
// leading number cut toward zero; "linear" and "radial" are read by
// Module1::true_false, "over_print" is set by the value "1". Values are taken
// as they stand.
StyleValues readStyle(const QString& style);

// The value of item `position` of a style string (the text between the
// item's first and second "@"); "" when the string has fewer items.
QString styleItem(const QString& style, int position);

} // namespace gradient
