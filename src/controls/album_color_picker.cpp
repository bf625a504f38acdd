#include "album_color_picker.h"

album_color_picker::album_color_picker(QWidget* parent)
    : ColorPopup(parent, namedColours() + QList<Row>{{"Jpeg", "Jpeg"}, {"None", "None"}})
{
}
