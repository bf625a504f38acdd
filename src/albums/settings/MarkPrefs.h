// The REGISTRATION MARKS tab: choosing the mark kind (`opa_cnc`) and saving
// the tab's values as that kind's line ("Save Preferences"). Lines and file:
// OpaPrefs.h.
#pragma once

namespace albums {
class AlbumWindow;
}

namespace albums::settings {

void opa_cnc_Action(AlbumWindow& w, int index);
void save_opa_button_Action(AlbumWindow& w);

void installMarkHandlers(AlbumWindow& w);

} // namespace albums::settings
