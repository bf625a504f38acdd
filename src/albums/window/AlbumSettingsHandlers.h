// The album window's settings side, installed by name on the window: the
// DEFAULTS tab and its settings file, the REGISTRATION MARKS preferences, the
// PAGE INFO list, job templates and the size formats window.
#pragma once

namespace albums {

class AlbumWindow;

void installSettingsHandlers(AlbumWindow& w);

// Registers the page description dialog "get_album_desc" and the size
// formats window "album_defaults".
void registerAlbumSettingsWindows();

// PAGE INFO: clicks and heading presses on `var_list`, "Clear Data" and the
// two "Save by" boxes (the rules are list/PageInfo.h).
void installPageInfoHandlers(AlbumWindow& w);

} // namespace albums
