// The description lines printed on imposed sheets, with their placeholders.
#pragma once

#include <QString>

namespace impose {

struct DescriptionValues
{
    int side = 1;           // number of the sheet side in the run, from 1
    int sheet = 0;          // duplex: the physical sheet of the side; 0: from `side`
    bool back = false;      // duplex: the side is the back of its sheet
    int sideCount = 1;      // sides in the whole run
    QString fileName;       // input file name with extension
    int fileCount = 1;      // number of the cut-and-stack file being written
    QString pagesPerStack;  // the field's text as typed
    QString date;           // "dd-mm-yyyy"
};

// Replaces, in this order and whatever their letter case, "[pagefb]" (only
// when withPageFb; the sheet and its side, from `sheet` and `back` when
// `sheet` is set, else side 1, 2, 3 ... as sheet 1 Front, 1 Back, 2 Front ...), "[filename]", "[date]", "[page]", "[pageof]", "[stack]" and
// "[stackpage]". Each step works on the text the previous one left, so a
// placeholder inside an inserted value is replaced by the later steps.
QString fill_description(const QString& text, const DescriptionValues& v, bool withPageFb);

} // namespace impose
