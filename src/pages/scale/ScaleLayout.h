// The scale window's layout tables.
#pragma once

class QWidget;

namespace scale_layout {

// Creates every control of the window; runs no handler.
void build(QWidget* window);

} // namespace scale_layout
