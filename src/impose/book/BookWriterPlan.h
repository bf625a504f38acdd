// The book's page order, worked out without the engine: which sections the
// book is made of, where blank pages go, and which two pages share each side
// of each folded sheet. Pure functions of the page count and the options.
//
// Page slots: the book's pages, blanks included, numbered 1, 2, 3 ... in
// reading order. A slot list holds at element i the input page of slot i
// (0 for a blank); element 0 is 0 and stands for no slot.
#pragma once

#include "impose/book/CentrePinOptions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace book {

// The leading number of a field's text (0 when it starts with none).
double value(const QString& text);
// A length field in points: its leading number in the preferred unit,
// converted and rounded to two decimals, without sign.
double points(const QString& text);

// The section fields the run refuses before any document: a message, or ""
// when they can be used. Sizes must be multiples of 4 and more than 0.
QString sectionFieldsError(const CentrePinOptions& o);

// The output beside the input: the name up to its first ".pdf" (letter case
// ignored; the whole name when there is none) followed by `suffix`.
QString outputPath(const QString& input, const QString& suffix = "_imposed.pdf");

enum class BookKind { Saddle, Fixed, Custom };

struct SectionPlan
{
    BookKind kind = BookKind::Saddle;
    QString error;          // not empty: the document is refused with this message
    int blanks = 0;         // blank pages to add
    bool ask = false;       // the blanks need the user's agreement
    bool beforeLast = false; // blanks go just before the last page, not at the end
    std::vector<int> sections; // pages of each section, in binding order
    QString sec_details;    // the plan as shown after the run ("5x16,1x4,1x16")

    int slotCount() const;
};

// Plans a book of n input pages (n >= 1). Every slot belongs to exactly one
// section; a plan that would leave pages out or refer to missing pages is
// refused with a message instead.
SectionPlan planSections(int n, const CentrePinOptions& o);

// The question asked before blanks are added.
QString blankQuestion(int blanks);

// The slot list of n input pages with the plan's blanks in place.
std::vector<int> slotPages(int n, const SectionPlan& plan);

// One side of a folded sheet: the input pages of the spread's left and right
// half (0 = blank), its section (from 0) and its place in the section (from 0;
// sides 2k and 2k + 1 are the outer and inner side of the k-th sheet from the
// outside).
struct SheetSide
{
    int left = 0;
    int right = 0;
    int section = 0;
    int side = 0;

    bool startsSection() const { return side == 0; }
    bool operator==(const SheetSide&) const = default;
};

// Calls `visit` for every side of the book in output order, section by
// section, without building the whole list.
void forEachSide(const std::vector<int>& sections, const std::vector<int>& bookSlots,
                 bool right_binding, const std::function<void(const SheetSide&)>& visit);

// The sheet list as texts "left,right", one per side.
QStringList sheetList(const std::vector<int>& sections, const std::vector<int>& bookSlots,
                      bool right_binding);

// The spread list of a vertical book: one "lower,upper" per side, in output
// order; the odd slot of each pair sits in the lower half.
QStringList verticalSpreads(const std::vector<int>& sections, const std::vector<int>& bookSlots);

// First slot of every section.
std::vector<int> sectionStarts(const std::vector<int>& sections);

} // namespace book
