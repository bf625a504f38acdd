// The element-row dispatch of a variable-data run: one table from row type
// to the writer that draws a row of that type, used by the header pass and
// the card pass alike. Types compare with letter case ignored.
//
// THE STANDARD TABLE (standard()), which every run starts from:
// - the run's own rows: "Start Clip" saves the graphics state, "Set Clip"
//   makes the current path the clip (ClipPath(0, 10): even-odd, unpainted, so
//   nested shapes cut holes), "End Clip" restores the state "Start Clip"
//   saved; "Next Page" and "Add Pages" do nothing here (a run installs its
//   own for the card pass; in the header pass they do nothing);
// - every other type of the element list (dispatchTypes()) with a placeholder
//   that writes "Card n Line m : <type> rows are not available yet" once per
//   row per run, counted, and draws nothing; the card is still written;
// - then the writer families (src/vardata/writers), each adding its types
//   with add() from installWriterFamilies, which replaces the placeholders.
// A type the table does not hold draws nothing.
//
// CUT MARKS
// The cut marks of a card cell (the "Cut Marks" kind round every card, the
// "Outer Cut" kind round the grid of every sheet) are drawn through one
// routine of the same table, cut_marks(); until a family sets it, a run that
// asks for cut marks logs "Card n : Cut marks are not available yet" once,
// counted, and draws none.
#pragma once

#include "vardata/run/WriterContext.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace vardata::run {

using ElementWriter = std::function<void(WriterContext&)>;

// The cut marks of the card rectangle whose lower-left corner is (x, y) in
// the current coordinates, width x height: seven lengths in points, then the
// cell's column and row. A side gets two marks when: left, column is 0 or 1;
// bottom, row is 0 or 1; right, column is 0 or the snapshot's m_cols; top,
// row is 0 or m_rows. Each mark is a line `length` long that starts `offset`
// outside the card edge and points away from it, at bleed inside the corners.
struct CutMarks
{
    double x = 0, y = 0, width = 0, height = 0, bleed = 0, offset = 0, length = 0;
    int column = 0, row = 0;
};
using CutMarksWriter = std::function<void(WriterContext&, const CutMarks&)>;

class ElementWriters
{
public:
    // Registers `writer` for `type`, replacing the writer it had.
    void add(const QString& type, ElementWriter writer);
    // The writer of a type; nullptr when the table holds none.
    const ElementWriter* find(const QString& type) const;
    bool has(const QString& type) const { return find(type) != nullptr; }
    // Draws the context's row with the writer of its type (ctx.type()); false
    // when the table holds none (nothing is drawn).
    bool dispatch(WriterContext& ctx) const;

    void setCutMarks(CutMarksWriter writer) { m_cutMarks = std::move(writer); }
    bool hasCutMarks() const { return bool(m_cutMarks); }
    void cut_marks(WriterContext& ctx, const CutMarks& marks) const;

    // The standard table described above.
    static ElementWriters standard();
    // The types the run dispatches, in the order of the element-type list.
    static const QStringList& dispatchTypes();
    // The placeholder of a type no writer has been installed for yet.
    static ElementWriter notAvailableYet();

private:
    QHash<QString, ElementWriter> m_writers;
    CutMarksWriter m_cutMarks;
};

// Adds the writer families of src/vardata/writers to `table`: one call per
// family (WriterFamilies.cpp), each adding the types it draws.
void installWriterFamilies(ElementWriters& table);

} // namespace vardata::run
