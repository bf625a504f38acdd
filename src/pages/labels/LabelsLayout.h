// The label window's controls.
#pragma once

class QWidget;

namespace labels_layout {
void build(QWidget* window);
} // namespace labels_layout
