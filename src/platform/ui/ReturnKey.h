// Return in a text field with a handler of its own (a page field that presses
// "GO", margin fields that copy their text to the others). The window itself
// gives Return no meaning unless it has a default button (Window.h), so a
// field's handler is the only thing Return does in it.
#pragma once

#include <functional>

class QLineEdit;
class QWidget;

namespace ui {

// Runs `handler` when Return or Enter is pressed in `field`. The key is not
// consumed: the field and the window see it as usual.
void onReturn(QLineEdit* field, std::function<void()> handler);
// Whether onReturn gave `field` a handler.
bool hasReturnHandler(const QWidget* field);

} // namespace ui
