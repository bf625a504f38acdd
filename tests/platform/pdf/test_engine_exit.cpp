// An engine that lives until the program ends (as the program's own does)
// ends cleanly with an import still open after the optimiser and after
// rendering, whatever static state of the libraries is gone by then.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Made before main(), so destroyed after every static the libraries make on
// first use.
std::shared_ptr<PdfEngine> lastingEngine;

void endWith(const std::function<void(PdfEngine&)>& run)
{
    lastingEngine = std::make_shared<PdfEngine>();
    run(*lastingEngine);
    std::exit(0);
}

QString input(const QString& dir)
{
    const QString in = dir + "/in.pdf";
    pdffix::writePdf(in, {pdffix::initialStatePage(), pdffix::markupPage()});
    return in;
}

TEST(EngineExitDeathTest, ImportLeftOpenAfterOptimising)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString dir = testenv::freshFolder("engine_exit_optimize");
    const QString in = input(dir);
    EXPECT_EXIT(endWith([&](PdfEngine& e) {
                    e.OpenImportFile(in);
                    e.CreateNewPDF(dir + "/out.pdf");
                    e.ImportPDFFile(1);
                    e.Optimize(0, OptimizeParams{});
                    e.CloseFile();
                    e.FreePDF();
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST(EngineExitDeathTest, ImportLeftOpenAfterRendering)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString dir = testenv::freshFolder("engine_exit_render");
    const QString in = input(dir);
    EXPECT_EXIT(endWith([&](PdfEngine& e) {
                    e.OpenImportFile(in);
                    e.CreateNewPDF(dir + "/out.pdf");
                    for (int p = 1; p <= 2; ++p) {
                        e.Append();
                        e.PlaceTemplateEx(e.ImportPage(p), 0, 0, 0, 0);
                        e.EndPage();
                        e.RenderPageToImage(p, dir + "/p.jpg", 200, 0, 0, 0, 9, 0, 1);
                    }
                    e.CloseFile();
                }),
                ::testing::ExitedWithCode(0), "");
}

} // namespace
