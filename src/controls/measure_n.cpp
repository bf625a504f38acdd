#include "measure_n.h"

#include "LengthText.h"

measure_n::measure_n(QWidget* parent) : LengthField(parent, &lengthtext::measureNOnFocusLost) {}
