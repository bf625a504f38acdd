// Closing a module window while its run moves its bar stops the run at its
// next page: the earlier output stays byte for byte, no file is left beside
// it, no message follows and the window is gone. Left open, the same run
// writes its output.
#include "PdfFixtures.h"
#include "WindowRuns.h"
#include "WindowWalk.h"

#include "platform/pdf/PdfEngine.h"
#include "window_kit/ModuleWindow.h"

#include <QDir>
#include <QProgressBar>
#include <QTimer>

namespace {

class CloseStopsRun : public WindowWalk, public ::testing::WithParamInterface<windowruns::Run>
{
protected:
    void SetUp() override
    {
        WindowWalk::SetUp();
        Module1::pref_unit = "pt";
        Module1::default_font = "Helvetica";
        Module1::pdfo = std::make_shared<PdfEngine>();
        mainWindow();
        dir = testenv::freshFolder(QString("close_run_%1").arg(GetParam().window));
        in = dir + "/in.pdf";
        ASSERT_TRUE(pdffix::writePdf(in, std::vector<pdffix::PageSpec>(40, pdffix::whitePage(300, 200))));
        out = dir + "/" + GetParam().output;
    }

    window_kit::ModuleWindow* open()
    {
        window_kit::ModuleWindow* w = windowruns::open(GetParam());
        EXPECT_TRUE(w) << GetParam().window;
        return w;
    }

    QString dir, in, out;
};

TEST_P(CloseStopsRun, ClosingMidRunLeavesNoFileAndNoMessage)
{
    ASSERT_TRUE(pdffix::writeBytes(out, "earlier output"));
    QPointer<window_kit::ModuleWindow> w = open();
    ASSERT_TRUE(w);
    const qsizetype said = m_dialogs->messages().size();
    // The user closes the window once the bar has moved past a few pages.
    int movedPast = 0;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (w && w->progress && w->progress->isVisible() && w->progress->value() >= 3) {
            movedPast = w->progress->value();
            closer.stop();
            w->close();
        }
    });
    closer.start();
    w->action_button_DropObject({in});
    closer.stop();

    EXPECT_GE(movedPast, 3) << "the run was not closed while its bar moved";
    EXPECT_EQ(pdffix::readBytes(out), "earlier output");
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 2) << QDir(dir).entryList().join(' ').toStdString();
    EXPECT_EQ(m_dialogs->messages().mid(said), QStringList());
    EXPECT_FALSE(Module1::openwindows.contains(GetParam().window));
    QTest::qWait(1);
    EXPECT_TRUE(w.isNull()) << "the closed window is deleted once its run has unwound";
    EXPECT_EQ(Module1::pdfo->GetPageCount(), 0) << "the engine keeps no unwritten document";
}

TEST_P(CloseStopsRun, LeftOpenTheRunWritesItsOutput)
{
    QPointer<window_kit::ModuleWindow> w = open();
    ASSERT_TRUE(w);
    w->action_button_DropObject({in});
    EXPECT_TRUE(pdffix::qpdfCheck(out)) << out.toStdString();
    EXPECT_TRUE(w);
}

INSTANTIATE_TEST_SUITE_P(Windows, CloseStopsRun, ::testing::ValuesIn(windowruns::runs()),
                         [](const auto& info) { return std::string(info.param.window); });

} // namespace
