// The opacity writer fed the crafted damaged and absurd files (the page
// writers' table in tests/pages/shared, for the writer that lives with the
// marks): a refusal naming the page, or a sound output of the pages reported.
#include "../../pages/support/PagesFixture.h"
#include "marks/opacity/OpacityWriter.h"

namespace {

class DamagedOpacity : public PagesTest, public ::testing::WithParamInterface<pdffix::CraftedPdf>
{
};

TEST_P(DamagedOpacity, RefusedWithAMessageOrWrittenSoundly)
{
    const pdffix::CraftedPdf& c = GetParam();
    PdfEngine& e = *Module1::pdfo;
    const pdffix::WriterOutcome r = pdffix::checkCraftedRun(c, "Opacity", page_opacity::outputName, [&](const QString& in) {
        page_opacity::OpacityOptions o;
        o.fillText = o.strokeText = "50";
        const auto res = page_opacity::write_pdf(o, e, in, {});
        e.CloseImportFile();
        return pdffix::WriterOutcome{res.written, res.message};
    });
    for (const char* unsized : {"MissingMediaBox", "ZeroMediaBox", "MediaBoxOfNames", "MediaBoxOf5000Digits"}) {
        if (c.name == unsized) {
            EXPECT_EQ(r.message, "Page 1 of in.pdf has no size.");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedOpacity, ::testing::ValuesIn(pdffix::craftedPdfs()),
                         [](const auto& info) { return info.param.name; });

} // namespace
