// Every page writer fed crafted damaged and absurd files, with an earlier
// output in place: a refusal with a message (naming the page where one page
// is at fault) and the earlier output kept, or a sound new output: Poppler
// reads it without an error of its own, no page is 1 x 1 pt, it holds the
// pages reported, and a page copied with damaged content is named in the
// engine's notes. Nothing else is written, the input never changes, nothing
// hangs.
#include "PagesFixture.h"
#include "pages/blanks/BlankWriter.h"
#include "pages/combine/CombineWriter.h"
#include "pages/duplicate/DuplicateWriter.h"
#include "pages/join/JoinWriter.h"
#include "pages/page_order/PageWriter.h"
#include "pages/resize/ResizeWriter.h"
#include "pages/rotate_flip/RotateWriter.h"
#include "pages/scale/ScaleWriter.h"
#include "pages/split/SplitWriter.h"
#include "pages/tile/TileWriter.h"

#include <map>
#include <set>
#include <tuple>

namespace {

enum class Writer { Split, Selection, Join, Scale, Margins, Blank, Tile, Rotate, Flip, Duplicate, Combine };

const char* nameOf(Writer w)
{
    switch (w) {
    case Writer::Split: return "Split";
    case Writer::Selection: return "Selection";
    case Writer::Join: return "Join";
    case Writer::Scale: return "Scale";
    case Writer::Margins: return "Margins";
    case Writer::Blank: return "Blank";
    case Writer::Tile: return "Tile";
    case Writer::Rotate: return "Rotate";
    case Writer::Flip: return "Flip";
    case Writer::Duplicate: return "Duplicate";
    case Writer::Combine: return "Combine";
    }
    return "";
}

QString outputOf(Writer w, const QString& in)
{
    switch (w) {
    case Writer::Split: return page_split::splitOutputFor(in);
    case Writer::Selection:
        return QFileInfo(in).absoluteDir().filePath("in" + page_order::selectionSuffix(QLatin1Char('d'), QString())
                                                    + ".pdf");
    case Writer::Join: return page_join::joinOutputFor(in);
    case Writer::Scale: return pages::outputBeside(in, "_scaled.pdf");
    case Writer::Margins: return page_resize::resizedOutputFor(in);
    case Writer::Blank: return blanks::blankOutputFor(in);
    case Writer::Tile: return pdf_tile::outputFor(in);
    case Writer::Rotate: return pages::outputBeside(in, "_rotated.pdf");
    case Writer::Flip: return pages::outputBeside(in, "_flipped.pdf");
    case Writer::Duplicate: return page_duplicate::duplicateOutputFor(in);
    case Writer::Combine: return pdf_combine::outputFor(in, "_Combined.pdf");
    }
    return {};
}

// What a writer did with "in.pdf", and the engine's notes it handed back.
struct WriterRun
{
    pdffix::WriterOutcome outcome;
    QStringList notes;
};

WriterRun runWriter(Writer w, PdfEngine& e, const QString& in)
{
    QStringList said;
    const auto say = [&](const QString& t) { said << t; };
    const auto page = [](const pages::WriteResult& r) {
        return WriterRun{{r.written, r.message, r.written ? r.pages : -1}, r.notes};
    };
    switch (w) {
    case Writer::Split: {
        page_split::SplitHooks hooks;
        hooks.message = say;
        const auto r = page_split::write_split(page_split::SplitOptions(), e, in, hooks);
        return {{r.written, r.message.isEmpty() ? said.join('\n') : r.message, r.written ? r.pages : -1}, r.notes};
    }
    case Writer::Selection: {
        page_order::PageHooks hooks;
        hooks.message = say;
        QStringList notes;
        hooks.notes = [&notes](const QStringList& n) { notes << n; };
        const auto r = page_order::write_selection(QLatin1Char('d'), page_order::PageOptions(), e, in, hooks);
        return {{r.written, said.join('\n')}, notes};
    }
    case Writer::Join: {
        page_join::JoinHooks hooks;
        hooks.message = say;
        const auto r = page_join::write_join(page_join::JoinOptions(), e, in, hooks);
        return {{r.written, r.written ? QString() : r.mess, r.written ? r.pages : -1}, r.notes};
    }
    case Writer::Scale: {
        page_scale::ScaleOptions o;
        o.s_width = "300";
        o.exact = true;
        return page(page_scale::write_scale(o, e, in));
    }
    case Writer::Margins: {
        page_resize::ResizeOptions o;
        o.leftm = o.topm = "10";
        o.cut_mark_length = "5";
        page_resize::ResizeHooks hooks;
        hooks.message = say;
        const auto r = page_resize::write_margins(o, e, in, hooks);
        return {{r.written, said.join('\n')}, r.notes};
    }
    case Writer::Blank: {
        blanks::BlankOptions o;
        o.fblanks = "1";
        const auto r = blanks::write_blank(o, e, in);
        return {{r.written, r.message, r.written ? r.pages : -1}, r.notes};
    }
    case Writer::Tile: {
        pdf_tile::TileSettings s;
        s.sh_wd = s.sh_ht = "110";
        s.prt_wd = s.prt_ht = "100";
        s.overlap = "10";
        s.info_space = "0";
        const auto r = pdf_tile::write_tile(s, e, in);
        return {{r.written, r.message, r.written ? r.tiles : -1}, r.notes};
    }
    case Writer::Rotate: return page(page_rotate::write_rotate(page_rotate::RotateOptions(), e, in));
    case Writer::Flip: return page(page_rotate::write_flip(page_rotate::RotateOptions(), e, in));
    case Writer::Duplicate: return page(page_duplicate::write_duplicate(page_duplicate::DuplicateOptions(), e, in));
    case Writer::Combine: {
        const auto r = pdf_combine::do_combine({in}, true, "2", e);
        return {{r.ok, r.message}, r.notes};
    }
    }
    return {};
}

// Crafted files whose page 1 has content that cannot be read.
const std::set<std::string> damagedContent{"ContentNotDecodable", "ContentOfAnUnknownFilter",
                                           "ContentArrayWithoutStreams"};
// Crafted files with a page that is no page (which), or whose page 1 has
// no usable size.
const std::map<std::string, int> noPage{{"PageIsAnArray", 1}, {"KidOfAnotherGeneration", 1}, {"SecondPageUnparseable", 2}};
const std::set<std::string> noSize{"MissingMediaBox", "ZeroMediaBox", "MediaBoxOfNames", "MediaBoxOf5000Digits",
                                   "MediaBoxNested10000Deep"};

using Param = std::tuple<pdffix::CraftedPdf, Writer>;

class DamagedPages : public PagesTest, public ::testing::WithParamInterface<Param>
{
};

TEST_P(DamagedPages, RefusedWithAMessageOrWrittenSoundly)
{
    const auto& [c, writer] = GetParam();
    Module1::pref_unit = "pt";
    PdfEngine& e = *Module1::pdfo;
    e.TakeNotes();
    QStringList notes;
    const pdffix::WriterOutcome r = pdffix::checkCraftedRun(
        c, nameOf(writer), [writer = writer](const QString& in) { return outputOf(writer, in); },
        [&](const QString& in) {
            const WriterRun run = runWriter(writer, e, in);
            e.CloseImportFile();
            notes = run.notes + e.TakeNotes();
            return run.outcome;
        });
    // Writers that draw pages at their size refuse a page without one, the
    // same way; writers that copy pages whole refuse a kid that is no page.
    const bool copiesWhole = writer == Writer::Selection || writer == Writer::Rotate || writer == Writer::Combine;
    if (noSize.count(c.name) && !copiesWhole) {
        EXPECT_EQ(r.message, "Page 1 of in.pdf has no size.");
    }
    if (const auto bad = noPage.find(c.name); bad != noPage.end()) {
        EXPECT_FALSE(r.written);
        EXPECT_TRUE(r.message.contains(QString("page %1 of").arg(bad->second), Qt::CaseInsensitive))
            << r.message.toStdString();
    }
    if (damagedContent.count(c.name) && r.written) {
        EXPECT_TRUE(notes.contains("Page 1 of \"in.pdf\": its content is damaged and is copied as it is"))
            << notes.join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPages,
                         ::testing::Combine(::testing::ValuesIn(pdffix::craftedPdfs()),
                                            ::testing::Values(Writer::Split, Writer::Selection, Writer::Join,
                                                              Writer::Scale, Writer::Margins, Writer::Blank,
                                                              Writer::Tile, Writer::Rotate, Writer::Flip,
                                                              Writer::Duplicate, Writer::Combine)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_" + nameOf(std::get<1>(info.param));
                         });

} // namespace
