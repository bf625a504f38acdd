// Closing a module window while its run moves its bar stops the run at its
// next page: the earlier output stays byte for byte, no file is left beside
// it, no message follows and the window is gone. Left open, the same run
// writes its output.
#include "PdfFixtures.h"
#include "WindowWalk.h"

#include "platform/pdf/PdfEngine.h"
#include "window_kit/ModuleWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

namespace {

struct RunCase
{
    const char* window;
    std::vector<std::pair<const char*, const char*>> fields; // typed before the run
    const char* radio;                                        // chosen before the run, or nullptr
    const char* output;                                       // beside the input "in.pdf"
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.window; }

// clang-format off
const RunCase kCases[] = {
    {"ups", {{"sh_wd", "700"}, {"sh_ht", "500"}, {"prt_wd", "700"}, {"prt_ht", "500"}}, nullptr, "in_ups.pdf"},
    {"gang", {{"sh_wd", "700"}, {"sh_ht", "500"}, {"prt_wd", "700"}, {"prt_ht", "500"}}, nullptr, "in_gang_ht.pdf"},
    {"split", {}, nullptr, "in_split.pdf"},
    {"page", {}, "even_odd_3", "in_Reverse.pdf"},
    {"rotate", {}, nullptr, "in_rotated.pdf"},
    {"join", {{"jpages", "2"}}, nullptr, "in_joined.pdf"},
    {"opacity", {}, nullptr, "in_opacity.pdf"},
    {"ss_perfect", {}, nullptr, "in_perfect.pdf"},
};
// clang-format on

class CloseStopsRun : public WindowWalk, public ::testing::WithParamInterface<RunCase>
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

    // The window of the case, opened and set up.
    window_kit::ModuleWindow* open()
    {
        auto* w = qobject_cast<window_kit::ModuleWindow*>(ui::window(GetParam().window));
        EXPECT_TRUE(w);
        if (!w)
            return nullptr;
        w->show();
        for (const auto& [name, text] : GetParam().fields)
            w->findChild<QLineEdit*>(name)->setText(text);
        if (const char* radio = GetParam().radio) {
            const QString n = QString::fromLatin1(radio);
            const int index = n.section('_', -1).toInt();
            for (QRadioButton* b : w->findChildren<QRadioButton*>(n.section('_', 0, -2)))
                if (b->property("tvIndex").toInt() == index)
                    b->setChecked(true);
        }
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

INSTANTIATE_TEST_SUITE_P(Windows, CloseStopsRun, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.window); });

} // namespace
