// The handlers of the VARIABLE SETTING tab: "+" (new element rows), "++"
// (copies of the selected rows, moved and renumbered by the step field), the row
// editor (loading a clicked row, the colour, opacity, stroke and overprint
// controls, the gradient editor, the font pop-ups), the element list's own
// edits ("-", "New", the arrows, typing in a cell), the numbering helpers and
// "Read text from file". Each handler reads the controls, asks the code of
// vardata/elements and writes back through the ui setters, so the handlers
// of the controls it sets run as a user's change would run them.
//
// The loading flag `var_add` is up while a row is added or loaded; the
// colour and font handlers then write nothing into the row `crow`. Every
// handler that raises it lowers it on every way out, exceptions included.
#pragma once

class QString;
class VariableDataWindow;

namespace vardata {

// Installs the tab's handlers on the window by name; the window calls it once.
void bindSettingTab(VariableDataWindow& w);

// Writes the colour cell (cell 10) of row `crow` from the colour controls and
// the gradient editor: nothing while `var_add` is up, when the list is empty
// or when `crow` names no row. A stroke width or opacity that would break the
// cell is refused with a message naming the field, and the cell keeps its text.
void set_color(VariableDataWindow& w);

// Loads a colour cell into the colour controls and the gradient editor. An
// empty cell changes nothing; any other raises `var_add` and leaves it up
// (the caller lowers it when the whole row is loaded). A colour that matches
// no colour row shows "Custom" without a dialog and keeps its text.
void disp_color(VariableDataWindow& w, const QString& cell);

} // namespace vardata
