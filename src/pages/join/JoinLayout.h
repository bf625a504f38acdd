// The join window's controls: name, kind, caption, place and start state.
#pragma once

class QWidget;

namespace join_layout {

void build(QWidget* window);

} // namespace join_layout
