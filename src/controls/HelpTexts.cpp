// The help texts. Each text is written in a small outline form and laid out
// by formatHelp(): "#" heading, "- " numbered item (numbers restart after a
// heading), "a) " lettered sub-item of the item before, "!" free paragraph,
// any other line continues the item or paragraph before it.
#include "HelpWindow.h"

#include <QMap>

namespace help {

namespace {

constexpr int kWidth = 90;

// Appends `text` wrapped to kWidth; the first line starts with `first`,
// the others with `indent` blanks.
void wrap(QStringList& out, const QString& first, int indent, const QString& text)
{
    const QStringList words = text.simplified().split(' ', Qt::SkipEmptyParts);
    QString line = first;
    bool empty = true;
    for (const QString& w : words) {
        if (!empty && line.size() + 1 + w.size() > kWidth) {
            out << line;
            line = QString(indent, ' ');
            empty = true;
        }
        if (!empty)
            line += ' ';
        line += w;
        empty = false;
    }
    out << line;
}

QString formatHelp(const QString& outline)
{
    struct Block
    {
        enum Kind { Heading, Item, Sub, Para } kind;
        QString text;
    };
    QList<Block> blocks;
    for (const QString& raw : outline.split('\n')) {
        const QString l = raw.trimmed();
        if (l.isEmpty())
            continue;
        if (l.startsWith('#'))
            blocks.append({Block::Heading, l.mid(1).trimmed()});
        else if (l.startsWith("- "))
            blocks.append({Block::Item, l.mid(2)});
        else if (l.size() > 2 && l[0].isLower() && l[1] == ')' && l[2] == ' ')
            blocks.append({Block::Sub, l});
        else if (l.startsWith('!'))
            blocks.append({Block::Para, l.mid(1).trimmed()});
        else if (!blocks.isEmpty())
            blocks.last().text += ' ' + l;
    }

    QStringList out;
    int number = 0;
    for (const Block& b : blocks) {
        switch (b.kind) {
        case Block::Heading:
            if (!out.isEmpty())
                out << QString();
            out << b.text;
            number = 0;
            break;
        case Block::Item: {
            ++number;
            out << QString();
            const QString lead = (number < 10 ? " " : "") + QString::number(number) + ". ";
            wrap(out, lead, lead.size(), b.text);
            break;
        }
        case Block::Sub: {
            const QString lead = "    " + b.text.left(3);
            wrap(out, lead, lead.size(), b.text.mid(3));
            break;
        }
        case Block::Para:
            out << QString();
            wrap(out, QString(), 0, b.text);
            break;
        }
    }
    return out.join('\r');
}

const char* const kSheetStep =
    "Choose the sheet size from the sheet menu, or enter the sheet width and height and the "
    "print width and height. Lengths are taken in the unit selected on the main window; to give "
    "a length in another unit, type the number followed by mm, cm or in (e.g. 12in or 305mm) "
    "and it is converted at once.";

const char* const kPageSizeNote =
    "!NOTE : A PDF file whose pages are not all of the same size is not imposed; a message "
    "says so. Bring all pages to the largest or the smallest page size first with the SCALE or "
    "the RESIZE module, then impose the new file.";

QString drop(const QString& button, const QString& what = "one or more PDF files")
{
    return "- Drop " + what + " on the " + button
           + " button, or click the button and choose the files in the open dialog.";
}

QString output(const QString& suffix)
{
    return "- The new PDF file is written beside each input file, with the input file's name "
           "followed by \"" + suffix + "\". The input file is never changed.";
}

QMap<QString, QString> outlines()
{
    QMap<QString, QString> t;
    const QString sheet = QString("- ") + kSheetStep;

    t["help_single"] = QString(R"(
#USES :
- One copy of every page of a PDF file on press sheets. When the last sheet is not full, pages
  are repeated to fill it where page repetition is turned on.
- One copy of a document, a perfect-bound book or a saddle-stitched (centre-pinned) book.
!A saddle-stitched book is first imposed as a book in the CENTRE PIN module; the imposed file is
 then given to this module to lay the spreads on press sheets.
!A section-sewn (perfect-bound) book is likewise imposed in sections in the CENTRE PIN module
 first, and the imposed file is then given to this module.
#HOW TO
)") + sheet + R"(
- Set the length and the colour of the cut marks, and tick the fold marks where they are
  wanted.
- Turn page repetition on when the sheets should be filled by repeating the pages.
- Untick "Cut & Stack" when the pages should follow one another sheet by sheet instead of being
  stacked for cutting.
- Columns and rows: leave them blank to fit as many pages as possible. When both are given,
  choose the "Custom" sheet setting and the sheet size is worked out from the columns, rows,
  page size, gutters and margins.
- "Fit to Page" scales the pages to fill the given columns and rows. With columns and rows both
  blank, it scales each page to fill the print area.
- A scaling factor may be entered as a value (e.g. 0.5) or as a percentage (e.g. 50%).
- Enter the margins and the X and Y gutters between the pages.
- Tick the centring boxes to centre each page in its cell and get equal margins; "Equal
  Margins" makes the gutters across and down equal.
- Tick "Duplex" for files printed on both sides, and choose the orientation of the text so the
  back pages back up the front pages.
- "Auto Rotate" turns the pages when that fits more columns and rows on the sheet; unticked,
  pages keep their orientation.
- "Cut Marks" places cut marks automatically at the corners of every page.
)" + drop("SINGLE COPY") + "\n" + output("_imposed.pdf");

    t["help_ups"] = QString(R"(
#USES :
- Many copies of every page of a PDF file on press sheets (step and repeat).
- Imposing many copies of a perfect-bound book.
#HOW TO
)") + sheet + R"(
- Set the length and the colour of the cut marks, and tick the fold marks where they are
  wanted.
- Columns and rows: leave them blank to fit as many copies as possible. When both are given,
  choose the "Custom" sheet setting and tick "Auto Sheet Size" to work out the sheet size from
  them.
- Enter the margins and the X and Y gutters between the copies.
- Tick the centring boxes to centre each copy and get equal margins; "Equal Margins" makes the
  gutters across and down equal.
- "Mixed Layout" lays portrait and landscape copies on one sheet when that fits more copies.
- With a mixed layout, mark the file as the back side of a duplex job so that the backs line
  up with the fronts.
- Tick "Duplex" for files printed on both sides.
- "Auto Rotate" turns the pages when that fits more columns and rows; unticked, pages keep
  their orientation.
- "Head-Head" turns alternate rows or columns by 180 degrees so that a single cut separates
  them.
- "Work & Turn" or "Work & Tumble" is for files whose pages alternate front and back: front
  and back are laid on one output page, split by columns (turn) or by rows (tumble).
- With either of these, enter the centre gap between the two halves, and set the orientation
  for cards that do not read from top to bottom.
- "Cut Marks" places cut marks automatically around the copies.
- "Top Color Strip" prints a colour control strip on the sheet; choose its settings beside it.
)" + drop("MULTIPLE COPIES") + "\n" + output("_ups.pdf");

    t["help_centre_pin"] = QString(R"(
#USES :
- Imposing a saddle-stitched (centre-pinned) book.
- Imposing a section-sewn (perfect-bound) book.
)") + kPageSizeNote + R"(
#HOW TO
- Choose the orientation of the book, horizontal or vertical; for a vertical book choose
  whether the last page is rotated.
- For a section-sewn book enter the number of pages per section; leave it blank for a
  saddle-stitched book.
- Enter the least number of pages of the odd section and choose where that section goes (at
  the start or at the end of the book).
- Custom sections: enter the page count of each section separated by commas, e.g. 16,16,8,16
  makes four sections, the third of 8 pages.
- Tick the section markers to print them on the spine, and set their width and colour.
- Enter a description to print on every imposed page; it may be left blank.
- Enter the bleed and the extra space on every side; tick "Centre" when the input pages carry
  bleed on their inner edge as well.
- Enter a creep value for the thickness of the paper: the pages are shifted towards the spine,
  or scaled when "Scale" is ticked.
- Choose the colours of the cut marks.
)" + drop("CENTRE PIN") + "\n" + output("_imposed.pdf");

    t["help_signature"] = QString(R"(
#USES :
- Imposing folded signatures, and custom imposition of pages on a sheet, folded or not.
#HOW TO
- Choose a standard folded signature from the list, or choose "Custom" in the signature type
  menu and define a template, or load a stored template file with "Load from". A template gives
  the number of sides of a signature ("Sides"), the rows and the columns on each side ("Rows",
  "Cols"), and the page numbers of the first signature, one line per side, separated by
  blanks, with a mark after the number of each page to be rotated. e.g. 2 sides, 2 rows and 3
  columns hold 12 pages a signature: the first line lists the six pages of the front, row by
  row from the top left, the second line the six pages of the back; each row of the back
  mirrors the same row of the front, so that every page backs up its neighbour in the folded
  signature.
- Set the cut marks: their length, offset and colour.
)") + drop("SIGNATURE", "the PDF file") + "\n" + output("_signature.pdf") + R"(
- For a custom signature, "Save as" keeps the template in a file for later use.
)" + kPageSizeNote;

    t["help_ss_perfect"] = QString(R"(
#USES :
- Putting the pages of saddle-stitched spreads back as single pages in reading order.
- Putting the pages of the spreads of a section-sewn (perfect-bound) book back as single pages
  in reading order.
!Note : single pages (not spreads) that stand in saddle-stitched or section-sewn order are put
 back into reading order with the PAGES module.
#HOW TO
- Choose the kind of spreads: "Saddle Stitch" or "Section Sewed Perfect".
- For section-sewn spreads give the make-up of the sections, e.g. 16 for sections of 16 pages,
  or 16,16,8 for two sections of 16 pages and one of 8.
- Choose the orientation of the spreads, "Horizontal" or "Vertical"; for vertical spreads
  choose whether the last page is rotated.
)") + drop("SS - PERFECT", "the PDF file") + "\n" + output("_perfect.pdf");

    t["help_manual"] = QString(R"(
#USES :
- Many copies of every page of a PDF file.
- Imposing many copies of a perfect-bound book.
#HOW TO
- Choose the sheet size or enter the sheet and print sizes. Fields take the unit selected on
  the main window, or a number followed by mm, cm or in. A changed sheet size must be
  confirmed before it is used.
- Enter the bleed and the offset of the cut marks.
- Drop the PDF file that holds the front pages on the run button, or click the button to choose
  it.
- All pages of the file are listed with their sizes.
- Placing pages: click a page in the list, then click and drag on the sheet to place it, as
  often as needed. The arrows beside the sheet number move to another sheet or add a new one.
- "R Side", "L Side", "Above" and "Below" place the chosen page next to the previous one, with
  the X and Y gutters where they are given.
- "Auto Fill Sheet" fills the current sheet with the chosen page; "Auto Fill all Pages" places
  all pages from the start page on as many sheets as needed.
- When the layout is complete, the run button writes the laid-out PDF file, named after the
  input file followed by "_manual.pdf".
- For a PDF file that holds all the back pages, tick "Back Side" and drop that file.
- The run button then writes the file of back pages on the same layout.
- The file of back pages is named after the input file followed by "_manual_back.pdf".
)");

    t["help_labels"] = QString(R"(
#USES :
- Imposing one or more labels on a single sheet.
#HOW TO
- Choose the sheet size or enter the sheet width and height.
- Add the label files to the list, with the number of copies of each label.
- Check or change the size and the rotation of each label in the list.
- Enter the gutters, the margins and the bleed, and choose how the rows are aligned.
- Choose the registration or cut marks to print with the labels.
- Press the run button to impose the labels. The new PDF file is written beside the first
  label file, with its name followed by "_labels.pdf".
)");

    t["help_tile"] = QString(R"(
#USES :
- Tiling pages larger than the print size. The tiles are printed and then pasted together
  along their alignment marks to make up the large page.
#HOW TO
)") + sheet + R"(
- Enter the overlap the tiles need for pasting them together.
- Tick "Duplex" for pages printed on both sides, or untick it.
- Tick "Auto Rotate" to turn the sheet when that needs fewer tiles, or untick it.
- Tick the tile numbers to print a number on every tile.
)" + drop("TILE", "the PDF file") + "\n" + output("_tile.pdf");

    t["help_combine"] = QString(R"(
#USES :
- Combining two or more PDF files into one.
- Interleaving two or more PDF files page by page.
- Placing the last PDF file as background of the pages of each other file. When the last file
  has two pages, its first page goes behind the front sides and its second behind the back
  sides.
- Placing the last PDF file as foreground, with the same rule for two pages.
- Joining the pages of the PDF files side by side or one above the other.
- Joining the page of the last PDF file on the left, right, top or bottom of the pages of each
  other file.
- Combining each chosen PDF file with the last one.
- Combining one PDF file several times, to get that many copies in one file.
- Inserting the second PDF file after a given page of the first.
- Replacing chosen pages of the first PDF file by the second.
#HOW TO
- Drop the PDF files to combine into the list of files, or choose them.
- Reorder the files with the up and down arrows; delete a file from the list with the delete
  button.
- While a script is recorded, tick "Constant Files" and click a file name to mark it as a file
  that every replay combines; marked names show in bold, a second click unmarks a name. A
  replay puts these files in their places.
- Tick the way of combining.
- With nothing ticked, all chosen PDF files are combined into one.
- Press the run button. The new file is named after the first file followed by the suffix of
  the chosen way, e.g. "_Combined.pdf", "_Interleave.pdf", "_Placed.pdf", "_Inserted.pdf" or
  "_Replaced.pdf".
)");

    t["help_join"] = QString(R"(
#USES :
- Joining every two or more pages of a PDF file into one page, e.g. a file of ten pages joined
  two at a time gives five pages.
- Joining chosen pages into one or more pages, each output page joining the same number of
  pages.
- Joining every two pages as facing pages.
#HOW TO
- Enter how many pages to join; leave it blank to join all pages into one.
- Choose one of the joining options if needed.
- With "Facing Pages", tick "Cover included" when the first and last pages are the cover.
- Choose to join horizontally or vertically.
- Enter the gutter between the pages.
- Enter the bleed the pages carry.
- Tick the cut marks where they are wanted.
)") + drop("JOIN") + "\n" + output("_joined.pdf");

    t["help_defaults"] = QString(R"(
#USES :
- Creating paper-size settings for the imposition modules.
#HOW TO
- Enter a name for the paper-size setting.
- Choose the preferred unit.
- Enter the width and height of the paper.
- Enter the width and height of the print size.
- Enter the default bleed.
- Enter the length of the cut marks.
- Enter the offset of the cut marks.
- Choose the colour of the cut marks.
- Press "Add/Update Setting". The changes are held until "Save Defaults" is pressed.
- Choosing a setting in the list on the left shows its details for changing.
- Press "Save Defaults" to store all changes for good.
)");

    t["help_album_defaults"] = QString(R"(
#USES :
- Creating album formats.
#HOW TO
- Enter a name for the album format.
- Choose the preferred unit.
- Enter the width and height of the sheet.
- Enter the width and height of the album.
- Enter the binding margin.
- Enter how far the image reaches into the binding margin.
- Enter the description printed at the foot of the sheet; tick "Desc. in Binding Margin" to
  print it in the binding margin instead.
- Enter the left margin (the top margin for albums that open vertically). A blank margin
  centres the album on the sheet; a zero margin puts it at the edge.
- Enter the lowest acceptable image resolution, in dpi.
- Press "Add/Update Setting" once the details are entered.
- Press "Save Defaults" to store all changes for good.
)");

    t["help_script"] = QString(R"(
#USES :
- Recording actions as a script.
- Replaying a recorded script whenever needed.
#HOW TO
- Enter a script name and press "Add Script", or choose a recorded script.
- The recorded actions of the chosen script are listed in the "Script Sequence" list.
- Clicking an action shows the parameters it used; clicking it again hides them.
- "Delete" deletes the chosen script.
- "Record Script" closes the script window and shows the main window. Perform the actions in
  the wanted order, then press "STOP SCRIPT" on the main window to end the recording.
- On the main window, "WAIT" asks the user for input during a replay, "SAVE" keeps the names
  of the output PDF files for later recall, and "RECALL" brings back all PDF files kept
  earlier.
- To run a script, drop PDF files into the "Files to Process" list, or choose them with the
  button above it, then press "Execute Script".
)");

    t["help_split"] = QString(R"(
#USES :
- Splitting every page of a PDF file into as many parts as needed, e.g. cutting facing-page
  designs into two halves for saddle-stitched imposition.
#HOW TO
- Choose "Horizontal" or "Vertical" splitting.
- Choose the direction in which the parts are taken: "L-R" or "R-L", "T-B" or "B-T".
- Tick "Begins with Cover" when the first page of the file is the cover of a centre-pinned
  book.
- Choose the value type: "Parts", "%", or the value button captioned with the unit for
  measured values. With measured values one value may be left blank to take the remaining
  portion.
- Enter the split values; "+" adds a part, "-" removes one and "C" clears the entries. e.g. 1
  and 1 in parts give two equal halves; 1, 1 and 1 three equal parts; 25, 50 and 25 in % three
  parts in the ratio 1:2:1.
- For a split into two parts, enter the overlap length at the cut in "Overlap".
- Choose the pages to split; when only some pages are chosen, tick "Delete other pages" to
  leave the others out of the output.
)") + drop("SPLIT") + "\n" + output("_split.pdf");

    t["help_page"] = QString(R"(
#USES :
- Extracting chosen pages of a PDF file, or reordering its pages.
- Reversing or interleaving the pages, or deleting chosen pages.
- Splitting a PDF file into two or more files.
- Reordering pages for a duplex calendar: with one month on each page the months run Jan, Dec,
  Feb, Nov, Mar, Oct ...; with two months on each page Jan-Feb, Nov-Dec, Mar-Apr, Sep-Oct ...
#HOW TO
- Choose the option:
  a) "Even Pages" extracts all even pages.
  b) "Odd Pages" extracts all odd pages.
  c) "Reverse Pages" reverses the page order, e.g. for books in right-to-left scripts such as
  Arabic.
  d) "Interleave" puts the last page after every page ("Last Page"), or interleaves the pages
  after dividing them into the number of sections given ("Sections"); e.g. two sections of a
  ten-page file give 1,6,2,7,3,8,4,9,5,10 and three sections of nine pages 1,4,7,2,5,8,3,6,9.
  e) "Select Pages" extracts only the pages listed, in the order listed, e.g. 1,3,5-8; 4,3,2,1
  reorders four pages back to front.
  f) "Delete Pages" deletes only the pages listed.
  g) "Split into N Files" writes separate files. In the pages field enter a number (files of
  that many pages each), a list of ranges (one file for each range, e.g. 1-4,5-12), or S
  followed by a number n (a file interleaved from n files is split back into those n files;
  S2 gives the odd and the even pages).
  h) "Calendar Order" reorders the pages for a duplex flip calendar, in the month order given
  above.
)") + drop("PAGES") + R"(
- The new PDF file is written beside each input file, named after it with the suffix of the
  chosen option: "_Even.pdf", "_Odd.pdf", "_Reverse.pdf", "_Interleave.pdf", "_Selected.pdf",
  "_Deleted.pdf", numbered files for a split, or "_Calendar.pdf".
)";

    t["help_resize"] = QString(R"(
#USES :
- Cropping pages, or enlarging them with white margins.
- Adding bleed to a PDF file.
- Bringing the pages of a file with varying page sizes to one size.
#HOW TO
- "Extend Bleed as PDF" makes the bleed by mirroring the page edges of the PDF; "Extend Bleed
  as JPEG" makes it by mirroring the edges of the rendered page image.
- "Set Size": enter the final page size, or choose the largest or the smallest page size of
  the file.
- Tick the box that takes the margins saved in the PDF VIEW window as the margins to apply.
- Choose the anchor point of the resizing.
- With "Set Size" unticked, enter how much to crop (negative) or to add (positive) on each side
  of the page.
- Choose the pages to work on: all, selected, odd or even pages.
- With the page choices "Right,Left" and "Bottom,Top" the margins are used as entered on odd
  pages and mirrored on even pages.
)") + drop("RESIZE") + "\n" + output("_resized.pdf");

    t["help_scale"] = QString(R"(
#USES :
- Scaling all or chosen pages of a PDF file to another size.
- Giving all or chosen pages one uniform size, the largest or the smallest.
#HOW TO
- Enter a width alone: the height follows in proportion; with "Stretch to size" ticked only
  the width changes.
- Enter a height alone: the width follows in proportion; with "Stretch to size" ticked only
  the height changes.
- "Repeat to size": the page is placed side by side again and again until the width or height
  is reached.
- Width and height with "Increase to Exact Size", "Crop to Exact Size" and "Stretch to size"
  all unticked: the pages are scaled in proportion to the largest size that fits.
- "Increase to Exact Size": proportional scaling, then white space up to the exact width and
  height.
- "Crop to Exact Size": proportional scaling, then cropping to the exact width and height.
- "Stretch to size": the pages are stretched to the width and height.
- "Maximum" and "Minimum": the largest or the smallest page size of the file becomes the width
  and height, with the exact-size box ticked or not.
- Choose the pages: all, odd, even or chosen pages.
)") + drop("SCALE") + "\n" + output("_scaled.pdf");

    t["help_rotate"] = QString(R"(
#USES :
- Rotating chosen pages by a given angle.
- Turning all pages to landscape or to portrait.
- Flipping chosen pages horizontally or vertically.
#HOW TO
- For a rotation choose the angle or the orientation ("Landscape", "Portrait"); for a flip
  choose "Horizontal" or "Vertical".
- Choose the pages to rotate or flip.
)") + drop("ROTATE / FLIP") + R"(
- The new PDF file is written beside each input file, named after it followed by
  "_rotated.pdf" for a rotation or "_flipped.pdf" for a flip.
)";

    t["help_duplicate"] = QString(R"(
#USES :
- Repeating a chosen page of a PDF file a number of times.
- Repeating all pages, or the whole file, a number of times.
#HOW TO
- Enter the page or pages to duplicate; leave blank for all pages. When pages are given, "Delete
  other pages" may be ticked to leave the others out.
- Enter how many times the page is duplicated.
- Tick "Page Wise" to repeat each page the given number of times, instead of the whole file
  that many times.
)") + drop("DUPLICATE") + "\n" + output("_duplicated.pdf");

    t["help_blank"] = QString(R"(
#USES :
- Inserting blank pages at different places of a PDF file.
#HOW TO
- Enter the number of blank pages in each of the insertion options that is wanted.
)") + drop("BLANKS") + "\n" + output("_blank.pdf");

    t["help_blank_pdf"] = QString(R"(
#USES :
- Creating a PDF file of a chosen page size with the number of blank pages needed.
#HOW TO
- Enter the width and height of the pages.
- Enter the number of blank pages.
- Press the run button and choose the new file's name and folder.
- The file is created.
)");

    t["help_add_text"] = QString(R"(
#USES :
- Page numbers.
- Job references such as a work order or section number.
- Text from an external data file, for variable data printing.
- Text on one page or on chosen pages.
- Text on one page repeated a given number of times with the other pages left out, useful for
  numbering jobs.
- Text with an opacity of its own.
#HOW TO
- Enter the starting page number; leave it blank when no number is wanted. For data from a
  tab-delimited file tick "Data File", choose the file and enter the field number. When each
  line of the data gives its page number, enter that field's number in the pages field before
  choosing the file.
- Tick "of pages" for numbers that also show the page count.
- Enter the number of digits; leading zeros are added.
- Enter the text that stands before the page number.
- Enter the position, the alignment and the rotation angle. A blank X centres the text across
  the page, a blank Y centres it up the page, and a negative value is a distance from the right
  or the top edge.
- Choose the font, size, angle, text colour and opacity, and the stroke colour, width and
  opacity.
- For a gradient instead of a fill colour, choose the start colour in the fill colour menu and
  press "+" above the gradient box to add each further colour; choose "Linear" or "Radial",
  and enter an angle for a linear gradient or an optional radius for a radial one.
- Choose the pages: all, odd, even or selected pages.
- For text on several copies of one page, enter the page number and the quantity.
- "Right,Left" and "Bottom,Top" print the text at the given place and at its mirrored place on
  alternate odd and even pages.
)") + drop("ADD TEXT") + "\n" + output("_text.pdf");

    t["help_shapes"] = QString(R"(
#USES :
- Adding lines, rectangles, circles, ovals and triangles to all or chosen pages.
#HOW TO
- Choose the shape.
- Enter the measurements of the chosen shape:
  a) Line: the origin and the end point.
  b) Rectangle: the position, width, height and corner radius.
  c) Circle: the centre and the size.
  d) Oval: the centre, width and height.
  e) Triangle: the centre, the base length and the height.
- Choose the stroke and fill colours and their opacities; for a gradient fill, add the colours
  to the gradient table.
- Enter the stroke width.
- Tick "Dash" for a dashed (perforated) stroke.
)") + drop("SHAPES") + "\n" + output("_shapes.pdf");

    t["help_opacity"] = QString(R"(
#USES :
- Setting the opacity of chosen pages.
#HOW TO
- Enter the stroke and fill opacity as percentages, or set them with the sliders; untick "Same
  Opacity" to give stroke and fill different values.
- Choose the pages whose opacity is set.
)") + drop("OPACITY") + "\n" + output("_opacity.pdf");

    t["help_opa"] = QString(R"(
#USES :
- Adding OPA registration dots to the pages of a PDF file.
- Adding CNC registration marks to the pages of a PDF file.
#HOW TO
- Choose "OPA" or "CNC".
- Enter the diameter of the dot ("OPA Diameter") or the length of the CNC mark ("CNC Mark
  Length").
- Enter the top margin ("Top Margin").
- Enter the side margin ("Side Margin").
- Enter the white space around the dot ("White Space"), or the bottom margin of CNC marks
  ("Bottom Margin").
- Choose the colour of the dot or mark.
)") + drop("OPA") + R"(
- The new PDF file is written beside each input file, named after it followed by "_opa.pdf"
  for OPA dots or "_cnc.pdf" for CNC marks.
)";

    t["help_variable_data"] = QString(R"(
#USES :
- Barcodes, texts and images carrying sequential numbers with a prefix and a suffix.
- Barcodes, texts and images carrying data from an external data file, for variable data
  printing.
#HOW TO
- Enter the starting sequential number; or, for data from a tab-delimited file, choose the
  data file and the field to use.
- Enter the number of digits; leading zeros are added.
- Enter the text before and after the sequential number ("Prefix Text", "Suffix Text").
- Choose the element's type (a barcode, a text or an image) in the type menu and set it on the
  row; enter its position (a blank X or Y centres it across or up the page, a negative value
  is a distance from the right or the top edge); choose its alignment in the alignment menu and
  set it on the row; then enter the type's parameters.
- "+" adds a further location (a new row), entered like the first; "-" removes the selected
  location.
- A different text can be given for each location in the text column; data-file fields are
  named by their number in square brackets, e.g. No. [1] puts a word before field 1, and [2]
  gives the second field alone.
- Choose the pages: all, odd, even or selected pages.
- For a single selected page, enter the quantity of copies.
- "Right,Left" and "Bottom,Top" place the elements as entered on odd pages and mirrored on even
  pages.
- Enter the opacity of the text.
)") + drop("VARIABLE DATA") + "\n" + output("_variable.pdf");

    t["help_data_generator"] = QString(R"(
#USES :
- Generating sequential numbers, skipped numbers, random numbers and random alphanumeric
  values.
- Collating existing data for cut-and-stack printing.
- Combining two data files row by row, or appending one file to another.
#HOW TO
- Enter the starting number for sequential and random numbers ("Start Number").
- Enter the number of digits; leading zeros are added ("Digits").
- Skip numbering: enter how many numbers are skipped and at what interval ("Skip", "after"),
  e.g. skip 1 after 2 gives 1, 2, 4, 5, 7, 8 ...
- Enter the text before and after the number ("Prefix", "Suffix").
- Enter how many numbers are generated ("Count").
- Tick "Random" for random numbers or "Random Alpha" for random alphanumeric values, and
  "Unique" when every value must differ.
- For cut-and-stack collation while generating, enter the cards per page and the pages per set
  ("Cards / Page", "Pages / Set").
- To collate an existing file for cut and stack, enter the same two values, press "COLLATE
  DATA" and choose the input and output files.
- Tick "Add Column" to add the data as a column of an existing file, or "Add Rows" to append it
  to an existing file.
- Press "GENERATE DATA" and enter the name of the output file.
- The data is generated, or added to the existing file.
- For a new file whose rows join the matching rows of two data files, press "ROW WISE" beside
  "Combine Files" and choose the two input files and the output file.
- For a new file that appends one data file to another, press "APPEND FILES" and choose the two
  files and the output file.
)");

    t["help_pdf_info"] = QString(R"(
#USES :
- Getting information about a PDF file, such as its page count and page sizes.
- Checking the page boxes (media, crop, bleed, trim and art box) of every page.
#HOW TO
- Drop the PDF file on the window's run button, or click the button and choose the file.
- The window then shows:
  a) the page count;
  b) the page size;
  c) when the pages differ in size, the size and orientation of each page;
  d) the page boxes of each page.
- Drop another file to see its information; nothing is written.
)");

    t["help_optimize_pdf"] = QString(R"(
#USES :
- Flattening annotations and form fields into the pages.
- Converting the PDF file to greyscale.
- Converting all text to outlines.
- Making a low-resolution PDF file.
#HOW TO
- Choose the options wanted.
)") + drop("OPTIMIZE PDF") + "\n" + output("_Optimized.pdf");

    return t;
}

} // namespace

QString helpText(const QString& helpName)
{
    static const QMap<QString, QString> texts = [] {
        QMap<QString, QString> m;
        const QMap<QString, QString> o = outlines();
        for (auto it = o.begin(); it != o.end(); ++it)
            m[it.key()] = formatHelp(it.value());
        return m;
    }();
    return texts.value(helpName);
}

} // namespace help
