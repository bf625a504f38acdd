// The script step of the sheet forms: one line of items
// "key~value|", a key being a control's name. Check boxes are written "1" or
// "0", pop-ups as the selected row (-1 for none), text fields as their text
// with "|", "~" and line breaks made blanks, so a value never splits the line.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <span>

class QWidget;

namespace form_step {

// The item line of the controls named by `keys`, in that order, each item
// ending in "|" (the last too).
QString itemLine(const QWidget* window, std::span<const char* const> keys);

// The control of `window` named by the key among `keys` that equals `key`
// ignoring case, or nullptr.
QWidget* controlOf(const QWidget* window, std::span<const char* const> keys, const QString& key);

// Applies an item line in its order: the key is the text before an item's
// first "~", the value the text up to its second "~", passed through
// Module1::decode_desc. `control` gives the control of a key (nullptr: the item
// is skipped). A check box is ticked for a value that Module1::true_false takes
// as true, a pop-up selects the row of the value's leading number (a row it
// does not have is noted as a replay problem and skipped), a field takes the
// text. Each setting runs the control's handler before the next item.
void applyItemLine(QWidget* window, const QString& line,
                   const std::function<QWidget*(const QString&)>& control);

} // namespace form_step
