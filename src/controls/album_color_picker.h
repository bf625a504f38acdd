// Fill-colour pop-up of the album windows: the rows "Black" to "Random" of the
// module windows' pop-up, then "Jpeg" and "None" (fixed order, recorded by index).
#pragma once

#include "ColorPopup.h"

class album_color_picker : public ColorPopup
{
    Q_OBJECT
public:
    explicit album_color_picker(QWidget* parent = nullptr);
};
