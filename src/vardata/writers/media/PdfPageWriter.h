// "PDF" and "PDF Function" rows: a page of another PDF file placed as a
// template. Cell 7 names it as name(n): the file before the first "(", lying
// directly in the template's folder (MediaCells.h: fileInTemplateFolder),
// and page n, the number in the brackets cut toward zero, 1 when that is not
// above 0.
//
// "PDF" evaluates cell 7 for every card (fields, then "@@" functions; nothing
// before the first "." skips the row), opens the file as the engine's import
// file (it stays the current import: the run makes its template current again
// before it imports template pages) and imports page n. Its size W x H is the
// page's crop box (its media box when the crop box is missing or narrower
// than 1 point), exchanged for a page turned by 90 or 270 degrees.
// "PDF Function" places the page the run imported once per output document
// for cell 7 as typed (run::PdfFunctionCache); the evaluated text only names
// the file whose presence is checked.
//
// SIZE: cells 5 and 6 without sign, a 0 side following the other by W:H; for
// "PDF" cell 8 "Y" fits inside them keeping W:H. PLACE: as images (anchor,
// turn, last-letter alignment, copies along the turned axes).
//
// ERRORS: a file that is not found writes "Card n : PDF <name> not found"; a
// file the engine cannot open, and a page it does not have, write "Card n :
// PDF <name> page <n> not found"; nothing is placed then.
#pragma once

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers::media {

void write_var_pdf(run::WriterContext& ctx);
void write_var_fpdf(run::WriterContext& ctx);

} // namespace vardata::writers::media
