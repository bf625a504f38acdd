// The scale, rotate and duplicate steps replayed through the window registry:
// the run starts by itself and the window closes, or it waits for "RESUME".
#include "PagesFixture.h"
#include "pages/PagesWindows.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

struct ReplayCase
{
    const char* window;
    const char* line;
    const char* output;
    int pages;
};

void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.window; }

} // namespace

class PageStepsReplay : public PagesTest, public ::testing::WithParamInterface<ReplayCase>
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        registerPagesWindows();
        Module1::run_mode = "r";
    }
    QPushButton* runButton(QWidget* w) { return c<QPushButton>(w, "action_button"); }
};

TEST_P(PageStepsReplay, RunsByItselfAndCloses)
{
    const ReplayCase& rc = GetParam();
    replayLine(rc.line);
    Module1::files = {numbered("a.pdf", 2)};
    QWidget* w = ui::window<ui::Window>(rc.window);
    ASSERT_NE(w, nullptr);
    QTest::qWait(250);
    EXPECT_EQ(ui::existingWindow(rc.window), nullptr);
    EXPECT_EQ(Module1::files, QStringList{QDir(dir).filePath(rc.output)});
    EXPECT_EQ(pdffix::pageCount(Module1::files.first()), rc.pages);
}

TEST_P(PageStepsReplay, WaitsForResume)
{
    const ReplayCase& rc = GetParam();
    replayLine(rc.line);
    Module1::files = {numbered("a.pdf", 2)};
    Module1::wait = true;
    QWidget* w = ui::window<ui::Window>(rc.window);
    QTest::qWait(250);
    EXPECT_EQ(runButton(w)->text(), "RESUME");
    EXPECT_EQ(ui::existingWindow(rc.window), w);
    runButton(w)->click(); // no dialog while waiting
    EXPECT_FALSE(Module1::wait);
    EXPECT_EQ(Module1::files, QStringList{QDir(dir).filePath(rc.output)});
    QTest::qWait(10);
    EXPECT_EQ(ui::existingWindow(rc.window), nullptr);
}

// Without documents the window stays open with the step's settings.
TEST_P(PageStepsReplay, WithoutDocumentsTheWindowWaits)
{
    replayLine(GetParam().line);
    QWidget* w = ui::window<ui::Window>(GetParam().window);
    QTest::qWait(250);
    EXPECT_EQ(ui::existingWindow(GetParam().window), w);
    w->close();
    QTest::qWait(10);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PageStepsReplay,
    ::testing::Values(ReplayCase{"scale", "s_width~{none}50|sides~1,0,0,0", "a_scaled.pdf", 2},
                      ReplayCase{"rotate", "rotate_flip~0,1|ex_pages~", "a_flipped.pdf", 2},
                      ReplayCase{"duplicate", "times~3|page_wise~1", "a_duplicated.pdf", 6}),
    [](const auto& info) { return std::string(info.param.window); });

class PageWindowsBuilt : public PagesTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        registerPagesWindows();
    }
};

// Built offscreen, every caption fits its box (the notice line included).
TEST_P(PageWindowsBuilt, CaptionsFitTheirBoxes)
{
    Module1::copyright = "Copyright 2026 Torvane. All rights reserved.";
    QWidget* w = ui::window<ui::Window>(GetParam());
    ASSERT_NE(w, nullptr);
    for (auto* b : w->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty()) // the tab bar's scroll arrows
            continue;
        const int indicator = qobject_cast<QPushButton*>(b) ? 8 : 24;
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + indicator, b->width())
            << b->objectName().toStdString();
    }
    for (auto* l : w->findChildren<QLabel*>()) {
        const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 1000), 0, l->text());
        EXPECT_LE(need.width(), l->width()) << l->objectName().toStdString();
        EXPECT_LE(need.height(), l->height()) << l->objectName().toStdString();
    }
    w->close();
    QTest::qWait(10);
}

INSTANTIATE_TEST_SUITE_P(Windows, PageWindowsBuilt, ::testing::Values("scale", "rotate", "duplicate"));
