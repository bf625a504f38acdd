// The multiple-copies window's layout table (see FormLayout.h for its form).
#pragma once

#include "window_kit/FormLayout.h"

namespace ups_layout {

// Every control of the window, in the order they are created.
const QList<form_layout::Row>& rows();

// Creates the controls of the table on `window`; runs no handler.
void build(QWidget* window);

} // namespace ups_layout
