// Variables in a description text: a name between "{" and "}". Pure functions.
//   - a name runs from a "{" to the first "}" after it; braces do not nest, so
//     an inner "{" belongs to the name; a "}" with no "{" before it is text;
//   - a "{" with no "}" after it is ordinary text, and so is the rest after it;
//   - names that differ only in letter case are one variable (the first
//     spelling is listed).
#pragma once

#include <QString>
#include <QStringList>

namespace vartext {

// The distinct names in the order of their first appearance (may hold "").
QStringList names(const QString& text);

// Every variable replaced by the value of its name (values[i] belongs to
// names[i]; a missing value is empty). Values are inserted as written and are
// not scanned again.
QString substitute(const QString& text, const QStringList& names, const QStringList& values);

} // namespace vartext
