// The folded-signature window's layout table (see FormLayout.h for its form)
// and its two text areas, the grid "custom" and the hidden "template".
#pragma once

#include "window_kit/FormLayout.h"

namespace signature_layout {

// Every control of the window but the text areas, in the order they are created.
const QList<form_layout::Row>& rows();

// Creates the controls on `window`; runs no handler.
void build(QWidget* window);

} // namespace signature_layout
