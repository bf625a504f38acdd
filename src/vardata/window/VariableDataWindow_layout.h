// The handlers of the PRINT LAYOUT tab: "LAYOUT" switching the layout
// controls on and off, "<>" centring the card grid, the paper-size sets,
// "Template" taking the card size from a PDF's first page and "Switch"
// turning the sheet. They read the controls into plain values, ask
// vardata/preview for the arithmetic and write back through the ui setters,
// so the handlers of the controls they set run as on a user's change.
//
// Also the options of a layout run: "Maximum" fitting the largest grid (with
// "Auto Rotate" and "Variable Height"), the registration-mark kinds with
// their sizes, "Cut && Stack" with "Pages / Set" filling "Qty / File", "Back"
// mirroring the start corner, and the orientation list.
#pragma once

class QString;
class VariableDataWindow;

namespace vardata {

// Installs the tab's handlers on the window by name; the window calls it once.
void bindLayoutTab(VariableDataWindow& w);

// Applies the paper-size set `name`: "Custom" empties the sheet and print
// sizes, a preset fills those its lines give (converted into the preferred
// unit); then one column and one row, and the sheet width selected for typing.
void load_defaults(VariableDataWindow& w, const QString& name);

} // namespace vardata
