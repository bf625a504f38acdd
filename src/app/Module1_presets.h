// Reader of the sheet and plate presets and the default font ("defaults.txt").
#pragma once

#include <QString>

namespace Module1 {

// Reads Module1::defaults_folder into default_font, default_style,
// default_size and the sheet and plate preset lists (names and values kept in
// step). Missing file: nothing changes. Unreadable file: the message
// "Unable to open defaults folder". A first line holding "default_font~" gives
// family, style and size; every other line is "name:key:value", and a run of
// lines with the same name (case ignored) is one preset, a sheet preset when
// its first line's third field is "sheet", else a plate preset; its value is
// its lines joined by CR. Blank lines are skipped; all four preset lists are
// emptied first.
void scan_defaults();

} // namespace Module1
