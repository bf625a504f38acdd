// The album window's side of its settings: exporting and importing the album
// defaults file and the DEFAULTS tab's fields. The file formats are
// AlbumSettingsFile.h.
#pragma once

class QLineEdit;

namespace albums {
class AlbumWindow;
}

namespace albums::settings {

// Until the album window keeps a settings file of its own, Save says so.
inline constexpr const char* kSettingsNotAvailable = "Album settings are not available yet.";

void export_button_Action(AlbumWindow& w);
// Replaces the stored blocks and sets the fields a file of album defaults
// gives; a file without any key line of its kind changes nothing.
void import_button_Action(AlbumWindow& w);

// The template pop-up: "Album Format" and then the stored names, built with
// no handler run and nothing selected.
void fillTemplateRows(AlbumWindow& w);
// Chooses row 0 ("Album Format") so that its choice runs.
void chooseRowZero(AlbumWindow& w);

// A length field's typed unit ("mm", "cm", "in" at its end) turned into the
// preferred unit.
void convertTypedUnit(QLineEdit* field);

// The DEFAULTS tab: company name, page texts, code sizes, Save, Export,
// Import.
void installDefaultsHandlers(AlbumWindow& w);

} // namespace albums::settings
