// What real files' annotations and form fields show on paper, through every
// writer: markup whose /Rect misses its drawing, empty fields framed by their
// /MK colours, an office suite's form with appearance streams. Each output is
// rendered with Poppler and must show each colour of the input's drawing.
#include "EveryWriter.h"
#include "PdfFixtures.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

// A colour the input's drawing shows, and its name for messages.
struct Ink
{
    const char* name;
    QRgb rgb;
};

struct Shape
{
    const char* name;
    std::function<bool(const QString& path)> write;
    std::vector<Ink> inks;
};

const std::vector<Shape>& shapes()
{
    static const std::vector<Shape> all = {
        {"WrongRect", [](const QString& p) { return pdffix::writePdf(p, {pdffix::wrongRectPage()}); },
         {{"highlight", qRgb(255, 0, 0)}, {"ink", qRgb(0, 0, 255)}}},
        {"FramedFields",
         [](const QString& p) { return pdffix::writePdf(p, {pdffix::borderedFieldsPage()}, pdffix::DocSpec{true}); },
         {{"text border", qRgb(0, 153, 0)},
          {"text background", qRgb(255, 230, 0)},
          {"box border", qRgb(255, 0, 255)},
          {"box background", qRgb(0, 255, 255)}}},
        {"OfficeForm", [](const QString& p) { return pdffix::writeOfficeFormPdf(p); },
         {{"text field", qRgb(255, 128, 0)}, {"check box", qRgb(128, 0, 128)}}},
        // The same page without annotations, last: what the writer's own marks show.
        {"Plain", [](const QString& p) { return pdffix::writePdf(p, {pdffix::whitePage(300, 200)}); }, {}},
    };
    return all;
}

int countInk(const std::vector<QImage>& pictures, QRgb want)
{
    int n = 0;
    for (const QImage& img : pictures)
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                n += std::abs(qRed(p) - qRed(want)) < 50 && std::abs(qGreen(p) - qGreen(want)) < 50
                             && std::abs(qBlue(p) - qBlue(want)) < 50
                         ? 1
                         : 0;
            }
    return n;
}

constexpr double Dpi = 72;

// Every page of a writer's output, rendered; nothing when it was not written
// or does not pass qpdf --check. The page-image writer's output is its picture.
std::vector<QImage> pagesOf(const everywriter::Outcome& r)
{
    EXPECT_TRUE(r.written) << r.said.join('\n').toStdString();
    if (!r.written)
        return {};
    if (!r.out.endsWith(".pdf", Qt::CaseInsensitive)) {
        const QImage img(r.out);
        EXPECT_FALSE(img.isNull()) << r.out.toStdString();
        return {img.convertToFormat(QImage::Format_RGB32)};
    }
    QString report;
    if (!pdffix::qpdfCheck(r.out, &report)) {
        ADD_FAILURE() << r.out.toStdString() << ": " << report.toStdString();
        return {};
    }
    std::vector<QImage> out;
    for (int p = 1; p <= pdffix::pageCount(r.out); ++p)
        out.push_back(pdffix::render(r.out, p, Dpi));
    return out;
}

using Param = std::tuple<size_t, size_t>; // writer, shape

class PrintedAnnotations : public ::testing::TestWithParam<Param>
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "pt";
        Module1::default_font = "Helvetica";
        Module1::pdfo = std::make_shared<PdfEngine>();
    }
    void TearDown() override { Module1::reset(); }

    // The writer's output for the shape written as a file of its own.
    static std::vector<QImage> through(const everywriter::Writer& w, const Shape& s)
    {
        const QString dir = testenv::freshFolder(QString("printed_%1_%2").arg(w.name, s.name));
        const QString in = dir + "/" + s.name + ".pdf";
        EXPECT_TRUE(s.write(in));
        ScriptedDialogs dialogs;
        dialogs.allowAnyMessages();
        std::vector<QImage> out = pagesOf(w.run(*Module1::pdfo, in));
        Module1::pdfo->CloseImportFile();
        return out;
    }
};

TEST_P(PrintedAnnotations, EveryColourOfTheDrawingShows)
{
    const everywriter::Writer& w = everywriter::writers()[std::get<0>(GetParam())];
    const Shape& s = shapes()[std::get<1>(GetParam())];
    const std::string writer = w.name;
    if (writer == "WorkAndTurn")
        GTEST_SKIP() << "the pairs writer takes an even page count; the shapes are one page each";
    const QString dir = testenv::freshFolder(QString("printed_alone_%1").arg(s.name));
    ASSERT_TRUE(s.write(dir + "/in.pdf"));
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(dir + "/in.pdf", &report)) << report.toStdString();
    const std::vector<QImage> alone{pdffix::render(dir + "/in.pdf", 1, Dpi)};
    const std::vector<QImage> out = through(w, s), plain = through(w, shapes().back());
    for (const Ink& ink : s.inks) {
        // Against the input shown alone, less what the writer's own marks
        // show of the colour on a plain page.
        const int own = countInk(alone, ink.rgb);
        ASSERT_GT(own, 50) << ink.name;
        const int shown = countInk(out, ink.rgb) - countInk(plain, ink.rgb);
        EXPECT_GT(shown, own * 0.35) << ink.name << ": " << shown << " of " << own << " pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, PrintedAnnotations,
                         ::testing::Combine(::testing::Range(size_t(0), everywriter::writers().size()),
                                            ::testing::Range(size_t(0), shapes().size() - 1)),
                         [](const auto& info) {
                             return std::string(everywriter::writers()[std::get<0>(info.param)].name) + "_"
                                    + shapes()[std::get<1>(info.param)].name;
                         });

} // namespace
