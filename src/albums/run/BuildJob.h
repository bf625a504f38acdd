// The job an album window starts: every option as it stands now.
//
// Texts are taken as typed, numbers by their leading number (0 when there is
// none), whole numbers cut toward zero ("90.9" gives 90), pop-ups by their row
// text, check boxes by their tick. The per-image lists come from the rows of
// file_list (the row's path in `files`, "" for a blank page), m_v from the
// rows of var_list, `psel` from the page rows (OutputGroups.h), the expanded
// selections from select_pages and ex_pages for total_pages pages. The copies
// of the window's state (page index, substrate names, sides of the marks,
// colour rows, default font, folders, custom_layout, the pages already
// printed) are taken with it, and album, order and customer from the "~"
// fields of Module1::user_input.
#pragma once

#include "albums/run/AlbumJob.h"

namespace albums {

class AlbumWindow;

AlbumJob buildJob(const AlbumWindow& w);

} // namespace albums
