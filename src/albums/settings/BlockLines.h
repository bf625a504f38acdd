// Stored blocks: album job templates and album size formats, kept in the
// paired lists Module1::album_format_name / album_format_val and at the end of
// "album_format.txt". A block is a run of lines that begin with the same name
// (letter case ignored), joined by carriage returns in memory. Its lines have
// two forms, both read everywhere:
//   "*" form: name*key*value   (templates; formats once the album window saved them)
//   ":" form: name:key:value   (formats as the "ALBUM DEFAULTS" window builds them)
// A line holding "*" is read in the "*" form; any other line in the ":" form.
// Nothing escapes the separators: a value holding one is cut at it.
#pragma once

#include <QString>
#include <QStringList>

namespace albums::settings {

struct BlockLine
{
    QString name;  // first field
    QString key;   // second field
    QString value; // third field (fields after it are not part of it)
};

// The three fields of a block line of either form.
BlockLine parseBlockLine(const QString& line);
// The line in the "*" form: a line without "*" but with ":" has every ":" made "*".
QString starForm(const QString& line);
// The name of a line in the "*" form: the text before its first "*", or the whole line.
QString blockName(const QString& line);

// Gathers lines into blocks: a line whose name equals the open block's name
// (case ignored) joins it; any other line closes it and opens a new block.
class BlockGatherer
{
public:
    void add(const QString& line); // takes the line as it stands
    // Closes the open block; names and blocks then have the same length.
    void finish();
    QStringList names;
    QStringList blocks;

private:
    bool m_open = false;
    QString m_name;
    QString m_block;
};

// The first entry of `names` equal to `name` (case ignored); -1 when none.
int findName(const QStringList& names, const QString& name);

} // namespace albums::settings
