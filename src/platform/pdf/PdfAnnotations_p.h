// Appearances of annotations for printing: which annotations print, and
// appearance streams made for those that have none (form fields from their
// values, the common markup kinds from their geometry and colours).
#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QStringList>

#include <memory>

namespace pdfcore {

// Whether viewers know the kind (subtype with its slash), and whether it is
// one that never shows on paper by itself (links, pop-ups, media).
bool isStandardKind(const std::string& kind);
bool isNeverDrawnKind(const std::string& kind);

// The flags that keep a printable annotation off paper, as viewers read
// them: Hidden always, Invisible only for kinds a viewer does not know.
// NoView does not stop printing.
int forbiddenPrintFlags(QPDFAnnotationObjectHelper& a);
// Print flag set and no forbidden flag.
bool printsOnPaper(QPDFAnnotationObjectHelper& a);

// Gives the page's printable annotations the normal appearances they lack
// (and form fields under NeedAppearances fresh ones). Returns the subtypes
// (without slash) of printable annotations that still cannot be drawn.
// `form` holds the document's form, made on first need and kept for the
// document's other pages.
QStringList makeAppearances(QPDF& pdf, QPDFPageObjectHelper& page,
                            std::shared_ptr<QPDFAcroFormDocumentHelper>& form);

} // namespace pdfcore
