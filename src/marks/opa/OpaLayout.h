// The registration-mark window's controls, in creation order.
#pragma once

class QWidget;

namespace opa_layout {

// The bar-code table's layout rows: heading line, then six rows; lines end
// with CR, cells are separated by tabs.
extern const char* const barBoxRows;

void build(QWidget* window);

} // namespace opa_layout
