// The REGISTRATION MARKS tab: choosing the mark kind (`opa_cnc`), showing a
// kind's saved preference line or its factory values (`load_opa`) and saving
// the tab's values as that kind's line ("Save Preferences"). Lines and file:
// OpaPrefs.h.
#pragma once

namespace albums {
class AlbumWindow;
}

namespace albums::settings {

// For the kind in the window's opa_mark (1 OPA, 2 L-MARK, 3 PLUS-MARK; any
// other value does nothing): the four fields' captions, enabled fields, and
// their values and side rows from the kind's held line or its factory values.
void load_opa(AlbumWindow& w);
void opa_cnc_Action(AlbumWindow& w, int index);
void save_opa_button_Action(AlbumWindow& w);

void installMarkHandlers(AlbumWindow& w);

} // namespace albums::settings
