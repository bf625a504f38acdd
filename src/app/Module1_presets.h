// Reader of the sheet and plate presets and the default font ("defaults.txt").
#pragma once

#include <QString>
#include <QStringList>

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

// Splits preset lines (from index `first` on) into presets. A preset starts at
// a line whose name differs (case ignored) from the line before, or whose key
// is "type"; it is a sheet preset when that line's value is "sheet", else a
// plate preset. Blank lines are skipped; blocks are the lines joined by CR.
void split_preset_blocks(const QStringList& lines, qsizetype first, QStringList& sheetNames,
                         QStringList& sheetBlocks, QStringList& plateNames,
                         QStringList& plateBlocks);

} // namespace Module1
