// The gang window's layout table (see FormLayout.h for its form).
#pragma once

#include "window_kit/FormLayout.h"

namespace gang_layout {

using namespace form_layout;

// Every control of the window, in the order they are created.
const QList<Row>& rows();

// Creates the controls of the table on `window` with signals blocked; runs no
// handler. Unit labels carry their index in the property "tvIndex".
void build(QWidget* window);

} // namespace gang_layout
