// The split window's layout tables (form_layout rows, then the radio buttons,
// group boxes, parts list and page field).
#pragma once

class QWidget;

namespace split_layout {

// Creates every control of the window; runs no handler.
void build(QWidget* window);

} // namespace split_layout
