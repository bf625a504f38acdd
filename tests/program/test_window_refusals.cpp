// A file whose pages cannot be had, dropped on a module window's run button,
// is refused in one message box that names it and the reason in the writers'
// words (the intake's words first, when the intake refuses it); the earlier
// output stays byte for byte and nothing else is written.
#include "EveryWriter.h"
#include "PdfFixtures.h"
#include "WindowRuns.h"
#include "WindowWalk.h"

#include "platform/pdf/PdfEngine.h"

#include <tuple>

namespace {

using Param = std::tuple<size_t, size_t>; // window run, input

class WindowRefusal : public WindowWalk, public ::testing::WithParamInterface<Param>
{
protected:
    void SetUp() override
    {
        WindowWalk::SetUp();
        Module1::pref_unit = "pt";
        Module1::default_font = "Helvetica";
        Module1::pdfo = std::make_shared<PdfEngine>();
        mainWindow();
    }
};

TEST_P(WindowRefusal, OneMessageNamesTheFileAndTheReason)
{
    const windowruns::Run& run = windowruns::runs()[std::get<0>(GetParam())];
    const everywriter::BadInput& input = everywriter::badInputs()[std::get<1>(GetParam())];
    const QString dir = testenv::freshFolder(QString("window_refusal_%1_%2").arg(run.window, input.name));
    const QString in = dir + "/in.pdf";
    ASSERT_TRUE(input.write(in));
    ASSERT_TRUE(pdffix::writeBytes(dir + "/" + run.output, "earlier output"));
    const auto before = everywriter::folderContents(dir);
    window_kit::ModuleWindow* w = windowruns::open(run);
    ASSERT_TRUE(w) << run.window;
    const qsizetype said = m_dialogs->messages().size();

    w->action_button_DropObject({in});

    const QStringList shown = m_dialogs->messages().mid(said);
    ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
    const char* reason = input.intakeReason ? input.intakeReason : input.reason;
    EXPECT_EQ(shown[0].section('\n', 0, 0), QString("Unable to open in.pdf: ") + reason);
    EXPECT_EQ(everywriter::folderContents(dir), before);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowRefusal,
                         ::testing::Combine(::testing::Range(size_t(0), windowruns::runs().size()),
                                            ::testing::Range(size_t(0), everywriter::badInputs().size())),
                         [](const auto& info) {
                             return std::string(windowruns::runs()[std::get<0>(info.param)].window) + "_"
                                    + everywriter::badInputs()[std::get<1>(info.param)].name;
                         });

} // namespace
