// Tint functions of spot colorants and the device colour space of image files.
#pragma once

#include <QList>
#include <QString>

namespace Module1 {

// Overwrites `text` with a PostScript calculator function "{...}" that turns
// the tints of n = values.size() / 4 colorants into C, M, Y, K; values holds
// the four CMYK amounts of a full tint of each colorant, colorant by colorant.
void CreateBlendFunction(QString& text, const QList<double>& values);
// Appends the operators pushing v times the tint k places below the stack top:
// "0 " for 0, "k index " for 1, else "k index v mul ".
void AddOperator(QString& text, double v, int k);

// The engine colour space of a JPEG (".jpg", ".jpeg") or TIFF (".tif",
// ".tiff") file from its colour components: 1 -> 2 (gray), 3 -> 0 (RGB),
// 4 -> 1 (CMYK), another count -> 4. Unreadable files and other extensions -> 0.
int GetColorSpace(const QString& file);

} // namespace Module1
