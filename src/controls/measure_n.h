// Length field for values that may be zero or negative or a module's own code
// (bleed offsets, spine widths, shape coordinates): keeps "max", "min" and
// codes beginning with "W", "M" or "R"; on focus loss any other text becomes a
// number "-0.00", zero written "0.00" (or "-0.00" when typed with a minus).
#pragma once

#include "LengthField.h"

class measure_n : public LengthField
{
    Q_OBJECT
public:
    explicit measure_n(QWidget* parent = nullptr);
};
