// What the sheet drawers (descriptions, default texts, codes, marks) work on:
// the engine, the job, the current sheet's layout and what the placeholders
// show. The writer keeps one and sets its layout and page state as it goes.
#pragma once

#include "albums/run/AlbumJob.h"
#include "albums/sheet/SheetLayout.h"
#include "albums/sheet/SheetUnits.h"
#include "albums/sheet/TextRuns.h"

#include <QStringList>

class PdfEngine;

namespace albums {

struct SheetDraw
{
    SheetDraw(PdfEngine& engine, const AlbumJob& job) : e(engine), job(job), units{job.pref_unit} {}

    PdfEngine& e;
    const AlbumJob& job;
    SheetUnits units;
    SheetLayout layout; // of the sheet being drawn
    PageState page;
    QStringList warnings; // what could not be drawn, one line each

    // get_text in the colour space in force.
    Expansion expand(const QString& s) const;
};

// The engine's style word for a font type: "Normal" 0x500, "Bold" 0x2BC00000,
// "Italic" 1, "BoldItalic" 0x2BC00001, anything else 0.
uint32_t fontStyle(const QString& type);

// Draws the runs of an expansion from (x, y) along the x axis: a colour run
// sets the fill colour ("[rgb]" three numbers, "[cmy]" four; other "[" runs
// are skipped), a text run is written and moves x on by its width.
void drawRuns(PdfEngine& e, const QStringList& runs, double x, double y);

} // namespace albums
