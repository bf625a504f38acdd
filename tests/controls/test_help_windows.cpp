#include "app/Module1.h"
#include "controls/HelpWindow.h"
#include "platform/ui/WindowRegistry.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

struct Counts
{
    int uses;
    int steps;
};

// Items of "USES :" and steps of "HOW TO" in a help text.
Counts countSections(const QString& text)
{
    Counts c{0, 0};
    int* current = nullptr;
    static const QRegularExpression numbered("^ ?\\d+\\. ");
    for (const QString& line : text.split('\r')) {
        if (line == "USES :")
            current = &c.uses;
        else if (line == "HOW TO")
            current = &c.steps;
        else if (current && numbered.match(line).hasMatch())
            ++*current;
    }
    return c;
}

class HelpWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::copyright = "Notice line";
        help::registerHelpWindows();
    }
    void TearDown() override { ui::setModalRunner({}); }
};

} // namespace

TEST_F(HelpWindows, EveryTextHasItsSectionsAndCounts)
{
    const QMap<QString, Counts> expected = {
        {"help_single", {2, 14}},       {"help_ups", {2, 16}},
        {"help_centre_pin", {2, 11}},   {"help_signature", {1, 5}},
        {"help_ss_perfect", {2, 5}},    {"help_manual", {2, 11}},
        {"help_labels", {1, 6}},        {"help_tile", {1, 7}},
        {"help_combine", {10, 6}},      {"help_join", {3, 9}},
        {"help_defaults", {1, 11}},     {"help_album_defaults", {1, 11}},
        {"help_script", {2, 7}},        {"help_split", {1, 9}},
        {"help_page", {4, 3}},          {"help_resize", {3, 9}},
        {"help_scale", {2, 11}},        {"help_rotate", {3, 4}},
        {"help_duplicate", {2, 5}},     {"help_blank", {1, 3}},
        {"help_blank_pdf", {1, 4}},     {"help_add_text", {6, 12}},
        {"help_shapes", {1, 7}},        {"help_opacity", {1, 4}},
        {"help_opa", {2, 8}},           {"help_variable_data", {2, 12}},
        {"help_data_generator", {3, 13}}, {"help_pdf_info", {2, 3}},
        {"help_optimize_pdf", {4, 3}},
    };
    ASSERT_EQ(help::helpWindows().size(), 29);
    for (const help::HelpInfo& h : help::helpWindows()) {
        SCOPED_TRACE(h.name.toStdString());
        const QString text = help::helpText(h.name);
        EXPECT_TRUE(text.startsWith("USES :\r"));
        EXPECT_FALSE(text.contains('\n'));
        for (const QString& line : text.split('\r'))
            EXPECT_LE(line.size(), 90) << line.toStdString();
        ASSERT_TRUE(expected.contains(h.name));
        const Counts c = countSections(text);
        EXPECT_EQ(c.uses, expected[h.name].uses);
        EXPECT_EQ(c.steps, expected[h.name].steps);
    }
    EXPECT_NE(help::helpText("help_defaults"), help::helpText("help_script"));
}

TEST_F(HelpWindows, ModuleButtonsOpenTheirOwnHelpOnce)
{
    const struct { const char* module; const char* help; const char* title; } cases[] = {
        {"single_copy", "help_single", "SINGLE COPY - Help"},
        {"gang", "help_single", "SINGLE COPY - Help"},
        {"labels", "help_combine", "COMBINE - Help"},
        {"album_defaults", "help_defaults", "DEFAULTS - Help"},
        {"pdf_view", "help_variable_data", "VARIABLE DATA - Help"},
        {"script", "help_script", "DEFAULTS - Help"},
        {"ups", "help_ups", "MULTIPLE COPIES - Help"},
    };
    for (const auto& c : cases) {
        QStringList shown;
        ui::setModalRunner([&](QWidget* w) {
            shown << w->objectName() + "|" + w->windowTitle();
            w->close();
            return 0;
        });
        help::showHelp(c.module);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(shown.size(), 1) << c.module;
        EXPECT_EQ(shown[0], QString(c.help) + "|" + c.title) << c.module;
    }
    // Modules without a help window open nothing.
    int count = 0;
    ui::setModalRunner([&](QWidget*) { return ++count; });
    help::showHelp("image_pdf");
    help::showHelp("list_pdf");
    EXPECT_EQ(count, 0);
}

TEST_F(HelpWindows, SingleInstanceReadOnlyAndClosedByItsModule)
{
    QWidget* a = ui::window("help_single");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(ui::window("help_single"), a);
    EXPECT_EQ(a->size(), QSize(600, 400));

    auto* area = a->findChild<QTextEdit*>("TextArea1");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->geometry(), QRect(20, 20, 560, 366));
    const QString before = area->toPlainText();
    area->setFocus();
    QTest::keyClicks(area, "xyz");
    QTest::keyClick(area, Qt::Key_Backspace);
    EXPECT_EQ(area->toPlainText(), before);

    auto* label = a->findChild<QLabel*>("copyright_label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Notice line");
    EXPECT_EQ(label->geometry(), QRect(439, 380, 141, 20));

    QWidget* other = ui::window("help_split");
    EXPECT_EQ(other->findChild<QTextEdit*>("TextArea1")->geometry().top(), 14);

    a->show();
    help::closeHelp("gang");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::existingWindow("help_single"), nullptr);
    // Closing a module whose help is not open shows nothing and does not fail.
    help::closeHelp("blank_pdf");
    help::closeHelp("tile");
    other->close();
}

// Every line can be read: the text wraps at the area's width, nothing runs
// past the right edge and no sideways scrolling is needed.
TEST_F(HelpWindows, TheLongestLineFitsTheArea)
{
    for (const help::HelpInfo& h : help::helpWindows()) {
        SCOPED_TRACE(h.name.toStdString());
        QWidget* w = ui::window(h.name);
        ASSERT_NE(w, nullptr);
        w->show();
        auto* area = w->findChild<QTextEdit*>("TextArea1");
        ASSERT_NE(area, nullptr);
        EXPECT_LE(area->document()->idealWidth(), area->viewport()->width());
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
