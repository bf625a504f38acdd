// Templates of import pages: placement, upright display of rotated and
// cropped pages, and sharing of forms and resources in the output.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>

using pdffix::PageSpec;

namespace {

QString folder() { return testenv::freshFolder("engine-templates"); }

QString input(const QString& dir, const std::vector<PageSpec>& pages, const QString& name = "in.pdf")
{
    const QString path = dir + "/" + name;
    EXPECT_TRUE(pdffix::writePdf(path, pages));
    return path;
}

void expectMatrix(const std::array<double, 6>& got, const std::array<double, 6>& want, const char* what)
{
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-3) << what << " entry " << i;
}

} // namespace

TEST(EngineTemplates, PlacementMatricesFollowTheCoordinates)
{
    const QString dir = folder();
    PageSpec spec; // 200 x 100
    const QString in = input(dir, {spec});
    const double c = std::cos(30 * M_PI / 180), s = std::sin(30 * M_PI / 180);
    struct Case
    {
        const char* what;
        double tx, ty;           // TranslateCoords (0, 0: none)
        double ra, rx, ry;       // RotateCoords (ra 0: none)
        double x, y, w, h;       // PlaceTemplateEx
        std::array<double, 6> m; // expected form-to-page matrix
    };
    const Case cases[] = {
        {"natural size", 0, 0, 0, 0, 0, 10, 20, 0, 0, {1, 0, 0, 1, 10, 20}},
        {"scaled non-uniformly", 0, 0, 0, 0, 0, 0, 0, 400, 50, {2, 0, 0, 0.5, 0, 0}},
        {"width only, proportional", 0, 0, 0, 0, 0, 0, 0, 100, 0, {0.5, 0, 0, 0.5, 0, 0}},
        {"height only, proportional", 0, 0, 0, 0, 0, 0, 0, 0, 300, {3, 0, 0, 3, 0, 0}},
        {"mirrored about x", 0, 0, 0, 0, 0, 50, 0, -200, 100, {-1, 0, 0, 1, 50, 0}},
        {"translated twice adds up", 30, 40, 0, 0, 0, 5, 5, 200, 100, {1, 0, 0, 1, 35, 45}},
        {"quarter turn at the page width", 0, 0, 90, 100, 0, 0, 0, 200, 100, {0, 1, -1, 0, 100, 0}},
        {"half turn", 0, 0, 180, 200, 100, 0, 0, 200, 100, {-1, 0, 0, -1, 200, 100}},
        {"three quarters", 0, 0, 270, 0, 200, 0, 0, 200, 100, {0, -1, 1, 0, 0, 200}},
        {"translate then 30 degrees", 10, 0, 30, 5, 5, 1, 0, 200, 100,
         {c, s, -s, c, 15 + c, 5 + s}},
    };
    for (const Case& k : cases) {
        const QString out = dir + "/out.pdf";
        PdfEngine e;
        e.CreateNewPDF(out);
        e.OpenImportFile(in);
        e.Append();
        const int t = e.ImportPage(1);
        ASSERT_GE(t, 0);
        e.SaveGraphicState();
        if (k.tx || k.ty) {
            e.TranslateCoords(k.tx, k.ty);
            e.TranslateCoords(0, 0);
        }
        if (k.ra)
            e.RotateCoords(k.ra, k.rx, k.ry);
        ASSERT_TRUE(e.PlaceTemplateEx(t, k.x, k.y, k.w, k.h)) << k.what;
        e.RestoreGraphicState();
        ASSERT_TRUE(e.CloseFile());
        auto placed = pdffix::placements(out, 1);
        ASSERT_EQ(placed.size(), 1u) << k.what;
        expectMatrix(placed[0].m, k.m, k.what);
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << k.what << report.toStdString();
    }
}

TEST(EngineTemplates, SetMatrixConcatenatesAndRestoreUndoes)
{
    const QString dir = folder();
    const QString in = input(dir, {PageSpec{}});
    const QString out = dir + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(out);
    e.OpenImportFile(in);
    e.Append();
    const int t = e.ImportPage(1);
    e.TranslateCoords(100, 0); // a plate shift outside any save holds for the page
    e.SaveGraphicState();
    PdfMatrix flip;
    flip.SetValues(-1, 0, 0, 1, 200, 0);
    e.SetMatrix(flip);
    e.SetMatrix(PdfMatrix{}); // identity record changes nothing
    e.PlaceTemplateEx(t, 0, 0, 0, 0);
    e.RestoreGraphicState();
    e.PlaceTemplateEx(t, 0, 0, 0, 0);
    e.RestoreGraphicState(); // nothing saved: ignored
    e.PlaceTemplateEx(t, 0, 10, 0, 0);
    ASSERT_TRUE(e.CloseFile());
    auto placed = pdffix::placements(out, 1);
    ASSERT_EQ(placed.size(), 3u);
    expectMatrix(placed[0].m, {-1, 0, 0, 1, 300, 0}, "flipped");
    expectMatrix(placed[1].m, {1, 0, 0, 1, 100, 0}, "restored");
    expectMatrix(placed[2].m, {1, 0, 0, 1, 100, 10}, "after ignored restore");
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
}

// Every page shows as Poppler displays the source page: upright, unstretched.
TEST(EngineTemplates, RotatedAndCroppedPagesPlaceUpright)
{
    const QString dir = folder();
    struct Case
    {
        const char* what;
        PageSpec spec;
    };
    auto spec = [](int rotate, bool parent, std::optional<pdffix::Box> crop = std::nullopt,
                   std::optional<pdffix::Box> media = std::nullopt) {
        PageSpec s;
        s.w = 240;
        s.h = 120;
        s.rotate = rotate;
        s.rotateOnParent = parent;
        s.crop = crop;
        s.media = media;
        return s;
    };
    const Case cases[] = {
        {"no rotation", spec(0, false)},
        {"90", spec(90, false)},
        {"180", spec(180, false)},
        {"270", spec(270, false)},
        {"-90", spec(-90, false)},
        {"90 inherited from the page tree", spec(90, true)},
        {"crop box inside the media box", spec(0, false, pdffix::Box{30, 20, 200, 110})},
        {"crop box and 90", spec(90, false, pdffix::Box{30, 20, 200, 110})},
        {"crop box and 270 inherited", spec(270, true, pdffix::Box{30, 20, 200, 110})},
        {"media box off the origin", spec(180, false, std::nullopt, pdffix::Box{-50, 40, 190, 160})},
        {"crop box under 1 pt wide is ignored", spec(90, false, pdffix::Box{0, 0, 0.5, 50})},
    };
    for (const Case& c : cases) {
        const QString in = input(dir, {c.spec});
        const QString out = dir + "/out.pdf";
        PdfEngine e;
        e.CreateNewPDF(out);
        ASSERT_GE(e.OpenImportFile(in), 0);
        // The callers' size rule: crop box unless missing or narrower than 1 pt.
        auto box = e.GetInBBox(1, 2);
        if (!box || box->width() < 1)
            box = e.GetInBBox(1, 4);
        ASSERT_TRUE(box);
        const int rot = e.GetInOrientation(1);
        const bool quarter = rot == 90 || rot == 270;
        const double w = quarter ? box->height() : box->width();
        const double h = quarter ? box->width() : box->height();
        e.Append();
        e.SetPageWidth(w);
        e.SetPageHeight(h);
        int t = e.ImportPage(1);
        ASSERT_GE(t, 0);
        EXPECT_DOUBLE_EQ(e.GetTemplWidth(t), box->width()) << c.what;
        EXPECT_DOUBLE_EQ(e.GetTemplHeight(t), box->height()) << c.what;
        if (rot > 0) {
            EXPECT_EQ(e.RotateTemplate(t, rot, false), t) << c.what;
        }
        e.PlaceTemplateEx(t, 0, 0, w, h);
        // Second page: natural size gives the same.
        e.Append();
        e.SetPageWidth(w);
        e.SetPageHeight(h);
        e.PlaceTemplateEx(t, 0, 0, 0, 0);
        ASSERT_TRUE(e.CloseFile());
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << c.what << report.toStdString();
        // Viewers honour even a tiny crop box; the reference then is the page without it.
        PageSpec ref = c.spec;
        if (ref.crop && (*ref.crop)[2] - (*ref.crop)[0] < 1)
            ref.crop.reset();
        const QImage want = pdffix::render(input(dir, {ref}, "ref.pdf"), 1, 36);
        for (int page = 1; page <= 2; ++page) {
            const QImage got = pdffix::render(out, page, 36);
            EXPECT_EQ(got.size(), want.size()) << c.what;
            EXPECT_LT(pdffix::meanDifference(got, want), 2.0) << c.what << " page " << page;
        }
    }
}

TEST(EngineTemplates, RotateTemplateTurnsFromTheStoredOrientation)
{
    const QString dir = folder();
    PageSpec stored; // how the page looks without its /Rotate
    stored.w = 240;
    stored.h = 120;
    PageSpec turned = stored;
    turned.rotate = 90;
    const QString plain = input(dir, {stored}, "plain.pdf");
    const QString in = input(dir, {turned}, "turned.pdf");
    struct Case { int angle; int showAs; };
    const Case cases[] = {{0, 0}, {180, 180}, {270, 270}, {-90, 270}, {90, 90}};
    for (const Case& c : cases) {
        PageSpec ref = stored;
        ref.rotate = c.showAs;
        const QString refFile = input(dir, {ref}, "ref.pdf");
        const QString out = dir + "/out.pdf";
        PdfEngine e;
        e.CreateNewPDF(out);
        e.OpenImportFile(in);
        const int t = e.ImportPage(1);
        const int r = e.RotateTemplate(t, c.angle, false);
        ASSERT_GE(r, 0);
        EXPECT_EQ(e.RotateTemplate(t, c.angle, false), r) << "same turn, same template";
        EXPECT_DOUBLE_EQ(e.GetTemplWidth(r), 240);
        const bool quarter = c.showAs == 90 || c.showAs == 270;
        e.Append();
        e.SetPageWidth(quarter ? 120 : 240);
        e.SetPageHeight(quarter ? 240 : 120);
        e.PlaceTemplateEx(r, 0, 0, 0, 0);
        ASSERT_TRUE(e.CloseFile());
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << c.angle << report.toStdString();
        EXPECT_LT(pdffix::meanDifference(pdffix::render(out, 1, 36), pdffix::render(refFile, 1, 36)), 2.0)
            << c.angle;
        EXPECT_EQ(pdffix::formXObjectCount(out), c.showAs == 90 ? 1 : 2) << c.angle;
    }
    (void)plain;
}

TEST(EngineTemplates, TemplatePlacedOftenIsWrittenOnce)
{
    const QString dir = folder();
    const QString in = input(dir, {PageSpec{}, PageSpec{}});
    const QString out = dir + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(out);
    e.OpenImportFile(in);
    int first = -1;
    for (int page = 0; page < 4; ++page) {
        e.Append();
        for (int i = 0; i < 25; ++i) {
            const int t = e.ImportPage(1); // imported again per placement
            if (first < 0)
                first = t;
            EXPECT_EQ(t, first);
            e.PlaceTemplateEx(t, i * 3, i * 2, 100, 50);
        }
    }
    e.ImportPage(2); // imported, never placed: adds nothing
    // Reopening the same file returns the same import and the same template.
    e.OpenImportFile(in);
    EXPECT_EQ(e.ImportPage(1), first);
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    EXPECT_EQ(pdffix::formXObjectCount(out), 1);
    EXPECT_EQ(pdffix::placements(out, 4).size(), 25u);
}

TEST(EngineTemplates, SharedResourcesOfOneSourceAreCopiedOnce)
{
    const QString dir = folder();
    const QString in = dir + "/heavy.pdf";
    {
        // Two pages sharing one large, incompressible image.
        QPDF pdf;
        pdf.emptyPDF();
        std::string pixels(300 * 300 * 3, '\0');
        auto* rng = QRandomGenerator::global();
        for (auto& ch : pixels)
            ch = char(rng->bounded(256));
        auto img = QPDFObjectHandle::newStream(&pdf, pixels);
        auto dict = img.getDict();
        dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
        dict.replaceKey("/Width", QPDFObjectHandle::newInteger(300));
        dict.replaceKey("/Height", QPDFObjectHandle::newInteger(300));
        dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceRGB"));
        dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
        auto res = QPDFObjectHandle::parse("<< /XObject << >> >>");
        res.getKey("/XObject").replaceKey("/Im0", img);
        res = pdf.makeIndirectObject(res);
        for (int i = 0; i < 2; ++i) {
            auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 200 200] >>");
            page.replaceKey("/Resources", res);
            page.replaceKey("/Contents",
                            QPDFObjectHandle::newStream(&pdf, i ? "q 100 0 0 100 0 0 cm /Im0 Do Q"
                                                                : "q 200 0 0 200 0 0 cm /Im0 Do Q"));
            pdf.addPage(pdf.makeIndirectObject(page), false);
        }
        const QByteArray file = QFile::encodeName(in); // the writer keeps the pointer
        QPDFWriter w(pdf, file.constData());
        w.write();
    }
    const QString out = dir + "/nup.pdf";
    PdfEngine e;
    e.CreateNewPDF(out);
    e.OpenImportFile(in);
    for (int page = 1; page <= 2; ++page) {
        e.Append();
        e.SetPageWidth(600);
        e.SetPageHeight(600);
        const int t = e.ImportPage(page);
        for (int i = 0; i < 9; ++i)
            e.PlaceTemplateEx(t, (i % 3) * 200, (i / 3) * 200, 200, 200);
    }
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    const double inSize = QFileInfo(in).size(), outSize = QFileInfo(out).size();
    EXPECT_LT(outSize, inSize * 1.05) << "9-up sheets of two pages sharing one image";
    EXPECT_EQ(pdffix::placements(out, 2).size(), 9u);
}

TEST(EngineTemplates, PrintableAnnotationsShowInTemplates)
{
    const QString dir = folder();
    const QString in = dir + "/annot.pdf";
    {
        QPDF pdf;
        pdf.emptyPDF();
        auto ap = QPDFObjectHandle::newStream(&pdf, "0 1 0 rg 0 0 50 50 re f");
        ap.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        ap.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        ap.getDict().replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 50 50]"));
        auto annotFor = [&](int flags, double x) {
            auto a = QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Square >>");
            auto rect = QPDFObjectHandle::newArray();
            for (double v : {x, 0.0, x + 50, 50.0})
                rect.appendItem(QPDFObjectHandle::newReal(v, 2));
            a.replaceKey("/Rect", rect);
            a.replaceKey("/F", QPDFObjectHandle::newInteger(flags));
            auto apd = QPDFObjectHandle::newDictionary();
            apd.replaceKey("/N", ap);
            a.replaceKey("/AP", apd);
            return pdf.makeIndirectObject(a);
        };
        auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 200 100] /Resources << >> >>");
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, ""));
        auto annots = QPDFObjectHandle::newArray();
        annots.appendItem(annotFor(4, 0));     // printable
        annots.appendItem(annotFor(0, 100));   // screen only
        page.replaceKey("/Annots", annots);
        pdf.addPage(pdf.makeIndirectObject(page), false);
        const QByteArray file = QFile::encodeName(in); // the writer keeps the pointer
        QPDFWriter w(pdf, file.constData());
        w.write();
    }
    const QString out = dir + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(out);
    e.OpenImportFile(in);
    e.Append();
    e.SetPageWidth(200);
    e.SetPageHeight(100);
    e.PlaceTemplateEx(e.ImportPage(1), 0, 0, 0, 0);
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    const QImage img = pdffix::render(out, 1, 36);
    EXPECT_EQ(pdffix::pixelAt(img, 0.12, 0.75), qRgb(0, 255, 0));
    EXPECT_EQ(pdffix::pixelAt(img, 0.62, 0.75), qRgb(255, 255, 255));
}
