// Images become album rows: the one intake behind "Select IMAGE files",
// "Select IMAGE folder" and drops on the album list.
//
// Images are measured from their headers (img::probeHeader): nothing is
// decoded. Sizes are inches (pixels / whole pixels per inch, a density of 0
// reading 72) converted to the preferred unit: x 25.4 for "mm", x 2.54 for
// "cm", x 72 for "pt" (album sizes are in points then), inches otherwise.
//
// The intake appends, in this order: the front row the `blanks` choice asks
// for, one row per readable image with the transparent sheet's blank row after
// the first, and the back row. The window decides what comes before (emptying
// the list for the dialogs, the album size completion) and after (the
// fit-and-warn pass, numbering, sorting, `files`).
#pragma once

#include "albums/list/AlbumRows.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace img {
struct ImageHeader;
}

namespace albums {

// A picture's pixel size and whole resolutions (0 reads 72).
struct PictureSize
{
    int width = 0;
    int height = 0;
    int xres = 72;
    int yres = 72;
    bool valid() const { return width > 0 && height > 0; }
};
PictureSize pictureSize(const img::ImageHeader& header);

// The factor from inches to the preferred unit (letter case ignored).
double inchesToUnit(const QString& prefUnit);

// The image row of a file (column 3 the horizontal resolution, 8 the vertical).
AlbumRow imageRow(const QString& path, const PictureSize& size, const QString& prefUnit, const QString& parts);
// The default front (`front`) or back page row: columns 3 and 8 both the
// horizontal resolution, "Defaultf"/"Defaultb", italic.
AlbumRow defaultRow(const QString& path, const PictureSize& size, const QString& prefUnit, const QString& parts,
                    bool front);

// Album size completion: only when exactly one of the two texts is empty (a
// text of blanks is not), the empty one from the other in the proportion of
// the picture, "0.00". `width` says which field gets `text`.
struct SizeCompletion
{
    bool width = false;
    QString text;
};
std::optional<SizeCompletion> completeAlbumSize(const QString& albWd, const QString& albHt, const PictureSize& first);

// The album page and the spread: "Hor" puts `parts` pages side by side, "Ver"
// stacks them.
struct AlbumPage
{
    double corWd = 0, corHt = 0, corWd2 = 0, corHt2 = 0;
};
AlbumPage albumPage(double albWd, double albHt, bool hor, const QString& parts);

// The type test of the intake: whether the window takes a file as an image
// (the window's variant decides, AlbumVariant::takes).
using TypeTest = std::function<bool(const QString& path)>;
// The images of a folder: its regular files only (hidden ones too, no
// sub-folders) that pass `takes`, in ascending name order, case ignored.
QStringList collectImages(const QString& folder, const TypeTest& takes);

// A file offered to the intake, type-tested and probed once.
struct IntakeFile
{
    QString path;
    bool accepted = true; // passed the type test (the dialogs make none)
    PictureSize size;     // invalid when the file cannot be read as an image
};
using HeaderProbe = std::function<img::ImageHeader(const QString& path)>;
// An empty `typeTest` accepts every file (the dialogs); `probe` defaults to
// img::probeHeader. Files that fail the type test are not probed.
QList<IntakeFile> probeFiles(const QStringList& paths, const TypeTest& typeTest, const HeaderProbe& probe = {});
// The first file that passed the type test and can be read; nullptr if none.
const IntakeFile* firstImage(const QList<IntakeFile>& files);

// A default page: loaded when the window holds its picture and its file.
struct DefaultPage
{
    bool loaded = false;
    QString path;
    PictureSize size;
};

struct IntakeOptions
{
    QString prefUnit;
    QString parts = QStringLiteral("1"); // "2" when Split Images was ticked as the adding began
    double corWd = 0, corHt = 0;        // blank rows
    int blanksIndex = 0;                // the `blanks` pop-up's row and text
    QString blanksText;
    bool trans = false;
    DefaultPage front, back;
    bool withFiles = true; // false: a drop that carried no file adds its back row only
};

struct IntakeResult
{
    QStringList messages;  // "Ignoring file ..." and "Unable to read ..." in file order
    int lastAdded = -1;    // the row appended last, -1 when none
    int imageRows = 0;
    QString defaultFolder; // folder of the first image row ("" when none)
};
IntakeResult takeIn(AlbumRows& rows, const QList<IntakeFile>& files, const IntakeOptions& options);

} // namespace albums
