// The album window's settings as text and back, with no widgets: the settings
// file "album_format.txt" and the album defaults file of the DEFAULTS tab's
// Export and Import.
//
// Both files are key lines, a key, "~" and a value, followed by the stored
// blocks (BlockLines.h). A line's key is its text before the first "~" (the
// whole line without one), compared without regard to letter case; its value
// the text between the first and the second "~". Lines end at CR, LF or CRLF;
// text is UTF-8.
//
// Settings file, writer order: co_name, logo_file, default_file_front,
// dp_textf, dp_sizef, default_file_back, dp_textb, dp_sizeb, bc_w, bc_h, bc_s,
// Desc, substrate, lamination, then the blocks. Its reader also knows
// "default_file", "dp_text" and "dp_text_size" and drops them.
// Defaults file, writer order: co_name, dp_textf, dp_sizef, dp_textb,
// dp_sizeb, bc_w, bc_h, bc_s, substrate, lamination, Desc, then the blocks.
// Its reader takes "dp_text" and "dp_text_size" for dp_textf and dp_sizef and
// skips the picture lines (logo_file, default_file_front, default_file,
// default_file_back).
//
// Every other line is a block line, gathered into blocks in the "*" form; key
// lines between block lines do not close the open block. A key met twice
// takes its later line. List values ("substrate", "lamination") are names
// joined by "^"; each name is trimmed and empty names are skipped.
//
// The writer puts every line on one line: a line break in dp_textf or
// dp_textb becomes "|" (their own line separator), in any other value a blank.
// Nothing else is escaped: a value holding "~" reads back cut at it, a list
// name holding "^" as two names.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace albums::settings {

enum class Dialect { SettingsFile, DefaultsFile };

struct AlbumSettings
{
    // Values as stored (lengths with their unit); present when read or set.
    std::optional<QString> co_name, logo_file, default_file_front, dp_textf, dp_sizef;
    std::optional<QString> default_file_back, dp_textb, dp_sizeb, bc_w, bc_h, bc_s, desc;
    std::optional<QStringList> substrate, lamination;
    // Stored blocks in file order: names[i] names blocks[i] (lines joined by CR).
    QStringList names, blocks;
    // Lines the reader knew by their key, dropped and skipped ones included.
    int keyLines = 0;
};

AlbumSettings readAlbumSettings(const QString& text, Dialect dialect);
// The file's lines in the writer's order; a key whose value is not present is
// left out.
QStringList albumSettingsLines(const AlbumSettings& s, Dialect dialect);
// The lines, each followed by a line feed.
QString albumSettingsText(const AlbumSettings& s, Dialect dialect);

// The lines of a text file (CR, LF or CRLF; no empty line for a final line end).
QStringList textLines(const QString& text);
// A value put on one line: line breaks become "|" (pipes) or a blank.
QString oneLine(const QString& value, bool pipes = false);
// The names of a list value: split at "^", trimmed, empty ones skipped.
QStringList listNames(const QString& value);

} // namespace albums::settings
