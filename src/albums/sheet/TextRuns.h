// get_text: one line of a description or default-page text expanded for the
// page or sheet being drawn.
//
// The result is the plain text (placeholders replaced, colour codes removed)
// and the runs to draw: colour runs "[cmy]c m y k" or "[rgb]r g b" and text
// runs. The first run is always black in the colour space in force
// ("[cmy]0 0 0 1" when it is DeviceCMYK, else "[rgb]0 0 0").
//
// Tokens, letter case ignored: colours [r] [g] [b] [c] [m] [y] [k] [w];
// values [co_name] [album] [order] [customer] [substrate] [lamination]
// [remarks] [filename] [date] [page] [pageof] [pages] [sheet] [sheets]; "[|]"
// a bar. An unknown token is dropped; a "[" without a "]" after it ends the
// expansion with the rest as text. [filename] with no file adds nothing, not
// even an empty run. Substrate, lamination and remarks come from the page's
// row of the page information (album page - 1); a row outside the list
// gives empty values.
//
// Page numbers: "[page]" is the page, "[pageof]" "<page> of <pages>". With
// Running Page on and a selection other than "All" they run on: "12 (3)" and
// "12 of 40 (3 of 10)", where 3 is the sheet side and 10 the album pages of
// the output file.
#pragma once

#include "albums/run/AlbumJob.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace albums {

// What the placeholders show: set by the writer for the page or sheet it draws.
struct PageState
{
    QString album, order, customer;
    qint64 c_page = 0; // the page number shown (one lower with Transparent Sheet)
    qint64 r_page = 0; // the sheet side being written, from 1
    qint64 ip = 0;     // the sheet side, from 0
    QString c_file;    // the image file's name with its extension; "" for none
    qint64 sides = 0;  // sheet sides of the output file (ipage)
    qint64 outputPages = 0; // album page positions of the output file (pdf_pages)
};

struct Expansion
{
    QStringList runs;
    QString text;
};

Expansion getText(const QString& s, bool cmyk, const AlbumJob& job, const PageState& page,
                  const QDate& today = QDate::currentDate());

} // namespace albums
