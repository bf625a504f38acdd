#include "measure.h"

#include "LengthText.h"

measure::measure(QWidget* parent) : LengthField(parent, &lengthtext::measureOnFocusLost) {}
