// Colour pop-up of the module windows and the presets window: "None", "Black",
// "White", "Red", "Green", "Blue", "Cyan", "Magenta", "Yellow", "Gray 20",
// "Gray 50", "Custom", "Gradient", "Random" (scripts record the row index, so
// the order is fixed).
#pragma once

#include "ColorPopup.h"

class color_picker : public ColorPopup
{
    Q_OBJECT
public:
    explicit color_picker(QWidget* parent = nullptr);
};
