// Signature templates: how the pages of one folded signature lie on the sides
// of the press sheets. A template text holds one or more blocks of lines
// ended by CR: the name line "name~<name>", the header line
// "sides rows columns pages h_gap v_gap align" (fields cut at single blanks,
// so two blanks give an empty field) and one side line per side, each holding
// rows x columns tokens "<page>[R<turn>]" filling the cells bottom row first,
// left to right.
#pragma once

#include <QString>
#include <QStringList>

namespace sig_templates {

// The 24 built-in templates, the text of the window's hidden area `template`.
const QString& builtInTemplates();

// The names of the name lines of a template text cut into lines, in order.
QStringList templateNames(const QStringList& lines);

// The seven header fields of a header line, by position; missing fields empty.
QStringList headerFields(const QString& line);

// The whole part of the number a field's text holds (0 for none).
int count(const QString& text);

// True when a side text turns a page a quarter ("R90" or "R270", any case).
bool hasQuarterTurn(const QString& text);

// A built-in template found by name (case ignored): its header fields and its
// side lines joined by LF as they are stored.
struct Template
{
    bool found = false;
    QStringList fields; // seven header fields
    QString grid;       // the side lines, LF between them
    bool quarterTurn = false;
    int sides = 0;
};
Template findTemplate(const QStringList& lines, const QString& name);

// The hint under the grid for the texts of "Sides", "Rows" and "Cols".
QString gridHint(const QString& sides, const QString& rows, const QString& columns);

// ---- Template files: one template, the name line and the header line ended
// by LF, the side lines joined by CR and ended by LF.

// The side lines of a grid as a template file keeps them: blank runs made one,
// no blank before an "R", empty lines at the top dropped.
QStringList savedSideLines(const QString& grid);
// The file text: `fields` are the six header texts and the align flag "1"/"0".
QString templateFileText(const QString& name, const QStringList& fields, const QString& grid);

struct LoadedTemplate
{
    QString error;      // not empty: the file is refused with this message
    QStringList fields; // seven header fields
    QString grid;       // the side lines, LF between them
};
// Reads a file's text; CR, LF and CR LF all end a line.
LoadedTemplate parseTemplateFile(const QString& text);

// The page-group text of the page-joining window: one group per side, the
// cells of each row joined by ",", rows by ",^,", groups by ";", ending "...".
QString joinText(const QString& sides, const QString& rows, const QString& columns,
                 const QString& grid);

} // namespace sig_templates
