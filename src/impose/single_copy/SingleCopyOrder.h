// Which input page goes into which cell of which sheet side, for the repeat
// modes, duplex and cut-and-stack order of the single-copy writer.
//
// A side is the list of its cells' page numbers in cell order (row 1 first,
// columns left to right); 0 marks a blank cell. With duplex, fronts and backs
// alternate and a back lists each row mirrored, so that every page's back lies
// behind its front when the sheet is turned over about its vertical axis.
#pragma once

#include <QString>

#include <vector>

namespace impose {

enum class RepeatMode { Off, On, PageWise, ColumnWise, RowWise };

// The mode of a `repeat` row text ("Repeat Off", "Page Wise", ... letter case
// ignored); any other text is "Repeat On".
RepeatMode repeatMode(const QString& text);

using SideList = std::vector<std::vector<int>>;

struct OrderSpec
{
    int pages = 0;            // input pages, at least 1
    int ocol = 1, orow = 1;   // grid, each at least 1
    bool duplex = false;
    RepeatMode mode = RepeatMode::Off;
    bool cut_stack = false;
    QString pages_per_stack;  // sides per stack; empty (or 0): one stack
};

// Blank cells "Repeat Off" adds to fill the last sheet (0 for other modes).
int missingSlots(const OrderSpec& spec);

// Largest number of cells the writer lays out in one run.
constexpr long long MaxCellsPerRun = 20'000'000;

enum class OrderResult { Ok, InvalidRepeat, TooLarge };

// Builds the list of sheet sides. "Page Wise" with more pages than one sheet
// holds (both sides with duplex) gives InvalidRepeat; a layout of more than
// MaxCellsPerRun cells gives TooLarge. A page number beyond the input (the
// back of an odd last page in duplex) is written as a blank cell.
// `backs`, when given, receives for every side whether it is a duplex back
// (mirrored rows): fronts and backs alternate, except that in cut-and-stack
// order every stack starts with a front.
OrderResult orderSides(const OrderSpec& spec, SideList& sides, std::vector<bool>* backs = nullptr);

// Stack files a cut-and-stack run may write: the side count divided by the
// number in `pages_per_stack` (read as a real), rounded up; 0 when that number
// is not above 0.
int stackFileCount(int sideCount, const QString& pagesPerStack);

// Whether side k (1-based, of `sideCount`) closes its stack file, given the
// file now being written and the number of stack files.
bool endsStackFile(int k, int sideCount, const QString& pagesPerStack, int fileCount,
                   int stackFiles);

} // namespace impose
