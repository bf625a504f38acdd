// The engine under abuse: every public operation called in odd states (no
// document, no page, after CloseFile or FreePDF, inside a clipping text object,
// under a singular matrix, with stale handles) and with odd arguments (NaN,
// infinities, negative and huge values). No call may throw or crash, failures
// give their documented value, and a document built afterwards is sound.
// Also the places where the document, text and image code meet.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfEngine_p.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double huge = 1e300;
constexpr uint32_t kUnderline = 4;

// Files and handles the calls use.
struct World
{
    QString dir, pdf, png, out;
    int tpl = 0, gstate = 0, shading = 0, sep = 0, devn = 0, font = 0;
};

World makeWorld(const char* name)
{
    World w;
    w.dir = testenv::freshFolder(name);
    w.pdf = w.dir + "/in.pdf";
    pdffix::PageSpec rotated;
    rotated.w = 300;
    rotated.h = 150;
    rotated.rotate = 90;
    EXPECT_TRUE(pdffix::writePdf(w.pdf, {pdffix::PageSpec{}, rotated}));
    w.png = w.dir + "/red.png";
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    EXPECT_TRUE(red.save(w.png));
    w.out = w.dir + "/out.pdf";
    return w;
}

// Handles of the current document, drawn with once so they are in use.
void makeHandles(PdfEngine& e, World& w)
{
    w.tpl = e.ImportPage(2);
    w.gstate = e.CreateExtGState(ExtGState{0.5, 0.5, 1, 1, 1, 2});
    w.shading = e.CreateAxialShading(0, 0, 50, 0, 1.0, PdfEngine::CMYK(0, 0, 0, 0),
                                     PdfEngine::CMYK(255, 0, 0, 0), true, true);
    w.sep = e.CreateSeparationCS("Gold", 1, -1, PdfEngine::CMYK(0, 40, 100, 10));
    w.devn = e.CreateDeviceNColorSpace({"Gold"}, "{0 exch 0 exch 0 exch}", 1, -1);
    w.font = e.SetFont("Helvetica", 0, 12);
}

struct State
{
    const char* name;
    bool hasDoc, hasPage;
    std::function<void(PdfEngine&, World&)> enter;
};

void openPage(PdfEngine& e, World& w)
{
    e.CreateNewPDF();
    e.OpenImportFile(w.pdf);
    e.Append();
    makeHandles(e, w);
}

const std::vector<State>& states()
{
    static const std::vector<State> s = {
        {"fresh instance", false, false, [](PdfEngine&, World&) {}},
        {"after CloseFile", false, false,
         [](PdfEngine& e, World& w) {
             e.CreateNewPDF(w.dir + "/closed.pdf");
             e.OpenImportFile(w.pdf);
             e.Append();
             makeHandles(e, w);
             e.SaveGraphicState();
             e.WriteText(10, 10, "closed");
             e.CloseFile();
         }},
        {"after FreePDF", false, false,
         [](PdfEngine& e, World& w) {
             openPage(e, w);
             e.SetTextDrawMode(7);
             e.WriteText(10, 10, "freed");
             e.FreePDF();
         }},
        {"document without pages", true, false,
         [](PdfEngine& e, World& w) {
             e.CreateNewPDF();
             e.OpenImportFile(w.pdf);
         }},
        {"page ended", true, false,
         [](PdfEngine& e, World& w) {
             openPage(e, w);
             e.EndPage();
         }},
        {"open page", true, true, openPage},
        {"clipping text open", true, true,
         [](PdfEngine& e, World& w) {
             openPage(e, w);
             e.SetTextDrawMode(7);
             e.WriteText(10, 10, "CLIP");
         }},
        {"singular coordinates", true, true,
         [](PdfEngine& e, World& w) {
             openPage(e, w);
             PdfMatrix flat;
             flat.SetValues(0, 0, 0, 0, 5, 5);
             e.SetMatrix(flat);
         }},
        {"saved states and a pending path", true, true,
         [](PdfEngine& e, World& w) {
             openPage(e, w);
             e.SaveGraphicState();
             e.SetExtGState(w.gstate);
             e.ClipPath(0, 10);
             e.SaveGraphicState();
             e.MoveTo(0, 0);
             e.LineTo(30, 30);
         }},
        {"edited page", true, true,
         [](PdfEngine& e, World& w) {
             e.CreateNewPDF();
             e.OpenImportFile(w.pdf);
             e.ImportPDFFile(1);
             e.EditPage(2);
             makeHandles(e, w);
         }},
        {"import closed", true, true,
         [](PdfEngine& e, World& w) {
             openPage(e, w);
             e.CloseImportFile();
         }},
        {"handles of the previous document", true, true,
         [](PdfEngine& e, World& w) {
             openPage(e, w);
             e.SetFont("Helvetica", 0, 20);
             e.SetTextDrawMode(5);
             e.WriteText(5, 5, "old");
             e.CreateNewPDF();
             e.Append();
         }},
    };
    return s;
}

// Which states a call must fail in.
enum class Fails { always, withoutDoc, withoutPage, unchecked };

struct Op
{
    const char* name;
    Fails fails;
    // Calls the engine; true when the result is the call's failure value.
    std::function<bool(PdfEngine&, World&)> call;
};

const uint8_t fullTint[] = {255, 255, 255, 255};

const std::vector<Op>& operations()
{
    using E = PdfEngine;
    using W = World;
    static const std::vector<Op> ops = {
        // Documents and pages
        {"Append", Fails::withoutDoc, [](E& e, W&) { return !e.Append(); }},
        {"EndPage", Fails::withoutPage, [](E& e, W&) { return !e.EndPage(); }},
        {"EditPage 0", Fails::always, [](E& e, W&) { return !e.EditPage(0); }},
        {"EditPage INT_MAX", Fails::always, [](E& e, W&) { return !e.EditPage(INT_MAX); }},
        {"SetPageWidth NaN", Fails::withoutPage, [](E& e, W&) { return !e.SetPageWidth(nan); }},
        {"SetPageHeight -inf", Fails::withoutPage, [](E& e, W&) { return !e.SetPageHeight(-inf); }},
        {"SetPageWidth huge", Fails::withoutPage, [](E& e, W&) { return !e.SetPageWidth(huge); }},
        {"SetBBox box 7", Fails::always, [](E& e, W&) { return !e.SetBBox(7, 0, 0, 10, 10); }},
        {"SetBBox NaN", Fails::always, [](E& e, W&) { return !e.SetBBox(2, nan, 0, 10, 10); }},
        {"SetBBox reversed", Fails::withoutPage, [](E& e, W&) { return !e.SetBBox(2, 90, 80, -5, -6); }},
        {"SetOrientation INT_MIN", Fails::withoutPage, [](E& e, W&) { return !e.SetOrientation(INT_MIN); }},
        {"GetPageCount", Fails::withoutDoc, [](E& e, W&) { return e.GetPageCount() == 0; }},
        {"DeletePage 0", Fails::always, [](E& e, W&) { return !e.DeletePage(0); }},
        {"DeletePage INT_MIN", Fails::always, [](E& e, W&) { return !e.DeletePage(INT_MIN); }},
        {"CreateNewPDF \"\"", Fails::always, [](E& e, W&) { return !e.CreateNewPDF(""); }},
        {"CloseFile", Fails::withoutDoc, [](E& e, W&) { return !e.CloseFile(); }},
        {"FreePDF", Fails::unchecked, [](E& e, W&) { return !e.FreePDF(); }},
        // Import and templates
        {"OpenImportFile \"\"", Fails::always, [](E& e, W&) { return e.OpenImportFile("") < 0; }},
        {"OpenImportFile missing", Fails::always,
         [](E& e, W& w) { return e.OpenImportFile(w.dir + "/none.pdf") < 0; }},
        {"OpenImportFile folder", Fails::always, [](E& e, W& w) { return e.OpenImportFile(w.dir) < 0; }},
        {"OpenImportFile image", Fails::always, [](E& e, W& w) { return e.OpenImportFile(w.png) < 0; }},
        {"ReOpenImportFile -1", Fails::always, [](E& e, W&) { return !e.ReOpenImportFile(-1); }},
        {"ReOpenImportFile INT_MAX", Fails::always, [](E& e, W&) { return !e.ReOpenImportFile(INT_MAX); }},
        {"CloseImportFile", Fails::unchecked, [](E& e, W&) { return !e.CloseImportFile(); }},
        {"CloseImportFileEx -7", Fails::unchecked, [](E& e, W&) { return !e.CloseImportFileEx(-7); }},
        {"GetInPageCount", Fails::unchecked, [](E& e, W&) { return e.GetInPageCount() == 0; }},
        {"ImportPage 0", Fails::always, [](E& e, W&) { return e.ImportPage(0) < 0; }},
        {"ImportPage INT_MAX", Fails::always, [](E& e, W&) { return e.ImportPage(INT_MAX) < 0; }},
        {"ImportPage 1", Fails::withoutDoc, [](E& e, W&) { return e.ImportPage(1) < 0; }},
        {"RotateTemplate -1", Fails::always, [](E& e, W&) { return e.RotateTemplate(-1, 90) < 0; }},
        {"RotateTemplate INT_MIN", Fails::withoutDoc,
         [](E& e, W& w) { return e.RotateTemplate(w.tpl, INT_MIN) < 0; }},
        {"GetTemplWidth -1", Fails::always, [](E& e, W&) { return e.GetTemplWidth(-1) == 0; }},
        {"GetTemplHeight INT_MAX", Fails::always, [](E& e, W&) { return e.GetTemplHeight(INT_MAX) == 0; }},
        {"PlaceTemplateEx NaN", Fails::always,
         [](E& e, W& w) { return !e.PlaceTemplateEx(w.tpl, nan, 0, 10, 10); }},
        {"PlaceTemplateEx -1", Fails::always, [](E& e, W&) { return !e.PlaceTemplateEx(-1, 0, 0, 0, 0); }},
        {"PlaceTemplateEx mirrored", Fails::withoutPage,
         [](E& e, W& w) { return !e.PlaceTemplateEx(w.tpl, 50, 50, -20, 0); }},
        {"PlaceTemplateEx huge", Fails::withoutPage,
         [](E& e, W& w) { return !e.PlaceTemplateEx(w.tpl, huge, -huge, huge, huge); }},
        {"ImportPDFPage 0", Fails::always, [](E& e, W&) { return e.ImportPDFPage(0) < 0; }},
        {"ImportPDFPage NaN scale", Fails::withoutDoc, [](E& e, W&) { return e.ImportPDFPage(1, nan, -1) < 0; }},
        {"ImportPDFFile INT_MIN", Fails::withoutDoc, [](E& e, W&) { return e.ImportPDFFile(INT_MIN) < 0; }},
        {"SetImportFlags", Fails::unchecked, [](E& e, W&) { return !e.SetImportFlags(0x8FFFFFFE); }},
        {"SetImportFlags2", Fails::unchecked, [](E& e, W&) { return !e.SetImportFlags2(4); }},
        {"SetUseGlobalImpFiles", Fails::unchecked, [](E& e, W&) { return !e.SetUseGlobalImpFiles(true); }},
        {"GetInBBox box 9", Fails::always, [](E& e, W&) { return !e.GetInBBox(1, 9); }},
        {"GetInBBox page -1", Fails::always, [](E& e, W&) { return !e.GetInBBox(-1, 4); }},
        {"GetInOrientation 99", Fails::always, [](E& e, W&) { return e.GetInOrientation(99) == 0; }},
        // Graphics state and coordinates
        {"SaveGraphicState", Fails::withoutPage, [](E& e, W&) { return !e.SaveGraphicState(); }},
        {"RestoreGraphicState", Fails::withoutPage, [](E& e, W&) { return !e.RestoreGraphicState(); }},
        {"TranslateCoords NaN", Fails::always, [](E& e, W&) { return !e.TranslateCoords(nan, 0); }},
        {"TranslateCoords huge", Fails::withoutPage, [](E& e, W&) { return !e.TranslateCoords(huge, -huge); }},
        {"RotateCoords inf", Fails::always, [](E& e, W&) { return !e.RotateCoords(inf, 0, 0); }},
        {"RotateCoords huge angle", Fails::withoutPage, [](E& e, W&) { return !e.RotateCoords(1e20, 1, 1); }},
        {"SetMatrix NaN", Fails::always,
         [](E& e, W&) {
             PdfMatrix m;
             m.SetValues(nan, 0, 0, 1, 0, 0);
             return !e.SetMatrix(m);
         }},
        {"SetLineWidth -5", Fails::withoutPage, [](E& e, W&) { return !e.SetLineWidth(-5); }},
        {"SetLineWidth NaN", Fails::always, [](E& e, W&) { return !e.SetLineWidth(nan); }},
        {"SetLineDashPattern junk", Fails::withoutPage,
         [](E& e, W&) { return !e.SetLineDashPattern("5,x,,-2 ;", nan); }},
        {"SetGStateFlags", Fails::unchecked, [](E& e, W&) { return !e.SetGStateFlags(1024, false); }},
        // Colours and colour spaces
        {"SetColorSpace 4", Fails::always, [](E& e, W&) { return !e.SetColorSpace(4); }},
        {"SetColorSpace -1", Fails::always, [](E& e, W&) { return !e.SetColorSpace(-1); }},
        {"SetColorSpace 1", Fails::withoutPage, [](E& e, W&) { return !e.SetColorSpace(1); }},
        {"GetColorSpace", Fails::unchecked, [](E& e, W&) { return e.GetColorSpace() != 0; }},
        {"SetFillColor none", Fails::withoutPage, [](E& e, W&) { return !e.SetFillColor(std::vector<double>{}); }},
        {"SetFillColor NaN", Fails::withoutPage,
         [](E& e, W&) { return !e.SetFillColor(std::vector<double>{nan, -inf, 7}); }},
        {"SetStrokeColor 7 values", Fails::withoutPage,
         [](E& e, W&) { return !e.SetStrokeColor(std::vector<double>(7, 0.5)); }},
        {"SetFillColor packed", Fails::withoutPage, [](E& e, W&) { return !e.SetFillColor(0xFFFFFFFFu); }},
        {"CreateSeparationCS \"\"", Fails::always, [](E& e, W&) { return e.CreateSeparationCS("", 1, -1, 0) < 0; }},
        {"CreateSeparationCS alt 77", Fails::withoutDoc,
         [](E& e, W&) { return e.CreateSeparationCS("Odd", 77, 5, 0xFFFFFFFF) < 0; }},
        {"CreateDeviceNColorSpace repeated", Fails::always,
         [](E& e, W&) { return e.CreateDeviceNColorSpace({"A", "A"}, "{pop pop 0 0 0 0}", 1, -1) < 0; }},
        {"CreateDeviceNColorSpace junk", Fails::always,
         [](E& e, W&) { return e.CreateDeviceNColorSpace({"A"}, "{ 1 } } {", 1, -1) < 0; }},
        {"CreateDeviceNColorSpace none", Fails::always,
         [](E& e, W&) { return e.CreateDeviceNColorSpace({}, "{0 0 0 0}", 1, -1) < 0; }},
        {"AddDeviceNSeparations -1", Fails::always,
         [](E& e, W& w) { return !e.AddDeviceNSeparations(-1, {"Gold"}, {w.sep}); }},
        {"AddDeviceNSeparations odd lists", Fails::unchecked,
         [](E& e, W& w) { return !e.AddDeviceNSeparations(w.devn, {"Gold", ""}, {-4}); }},
        {"SetExtColorSpace -1", Fails::always, [](E& e, W&) { return !e.SetExtColorSpace(-1); }},
        {"SetExtColorSpace INT_MAX", Fails::always, [](E& e, W&) { return !e.SetExtColorSpace(INT_MAX); }},
        {"SetExtColorSpace", Fails::withoutPage, [](E& e, W& w) { return !e.SetExtColorSpace(w.sep); }},
        {"SetFillColorEx null", Fails::always, [](E& e, W&) { return !e.SetFillColorEx(nullptr, 4); }},
        {"SetStrokeColorEx count 0", Fails::always, [](E& e, W&) { return !e.SetStrokeColorEx(fullTint, 0); }},
        {"SetFillColorEx", Fails::withoutPage, [](E& e, W&) { return !e.SetFillColorEx(fullTint, 1); }},
        // Extended graphics states
        {"CreateExtGState out of range", Fails::withoutDoc,
         [](E& e, W&) { return e.CreateExtGState(ExtGState{nan, 7, 9, -3, 12, 44}) < 0; }},
        {"SetExtGState -1", Fails::always, [](E& e, W&) { return !e.SetExtGState(-1); }},
        {"SetExtGState INT_MAX", Fails::always, [](E& e, W&) { return !e.SetExtGState(INT_MAX); }},
        {"SetExtGState", Fails::withoutPage, [](E& e, W& w) { return !e.SetExtGState(w.gstate); }},
        // Paths, shapes and clipping
        {"MoveTo NaN", Fails::always, [](E& e, W&) { return !e.MoveTo(nan, 1); }},
        {"LineTo inf", Fails::always, [](E& e, W&) { return !e.LineTo(1, inf); }},
        {"Bezier_1_2_3 NaN", Fails::always, [](E& e, W&) { return !e.Bezier_1_2_3(0, 0, 0, nan, 0, 0); }},
        {"Bezier_2_3 without a point", Fails::withoutPage, [](E& e, W&) { return !e.Bezier_2_3(5, 5, 10, 0); }},
        {"Bezier_1_3 huge", Fails::withoutPage, [](E& e, W&) { return !e.Bezier_1_3(huge, 1, 2, -huge); }},
        {"DrawArcEx huge angles", Fails::withoutPage,
         [](E& e, W&) { return !e.DrawArcEx(10, 10, -20, 5, 1e308, -1e308); }},
        {"Rectangle negative", Fails::withoutPage, [](E& e, W&) { return !e.Rectangle(50, 50, -20, -10, 5); }},
        {"Rectangle unknown mode", Fails::withoutPage, [](E& e, W&) { return !e.Rectangle(0, 0, 1, 1, -99); }},
        {"RoundRect huge radius", Fails::withoutPage, [](E& e, W&) { return !e.RoundRect(0, 0, 30, -20, huge, 4); }},
        {"RoundRect NaN", Fails::always, [](E& e, W&) { return !e.RoundRect(0, 0, 30, 20, nan, 4); }},
        {"DrawCircle negative", Fails::withoutPage, [](E& e, W&) { return !e.DrawCircle(20, 20, -5, 3); }},
        {"DrawChord zero", Fails::withoutPage, [](E& e, W&) { return !e.DrawChord(20, 20, 0, 0, 10, 10, 4); }},
        {"Triangle huge", Fails::withoutPage, [](E& e, W&) { return !e.Triangle(0, 0, huge, 0, 0, huge, 5); }},
        {"ClosePath", Fails::withoutPage, [](E& e, W&) { return !e.ClosePath(4); }},
        {"StrokePath", Fails::withoutPage, [](E& e, W&) { return !e.StrokePath(); }},
        {"ClipPath odd modes", Fails::withoutPage, [](E& e, W&) { return !e.ClipPath(77, -3); }},
        // Shadings
        {"CreateAxialShading NaN", Fails::always,
         [](E& e, W&) { return e.CreateAxialShading(0, nan, 1, 1, 1, 0, 0, false, false) < 0; }},
        {"CreateRadialShading negative radii", Fails::withoutDoc,
         [](E& e, W&) { return e.CreateRadialShading(0, 0, -5, 0, 0, -1, nan, 0, ~0u, true, false) < 0; }},
        {"ApplyShading -1", Fails::always, [](E& e, W&) { return !e.ApplyShading(-1); }},
        {"ApplyShading INT_MAX", Fails::always, [](E& e, W&) { return !e.ApplyShading(INT_MAX); }},
        {"ApplyShading", Fails::withoutPage, [](E& e, W& w) { return !e.ApplyShading(w.shading); }},
        // Fonts and text
        {"GetSysFontInfos", Fails::unchecked, [](E& e, W&) { return e.GetSysFontInfos().empty(); }},
        {"SetFont missing family", Fails::unchecked,
         [](E& e, W&) { return e.SetFont("No Such Family 4711", 0xFFFFFFFF, 12) < 0; }},
        {"SetFont NaN size", Fails::unchecked, [](E& e, W&) { return e.SetFont("Helvetica", 0, nan) < 0; }},
        {"SetFont empty name", Fails::unchecked, [](E& e, W&) { return e.SetFont("", 1, -4) < 0; }},
        {"GetTextWidth", Fails::unchecked, [](E& e, W&) { return e.GetTextWidth("Wide") == 0; }},
        {"GetAscent", Fails::unchecked, [](E& e, W&) { return e.GetAscent() == 0; }},
        {"GetDescent", Fails::unchecked, [](E& e, W&) { return e.GetDescent() == 0; }},
        {"WriteText NaN", Fails::always, [](E& e, W&) { return !e.WriteText(nan, 0, "x"); }},
        {"WriteText", Fails::withoutPage, [](E& e, W&) { return !e.WriteText(10, 30, "Text"); }},
        {"WriteText odd characters", Fails::withoutPage,
         [](E& e, W&) {
             return !e.WriteText(-huge, huge, QString("\x01\t") + QChar(0xD800) + QChar(0xFFFF) + "z");
         }},
        {"SetTextDrawMode 9", Fails::always, [](E& e, W&) { return !e.SetTextDrawMode(9); }},
        {"SetTextDrawMode -1", Fails::always, [](E& e, W&) { return !e.SetTextDrawMode(-1); }},
        {"SetTextDrawMode 5", Fails::withoutPage, [](E& e, W&) { return !e.SetTextDrawMode(5); }},
        {"TestGlyphs -1", Fails::always, [](E& e, W&) { return e.TestGlyphs(-1, "abc") < 0; }},
        {"TestGlyphs INT_MAX", Fails::always, [](E& e, W&) { return e.TestGlyphs(INT_MAX, "abc") < 0; }},
        {"WriteFTextEx NaN", Fails::always, [](E& e, W&) { return !e.WriteFTextEx(0, nan, 10, 10, 0, "x"); }},
        {"WriteFTextEx odd commands", Fails::withoutPage,
         [](E& e, W&) {
             return !e.WriteFTextEx(10, 90, 0.01, -1, 99,
                                    "\\FS[x]\\FT[:abc]\\FC[1 2]\\TR[-5]\\CS[1e308]\\LD[-9]\\zz#\\ul#"
                                    "ab\r\n\\FT[No Such Family: 734003201]\\FS[1e9]c\\us#");
         }},
        // Images
        {"InsertImageEx missing", Fails::always,
         [](E& e, W& w) { return e.InsertImageEx(0, 0, 0, 0, w.dir + "/none.png") < 0; }},
        {"InsertImageEx folder", Fails::always, [](E& e, W& w) { return e.InsertImageEx(0, 0, 0, 0, w.dir) < 0; }},
        {"InsertImageEx not an image", Fails::always,
         [](E& e, W& w) { return e.InsertImageEx(0, 0, 0, 0, w.pdf) < 0; }},
        {"InsertImageEx NaN", Fails::always, [](E& e, W& w) { return e.InsertImageEx(nan, 0, 0, 0, w.png) < 0; }},
        {"InsertImageEx", Fails::withoutPage,
         [](E& e, W& w) { return e.InsertImageEx(5, 5, -10, 0, w.png, -3) < 0; }},
        {"InsertImageFromBuffer empty", Fails::always,
         [](E& e, W&) { return e.InsertImageFromBuffer(0, 0, 0, 0, QByteArray()) < 0; }},
        {"InsertImageFromBuffer cut PNG", Fails::always,
         [](E& e, W& w) {
             QFile f(w.png);
             f.open(QIODevice::ReadOnly);
             return e.InsertImageFromBuffer(0, 0, 0, 0, f.readAll().left(40)) < 0;
         }},
        {"InsertPicture null", Fails::always, [](E& e, W&) { return e.InsertPicture(QImage(), 0, 0, 5, 5) < 0; }},
        {"InsertPicture", Fails::withoutPage,
         [](E& e, W&) {
             QImage p(3, 2, QImage::Format_ARGB32);
             p.fill(qRgba(0, 0, 255, 128));
             return e.InsertPicture(p, 0, 0, huge, 0) < 0;
         }},
        {"image settings", Fails::unchecked,
         [](E& e, W&) {
             return !(e.SetJPEGQuality(-5) && e.SetResolution(INT_MIN) && e.SetUseTransparency(false)
                      && e.SetSaveNewImageFormat(true));
         }},
        // Rendering, flattening, optimising
        {"RenderPagePicture 0", Fails::always, [](E& e, W&) { return e.RenderPagePicture(0).isNull(); }},
        {"RenderPagePicture 1", Fails::withoutDoc, [](E& e, W&) { return e.RenderPagePicture(1).isNull(); }},
        {"RenderPagePicture negative size", Fails::always,
         [](E& e, W&) { return e.RenderPagePicture(1, -5, 0).isNull(); }},
        {"RenderPagePicture too large", Fails::always,
         [](E& e, W&) { return e.RenderPagePicture(1, 100000, 1).isNull(); }},
        {"RenderPageToImage format 3", Fails::always,
         [](E& e, W& w) { return !e.RenderPageToImage(1, w.dir + "/p.jpg", 72, 0, 0, 0, 2, 0, 3); }},
        {"RenderPageToImage missing folder", Fails::always,
         [](E& e, W& w) { return !e.RenderPageToImage(1, w.dir + "/no/p.jpg", 10, 0, 0, 0, 9, 0, 1); }},
        {"RenderPageToImage huge dpi", Fails::always,
         [](E& e, W& w) { return !e.RenderPageToImage(1, w.dir + "/p.jpg", INT_MAX, 0, 0, 0, 1, 0, 1); }},
        {"FlattenAnnots", Fails::withoutDoc, [](E& e, W&) { return !e.FlattenAnnots(0); }},
        {"FlattenForm", Fails::withoutDoc, [](E& e, W&) { return !e.FlattenForm(); }},
        {"Optimize", Fails::withoutDoc, [](E& e, W&) { return !e.Optimize(0xFFFFFFFF, OptimizeParams{}); }},
        // Helpers
        {"file names", Fails::unchecked,
         [](E&, W&) { return !E::NameExtension("").isEmpty() || E::NameWithoutExtension("/a.b/c") != "/a.b/c"; }},
        {"zlib junk", Fails::unchecked, [](E&, W&) { return DecompressZLib("\x78\x9c junk", -5).size() != 0; }},
    };
    return ops;
}

bool shouldFail(const State& s, Fails f)
{
    switch (f) {
    case Fails::always: return true;
    case Fails::withoutDoc: return !s.hasDoc;
    case Fails::withoutPage: return !s.hasPage;
    case Fails::unchecked: return false;
    }
    return false;
}

std::string pageText(const QString& file, int page)
{
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(file.toStdString()));
    if (!doc || page < 1 || page > doc->pages())
        return {};
    std::unique_ptr<poppler::page> p(doc->create_page(page - 1));
    return p ? p->text().to_latin1() : std::string();
}

bool reddish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
bool darkish(QRgb c) { return qGray(c) < 100; }

// A plain document written after whatever came before: one 300 x 200 page with
// text, an imported page, an image and a shading, all where they belong.
void buildAfterwards(PdfEngine& e, World& w, const std::string& what)
{
    SCOPED_TRACE(what);
    ASSERT_TRUE(e.CreateNewPDF(w.out));
    ASSERT_GT(e.OpenImportFile(w.pdf), -1);
    ASSERT_TRUE(e.Append());
    e.SetPageWidth(300);
    e.SetPageHeight(200);
    EXPECT_EQ(e.GetColorSpace(), 0);
    e.SetFont("Helvetica", 0, 24);
    EXPECT_TRUE(e.WriteText(10, 160, "Afterwards"));
    EXPECT_TRUE(e.PlaceTemplateEx(e.ImportPage(1), 0, 0, 100, 50));
    EXPECT_GE(e.InsertImageEx(200, 100, 50, 50, w.png), 0);
    e.SaveGraphicState();
    e.Rectangle(200, 0, 100, 50, 10);
    e.ClipPath(1, 10);
    const int sh = e.CreateAxialShading(200, 0, 300, 0, 1.0, 0x000000FF, 0x000000FF, true, true);
    EXPECT_TRUE(e.ApplyShading(sh));
    e.RestoreGraphicState();
    ASSERT_TRUE(e.CloseFile());
    e.CloseImportFile();

    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(w.out, &report)) << report.toStdString();
    EXPECT_EQ(pdffix::pageCount(w.out), 1);
    const auto media = pdffix::pageBox(w.out, 1, "/MediaBox");
    ASSERT_TRUE(media);
    EXPECT_EQ(*media, (pdffix::Box{0, 0, 300, 200}));
    EXPECT_NE(pageText(w.out, 1).find("Afterwards"), std::string::npos);
    // Nothing of an earlier state clips, turns or hides the drawing.
    const QImage img = pdffix::render(w.out, 1, 72);
    ASSERT_EQ(img.size(), QSize(300, 200));
    EXPECT_TRUE(reddish(img.pixel(225, 75))) << "image";
    EXPECT_TRUE(reddish(img.pixel(250, 175))) << "shading";
    EXPECT_TRUE(reddish(img.pixel(5, 155))) << "imported page"; // its red block, top left
    int dark = 0;
    for (int y = 20; y < 45; ++y)
        for (int x = 10; x < 140; ++x)
            dark += darkish(img.pixel(x, y));
    EXPECT_GT(dark, 100) << "text";
}

} // namespace

TEST(EngineRobustness, EveryOperationInEveryStateFailsCleanlyAndLeavesTheEngineSound)
{
    World w = makeWorld("engine-robustness");
    for (const State& s : states()) {
        auto engine = std::make_unique<PdfEngine>();
        for (const Op& op : operations()) {
            SCOPED_TRACE(std::string(s.name) + " / " + op.name);
            // Each call meets the state afresh: a new instance for the fresh
            // state, else the state entered again on the same instance.
            if (!s.hasDoc && std::string(s.name) == "fresh instance")
                engine = std::make_unique<PdfEngine>();
            else
                s.enter(*engine, w);
            bool failed = false;
            EXPECT_NO_THROW(failed = op.call(*engine, w));
            if (shouldFail(s, op.fails)) {
                EXPECT_TRUE(failed) << "documented failure value expected";
            }
        }
        buildAfterwards(*engine, w, s.name);
    }
}

TEST(EngineRobustness, DeeplyNestedTintProgramIsRefusedNotOverflowingTheStack)
{
    PdfEngine e;
    e.CreateNewPDF();
    auto nested = [](int depth) {
        QString p = "{";
        for (int i = 0; i < depth; ++i)
            p += " true {";
        for (int i = 0; i < depth; ++i)
            p += " } if";
        return p + " pop 0 0 0 0 }";
    };
    EXPECT_GE(e.CreateDeviceNColorSpace({"A"}, nested(3), 1, -1), 0);
    EXPECT_EQ(e.CreateDeviceNColorSpace({"A"}, nested(200000), 1, -1), PdfError::Refused);
}

TEST(EngineRobustness, SpotColourNamesAreWrittenAsValidNamesThatReadBackAsGiven)
{
    const QString dir = testenv::freshFolder("engine-spot-names");
    const struct { QString given; std::string read; } cases[] = {
        {"PANTONE 185 C", "/PANTONE 185 C"},
        {"Colour #2", "/Colour #2"},
        {"#23", "/#23"},
        {"Cut/Crease (die)", "/Cut/Crease (die)"},
        {QString::fromUtf8("Gold \xC3\x84"), "/Gold \xC3\x84"},
        {QString("x") + QChar(0) + "y", "/xy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        const QString file = dir + "/out.pdf";
        PdfEngine e;
        e.CreateNewPDF(file);
        e.Append();
        const int sep = e.CreateSeparationCS(c.given, 1, -1, PdfEngine::CMYK(0, 0, 0, 255));
        const int dn = e.CreateDeviceNColorSpace({c.given}, "{dup dup dup}", 1, -1);
        ASSERT_GE(sep, 0);
        ASSERT_GE(dn, 0);
        EXPECT_TRUE(e.AddDeviceNSeparations(dn, {c.given}, {sep}));
        for (int cs : {sep, dn}) {
            e.SetExtColorSpace(cs);
            e.SetFillColorEx(fullTint, 1);
            e.Rectangle(0, 0, 10, 10, 3);
        }
        ASSERT_TRUE(e.CloseFile());
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(file, &report)) << report.toStdString();

        QPDF pdf;
        pdf.processFile(QFile::encodeName(file).constData());
        auto spaces = QPDFPageDocumentHelper(pdf).getAllPages().at(0).getAttribute("/Resources", false).getKey("/ColorSpace");
        ASSERT_TRUE(spaces.isDictionary());
        int seen = 0;
        for (auto const& key : spaces.getKeys()) {
            auto a = spaces.getKey(key);
            ASSERT_TRUE(a.isArray());
            auto name = a.getArrayItem(1);
            if (a.getArrayItem(0).isNameAndEquals("/DeviceN"))
                name = name.getArrayItem(0);
            EXPECT_EQ(name.getName(), c.read);
            ++seen;
        }
        EXPECT_EQ(seen, 2);
    }
    PdfEngine e;
    e.CreateNewPDF();
    EXPECT_EQ(e.CreateSeparationCS(QString(QChar(0)), 1, -1, 0), PdfError::Refused);
    EXPECT_EQ(e.CreateDeviceNColorSpace({"ab", QString("a") + QChar(0) + "b"}, "{pop pop 0 0 0 0}", 1, -1),
              PdfError::Refused);
}

// The next page starts with the font of the page's outermost state, with its
// underline and strike-out: states left open at the page end are closed.
TEST(EngineRobustness, NextPageKeepsTheOutermostFontWithItsLines)
{
    PdfEngine probe;
    probe.SetFont("Helvetica", 0, 12);
    const double helvetica12 = probe.GetTextWidth("Width");
    ASSERT_GT(helvetica12, 0);

    const struct { const char* what; std::function<void(PdfEngine&)> page1; bool lines; } cases[] = {
        {"underlined", [](PdfEngine& e) { e.SetFont("Helvetica", kUnderline, 12); }, true},
        {"set before the page", [](PdfEngine&) {}, true},
        {"font of an unclosed state dropped",
         [](PdfEngine& e) {
             e.SetFont("Helvetica", kUnderline, 12);
             e.SaveGraphicState();
             e.SetFont("Courier", 0, 30);
         },
         true},
        {"restored font kept",
         [](PdfEngine& e) {
             e.SaveGraphicState();
             e.SetFont("Courier", 0, 30);
             e.RestoreGraphicState();
         },
         true},
        {"plain font replaces the underlined", [](PdfEngine& e) { e.SetFont("Helvetica", 0, 12); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = testenv::freshFolder("engine-font-pages") + "/out.pdf";
        PdfEngine e;
        e.SetFont("Helvetica", kUnderline, 12);
        e.CreateNewPDF(file);
        e.Append();
        c.page1(e);
        e.WriteText(10, 10, "Width");
        e.Append();
        EXPECT_DOUBLE_EQ(e.GetTextWidth("Width"), helvetica12);
        e.WriteText(10, 10, "Width");
        ASSERT_TRUE(e.CloseFile());
        EXPECT_EQ(pdffix::pageContent(file, 2).contains(" re"), c.lines)
            << pdffix::pageContent(file, 2).toStdString();
    }
}

// Image paths come from data files: a device or a pipe must fail at once
// instead of being read forever or blocking the open.
TEST(EngineRobustness, ImagePathsThatAreNoRegularFilesFail)
{
    const QString dir = testenv::freshFolder("engine-image-paths");
    const QString fifo = dir + "/pipe.png";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    PdfEngine e;
    e.CreateNewPDF();
    e.Append();
    for (const QString& path : {QString("/dev/zero"), QString("/dev/null"), fifo, dir, QString()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(e.InsertImageEx(0, 0, 10, 10, path), PdfError::Unreadable);
        EXPECT_TRUE(e.LastError().text.contains(path));
    }
}

// Values beyond what a PDF number can hold in plain notation are written as
// the largest such value with their sign, never as 0: a huge page stays a
// page and a huge rectangle still surrounds it.
TEST(EngineRobustness, HugeValuesKeepTheirSign)
{
    const QString dir = testenv::freshFolder("engine-huge");
    const QString file = dir + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(file);
    e.Append();
    e.SetPageWidth(1e20);
    e.SetPageHeight(huge);
    e.SetBBox(2, 0, 0, 100, 100);
    e.Append();
    e.SetPageWidth(100);
    e.SetPageHeight(100);
    e.SetFillColor({1.0, 0.0, 0.0});
    e.Rectangle(-huge, -huge, 2 * huge, 2 * huge, 3);
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(file, &report)) << report.toStdString();
    const auto media = pdffix::pageBox(file, 1, "/MediaBox");
    ASSERT_TRUE(media);
    EXPECT_GE((*media)[2], 1e15);
    EXPECT_GE((*media)[3], 1e15);
    // The rectangle's corners lie far out on every side of the page.
    const QByteArray content = pdffix::pageContent(file, 2);
    EXPECT_TRUE(content.contains("-1000000000000000 -1000000000000000 m\n1000000000000000 -1000000000000000 l\n"
                                 "1000000000000000 1000000000000000 l"))
        << content.toStdString();
}

// A page call that fails does nothing: the open page stays open and takes
// the drawing that follows.
TEST(EngineRobustness, FailedPageCallsLeaveTheOpenPageOpen)
{
    World w = makeWorld("engine-failed-page-calls");
    const struct { const char* what; std::function<bool(PdfEngine&)> call; } cases[] = {
        {"EditPage 99", [](PdfEngine& e) { return !e.EditPage(99); }},
        {"EditPage 0", [](PdfEngine& e) { return !e.EditPage(0); }},
        {"ImportPDFPage 99", [](PdfEngine& e) { return e.ImportPDFPage(99) == PdfError::OutOfRange; }},
        {"ImportPDFPage without import",
         [](PdfEngine& e) {
             e.CloseImportFile();
             return e.ImportPDFPage(1) == PdfError::NoObject;
         }},
        {"DeletePage 99", [](PdfEngine& e) { return !e.DeletePage(99); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PdfEngine e;
        e.CreateNewPDF(w.out);
        e.OpenImportFile(w.pdf);
        e.Append();
        e.SetPageWidth(100);
        e.SetPageHeight(100);
        e.SetFillColor({1.0, 0.0, 0.0});
        e.SaveGraphicState();
        e.TranslateCoords(50, 0);
        EXPECT_TRUE(c.call(e));
        EXPECT_TRUE(e.Rectangle(0, 0, 50, 100, 3)); // right half, under the saved state
        e.RestoreGraphicState();
        EXPECT_TRUE(e.Rectangle(0, 0, 50, 100, 3)); // left half
        ASSERT_TRUE(e.CloseFile());
        EXPECT_EQ(pdffix::pageCount(w.out), 1);
        const QImage img = pdffix::render(w.out, 1, 72);
        EXPECT_TRUE(reddish(img.pixel(25, 50)));
        EXPECT_TRUE(reddish(img.pixel(75, 50)));
    }
}

// A file of one image has no image 2: the call fails and draws nothing.
TEST(EngineRobustness, ImageIndexBeyondASingleImageFileFails)
{
    const QString dir = testenv::freshFolder("engine-image-index");
    for (const char* format : {"png", "bmp", "jpg"}) {
        SCOPED_TRACE(format);
        const QString path = dir + "/one." + format;
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(path));
        PdfEngine e;
        e.CreateNewPDF(dir + "/out.pdf");
        e.Append();
        EXPECT_EQ(e.InsertImageEx(0, 0, 10, 10, path, 2), PdfError::OutOfRange);
        EXPECT_GE(e.InsertImageEx(0, 0, 10, 10, path, 1), 0);
        EXPECT_TRUE(e.CloseFile());
        EXPECT_EQ(pdffix::placements(dir + "/out.pdf", 1).size(), 1u);
    }
}

namespace {

int countPixels(const QImage& img, const QRect& r, bool (*pred)(QRgb))
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += pred(img.pixel(x, y));
    return n;
}

bool whiteish(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }

QImage redPicture()
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    return red;
}

} // namespace

// Text set inside a saved state ends with it: the font, colour and origin of
// before the save are in force again for the next line.
TEST(EngineRobustness, TextInsideASavedStateLeavesTheOuterTextState)
{
    const QString file = testenv::freshFolder("engine-text-state") + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(file);
    e.Append();
    e.SetPageWidth(200);
    e.SetPageHeight(100);
    e.SetFont("Helvetica", 0, 20);
    const double outer = e.GetTextWidth("IIII");
    e.SaveGraphicState();
    e.SetFont("Courier", kUnderline, 40);
    e.SetFillColor({1.0, 0.0, 0.0});
    e.SetStrokeColor({1.0, 0.0, 0.0});
    e.TranslateCoords(100, 50);
    e.SetTextDrawMode(2);
    EXPECT_TRUE(e.WriteText(0, 0, "IIII"));
    EXPECT_TRUE(e.RestoreGraphicState());
    EXPECT_DOUBLE_EQ(e.GetTextWidth("IIII"), outer);
    EXPECT_TRUE(e.WriteText(10, 10, "IIII"));
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(file, &report)) << report.toStdString();
    const QImage img = pdffix::render(file, 1, 72);
    // The outer line: black, filled, no underline, at (10, 10).
    const QRect outerLine(10, 100 - 25, int(outer), 14);
    EXPECT_GT(countPixels(img, outerLine, darkish), 20);
    EXPECT_EQ(countPixels(img, outerLine, reddish), 0);
    EXPECT_EQ(countPixels(img, QRect(10, 100 - 8, 60, 6), darkish), 0);
    // The inner line: red from (100, 50).
    EXPECT_GT(countPixels(img, QRect(100, 10, 99, 40), reddish), 20);
}

// An image drawn while a clipping text object is open ends the object first,
// and the glyphs then clip the image.
TEST(EngineRobustness, ImageAfterClippingTextIsCutToTheGlyphs)
{
    const QString file = testenv::freshFolder("engine-clip-image") + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(file);
    e.Append();
    e.SetPageWidth(200);
    e.SetPageHeight(100);
    e.SetFont("Helvetica", 0, 80);
    e.SetTextDrawMode(7);
    EXPECT_TRUE(e.WriteText(10, 20, "H"));
    e.SetTextDrawMode(7);
    EXPECT_TRUE(e.WriteText(110, 20, "H"));
    EXPECT_GE(e.InsertPicture(redPicture(), 0, 0, 200, 100), 0);
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(file, &report)) << report.toStdString();
    const QByteArray content = pdffix::pageContent(file, 1);
    EXPECT_EQ(content.count("BT"), 1) << content.toStdString(); // both letters clip together
    EXPECT_LT(content.indexOf("ET"), content.indexOf(" Do")) << content.toStdString();
    const QImage img = pdffix::render(file, 1, 72);
    EXPECT_GT(countPixels(img, QRect(10, 20, 60, 60), reddish), 200);  // first H
    EXPECT_GT(countPixels(img, QRect(110, 20, 60, 60), reddish), 200); // second H
    EXPECT_TRUE(whiteish(img.pixel(95, 50)));                         // between the letters
    EXPECT_TRUE(whiteish(img.pixel(40, 95)));                         // below the baseline
}

// The open page renders as drawn so far, text and images included; drawing
// goes on, the document renders again, and the file written at the end holds
// every glyph of both stages: fonts written for rendering are written again.
TEST(EngineRobustness, RenderingAnOpenPageThenWritingTheFile)
{
    const QString file = testenv::freshFolder("engine-render-open") + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(file);
    e.Append();
    e.SetPageWidth(300);
    e.SetPageHeight(100);
    e.SetFont("Helvetica", 0, 30);
    EXPECT_TRUE(e.WriteText(10, 60, "HHH"));
    EXPECT_GE(e.InsertPicture(redPicture(), 250, 50, 50, 50), 0);
    const QImage first = e.RenderPagePicture(1);
    ASSERT_EQ(first.size(), QSize(300, 100));
    EXPECT_GT(countPixels(first, QRect(10, 15, 60, 25), darkish), 50);
    EXPECT_TRUE(reddish(first.pixel(275, 25)));
    EXPECT_EQ(countPixels(first, QRect(10, 55, 200, 40), darkish), 0);

    e.SetFont("Times", 0, 30);
    EXPECT_TRUE(e.WriteText(10, 10, "MWX"));       // new font
    e.SetFont("Helvetica", 0, 30);
    EXPECT_TRUE(e.WriteText(120, 10, "Mw"));       // new glyphs of a written font
    EXPECT_GE(e.InsertImageFromBuffer(250, 0, 50, 50, [] {
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        redPicture().save(&buf, "PNG");
        return png;
    }()), 0);
    const QImage second = e.RenderPagePicture(1, 150, 50);
    ASSERT_EQ(second.size(), QSize(150, 50));
    EXPECT_GT(countPixels(second, QRect(5, 30, 100, 18), darkish), 20);
    EXPECT_TRUE(reddish(second.pixel(137, 37)));

    e.Append();
    EXPECT_TRUE(e.WriteText(10, 10, "HMw"));
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(file, &report)) << report.toStdString();
    const std::string text = pageText(file, 1);
    for (const char* part : {"HHH", "MWX", "Mw"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    EXPECT_NE(pageText(file, 2).find("HMw"), std::string::npos);
    const QImage written = pdffix::render(file, 1, 72);
    EXPECT_TRUE(e.RenderPagePicture(1).isNull()); // the document is gone
    EXPECT_GT(countPixels(written, QRect(10, 70, 100, 20), darkish), 50);   // "MWX"
    EXPECT_GT(countPixels(written, QRect(120, 70, 60, 20), darkish), 30);   // "Mw"
    EXPECT_TRUE(reddish(written.pixel(275, 75)));
}

// An optimised file is put in place like any other: a new file gets the
// permissions every written file gets, a replaced file keeps its own.
TEST(EngineRobustness, OptimisedFilesGetTheUsualPermissions)
{
    const QString dir = testenv::freshFolder("engine-permissions");
    auto write = [](const QString& file, bool optimise) {
        PdfEngine e;
        e.CreateNewPDF(file);
        e.Append();
        if (optimise)
            e.Optimize(0, OptimizeParams{});
        return e.CloseFile();
    };
    ASSERT_TRUE(write(dir + "/plain.pdf", false));
    const auto usual = QFile::permissions(dir + "/plain.pdf");
    ASSERT_TRUE(usual & QFile::ReadOther);

    ASSERT_TRUE(write(dir + "/new_Optimized.pdf", true));
    EXPECT_EQ(QFile::permissions(dir + "/new_Optimized.pdf"), usual);

    const QString kept = dir + "/kept_Optimized.pdf";
    ASSERT_TRUE(write(kept, false));
    const auto own = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                     | QFile::ReadGroup | QFile::WriteGroup;
    ASSERT_TRUE(QFile::setPermissions(kept, own));
    ASSERT_TRUE(write(kept, true));
    EXPECT_EQ(QFile::permissions(kept), own);
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(kept, &report)) << report.toStdString();
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 3); // no temporary left
}

// A font chosen while no page is open (measuring before Append, between
// documents) is the font the next page writes with.
TEST(EngineRobustness, FontChosenWithoutAnOpenPageIsTheNextPagesFont)
{
    PdfEngine probe;
    probe.SetFont("Courier", 0, 30);
    const double courier = probe.GetTextWidth("Wi");

    const struct { const char* what; std::function<void(PdfEngine&)> before; } cases[] = {
        {"after EndPage", [](PdfEngine& e) { e.EndPage(); }},
        {"after CloseFile",
         [](PdfEngine& e) {
             e.CloseFile();
             e.CreateNewPDF();
         }},
        {"after FreePDF",
         [](PdfEngine& e) {
             e.FreePDF();
             e.CreateNewPDF();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PdfEngine e;
        e.CreateNewPDF();
        e.Append();
        e.SetFont("Helvetica", kUnderline, 12);
        c.before(e);
        e.SetFont("Courier", 0, 30);
        EXPECT_DOUBLE_EQ(e.GetTextWidth("Wi"), courier);
        e.Append();
        EXPECT_DOUBLE_EQ(e.GetTextWidth("Wi"), courier);
        e.WriteText(10, 10, "Wi");
        EXPECT_FALSE(e.internals().page()->content.contains(" re")); // no underline
    }
}
