// The spot-colour file "spot.txt": one spot colour per line,
//   name "|" switch "-" values
// The name is the text before the first "|" (the whole line without one),
// taken as it stands. The switch is the text after that "|" up to the first
// "-" (or the second "|", or the end): exactly "0" leaves the line out. The
// values, up to the next "-" or "|", are cyan, magenta, yellow and black as
// fractions from 0 to 1, separated by blanks or commas: every blank counts as
// a comma, and each of the first four fields reads as its leading number (0
// when there is none), so two blanks in a row give an empty field that reads
// as 0. An empty line is no colour. The file is read as UTF-8.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vardata::elements {

struct SpotColour
{
    QString name;
    double c = 0, m = 0, y = 0, k = 0;
};

// The colours the lines define, in file order.
QList<SpotColour> parseSpotLines(const QStringList& lines);

struct SpotFile
{
    QList<SpotColour> colours;
    QString error; // one line for the run's error log; empty when all is well
};

// The file's colours. A missing file gives none and no error; a file that
// exists but cannot be read gives none and an error naming it.
SpotFile readSpotFile(const QString& path);

} // namespace vardata::elements
