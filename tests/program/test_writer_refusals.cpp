// Every writer refuses an input whose pages cannot be had in the same words:
// one message naming the file and the reason, no output, an earlier output
// kept byte for byte, nothing else left in the folder. And every writer hands
// back the engine's notes on a file it had to repair.
#include "EveryWriter.h"
#include "PdfFixtures.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

class WriterCase : public ::testing::Test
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
};

using Param = std::tuple<size_t, size_t>; // writer, input

class Refusal : public WriterCase, public ::testing::WithParamInterface<Param>
{};

TEST_P(Refusal, OneMessageNamesTheFileAndTheReasonAndKeepsTheEarlierOutput)
{
    const everywriter::Writer& w = everywriter::writers()[std::get<0>(GetParam())];
    const everywriter::BadInput& input = everywriter::badInputs()[std::get<1>(GetParam())];
    const QString dir = testenv::freshFolder(QString("refusal_%1_%2").arg(w.name, input.name));
    const QString in = dir + "/in.pdf";
    ASSERT_TRUE(input.write(in));
    const QString earlier = w.output(in);
    QDir().mkpath(QFileInfo(earlier).absolutePath());
    ASSERT_TRUE(pdffix::writeBytes(earlier, "earlier output, kept as it is"));
    const auto before = everywriter::folderContents(dir);

    ScriptedDialogs dialogs; // any other message fails the test
    const everywriter::Outcome r = w.run(*Module1::pdfo, in);
    Module1::pdfo->CloseImportFile();

    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.said, QStringList{QString("Unable to open in.pdf: ") + input.reason});
    EXPECT_EQ(everywriter::folderContents(dir), before) << "an output or a temporary file changed";
}

INSTANTIATE_TEST_SUITE_P(Writers, Refusal,
                         ::testing::Combine(::testing::Range(size_t(0), everywriter::writers().size()),
                                            ::testing::Range(size_t(0), everywriter::badInputs().size())),
                         [](const auto& info) {
                             return std::string(everywriter::writers()[std::get<0>(info.param)].name) + "_"
                                    + everywriter::badInputs()[std::get<1>(info.param)].name;
                         });

class Notes : public WriterCase, public ::testing::WithParamInterface<size_t>
{};

// A file whose cross-reference table is wrong is repaired on reading: the
// output is written and the writer hands the engine's note on, once.
TEST_P(Notes, ARepairedInputIsNotedWithTheOutput)
{
    const everywriter::Writer& w = everywriter::writers()[GetParam()];
    const QString dir = testenv::freshFolder(QString("notes_%1").arg(w.name));
    const QString in = dir + "/in.pdf";
    // Two pages: the pairs and the signature writers take them without a question.
    ASSERT_TRUE(pdffix::writeBrokenXrefPdf(in, {pdffix::whitePage(300, 200), pdffix::whitePage(300, 200)}));
    // Notes of earlier work on the engine are not this run's.
    Module1::pdfo->OpenImportFile(dir + "/gone.pdf");
    ASSERT_TRUE(pdffix::writeBrokenXrefPdf(dir + "/other.pdf", {pdffix::whitePage(300, 200)}));
    Module1::pdfo->OpenImportFile(dir + "/other.pdf");
    Module1::pdfo->CloseImportFile();

    ScriptedDialogs dialogs;
    dialogs.allowAnyMessages();
    const everywriter::Outcome r = w.run(*Module1::pdfo, in);
    Module1::pdfo->CloseImportFile();
    ASSERT_TRUE(r.written) << r.said.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(r.out));
    EXPECT_EQ(r.notes, QStringList{"\"" + in + "\" was damaged and has been repaired"});
}

INSTANTIATE_TEST_SUITE_P(Writers, Notes, ::testing::Range(size_t(0), everywriter::writers().size()),
                         [](const auto& info) { return std::string(everywriter::writers()[info.param].name); });

} // namespace
