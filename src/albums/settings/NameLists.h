// The substrate and lamination names of the DEFAULTS tab: the list boxes
// `substrate_list` and `lamination_list` edited with "+", "x", "E" and the
// arrows, the PAGE INFO pop-ups that offer them (`substrate_picker`,
// `lamination_picker`) and the names a job uses (`paper`, `lamination`).
// Edits change the list box only and enable Save; saving offers the names.
// A name left empty or holding "^" or "~" when its cell's typing ends would
// not come back from the settings file: it is refused with a message (a new
// row is taken out again, an edited one gets its earlier name back).
#pragma once

#include <QStringList>

namespace albums {
class AlbumWindow;
}

namespace albums::settings {

enum class NameList { Substrate, Lamination };

// The names in the list box, in row order.
QStringList namesOf(const AlbumWindow& w, NameList list);
// List box, pop-up (first row chosen when there is one) and the job's names.
void fillNames(AlbumWindow& w, NameList list, const QStringList& names);
// The pop-up refilled from the list box; on saving also the job's names, with
// the first row chosen, otherwise (an export) with no row chosen.
void offerNames(AlbumWindow& w, NameList list, bool saving);

void installNameListHandlers(AlbumWindow& w);

} // namespace albums::settings
