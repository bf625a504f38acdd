// Every imposition writer fed crafted damaged and absurd files, with an earlier
// output in place: a message or a sound new output; on refusal the earlier
// output stays byte for byte and nothing else is written; the input never
// changes and nothing hangs.
#include "PdfFixtures.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "impose/book/BookWriter.h"
#include "impose/book/BookWriterPlan.h"
#include "impose/gang/GangWriter.h"
#include "impose/multiple_copies/TurnTumbleWriter.h"
#include "impose/multiple_copies/UpsWriter.h"
#include "impose/signature/SignatureWriter.h"
#include "impose/single_copy/SingleCopyWriter.h"
#include "impose/spreads/SpreadsWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>

#include <gtest/gtest.h>

#include <tuple>

namespace {

enum class Writer { SingleCopy, Ups, Turn, Tumble, Book, BookVertical, Spreads, Gang, Signature };

const char* nameOf(Writer w)
{
    switch (w) {
    case Writer::SingleCopy: return "SingleCopy";
    case Writer::Ups: return "Ups";
    case Writer::Turn: return "Turn";
    case Writer::Tumble: return "Tumble";
    case Writer::Book: return "Book";
    case Writer::BookVertical: return "BookVertical";
    case Writer::Spreads: return "Spreads";
    case Writer::Gang: return "Gang";
    case Writer::Signature: return "Signature";
    }
    return "";
}

SingleCopyOptions singleCopyOptions()
{
    SingleCopyOptions o;
    o.sh_wd = o.prt_wd = "600";
    o.sh_ht = o.prt_ht = "400";
    o.repeat_text = "Repeat On";
    o.auto_rotate = false;
    o.auto_rotate_caption = "Auto Rotate";
    o.cut_marks = true;
    o.duplex = false;
    o.job_color_picker_text = "None";
    o.cut_mark_color = "0 0 0 1";
    o.job_desc_size = "10";
    o.plate_desc_size = "12";
    return o;
}

UpsOptions upsOptions()
{
    UpsOptions o;
    o.pref_unit = "pt";
    o.sh_wd = o.prt_wd = "600";
    o.sh_ht = o.prt_ht = "400";
    o.xg = o.yg = "10";
    o.cg = "30";
    o.cut_marks = true;
    o.auto_rotate = false;
    o.job_color_picker_text = "None";
    o.cut_mark_color = "0 0 0 1";
    o.job_desc_size = "10";
    o.plate_desc_size = "12";
    return o;
}

GangOptions gangOptions()
{
    GangOptions o;
    o.pref_unit = "pt";
    o.sh_wd = o.prt_wd = "600";
    o.sh_ht = o.prt_ht = "400";
    o.xg = o.yg = "10";
    return o;
}

SignatureOptions signatureOptions(const QString& in)
{
    SignatureOptions o;
    o.pdf_in = in;
    o.pref_unit = "pt";
    o.set_name = "None";
    o.rows = "1";
    o.columns = "2";
    o.sec_pages = "2";
    o.custom = "1 2";
    o.cut_marks = true;
    o.job_desc_size = "6";
    o.plate_desc_size = "12";
    return o;
}

QString outputOf(Writer w, const QString& in)
{
    switch (w) {
    case Writer::SingleCopy: return impose::single_copy_output(in);
    case Writer::Book:
    case Writer::BookVertical: return book::outputPath(in);
    case Writer::Spreads: return spreads::perfectPath(in);
    case Writer::Gang: return impose::gang_output(in, impose::gang_axis(gangOptions()), false);
    case Writer::Signature: return impose::signature_output(in, false);
    default: return impose::ups_output(in);
    }
}

// What the writer did; `warnings` gets the warnings it gave (in its result,
// or said through the dialog service).
pdffix::WriterOutcome runWriter(Writer w, PdfEngine& e, const QString& in, QStringList& warnings)
{
    pdffix::WriterOutcome out;
    switch (w) {
    case Writer::SingleCopy: {
        SingleCopyOptions o = singleCopyOptions();
        impose::SingleCopyHooks hooks;
        hooks.ask = [](const QString&) { return true; };
        const auto r = impose::write_single_copy(o, e, in, hooks);
        out = {r.imposed, r.message};
        warnings = r.warnings;
        break;
    }
    case Writer::Ups: {
        const auto r = impose::write_ups(upsOptions(), e, in);
        out = {r.imposed, r.message};
        warnings = r.warnings;
        break;
    }
    case Writer::Turn:
    case Writer::Tumble: {
        const auto mode = w == Writer::Turn ? impose::PairMode::Turn : impose::PairMode::Tumble;
        const auto r = impose::write_pairs(mode, upsOptions(), e, in);
        out = {r.imposed, r.message};
        warnings = r.warnings;
        break;
    }
    case Writer::Book:
    case Writer::BookVertical: {
        ScriptedDialogs dialogs;
        dialogs.allowAnyMessages();
        CentrePinOptions o;
        o.pdf_in = in;
        o.add_blanks = true;
        o.hor = w == Writer::Book;
        const book::BookRun r = o.hor ? book::write_pdf_hor(o, e) : book::write_pdf_ver(o, e);
        const QStringList said = dialogs.messages();
        out = {r.ok, said.join('\n')};
        warnings = r.warnings;
        break;
    }
    case Writer::Gang: {
        const GangOptions o = gangOptions();
        const auto r = impose::write_gang(o, impose::gang_axis(o), e, in);
        out = {r.imposed, r.message};
        warnings = r.warnings;
        break;
    }
    case Writer::Signature: {
        ScriptedDialogs dialogs;
        dialogs.allowAnyMessages();
        const auto r = impose::write_signature(signatureOptions(in), e);
        out = {r.written, dialogs.messages().join('\n')};
        warnings = dialogs.messages();
        break;
    }
    case Writer::Spreads: {
        spreads::SpreadsOptions o;
        o.pdf_in = in;
        const auto r = spreads::split_spreads(o, e);
        out = {r.written, r.message};
        break;
    }
    }
    e.CloseImportFile();
    return out;
}

using Param = std::tuple<pdffix::CraftedPdf, Writer>;

class DamagedInput : public ::testing::TestWithParam<Param>
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "pt";
        Module1::default_font = "Helvetica";
    }
    void TearDown() override { Module1::reset(); }
};

TEST_P(DamagedInput, MessageOrSoundOutputAndTheEarlierOutputKept)
{
    const auto& [c, writer] = GetParam();
    PdfEngine e;
    QStringList warnings;
    const pdffix::WriterOutcome r = pdffix::checkCraftedRun(
        c, nameOf(writer), [writer = writer](const QString& in) { return outputOf(writer, in); },
        [&](const QString& in) { return runWriter(writer, e, in, warnings); });
    // A page placed with content that cannot be read is named in the warnings
    // (the spreads writer gives none).
    const bool damaged = c.name == "ContentNotDecodable" || c.name == "ContentOfAnUnknownFilter"
                         || c.name == "ContentArrayWithoutStreams";
    if (damaged && r.written && writer != Writer::Spreads) {
        EXPECT_TRUE(warnings.join('\n').contains("Page 1 of \"in.pdf\": its content is damaged"))
            << warnings.join(" | ").toStdString();
    }
    // A page without a usable media box is named (the pairs writers first
    // refuse the odd page count).
    const bool named = writer != Writer::Turn && writer != Writer::Tumble;
    if (named && (c.name == "MissingMediaBox" || c.name == "ZeroMediaBox" || c.name == "MediaBoxOfNames")) {
        EXPECT_EQ(r.message, "Page 1 of in.pdf has no size.");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedInput,
    ::testing::Combine(::testing::ValuesIn(pdffix::craftedPdfs()),
                       ::testing::Values(Writer::SingleCopy, Writer::Ups, Writer::Turn,
                                         Writer::Tumble, Writer::Book, Writer::BookVertical,
                                         Writer::Spreads, Writer::Gang, Writer::Signature)),
    [](const auto& info) {
        return std::get<0>(info.param).name + "_" + nameOf(std::get<1>(info.param));
    });

} // namespace
