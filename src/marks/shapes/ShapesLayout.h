// The controls of the shapes window, placed with their start values.
#pragma once

class QWidget;

namespace shapes_layout {
void build(QWidget* window);
}
