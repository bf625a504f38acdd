// The album window's side of its settings: reading "album_format.txt" into the
// window when it opens, writing it back (the DEFAULTS tab's Save, template
// saving and deleting), exporting and importing the album defaults file, and
// the DEFAULTS tab's fields. The file formats are AlbumSettingsFile.h.
//
// The page description `desc` is a job option that every new job empties, but
// also the description the settings file keeps. Right after a reader has
// emptied it (reading the file, importing), the file's description is still
// the one written back (`default_desc`), until the description is changed.
#pragma once

class QLineEdit;

namespace albums {
class AlbumWindow;
}

namespace albums::settings {

// Reads the settings file into the DEFAULTS fields and lists, the pictures of
// the default pages, the stored blocks and the template pop-up, then chooses
// "Album Format" (which starts a new job) and disables Save. A file that
// exists but cannot be read is reported.
void read_defaults(AlbumWindow& w);
// Writes the settings file from the window and the stored blocks through a
// temporary file; refills the PAGE INFO pop-ups and the job's names and
// disables Save. False, after a message naming the file, when it could not be
// written (the earlier file stays).
bool save_all_defaults(AlbumWindow& w);
void export_button_Action(AlbumWindow& w);
// Replaces the stored blocks and sets the fields a file of album defaults
// gives; a file without any key line of its kind changes nothing.
void import_button_Action(AlbumWindow& w);

// The template pop-up: "Album Format" and then the stored names, built with
// no handler run and nothing selected.
void fillTemplateRows(AlbumWindow& w);
// Chooses row 0 ("Album Format") so that its choice runs.
void chooseRowZero(AlbumWindow& w);

// The DEFAULTS tab: company name, page texts, code sizes (the length-field
// rule, applyLengthRule in albums/run/OptionHandlers.h, then Save enabled),
// Save, Export, Import, and read_defaults / save_all_defaults by name.
void installDefaultsHandlers(AlbumWindow& w);

} // namespace albums::settings
