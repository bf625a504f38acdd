// "LIST FOLDER": the names of a folder's entries as a one-column data file.
//
// Entries are taken in the platform's listing order, files and sub-folders
// alike, without descending; a name beginning with "." is never listed. A
// non-empty type list ("pdf,jpg") is cut at every "," as written (blanks kept,
// an empty entry lets names without an extension through); an entry's
// extension (after its last dot, without the dot) must equal one of them,
// letter case ignored. Every name written is followed by a line end, except
// the folder's last entry, which ends the file.
#pragma once

#include <QString>

namespace generator {

struct ListingResult
{
    bool written = false;
    QString message; // "<name> created.", or the failure naming the file
};

// Writes the listing of `folder` filtered by `ftypes` to `target`.
ListingResult writeFolderListing(const QString& folder, const QString& ftypes, const QString& target);

} // namespace generator
