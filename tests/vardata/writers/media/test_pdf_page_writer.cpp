// PDF and PDF Function rows: which page lands where and how large (the
// placed form's box in page space, read back with QPDF), and the lines a
// missing file or page writes.
#include "MediaKit.h"
#include "vardata/writers/media/PdfPageWriter.h"

#include <gtest/gtest.h>

using namespace vardata;
using namespace mediatest;
namespace media = vardata::writers::media;

namespace {

// A PDF row: X, Y, Align, Angle, Width, Height, name(n), Pro.
QStringList pdfRow(const QString& x, const QString& y, const QString& w, const QString& h, const QString& text,
                   const QString& align = "", const QString& pro = "", const QString& angle = "",
                   const QString& type = "PDF")
{
    return {type, x, y, align, angle, w, h, text, pro, "", "", ""};
}

// "cards.pdf": page 1 100 x 100, page 2 200 x 100, page 3 100 x 300, page 4
// stored 200 x 100 and turned by 90 degrees.
void writeCards(const QString& file)
{
    auto page = [](double w, double h, int rotate = 0) {
        pdffix::PageSpec p;
        p.w = w;
        p.h = h;
        p.rotate = rotate;
        return p;
    };
    ASSERT_TRUE(pdffix::writePdf(file, {page(100, 100), page(200, 100), page(100, 300), page(200, 100, 90)}));
}

// The page-space box of every form placed on page 1.
std::vector<Box> placedForms(const QString& file)
{
    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    QPDFObjectHandle first = pdf.getAllPages().at(0);
    QPDFObjectHandle xobjects = first.getKey("/Resources").getKey("/XObject");
    std::vector<Box> out;
    for (const pdffix::Placement& p : pdffix::placements(file, 1)) {
        QPDFObjectHandle form = xobjects.getKey("/" + p.name);
        QPDFObjectHandle bbox = form.getDict().getKey("/BBox");
        QPDFObjectHandle fm = form.getDict().getKey("/Matrix");
        std::array<double, 6> f{1, 0, 0, 1, 0, 0};
        if (fm.isArray())
            for (int i = 0; i < 6; ++i)
                f[size_t(i)] = fm.getArrayItem(i).getNumericValue();
        const auto& m = p.m;
        Box b;
        for (int cx : {0, 2})
            for (int cy : {1, 3}) {
                const double u = bbox.getArrayItem(cx).getNumericValue(), v = bbox.getArrayItem(cy).getNumericValue();
                const double x = f[0] * u + f[2] * v + f[4], y = f[1] * u + f[3] * v + f[5];
                b.add(m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]);
            }
        out.push_back(b);
    }
    return out;
}

} // namespace

TEST(PdfPageWriter, NameAndPageNumberChooseThePageAndItsProportions)
{
    const struct
    {
        const char* text;
        double h; // placed 100 wide: the page's proportions give the height
    } cases[] = {{"cards.pdf(2.7)", 50}, {"cards.pdf", 100}, {"cards.pdf(0)", 100}, {"cards.pdf()", 100},
                 {"cards.pdf(3)", 300}, {"CARDS.pdf(4)", 200}}; // a turned page exchanges W and H
    for (const auto& k : cases) {
        Card c("pt", 600, 600);
        writeCards(c.file("cards.pdf"));
        if (QByteArray(k.text).startsWith("CARDS"))
            writeCards(c.file("CARDS.pdf"));
        c.draw(media::write_var_pdf, pdfRow("10", "10", "100", "", k.text));
        const QString file = c.close();
        ASSERT_TRUE(pdffix::qpdfCheck(file)) << k.text;
        const std::vector<Box> forms = placedForms(file);
        ASSERT_EQ(forms.size(), 1u) << k.text;
        EXPECT_NEAR(forms[0].x0, 10, 0.01) << k.text;
        EXPECT_NEAR(forms[0].y0, 10, 0.01) << k.text;
        EXPECT_NEAR(forms[0].w(), 100, 0.01) << k.text;
        EXPECT_NEAR(forms[0].h(), k.h, 0.01) << k.text;
        EXPECT_TRUE(c.lines().isEmpty()) << k.text;
    }
}

TEST(PdfPageWriter, FieldsNameFileAndPageAndSizesAreFittedAlignedTurnedAndRepeated)
{
    RunSettingsValues v = vdtest::values();
    v.pref_unit = "pt";
    v.head = {"name", "page"};
    v.filedata = {"cards\t3"};
    Card c(v, 600, 600);
    writeCards(c.file("cards.pdf"));
    c.card.state.var_data = "cards\t3";
    // Page 3 (100 x 300) fitted into 100 x 100: 33.33 x 100, centred on the anchor.
    c.draw(media::write_var_pdf, pdfRow("300", "300", "100", "100", "[name].pdf([page])", "CC", "Y"));
    // Turned a quarter about its anchor, then centred: the centre stays on it.
    c.draw(media::write_var_pdf, pdfRow("100", "500", "", "-50", "cards.pdf(2)", "cc", "", "90"));
    // Two copies 120 apart (the step's sign dropped); height from the width.
    c.draw(media::write_var_pdf, pdfRow("-500+2,-120,0", "-100", "-50", "", "cards.pdf(1)"));
    const std::vector<Box> forms = placedForms(c.close());
    ASSERT_EQ(forms.size(), 4u);
    EXPECT_NEAR(forms[0].w(), 100.0 / 3, 0.01);
    EXPECT_NEAR(forms[0].h(), 100, 0.01);
    EXPECT_NEAR((forms[0].x0 + forms[0].x1) / 2, 300, 0.01);
    EXPECT_NEAR((forms[0].y0 + forms[0].y1) / 2, 300, 0.01);
    EXPECT_NEAR(forms[1].w(), 50, 0.01) << "100 x 50 turned";
    EXPECT_NEAR(forms[1].h(), 100, 0.01);
    EXPECT_NEAR((forms[1].x0 + forms[1].x1) / 2, 100, 0.01);
    EXPECT_NEAR((forms[1].y0 + forms[1].y1) / 2, 500, 0.01);
    EXPECT_NEAR(forms[2].x0, 100, 0.01);
    EXPECT_NEAR(forms[2].y0, 500, 0.01);
    EXPECT_NEAR(forms[2].w(), 50, 0.01);
    EXPECT_NEAR(forms[3].x0, 220, 0.01);
    EXPECT_TRUE(c.lines().isEmpty());
}

TEST(PdfPageWriter, MissingFilesPagesAndUnreadableFilesWriteTheirLines)
{
    Card c("pt", 600, 600);
    writeCards(c.file("cards.pdf"));
    ASSERT_TRUE(pdffix::writeBytes(c.file("fake.pdf"), "%PDF-1.4 nothing here"));
    c.card.state.cv = 7;
    const QStringList texts = {"cards.pdf(9)", "fake.pdf(2)", "gone.pdf(1)", "../cards.pdf", "cards.pdf(-1)"};
    for (int i = 0; i < texts.size(); ++i)
        c.draw(media::write_var_pdf, pdfRow("10", "10", "100", "", texts[i]), i);
    // Nothing before the first ".": skipped without a line.
    c.draw(media::write_var_pdf, pdfRow("10", "10", "100", "", ".pdf(2)"), 8);
    const QString file = c.close();
    EXPECT_EQ(c.lines(), QStringList({"Card 7 : PDF cards.pdf page 9 not found", "Card 7 : PDF fake.pdf page 2 not found",
                                      "Card 7 : PDF gone.pdf not found", "Card 7 : PDF ../cards.pdf not found"}));
    EXPECT_EQ(c.card.log.count(), 4);
    EXPECT_EQ(placedForms(file).size(), 1u) << "page -1 reads as page 1";
    EXPECT_TRUE(pdffix::qpdfCheck(file));
}

TEST(PdfPageWriter, TheTemplateIsImportedAgainAfterARowsFile)
{
    Card c("pt", 600, 600);
    pdffix::PageSpec spec;
    spec.w = 400;
    spec.h = 250;
    ASSERT_TRUE(pdffix::writePdf(c.file("template.pdf"), {spec}));
    writeCards(c.file("cards.pdf"));
    PdfEngine& e = c.card.engine;
    const int templ = e.OpenImportFile(c.file("template.pdf"), 0, QString());
    ASSERT_GE(templ, 0);
    c.draw(media::write_var_pdf, pdfRow("0", "0", "100", "", "cards.pdf(2)"));
    // The run makes its template the import file again by its handle.
    ASSERT_TRUE(e.ReOpenImportFile(templ));
    EXPECT_EQ(e.GetInPageCount(), 1);
    const int page = e.ImportPage(1);
    ASSERT_GE(page, 0);
    EXPECT_DOUBLE_EQ(e.GetTemplWidth(page), 400);
    c.close();
}

TEST(PdfPageWriter, PdfFunctionPlacesTheRunsPageChosenByTheTextAsTyped)
{
    RunSettingsValues v = vdtest::values();
    v.pref_unit = "pt";
    v.head = {"name"};
    v.filedata = {"gone"};
    Card c(v, 600, 600);
    writeCards(c.file("cards.pdf"));
    // The run's cache: page 2 of cards.pdf imported into this document.
    PdfEngine& e = c.card.engine;
    run::PdfFunctionPage p;
    p.key = "cards.pdf(2)";
    p.file = "cards.pdf";
    p.page = 2;
    p.handle = e.OpenImportFile(c.file("cards.pdf"), 0, QString());
    p.templ = e.ImportPage(2);
    p.width = 200;
    p.height = 100;
    c.card.cache.pages().append(p);
    c.draw(media::write_var_fpdf, pdfRow("50", "50", "", "40", "cards.pdf(2)", "", "", "", "PDF Function"));
    // A text whose evaluation names a missing file writes the line instead.
    c.card.state.var_data = "gone";
    c.draw(media::write_var_fpdf, pdfRow("50", "50", "", "40", "[name].pdf(2)", "", "", "", "PDF Function"), 1);
    const std::vector<Box> forms = placedForms(c.close());
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_NEAR(forms[0].w(), 80, 0.01);
    EXPECT_NEAR(forms[0].h(), 40, 0.01);
    EXPECT_EQ(c.lines(), QStringList{"Card 1 : PDF gone.pdf not found"});
}
