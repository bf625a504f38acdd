// The tile window's controls.
#pragma once

class QWidget;

namespace tile_layout {
void build(QWidget* window);
} // namespace tile_layout
