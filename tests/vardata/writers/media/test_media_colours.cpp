// The colour cells of every media row type with an unknown spot name and with
// gradients (too short, with stops, without stops), drawn through the run's
// table: the lines logged, what the page shows (its content matches the same
// rows with a plain cell; rendered colours) and that the next row is drawn.
#include "MediaKit.h"
#include "RunCard.h"
#include "vardata/elements/SpotFile.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

using namespace vardata;
using namespace mediatest;

namespace {

const QString kFull = "linear@1%radial@0%ang_menu@0%ang_rad@0%gradient_box@1 0 0 0*0$0 0 0 1*1%text_col@Gradient"
                      "%stroke_col@None%stroke_width@0%fill_opacity@100%stroke_opacity@100%over_print@0";
const QString kNoStops = QString(kFull).replace("gradient_box@1 0 0 0*0$0 0 0 1*1", "gradient_box@");
// Five items, stops included: still too short to read.
const QString kShort = "linear@1%radial@0%ang_menu@0%ang_rad@0%gradient_box@1 0 0 0*0$0 0 0 1*1";
const QString kPlain = "None,None,0,100,100,0";

// The rows of each media type; "%C" stands for the colour cell under test.
const QList<QStringList> kBarcode = {
    {"Code 128", "50", "150", "", "", "100", "40", "A1", "Helvetica", "0,10,0", "%C", ""}};
const QList<QStringList> kImage = {{"Image", "50", "20", "", "", "80", "80", "pic.jpg", "", "", "%C", ""}};
const QList<QStringList> kPdf = {{"PDF", "200", "20", "", "", "80", "80", "page.pdf(1)", "", "", "%C", ""}};
const QList<QStringList> kClip = {
    {"Start Clip"},
    {"Clip", "250", "150", "", "", "60", "60", "", "", "R", "%C", ""},
    {"Set Clip"},
    {"Rectangle", "0", "0", "LB", "", "400", "300", "", "Helvetica", "12", "0 0 1 0,None,0,100,100,0", ""},
    {"End Clip"}};
const QList<QStringList> kOpa = {{"OPA", "20", "20", "", "", "10", "3", "", "", "", "%C", ""}};
const QList<QStringList> kLMark = {{"L MARK", "20", "20", "", "", "30", "1", "", "", "", "%C", ""}};
const QList<QStringList> kToyo = {{"TOYO", "20", "20", "", "", "30", "1", "", "", "", "%C", ""}};
const QList<QStringList> kVertex = {{"VERTEX", "20", "20", "", "", "10", "2", "2x2", "", "R", "%C", ""}};

QList<QStringList> withColour(QList<QStringList> rows, const QString& colour)
{
    for (QStringList& r : rows)
        r.replaceInStrings(QRegularExpression("^%C$"), colour);
    return rows;
}

// The line number of the row under test.
int lineOf(const QList<QStringList>& rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].contains("%C"))
            return int(i) + 1;
    return 0;
}

// A magenta square in the top-right corner, drawn after the rows under test.
const QStringList kMarker = {"Rectangle", "380", "280", "LB", "", "15", "15", "", "Helvetica", "12",
                             "0 1 0 0,None,0,100,100,0", ""};

struct Drawn
{
    QByteArray content;
    QStringList lines;
    QImage page;
    bool checked = false;
};

// One card of 400 x 300 pt with `rows` and the marker, its template in
// `folder`; spot colours: "Gold" only.
Drawn drawRows(const QString& folder, QList<QStringList> rows)
{
    RunSettingsValues v = vdtest::ptValues();
    v.template_path = QDir(folder).filePath("template.pdf");
    vdtest::RunCard card(std::move(v), elements::parseSpotLines({"Gold|1-0 0.2 0.8 0.1"}));
    rows << kMarker;
    const QString file = card.pass(rows);
    Drawn r;
    r.content = pdffix::pageContent(file, 1);
    r.lines = card.log.lines();
    r.page = pdffix::render(file, 1, 72);
    QString check;
    r.checked = pdffix::qpdfCheck(file, &check);
    return r;
}

bool cyan(QRgb p) { return qRed(p) < 80 && qGreen(p) > 100 && qGreen(p) < 220 && qBlue(p) > 180; }
bool magenta(QRgb p) { return qRed(p) > 180 && qGreen(p) < 80; }

int count(const QImage& img, bool (*colour)(QRgb))
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += colour(img.pixel(x, y));
    return n;
}

} // namespace

TEST(MediaColours, UnknownSpotsAndGradientsAreLoggedOrPaintedFlatAndTheCardGoesOn)
{
    QTemporaryDir folder;
    QImage pic(40, 40, QImage::Format_RGB32);
    pic.fill(QColor(40, 200, 40));
    ASSERT_TRUE(pic.save(QDir(folder.path()).filePath("pic.jpg"), "JPEG"));
    pdffix::PageSpec page;
    ASSERT_TRUE(pdffix::writePdf(QDir(folder.path()).filePath("page.pdf"), {page}));

    const QString full = kFull + ",0 0 0 1,0,100,100,0";
    const struct
    {
        const char* type;
        const QList<QStringList>& rows;
        QString colour;
        std::optional<QString> same; // the plain cell that paints alike; none: the rows draw nothing
        QStringList lines;           // after "Card 1 Line n : "
    } cases[] = {
        // Bars and text need field 2, the box field 1: a missing name paints nothing there.
        {"barcode", kBarcode, "1 0 0 0,S-Lead,0,100,100,0", "1 0 0 0,None,0,100,100,0", {"Spot colour Lead not found"}},
        {"barcode", kBarcode, "S-Lead,S-Lead,0,100,100,0", kPlain, {"Spot colour Lead not found"}},
        {"barcode", kBarcode, kShort + ",0 0 0 1,0,100,100,0", std::nullopt, {"Invalid gradient"}},
        {"barcode", kBarcode, full, "1 0 0 0,0 0 0 1,0,100,100,0", {}},
        {"barcode", kBarcode, kNoStops + ",0 0 0 1,0,100,100,0", "None,0 0 0 1,0,100,100,0", {}},
        {"barcode", kBarcode, kFull.left(6) + ",S-Lead", std::nullopt, {"Invalid gradient"}},
        // Images read only the outline (field 2), never field 1.
        {"image", kImage, "None,S-Lead,2,100,100,0", "None,None,2,100,100,0", {"Spot colour Lead not found"}},
        {"image", kImage, kShort + ",0 0 0 1,2,100,100,0", "None,0 0 0 1,2,100,100,0", {}},
        {"image", kImage, kFull + ",0 0 0 1,2,100,100,0", "None,0 0 0 1,2,100,100,0", {}},
        // These read no colour cell.
        {"PDF", kPdf, "S-Lead,S-Lead,0,100,100,0", kPlain, {}},
        {"PDF", kPdf, kShort + ",S-Lead", kPlain, {}},
        {"clip", kClip, "S-Lead,S-Lead,0,100,100,0", kPlain, {}},
        {"clip", kClip, kShort + ",None", kPlain, {}},
        {"clip", kClip, full, kPlain, {}},
        {"OPA", kOpa, "S-Lead,S-Lead", kPlain, {}},
        {"OPA", kOpa, kShort + ",None", kPlain, {}},
        {"L MARK", kLMark, "S-Lead,S-Lead", kPlain, {}},
        {"L MARK", kLMark, full, kPlain, {}},
        {"TOYO", kToyo, "S-Lead,S-Lead", kPlain, {}},
        {"TOYO", kToyo, kShort + ",None", kPlain, {}},
        // VERTEX reads four numbers in each field: a name reads as white.
        {"VERTEX", kVertex, "S-Lead,0 0 0 0", "0 0 0 0,0 0 0 0", {}},
        {"VERTEX", kVertex, kShort + ",0 0 0 0", std::nullopt, {"Invalid gradient"}},
        {"VERTEX", kVertex, kFull + ",0 0 0 0", "1 0 0 0,0 0 0 0", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " with " + c.colour.toStdString());
        const Drawn bad = drawRows(folder.path(), withColour(c.rows, c.colour));
        const Drawn plain = drawRows(folder.path(), c.same ? withColour(c.rows, *c.same) : QList<QStringList>{});
        ASSERT_TRUE(plain.lines.isEmpty()) << plain.lines.join('\n').toStdString();
        QStringList expected;
        const int line = lineOf(c.rows);
        for (const QString& l : c.lines)
            expected << QStringLiteral("Card 1 Line %1 : %2").arg(line).arg(l);
        EXPECT_EQ(bad.lines, expected);
        EXPECT_EQ(bad.content.toStdString(), plain.content.toStdString());
        EXPECT_TRUE(bad.checked);
        // The row after is drawn.
        EXPECT_TRUE(magenta(bad.page.pixel(387, 300 - 287)));
    }
}

// Painted flat, a gradient's first stop shows where the cell's colour goes
// (the comma-field reading would drop its cyan and paint white).
TEST(MediaColours, AFullGradientPaintsTheBoxAndTheVertexMarksInItsFirstStop)
{
    QTemporaryDir folder;
    const Drawn box = drawRows(folder.path(), withColour(kBarcode, kFull + ",None,0,100,100,0"));
    EXPECT_TRUE(cyan(box.page.pixel(45, 300 - 145))) << "the box's margin";
    EXPECT_GT(count(box.page, cyan), 100 * 50);
    const Drawn marks = drawRows(folder.path(), withColour(kVertex, kFull + ",0 0 0 0"));
    EXPECT_GT(count(marks.page, cyan), 4 * 60) << "four marks of 10 x 10";
    const Drawn none = drawRows(folder.path(), withColour(kBarcode, kNoStops + ",None,0,100,100,0"));
    EXPECT_EQ(count(none.page, cyan), 0);
    EXPECT_EQ(count(none.page, magenta), count(drawRows(folder.path(), {}).page, magenta)) << "only the marker";
}
