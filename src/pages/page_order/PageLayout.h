// The page window's layout tables.
#pragma once

class QWidget;

namespace page_layout {

// Creates every control of the window; runs no handler.
void build(QWidget* window);

} // namespace page_layout
