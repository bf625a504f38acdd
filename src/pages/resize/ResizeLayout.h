// The resize window's layout tables (form_layout rows, then the radio
// buttons and the anchor group).
#pragma once

class QWidget;

namespace resize_layout {

// Creates every control of the window; runs no handler.
void build(QWidget* window);

} // namespace resize_layout
