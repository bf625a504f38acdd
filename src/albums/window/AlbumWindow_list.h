// The album list's handlers: adding images by dialog or folder, the page
// numbering (`show_pages`), removing, moving and blank rows, Split Images and
// Combine Images, the page selection. They read the controls, run the models
// of albums/list and show the result in file_list and var_list.
#pragma once

#include <QStringList>

namespace albums {

class AlbumWindow;

// Installs the handlers by name on the window (the edit handlers too).
void installListHandlers(AlbumWindow& w);
// Drops on file_list, its cell clicks, typing and keys, and "EDIT".
void installEditHandlers(AlbumWindow& w);

// The page numbering: Pages column, PAGE INFO rows, page index, page count.
void showPages(AlbumWindow& w);

// The one add operation. `drop`: the rows are appended to the list (the
// dialogs empty it first), files pass the type test ("Ignoring file ..."),
// and a drop without files adds only its back row.
void addImages(AlbumWindow& w, const QStringList& paths, bool drop);

} // namespace albums
