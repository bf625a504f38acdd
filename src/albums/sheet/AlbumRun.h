// The run both album writers share: page groups, sheet sides, cells, output
// files and the end of the job. A writer adds only what differs: the axis of
// its spreads (the sheet layout), how a page's fill and image lie in the cell
// and its crop marks.
//
// A GROUP (one entry of `psel`; empty entries write nothing) is laid out from
// the job's values (SheetLayout), selects its pages and asks "<pages> already
// printed. Continue with the Job ?" when the record of earlier jobs (and of
// its own earlier groups) holds some; "NO" ends the job (the hooks' decline),
// otherwise the new pages are recorded in the result. The pages go on the
// sheet sides in order (SheetOrder). Without an album size every page of the
// group is a sheet of its image's size, without question. A group left
// without pages writes nothing and is not counted in `out_files`.
//
// FILES go to the output folder (the images' folder when none is chosen).
// With Combine Images a group is one file "<album>_<suffix>.pdf"; without it
// every side is a file named after the image of its first page that has one
// (a side without any image writes nothing). An earlier file of a name is
// replaced only by the complete new one; one that could not be replaced ends
// the job before its group is written ("Unable to delete existing <name>" CR
// "I/O Error Code : <code>"). With Save Split Images the page
// images go to "Split_Jpegs" as "Page_<n>.jpg": when the folder is there, the
// job asks once "Over write <path> ?" ("NO": "Job aborted by user") before it
// deletes anything, and removes only its "Page_<n>.jpg" files. A file that
// cannot be created, written or copied ends the job with a message naming
// it. After a whole job every file written is copied into the print folder.
//
// A SIDE is one page of the sheet's size: its rendering intent, the
// background of its first album page's row, its cells (blank ones advance the
// position), then in DeviceCMYK the sheet description, the registration
// marks when any page of the side is listed for them, and the outline.
//
// A CELL with a page is drawn in its own graphics state translated to the
// cell (turned for head-to-head work): the placement, then (unless the page
// has no image file and Empty Blanks is on) in DeviceCMYK the description,
// the default text of a default page, and the crop marks stroked in CMYK
// 0 1 1 0.
//
// CANCEL stops at the next side or cell: the document under way is freed and
// never written, finished files and the earlier run's file of its name stay. Progress counts every cell visited,
// from 0 in every group. An exception frees the document under way and
// passes on with a message naming the file.
#pragma once

#include "albums/run/AlbumResult.h"
#include "albums/run/JobHooks.h"
#include "albums/sheet/SheetLayout.h"

#include <QString>

class PdfEngine;

namespace albums {

struct AlbumJob;
struct PageCell;
struct SheetDraw;

struct WriterAxis
{
    SpreadAxis axis = SpreadAxis::Across;
    // The page's fill and image, in the cell's coordinates.
    void (*placePage)(PageCell& cell) = nullptr;
    // Crop marks around the cell at (x, y), marks `length` long.
    void (*cropMarks)(SheetDraw& d, double x, double y, const QString& side, double length) = nullptr;
    // Variables still left in the description and default texts are asked
    // for on the UI thread ("{" in them), once per group.
    bool askVariables = false;
    // The rendering intent also covers the sheet description, marks and
    // outline (else it ends with the side's last cell).
    bool intentOverSheet = false;
};

AlbumResult runAlbum(const AlbumJob& job, PdfEngine& engine, JobHooks& hooks, const WriterAxis& axis);

} // namespace albums
