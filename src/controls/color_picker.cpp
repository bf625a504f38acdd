#include "color_picker.h"

color_picker::color_picker(QWidget* parent)
    : ColorPopup(parent, QList<Row>{{"None", "None"}} + namedColours())
{
}
