// What an element writer gets: everything a variable-data run hands the code
// that draws one element row. A writer is a plain function
// `void(WriterContext&)` registered by element type (ElementWriters.h); it
// draws row `state.cr` on the open page of `engine`, in the coordinates in
// force, and reports problems to `log`. It reads nothing else: no control, no
// window field, no Module1 global.
//
// COORDINATES
// Points, origin at the lower-left corner of the card (card pass) or of the
// sheet (header pass), x right, y up. `state.pw` x `state.ph` is the area a
// row is placed against. The X and Y cells (1 and 2) are lengths in the
// snapshot's unit: an empty cell means the middle, a negative one a distance
// from the right or top edge. During a repetition (the X cell's "+n,dx,dy"
// suffix) the run rewrites cells 1 and 2 of `row` with the stepped absolute
// position before each drawing and puts them back afterwards.
//
// GRAPHICS STATE
// A writer leaves the engine's graphics state as it found it, except the
// clip rows, which open and close states in pairs of their own.
//
// ERRORS
// A problem with one row goes to the log as "Card n Line m : text" (rowError)
// and the run goes on; the card is still written. An exception thrown by a
// writer ends the run as "ERROR" with a message naming the card and the row.
//
// STOPPING
// A writer that loops over many items checks stopRequested() and returns
// early when it is set; the run then ends without an output.
#pragma once

#include "vardata/data/RunSettings.h"
#include "vardata/functions/SubstitutionContext.h"
#include "vardata/run/ErrorLog.h"
#include "vardata/run/PdfFunctionCache.h"
#include "vardata/run/RunState.h"

#include <QString>
#include <QStringList>

#include <functional>

class PdfEngine;

namespace vardata::run {

class SpotColours;

class WriterContext
{
public:
    WriterContext(const RunSettings& settings, RunState& state, PdfEngine& engine, QStringList& row,
                  ErrorLog& log, SpotColours& spots, SubstitutionContext& substitution,
                  const PdfFunctionCache& pdfFunctions, std::function<bool()> stop = {});

    // THE SNAPSHOT of the window's settings, taken when the run started
    // (numbering, layout, markers, constants, records, file paths, unit).
    const RunSettings& settings;
    // THE RUN STATE: card, row, record, sheet, cell, numbers, variables,
    // unique draws, the placement size pw x ph and the text state.
    RunState& state;
    // The run's own engine, with the output page open.
    PdfEngine& engine;
    // The cells 0 to 11 of row `state.cr` as the run draws it now:
    // 0 Type, 1 X, 2 Y, 3 Align, 4 Angle, 5 and 6 the type's parameters,
    // 7 Text, 8 Font, 9 Size, 10 Color, 11 If.
    QStringList& row;
    // Counted error lines ("error.txt").
    ErrorLog& log;
    // The spot colours of the current output document ("S-" + name colours).
    SpotColours& spots;
    // The substitution's view of the run state (vars, numbers, draws, the
    // run's seeded random source, the injectable date).
    SubstitutionContext& substitution;
    // The pages of the "PDF Function" rows in the current output document.
    const PdfFunctionCache& pdfFunctions;

    // The row type: cell 0 with a leading "H_" removed.
    QString type() const;
    // Cell i of the row ("" beyond the twelfth).
    QString cell(int i) const { return row.value(i); }

    // TEXTS
    // get_text with the card's record (the empty text when the run has no
    // data file), then call_function when the result holds "@@".
    QString text(const QString& cellText);
    QString get_text(const QString& cellText);
    QString call_function(const QString& cellText);
    bool get_filter(const QString& condition);

    // The run's seeded random source (seeded from the application's generator
    // when the run starts; tests seed it).
    RandomSource& random() { return substitution.random(); }

    // UNITS: the snapshot's unit, not the global preferred unit. As Module1's
    // conversions: points drops the sign, spoints and pointss keep it; texts
    // are rounded to two decimals and read back as numbers by the callers;
    // an unknown unit gives "" (and 0).
    QString points(double v) const;
    QString spoints(double v) const;
    QString pointss(double v) const;
    double pref_units(double p) const;
    QString pref_units_string(double p) const;
    // The leading number of a length text in the snapshot's unit, in points
    // (sign kept): num(spoints(numberOf(t))).
    double lengthPoints(const QString& t) const;

    // ERRORS: "Card cv Line cr+1 : text", counted.
    void rowError(const QString& text);

    // Whether the run was asked to stop (the program quits).
    bool stopRequested() const { return m_stop && m_stop(); }

private:
    std::function<bool()> m_stop;
};

} // namespace vardata::run
