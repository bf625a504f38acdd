// A control's mouse press handed to a window's handler, for labels and other
// controls that have no press signal of their own (`Label38_MouseDown` ...).
#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs handler(x, y), in the control's coordinates, when a mouse button is
// pressed on `control`; the press goes no further.
void onMouseDown(QWidget* control, std::function<void(int x, int y)> handler);

} // namespace ui
