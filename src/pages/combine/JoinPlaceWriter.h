// The combine window's join and place writers: the one-page last file joined
// on a side of every page of each other file, the pages of all files joined
// across or down, and the pages of the last file placed over or under chosen
// pages of each other file.
//
// Every input is opened once and must be readable before anything is
// written; a refusal shows why and writes nothing. Outputs go beside the file
// they are named after; an earlier file of that name is replaced only by a
// complete new one. The engine's documents and imports are released on every
// way out.
#pragma once

#include "pages/combine/CombineWriter.h"

namespace pdf_combine {

enum class Side { Left, Right, Top, Bottom };

// Each file but the last into "<file>_Join_<side>.pdf": every page widened
// (left, right) or heightened (top, bottom) by the last file's only page,
// which stands in the added strip.
CombineResult do_join(const QStringList& paths, Side side, PdfEngine& engine,
                      const CombineHooks& hooks = {});

struct AttachOptions
{
    bool across = true;  // side by side; else one above the other
    double gutter = 0;   // points between neighbours, may be negative
    bool reverse = false;
    bool alternate = false;
};
// Page k of every file on output page k of "<first>_Join_Hor.pdf" or
// "_Join_Ver.pdf"; each file's slot is its first page's displayed size.
CombineResult do_attach(const QStringList& paths, const AttachOptions& options, PdfEngine& engine,
                        const CombineHooks& hooks = {});

struct PlaceOptions
{
    QString plx, ply;   // reference point in the preferred unit; "" centre, "-d" from right/top
    QString align = QStringLiteral("Left Bottom");
    QString scale = QStringLiteral("100"); // percent
    bool foreground = true;
    QString pages;      // page-range text; "" every page
};
// Each file but the last into "<file>_Placed.pdf", the last file's pages
// placed in turn on the listed pages (starting over when they run out).
CombineResult do_place(const QStringList& paths, const PlaceOptions& options, PdfEngine& engine,
                       const CombineHooks& hooks = {});

// Lower-left corner of a w x h page put with its `align` point on (x, y).
void anchor(const QString& align, double x, double y, double w, double h, double& x0, double& y0);

// Plugs these writers into the combine window.
void installJoinWriters();

} // namespace pdf_combine
