// The two album windows as one class: "image_pdf" ("IMAGE to PDF", JPEG, PNG
// and TIFF images) and its JPEG-only twin "jpeg_pdf" ("JPEG to PDF"), in
// which recorded album steps are replayed. A variant names everything in
// which the twin differs; whatever it does not name is the album window's.
//
// The twin's layout differs in its captions, in `file_list` lying exactly
// over `file_list_single`, in the page description `desc` shown as an
// editable field with the placeholder list `Label13` under it and a "Default"
// button `PushButton22` between "Edit" and "Clear" (so the description group
// is taller and the template name field lower), and in having no caption
// `Label47` over the template name.
//
// Handlers that behave differently read the switches and texts below; the
// window applies the layout differences when it is built.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace albums {

struct AlbumVariant
{
    QString name;  // "image_pdf" or "jpeg_pdf"
    QString title; // "IMAGE to PDF" or "JPEG to PDF"

    // Images the window takes by dialog, folder and drop: FileTypes1 type
    // names joined by ";" ("image/jpeg;image/png;image/tiff" or "image/jpeg").
    QString imageTypes;
    QString filesDialogTitle;  // PushButton4's open dialog
    QString folderDialogTitle; // PushButton19's folder dialog
    QString emptyListMessage;  // the run button pressed with no images

    // combine_jpegs_Action. Album window: clearing it clears centre_page,
    // head, duplex and cut_marks and enables duplex and cut_marks; ticking it
    // changes nothing. Twin (true): ticking it enables duplex; clearing it
    // clears centre_page, head and duplex and disables duplex; cut_marks is
    // left as it is.
    bool combineGovernsDuplexOnly = false;
    // show_pages: the twin records alternating sides "o"/"e" whether or not
    // duplex is ticked; the album window records "o" for every page while
    // duplex is clear.
    bool sidesAlwaysAlternate = false;
    // draw_crop_marks: the twin marks the middle of the album page's full
    // width; the album window the middle of the part beyond the binding margin.
    bool centreMarksOnFullWidth = false;

    // The open dialogs' filter for imageTypes.
    QString filter() const;
    // The extensions of imageTypes, lower case without the dot ("jpg", ...).
    QStringList extensions() const;
    // Whether the file's type is one of imageTypes (by its extension, case ignored).
    bool takes(const QString& path) const;
    // `takes` as the intake's type test (AlbumIntake.h); it refers to this
    // variant, which must outlive it (those of albumVariant always do).
    std::function<bool(const QString& path)> typeTest() const;
    // The dropped files the window takes, in drop order; every other one is
    // reported "Ignoring file " and its name in a message box and skipped.
    QStringList takeDropped(const QStringList& paths) const;
};

// The extensions of FileTypes1 types named as in `imageTypes`, lower case
// without the dot.
QStringList extensionsOf(const QString& typeNames);

// The variant of a window name; any name but "jpeg_pdf" gives the album window's.
const AlbumVariant& albumVariant(const QString& windowName);

// The standard description the twin's "Default" button puts into `desc`:
// three bottom texts, the top and sheet texts empty.
QString defaultDescription();
// The placeholder list the twin shows under `desc` (Label13).
QString placeholderList();

// Applies the variant's layout to a window built from the album layout
// (captions, places, the twin's own controls); nothing for the album window.
void applyVariantLayout(QWidget* window, const AlbumVariant& variant);

} // namespace albums
