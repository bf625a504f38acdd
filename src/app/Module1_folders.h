// Walking and deleting a folder tree (output folders that a run replaces).
// Links are never followed: a link met in the tree is listed and deleted as a
// file, whatever it points to. Walks and deletions from different threads run
// one after the other.
#pragma once

#include <QString>

namespace Module1 {

// Appends the folder to Module1::md and walks it depth-first in the file
// system's order: files to Module1::mf, subfolders (with their contents) to md.
// The lists are not emptied first. Not a folder: the message "Not a Directory".
void get_folder_list(const QString& folder);

// Deletes the folder with everything in it: all files first, then the folders
// from the deepest up, the folder itself last. Empties mf and md, then walks.
// True when the tree is gone or nothing existed at the path; false, after the
// message "Aborting process. Unable to delete " + the item's name, when an item
// could not be deleted (nothing after it is tried), and also, after "Not a
// Directory", when a file rather than a folder stands at the path. A link
// given as the folder is deleted as a link.
bool del_folder(const QString& folder);

} // namespace Module1
