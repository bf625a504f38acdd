// The opacity window's controls: form rows, the page choice and two sliders.
#pragma once

class QWidget;

namespace opacity_layout {

// Creates every control of the window; runs no handler.
void build(QWidget* window);

} // namespace page_opacity_layout
