// The rotate window's layout tables.
#pragma once

class QWidget;

namespace rotate_layout {

// Creates every control of the window; runs no handler.
void build(QWidget* window);

} // namespace rotate_layout
