// The optimiser: flag words and parameter records, output names, outputs
// checked for colour, fonts and annotations, failures, and the script step.
#include "PdfViewTest.h"
#include "viewer/optimize/OptimizePdfWindow.h"
#include "viewer/optimize/OptimizeRun.h"

#include <QCheckBox>
#include <QRegularExpression>

#include <set>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace {

// Font dictionaries reachable from the pages, direct ones included.
int fontsIn(QPDFObjectHandle o, std::set<QPDFObjGen>& seen)
{
    if (o.isIndirect() && !seen.insert(o.getObjGen()).second)
        return 0;
    if (o.isStream())
        o = o.getDict();
    int n = 0;
    if (o.isDictionary()) {
        if (o.hasKey("/BaseFont"))
            ++n;
        for (const std::string& k : o.getKeys())
            if (k != "/Parent")
                n += fontsIn(o.getKey(k), seen);
    } else if (o.isArray()) {
        for (QPDFObjectHandle item : o.aitems())
            n += fontsIn(item, seen);
    }
    return n;
}

int fontCount(const QString& file)
{
    QPDF q;
    q.processFile(file.toLocal8Bit().constData());
    std::set<QPDFObjGen> seen;
    int n = 0;
    for (QPDFPageObjectHelper& p : QPDFPageDocumentHelper(q).getAllPages())
        n += fontsIn(p.getObjectHandle(), seen);
    return n;
}

// Annotations that print: the print flag set, the hidden flag not.
int annotationCount(const QString& file)
{
    QPDF q;
    q.processFile(file.toLocal8Bit().constData());
    int n = 0;
    for (QPDFPageObjectHelper& p : QPDFPageDocumentHelper(q).getAllPages())
        for (QPDFAnnotationObjectHelper& a : p.getAnnotations())
            if ((a.getFlags() & 4) && !(a.getFlags() & 2))
                ++n;
    return n;
}

bool grey(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (std::abs(qRed(p) - qGreen(p)) > 3 || std::abs(qGreen(p) - qBlue(p)) > 3)
                return false;
        }
    return true;
}

} // namespace

struct FlagCase
{
    bool gray, outlines, lowRes;
    uint32_t flags;
};

class FlagWords : public ::testing::TestWithParam<FlagCase>
{
};

TEST_P(FlagWords, AddTheBitsOfEachOption)
{
    const FlagCase& c = GetParam();
    optimize::Options o;
    o.gray = c.gray;
    o.outlines = c.outlines;
    o.lowRes = c.lowRes;
    EXPECT_EQ(optimize::flagWord(o), c.flags);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlagWords,
                         ::testing::Values(FlagCase{false, false, false, 0}, FlagCase{true, true, false, 0x420000},
                                           FlagCase{true, true, true, 0x420388}, FlagCase{false, false, true, 0x388}));

TEST(OptimizeParams, FieldsOnlyWithLowResolution)
{
    optimize::Options o;
    o.imageRes = "72.9";
    o.jpegQuality = "90";
    EXPECT_EQ(optimize::params(o).MinColorRes, 0);
    o.lowRes = true;
    OptimizeParams p = optimize::params(o);
    EXPECT_EQ(p.MinColorRes, 72);
    EXPECT_EQ(p.ResColorImages, 72);
    EXPECT_EQ(p.JPEGQuality, 90);
    EXPECT_EQ(p.JP2KQuality, 90);
    EXPECT_EQ(p.MinGrayRes, 0);
    o.imageRes = "";
    EXPECT_EQ(optimize::params(o).ResColorImages, 0);
    EXPECT_EQ(optimize::outputName("/a/report.pdf"), "/a/report_Optimized.pdf");
    EXPECT_EQ(optimize::outputName("/a/report_Optimized.pdf"), "/a/report_Optimized_Optimized.pdf");
}

class OptimizeTest : public ViewerTest
{
protected:
    OptimizePdfWindow* open() { return openWindow<OptimizePdfWindow>(); }
};

TEST_F(OptimizeTest, OpensAndCouplesTheFieldsToLowResolution)
{
    OptimizePdfWindow* w = open();
    expectStates(w, {{"flatten", "0"}, {"convert_gray", "0"}, {"text_outline", "0"}, {"low_res", "0"},
                     {"image_res", "72", 1}, {"jpeg_quality", "90", 1}, {"pdf_file", "", 0},
                     {"progress", nullptr, -1, 0}, {"action_button", "Optimize PDF"}});
    EXPECT_EQ(w->flatten->text(), "Flatten Annots && Forms");
    EXPECT_EQ(w->scriptLine(), "flatten~0|convert_gray~0|text_outline~0|low_res~0|image_res~72|jpeg_quality~90|");
    tick(w, "low_res", true);
    tick(w, "low_res", false);
    expectStates(w, {{"image_res", "", 0}, {"jpeg_quality", "90", 0}});
    type(w, "jpeg_quality", "50");
    tick(w, "low_res", true);
    expectStates(w, {{"image_res", "72", 1}, {"jpeg_quality", "90", 1}});
}

TEST_F(OptimizeTest, GreyOutlinedAndFlattenedOutputs)
{
    OptimizePdfWindow* w = open();
    const QString colour = write("colour.pdf", {sized(200, 100)});
    const QString text = write("text.pdf", {pdffix::initialStatePage()});
    const QString marked = write("marked.pdf", {pdffix::markupPage()});
    ASSERT_GT(fontCount(text), 0);
    ASSERT_GT(annotationCount(marked), 0);
    tick(w, "convert_gray", true);
    tick(w, "text_outline", true);
    tick(w, "flatten", true);
    ScriptedDialogs d;
    d.expectMessage("colour.pdf optimized and saved as colour_Optimized.pdf")
        .expectMessage("text.pdf optimized and saved as text_Optimized.pdf")
        .expectMessage("marked.pdf optimized and saved as marked_Optimized.pdf");
    drop(w->action_button, {colour, text, marked});
    EXPECT_TRUE(d.allAnswered());
    EXPECT_FALSE(grey(pdffix::render(colour, 1)));
    EXPECT_TRUE(grey(pdffix::render(QDir(dir).filePath("colour_Optimized.pdf"), 1)));
    EXPECT_EQ(fontCount(QDir(dir).filePath("text_Optimized.pdf")), 0);
    EXPECT_EQ(annotationCount(QDir(dir).filePath("marked_Optimized.pdf")), 0);
    EXPECT_GT(annotationCount(marked), 0); // the input is left as it was
    EXPECT_EQ(w->pdf_file->text(), "");
}

// The lossless clean-up of a file as qpdf writes it (pages packed in object
// streams) and of one without object streams is no larger than
// `qpdf --object-streams=generate --compress-streams=y` makes of it, shows
// the same pages and leaves no object over.
TEST_F(OptimizeTest, LosslessOutputIsNoLargerThanQpdfs)
{
    std::vector<pdffix::PageSpec> specs;
    for (int k = 0; k < 240; ++k) {
        pdffix::PageSpec p = k % 3 == 0 ? pdffix::initialStatePage(200 + k, 300) : sized(300, 200 + k, (k % 4) * 90);
        if (k % 5 == 2)
            p.crop = pdffix::Box{10, 10, 150, 180};
        specs.push_back(p);
    }
    const QString plain = write("plain.pdf", specs), packed = QDir(dir).filePath("packed.pdf");
    ASSERT_TRUE(pdffix::runQpdf({"--object-streams=generate", plain, packed}));
    for (const QString& in : {packed, plain}) {
        SCOPED_TRACE(in.toStdString());
        const QString out = QDir(dir).filePath("ours.pdf"), theirs = QDir(dir).filePath("theirs.pdf");
        ASSERT_TRUE(pdffix::runQpdf({"--object-streams=generate", "--compress-streams=y", in, theirs}));
        PdfEngine e;
        ASSERT_TRUE(optimize::optimize_pages(e, in, out, optimize::Options{}).written);
        EXPECT_EQ(pdffix::pageDigests(out), pdffix::pageDigests(theirs));
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
        EXPECT_EQ(pdffix::unreachableObjects(out), std::vector<int>{});
        EXPECT_LE(QFileInfo(out).size(), QFileInfo(theirs).size());
    }
}

TEST_F(OptimizeTest, AFailedDocumentWritesNothingAndKeepsItsEntry)
{
    OptimizePdfWindow* w = open();
    const QString junk = makeFile(dir, "junk.pdf", "not a pdf");
    const QString good = write("good.pdf", {sized(100, 100)});
    Module1::run_mode = "n";
    const QString script = QDir(dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    tick(w, "low_res", true);
    type(w, "image_res", "150");
    type(w, "jpeg_quality", "80");
    tick(w, "flatten", true);
    ScriptedDialogs d;
    d.expectMessage("Unable to open junk.pdf: it is damaged, empty or not a PDF file.\nUnable to Optimize junk.pdf").expectMessage("good.pdf optimized and saved as good_Optimized.pdf");
    Module1::files = {junk, good};
    w->do_action();
    Module1::script_file_out.close();
    EXPECT_TRUE(d.allAnswered());
    EXPECT_FALSE(QFile::exists(QDir(dir).filePath("junk_Optimized.pdf")));
    EXPECT_EQ(Module1::files, (QStringList{junk, QDir(dir).filePath("good_Optimized.pdf")}));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts),
              (QStringList{"optimize_pdf",
                           "flatten~1|convert_gray~0|text_outline~0|low_res~1|image_res~150|jpeg_quality~80|"}));

    type(w, "image_res", "1~2");
    d.expectMessage("A resolution or quality holding \"|\" or \"~\" cannot be recorded in a script.");
    Module1::files = {good};
    w->do_action();
    EXPECT_EQ(Module1::files, QStringList{good});
}

TEST_F(OptimizeTest, AReplayedStepTakesItsValues)
{
    Module1::run_mode = "r";
    Module1::script_key = {"res"};
    Module1::script_var = {"200"};
    replayLine("low_res~1|image_res~{res}|jpeg_quality~70|convert_gray~1|other~5|");
    const QString in = write("r.pdf", {sized(100, 100)});
    Module1::files = {in};
    ScriptedDialogs d;
    OptimizePdfWindow* w = open();
    expectStates(w, {{"low_res", "1"}, {"image_res", "200", 1}, {"jpeg_quality", "70"}, {"convert_gray", "1"},
                     {"flatten", "0"}});
    // The timer runs the step, which shows no message.
    QTRY_COMPARE(Module1::files, QStringList{QDir(dir).filePath("r_Optimized.pdf")});
    EXPECT_TRUE(d.calls().isEmpty());
}
