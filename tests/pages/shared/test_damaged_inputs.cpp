// The page writers fed crafted damaged and absurd files, with an earlier
// output in place: a message or a sound new output, the earlier output kept
// on refusal, nothing else written, the input unchanged, no hang.
#include "PagesFixture.h"
#include "pages/join/JoinWriter.h"
#include "pages/page_order/PageWriter.h"
#include "pages/split/SplitWriter.h"

#include <tuple>

namespace {

enum class Writer { Split, Selection, Join };

const char* nameOf(Writer w)
{
    switch (w) {
    case Writer::Split: return "Split";
    case Writer::Selection: return "Selection";
    case Writer::Join: return "Join";
    }
    return "";
}

using Param = std::tuple<pdffix::CraftedPdf, Writer>;

class DamagedPages : public PagesTest, public ::testing::WithParamInterface<Param>
{
};

TEST_P(DamagedPages, MessageOrSoundOutputAndTheEarlierOutputKept)
{
    const auto& [c, writer] = GetParam();
    PdfEngine& e = *Module1::pdfo;
    QStringList messages;
    auto outputOf = [writer = writer](const QString& in) {
        switch (writer) {
        case Writer::Split: return page_split::splitOutputFor(in);
        case Writer::Join: return page_join::joinOutputFor(in);
        default:
            return QFileInfo(in).absoluteDir().filePath(
                "in" + page_order::selectionSuffix(QLatin1Char('d'), QString()) + ".pdf");
        }
    };
    const pdffix::WriterOutcome r = pdffix::checkCraftedRun(c, nameOf(writer), outputOf, [&](const QString& in) {
        pdffix::WriterOutcome out;
        if (writer == Writer::Join) {
            page_join::JoinHooks hooks;
            hooks.message = [&](const QString& t) { messages << t; };
            const auto r = page_join::write_join(page_join::JoinOptions(), e, in, hooks);
            out = {r.written, r.written ? QString() : r.mess};
        } else if (writer == Writer::Split) {
            page_split::SplitHooks hooks;
            hooks.message = [&](const QString& t) { messages << t; };
            const auto r = page_split::write_split(page_split::SplitOptions(), e, in, hooks);
            out = {r.written, r.message.isEmpty() ? messages.join('\n') : r.message};
        } else {
            page_order::PageHooks hooks;
            hooks.message = [&](const QString& t) { messages << t; };
            const auto r = page_order::write_selection(QLatin1Char('d'), page_order::PageOptions(), e,
                                                       in, hooks);
            out = {r.written, messages.join('\n')};
        }
        e.CloseImportFile();
        return out;
    });
    if (writer != Writer::Selection
        && (c.name == "MissingMediaBox" || c.name == "ZeroMediaBox" || c.name == "MediaBoxOfNames")) {
        EXPECT_EQ(r.message, "Page 1 of in.pdf has no size.");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPages,
                         ::testing::Combine(::testing::ValuesIn(pdffix::craftedPdfs()),
                                            ::testing::Values(Writer::Split, Writer::Selection,
                                                              Writer::Join)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" + nameOf(std::get<1>(info.param));
                         });

} // namespace
