// Layout table of the combine window (places in window coordinates).
#pragma once

class QWidget;

namespace combine_layout {

void build(QWidget* window);

// The rows of the align pop-up, in order.
extern const char* const kAlignRows;

} // namespace combine_layout
