// PDF fixtures for tests: small input files made with QPDF, structure checks
// with QPDF and qpdf --check, pictures rendered with Poppler.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace pdffix {

using Box = std::array<double, 4>; // left, bottom, right, top

struct PageSpec
{
    double w = 200, h = 100;          // media box [0 0 w h] unless `media` is set
    std::optional<Box> media;
    std::optional<Box> crop;
    int rotate = 0;                   // /Rotate; 0 writes none
    bool rotateOnParent = false;      // put /Rotate on an intermediate page-tree node
    QByteArray content;               // empty: markerContent() of the media box
    QByteArray resources;             // resource dictionary as PDF text; empty: none
    // Annotation dictionaries as PDF text; those with /FT are form fields too.
    std::vector<QByteArray> annots;
};

struct DocSpec
{
    bool needAppearances = false; // form fields' appearances are left to the reader
};

// Distinct drawing: a red block in the stored top-left corner, a blue one
// along the bottom edge, on white, so orientation shows in pictures.
QByteArray markerContent(const Box& media);

// Writes a PDF with the pages; false on failure.
bool writePdf(const QString& path, const std::vector<PageSpec>& pages);
bool writePdf(const QString& path, const std::vector<PageSpec>& pages, const DocSpec& doc);

// Pages as other programs write them.
// Relies on the PDF initial graphics state: a block filled and the text "Tt"
// written at 40 pt with no colour set, and a horizontal line stroked with no
// width set, at y = h / 4 from x = w / 2 to the right edge. The block fills the
// lower-left quarter of the page.
PageSpec initialStatePage(double w = 200, double h = 100);
// A form page 300 x 200 whose fields carry no appearance (or, for one check
// box, a stale state): text field "name" with the value "HELLO" in blue 30 pt
// at formBoxes()[0]; check boxes ticked at [1] (no appearance at all) and [2]
// (/V /Yes, /AS /Off); unticked check box at [3]; a combo box showing
// "Option B" in blue 24 pt at [4]. Write it with
// DocSpec{.needAppearances = true}.
PageSpec formPage();
std::vector<Box> formBoxes();
// Every markup kind without an appearance, each in its own cell of a page of
// 600 x 200 (markupCells()[i] holds markupKinds()[i]), red (/C [1 0 0]) with
// red interiors, printable; followed by a printable square not shown on
// screen, a hidden and a non-printing square ("Square-noview",
// "Square-hidden" and "Square-noprint").
PageSpec markupPage();
std::vector<std::string> markupKinds();
std::vector<Box> markupCells();
// A 200 x 100 page cut by a crop box (10 10 150 90) and turned by /Rotate 90.
PageSpec croppedTurnedPage();
// A 200 x 100 page turned by /Rotate 270 that it inherits from the page tree.
PageSpec turnedOnParentPage();
// A page painted white, for annotations to stand out on.
PageSpec whitePage(double w, double h);
// Markup whose /Rect misses its drawing, as real files carry it (viewers
// draw them all the same), on a white page of 300 x 200: a red Highlight
// whose /QuadPoints cover wrongRectBoxes()[0] while its /Rect lies at [1],
// and a blue Ink (3 pt strokes) whose /InkList spans [2] while its /Rect is
// the small box [3].
PageSpec wrongRectPage();
std::vector<Box> wrongRectBoxes();
// Empty fields framed by their /MK colours but without appearances, on a
// white page of 300 x 200; write it with DocSpec{.needAppearances = true}.
// A text field without a value at borderedFieldBoxes()[0], a green 2 pt
// border (/BS /W) on yellow; an unticked check box at [1], a magenta 3 pt
// border (/Border) on cyan.
PageSpec borderedFieldsPage();
std::vector<Box> borderedFieldBoxes();
// A one-page form as an office suite writes it (300 x 200): the page shows
// "Office form" in the font /F1; the fields are merged widgets with /AP
// streams: text field "Name" (value "Ada") whose appearance paints an orange
// background under its value, check box "Agree" set to /Yes whose on state
// shows its /MK /CA glyph (a square in ZapfDingbats) in purple. The form's /DR names the font that the page and the
// appearances share (its /ToUnicode a stream), and asks for
// /NeedAppearances; the document information names the producer.
bool writeOfficeFormPdf(const QString& path);
std::vector<Box> officeFormBoxes();
// The bytes of a PDF whose cross-reference table points every object 7 bytes
// off, so that readers must rebuild it.
QByteArray shiftXrefOffsets(const QByteArray& pdf);
// A PDF with the pages whose cross-reference offsets are wrong.
bool writeBrokenXrefPdf(const QString& path, const std::vector<PageSpec>& pages);
// Same pages, encrypted with a user password.
bool writeEncryptedPdf(const QString& path, const std::vector<PageSpec>& pages,
                       const std::string& userPassword);

// Whole file contents (empty when unreadable) and writing them back.
QByteArray readBytes(const QString& path);
bool writeBytes(const QString& path, const QByteArray& bytes);

// qpdf --check: passes only with exit code 0 and no warning; `report` gets the output.
bool qpdfCheck(const QString& file, QString* report = nullptr);
// Runs qpdf with `args` (say {"--rotate=+90", in, out}); true when it exits 0.
bool runQpdf(const QStringList& args);
// Numbers of the objects in a file's cross-reference data that nothing
// leads to from the trailer (object streams and cross-reference streams,
// which hold the others, left out); {-1} when QPDF cannot read the file.
std::vector<int> unreachableObjects(const QString& file);

// Page count, a box (/MediaBox, /CropBox, ...; inherited for media/crop) and /Rotate.
int pageCount(const QString& file);
std::optional<Box> pageBox(const QString& file, int page, const char* key);
int pageRotate(const QString& file, int page);

// Matrix product, x then y (PDF order: a point p goes to p * x * y).
std::array<double, 6> concat(const std::array<double, 6>& x, const std::array<double, 6>& y);

// Decoded content of a page (all content streams joined).
QByteArray pageContent(const QString& file, int page);

// Every XObject drawn on a page (`Do`) with the full matrix in force, form
// space to page space (the form's own /Matrix not included).
struct Placement
{
    std::string name;
    std::array<double, 6> m;
};
std::vector<Placement> placements(const QString& file, int page);

// Every stroke of a page's own content (forms not entered): its straight
// lines in page space, the line width in page units and the stroke colour's
// operands, as in force when it was painted (a page starts at width 1, grey 0).
struct Stroke
{
    std::vector<std::array<double, 4>> lines; // x1 y1 x2 y2, rounded to 0.01
    double width = 1;
    std::vector<double> colour{0};
};
std::vector<Stroke> strokes(const QString& file, int page);
// The origin in page space of every text shown on a page (Tj, TJ, ' and ").
std::vector<std::array<double, 2>> textOrigins(const QString& file, int page);

// Number of indirect objects of a file that are form XObjects.
int formXObjectCount(const QString& file);

// One digest per page of everything the page shows: its dictionary and every
// object it leads to (content, resources, forms, images, fonts,
// annotations), streams decoded, references replaced by what they lead to,
// /Parent links left out. Two files whose digests are equal show the same
// pages, whatever their object numbers and compression. Empty on failure.
std::vector<QByteArray> pageDigests(const QString& file);

// What Poppler says is wrong while it opens the file and renders every page
// (each at most 40 pixels on its longer side); empty for a sound file. A file
// it cannot open gives one entry.
QStringList popplerErrors(const QString& file);

// Renders a page with Poppler to an RGB picture (rotation applied).
QImage render(const QString& file, int page, double dpi = 18);
QImage renderData(const QByteArray& pdf, int page, double dpi = 18);
// The same for a file that is broken on purpose (a test of what a copy does
// with damage): what Poppler says about it does not fail the test.
QImage renderBroken(const QString& file, int page, double dpi = 18);

// What Poppler says is wrong while it reads and renders every page of the
// file (its error callback, e.g. "Bad image parameters"); empty for a sound file.
QStringList renderErrors(const QString& file, double dpi = 18);
// The same from MuPDF: the errors and warnings `mutool draw` prints while it
// draws every page (the build's own "ICC support" line left out). Empty also
// when mutool is not installed; mutoolInstalled() tells.
QStringList mupdfErrors(const QString& file);
bool mutoolInstalled();

// Mean absolute difference of two equally sized pictures, 0..255 (255 if sizes differ).
double meanDifference(const QImage& a, const QImage& b);
// Colour of the pixel at fractions (fx, fy) of the picture, from its top-left.
QRgb pixelAt(const QImage& img, double fx, double fy);

// CRAFTED FILES (written byte by byte, for damaged and absurd structures)
// A PDF whose object i + 1 has the body objects[i] ("<< ... >>", or a
// dictionary followed by "stream ... endstream"); object 1 is the catalog.
// The cross-reference offsets are exact, or all moved by `xrefShift` bytes.
QByteArray rawPdf(const std::vector<QByteArray>& objects, int xrefShift = 0);
// The usual one-page file as raw objects: 1 catalog, 2 page tree, 3 page
// (with `pageExtra` inside its dictionary), 4 content (200 x 100 marker).
// `more` are objects 5, 6, ...
std::vector<QByteArray> onePageObjects(const QByteArray& pageExtra,
                                       const std::vector<QByteArray>& more = {});
// A stream object body with an exact /Length.
QByteArray streamObject(const QByteArray& dictEntries, const QByteArray& data);
// A file of rawPdf() with object `obj` written as generation `gen` (its
// header and its cross-reference entry; offsets stay exact).
QByteArray withGeneration(QByteArray pdf, int obj, int gen);
// A page showing a blue square over its lower-left quarter, drawn by a form
// that "5 1 R" names, after "5 0 R" (a generation the file does not hold, so
// null for every reader) named the same way: 200 x 100 points.
QByteArray staleGenerationPdf();

struct CraftedPdf
{
    std::string name; // usable as a test name
    QByteArray bytes;
};
// Files that look like PDFs but point where they should not or carry absurd
// values: resources that are the page tree or refer to themselves, page-tree
// cycles, wrong /Count, a 10,000-level page tree, kids that are no page (an
// array, another generation), odd /Rotate values, a 200,000 pt page, zero,
// inverted and missing boxes, media boxes of a 5,000-digit number or 10,000
// nested arrays, references to a generation the file does not hold,
// truncated streams, damaged page content (bad Flate data, an unknown
// filter, no stream in the contents) and broken cross-reference offsets.
// Readers must refuse them with a message or read them soundly.
std::vector<CraftedPdf> craftedPdfs();
// The bytes of the crafted file of that name (empty when there is none).
QByteArray craftedPdf(const std::string& name);
void PrintTo(const CraftedPdf& c, std::ostream* os);

// What a writer did with an input.
struct WriterOutcome
{
    bool written = false;
    QString message; // why nothing was written
    int pages = -1;  // the output's pages as the writer reports them; -1 none
};
// Feeds crafted file `c` (as "in.pdf" in a fresh folder) to a writer whose
// output for it is `outputOf(in)`, with an earlier output already there.
// Requires a sound new output (qpdf --check passes when the input's does;
// Poppler reads it with no error its input does not give; no page of
// 1 x 1 pt; the pages reported),
// or a message with the earlier output kept byte for byte; nothing else
// written, the input unchanged, and an end within two minutes. Returns what
// the writer did.
WriterOutcome checkCraftedRun(const CraftedPdf& c, const std::string& writer,
                              const std::function<QString(const QString& in)>& outputOf,
                              const std::function<WriterOutcome(const QString& in)>& run);

// Ends the test program with a message when it is still alive after `seconds`
// (a hang); disarmed when it goes out of scope.
class HangGuard
{
public:
    HangGuard(int seconds, std::string what);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    struct State;
    std::unique_ptr<State> s;
};

} // namespace pdffix
