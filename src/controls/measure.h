// Length field for sizes, margins, gaps, bleeds and mark lengths. Keeps the
// words "max" and "min" and codes such as "W12"; on focus loss a number becomes
// "-0.00" and any other text stays as typed (see LengthField).
#pragma once

#include "LengthField.h"

class measure : public LengthField
{
    Q_OBJECT
public:
    explicit measure(QWidget* parent = nullptr);
};
