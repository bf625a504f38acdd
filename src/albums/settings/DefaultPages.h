// The default front and back pages of the albums (DEFAULTS tab): a picture
// copied into the settings folder's "default_jpegs", kept as its file
// (Module1::default_file_front / _back) and its picture (the window's
// default_picture_front / _back), shown on a canvas. A picture is never set
// without its file, nor kept when its file is gone.
#pragma once

#include <QSize>
#include <QString>

namespace albums {
class AlbumWindow;
}

namespace albums::settings {

enum class Side { Front, Back };

// The size a default page canvas takes for a picture of `picture` pixels when
// its current height is `bound`: 216 wide and 216 * h / w high, or, when that
// is higher than the bound, 144 high and 144 * w / h wide.
QSizeF fitCanvas(QSize picture, double bound);
// The same cut to whole pixels: the size the canvas takes.
QSize fitCanvasWhole(QSize picture, int bound);

// Sets a default page from a file's path: file and picture when the file
// opens as a picture, otherwise neither.
void setDefaultPage(AlbumWindow& w, Side side, const QString& path);
// The company logo from a path: the file and its picture, or none.
void setLogo(AlbumWindow& w, const QString& path);

// "Front Default", "Back Default", "Delete Defaults" and the two canvases.
void installDefaultPageHandlers(AlbumWindow& w);

} // namespace albums::settings
