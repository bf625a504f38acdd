// The cut marks of one card (run::CutMarks): two marks on each side the card's
// column and row call for, each on a trim line (bleed inside the card's
// edges), starting `offset` outside the edge (inside when negative) and
// running `length` away from the card. Left when the column is 0 or 1,
// bottom when the row is 0 or 1, right when the column is 0 or equals the
// number in the snapshot's m_cols, top when the row is 0 or equals m_rows
// (compared exactly: a column count that is no whole number matches no
// column). All segments form one path, stroked once with the line width and
// stroke colour in force; a card with no side to mark strokes nothing.
#pragma once

namespace vardata::run {
class WriterContext;
struct CutMarks;
} // namespace vardata::run

namespace vardata::writers::media {

void cut_marks(run::WriterContext& ctx, const run::CutMarks& card);

} // namespace vardata::writers::media
