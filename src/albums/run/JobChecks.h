// The checks before an album job starts, as pure decisions: the run button's
// refusals and the two questions do_action asks first.
#pragma once

#include <QString>
#include <QStringList>

namespace albums {

// What the run button looks at.
struct RunCheck
{
    int imageRows = 0;
    QString emptyListMessage; // the window's "Please select IMAGES to convert"
    bool trans = false;       // "Transparent Sheet"
    QStringList paper;        // the substrate names
    QString firstSplit;       // column 4 of the first image row
    bool duplex = false, bySubstrate = false;
    QStringList pageSubstrates; // column 2 of the page rows, in order
    QString sheetWidth, sheetHeight;
};

// The message of the first check that fails, "" when all pass:
// 1. no image row: the window's empty-list message;
// 2. Transparent Sheet without a substrate named exactly "Transparent":
//    "Transparent substrate missing.";
// 3. Transparent Sheet with a first row split other than "1":
//    "Transparent Sheet must be of single page width.";
// 4. Duplex and Save by substrate: the page rows in pairs (0,1), (2,3) ... or,
//    with a transparent sheet, (1,2), (3,4) ...; a pair without its second row
//    is not compared; the first pair whose substrates differ gives "Two sides
//    have different substrates.";
// 5. exactly one of the sheet sizes empty: "Invalid Sheet Size".
QString runRefusal(const RunCheck& c);

// The question about rows with a warning mark: "" for none, "There is one
// warning. Proceed ?" for one, "There are <n> warnings. Proceed ?" otherwise.
QString warningsQuestion(int warned);

// Duplex wants a blank page at the end when the page count (the `total` text
// read as a whole number) is odd, or even with a transparent first sheet,
// which the count includes.
bool blankPageWanted(bool trans, const QString& totalText);

inline constexpr const char* kAddBlankQuestion = "Number of pages are not even. Add blank page at the end ?";
inline constexpr const char* kBlankAdded = "Blank page added. Please check all Page Information and proceed";

} // namespace albums
