// Colours and pictures of the page-information list: page fills and sheet
// backgrounds.
//
// An entry is a colour name of the album colour pop-up (its colour text is
// the value at the name's place), a colour text in brackets "(c m y k)", the
// name of a picture (it contains ".jpg" or ".jpeg"; its path stands in another
// column), "Stretch", "None" or empty. A colour text is four numbers 0 to 1,
// cyan magenta yellow black, separated by blanks; a missing or non-numeric
// field reads 0.
#pragma once

#include "albums/run/AlbumJob.h"

#include <QString>

#include <vector>

class PdfEngine;

namespace albums {

bool isPicture(const QString& entry);

// The colour text of an entry that names a colour ("" for a name the pop-up
// does not know).
QString colourText(const QString& entry, const AlbumJob& job);

// The page fill: "" (the image stretched over the page, nothing behind it),
// "None" (the image at its own size, nothing around it), a picture name, or
// a colour text. "Stretch" reads "", and a colour name the pop-up does not
// know reads "None".
QString pageFill(const QString& entry, const AlbumJob& job);

// The four components of a colour text.
std::vector<double> cmykOf(const QString& colourText);

// The sheet background of an entry over the whole sheet (points): a picture
// from `picturePath` stretched over it, or the colour filled in DeviceCMYK
// (the colour space in force is restored). Nothing for an empty entry,
// "None", or a colour the pop-up does not know. A picture that cannot be read
// throws std::runtime_error naming the file.
void paintSheetBackground(PdfEngine& e, const QString& entry, const QString& picturePath, const AlbumJob& job,
                          double w, double h);

// A picture file stretched into the box; throws std::runtime_error naming the
// file when it cannot be read.
void placePicture(PdfEngine& e, const QString& path, double x, double y, double w, double h);

} // namespace albums
