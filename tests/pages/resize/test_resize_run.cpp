// The resize window's run: closing messages, the check of the viewer's
// measurements, refusals, the hand-over of outputs, and the script step
// written, replayed under other units, and run by a replayed script.
#include "ResizeTest.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "controls/page_list.h"
#include "pages/PagesWindows.h"
#include "pages/resize/ResizeWindow.h"

#include <QRadioButton>
#include <QRegularExpression>

class ResizeRunTest : public ResizeTest
{
protected:
    ResizeWindow* open()
    {
        auto* w = new ResizeWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    QString out(const QString& name) const { return QDir(dir).filePath(name); }
};

TEST_F(ResizeRunTest, OneDocumentOrSeveral)
{
    ResizeWindow* w = open();
    ui::setText(w->leftm, "5");
    const QString a = a4("a.pdf");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Resized a_resized.pdf file created.");
        drop(w->action_button, {a});
    }
    EXPECT_NEAR(media(out("a_resized.pdf"), 1)[2], kA4w + 14.17, 0.01);
    EXPECT_EQ(Module1::files, QStringList{a});
    EXPECT_EQ(w->action_button->text(), "Resize Pages");
    EXPECT_EQ(w->pdf_file->text(), "");
    EXPECT_EQ(Module1::pdfo->GetInPageCount(), 0); // the import is closed

    const QString b = a4("b.pdf"), c = a4("c.pdf");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("3 files resized");
        drop(w->action_button, {a, b, c});
    }
    // The last one unreadable: its own message, no closing message.
    const QString bad = makeFile(dir, "d.pdf", "%PDF-1.4\nrubbish");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Unable to open d.pdf: it is damaged, empty or not a PDF file.");
        drop(w->action_button, {b, bad});
    }
    EXPECT_FALSE(QFileInfo::exists(out("d_resized.pdf")));
}

TEST_F(ResizeRunTest, MarginCodesNeedTheViewersMeasurementsOfThisFile)
{
    ResizeWindow* w = open();
    const QString a = a4("a.pdf"), b = a4("b.pdf");
    ui::setText(w->leftm, "W+5");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Details not available");
        drop(w->action_button, {a});
    }
    measured(b, {"TOP LEFT"}, 10, 10, 10, 10);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(QDir::toNativeSeparators(a) + "\r\r" + QDir::toNativeSeparators(b)
                              + "\r\rInvalid details");
        drop(w->action_button, {a, b});
    }
    EXPECT_FALSE(QFileInfo::exists(out("a_resized.pdf")));
    EXPECT_FALSE(QFileInfo::exists(out("b_resized.pdf")));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Resized b_resized.pdf file created.");
        drop(w->action_button, {b});
    }
    EXPECT_NEAR(media(out("b_resized.pdf"), 1)[2], kA4w + 14.17 - 10, 0.01); // 5 mm kept left of the content
    // Set size: no check, "max" is no code.
    Module1::pdf_name.clear();
    tick(w, "set_size", true);
    ui::setText(w->leftm, "max");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Resized a_resized.pdf file created.");
        drop(w->action_button, {a});
    }
}

TEST_F(ResizeRunTest, EachModeCallsItsWriter)
{
    ResizeWindow* w = open();
    const QString a = a4("a.pdf");
    ScriptedDialogs dialogs;
    dialogs.allowAnyMessages();
    for (const char* box : {"as_bleed_pdf", "as_bleed_jpeg"}) {
        tick(w, box, true);
        QFile::remove(out("a_bleed.pdf"));
        drop(w->action_button, {a});
        EXPECT_NEAR(media(out("a_bleed.pdf"), 1)[2], 606.62, 0.01) << box;
        EXPECT_EQ(w->pdf_out, out("a_bleed.pdf"));
    }
    EXPECT_EQ(dialogs.messages(), QStringList(2, "Resized a_bleed.pdf file created."));
}

TEST_F(ResizeRunTest, TheStepTextAndItsReplayUnderOtherUnits)
{
    ResizeWindow* w = open();
    type(w, "topm", "3");
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(w->topm, &ret);
    ui::setChecked(w->sides(3), true);
    ui::setText(w->pg_no, "1-4");
    w->topm->setFocus();
    ui::setText(w->topm, "3.00");
    for (measure_n* f : {w->bottomm, w->leftm, w->rightm})
        ui::setText(f, "3.00");
    const QString line
        = "as_bleed_pdf~0|as_bleed_jpeg~0|common~0|set_size~0|crop_page~0|topm~3.00mm|leftm~3.00mm|"
          "rightm~3.00mm|bottomm~3.00mm|cut_mark_length~mm|fill_color_picker~2|fill_col~0 0 0 0|"
          "font_size~10|desc~|anchor~0,0,0,0,1,0,0,0,0|sides~0,0,0,1|pg_no~1-4";
    EXPECT_EQ(w->scriptLine(), line);

    for (auto [unit, value] : {std::pair{"mm", "3.00"}, {"in", "0.12"}, {"cm", "0.30"}, {"pt", "8.50"}}) {
        Module1::pref_unit = unit;
        Module1::run_mode = "r";
        replayLine(line);
        ResizeWindow* r = open();
        EXPECT_EQ(r->topm->text(), value) << unit;
        EXPECT_EQ(r->rightm->text(), value) << unit;
        EXPECT_EQ(r->cut_mark_length->text(), "") << unit;
        EXPECT_EQ(r->pg_no->text(), "1-4");
        EXPECT_TRUE(r->sides(3)->isChecked());
        Module1::script_file.close();
    }
}

TEST_F(ResizeRunTest, WordsAndCodesTravelAsTyped)
{
    ResizeWindow* w = open();
    tick(w, "set_size", true);
    ui::setText(w->leftm, "max");
    ui::setText(w->rightm, "min");
    EXPECT_TRUE(w->scriptLine().contains("|leftm~max|rightm~min|"));
    tick(w, "crop_page", true);
    ui::setText(w->leftm, "W+5");
    EXPECT_TRUE(w->scriptLine().contains("|crop_page~1|topm~M|leftm~W+5|rightm~M|bottomm~M|"));

    Module1::pref_unit = "in";
    Module1::run_mode = "r";
    replayLine("set_size~1|leftm~max|rightm~minmm");
    ResizeWindow* r = open();
    EXPECT_EQ(r->leftm->text(), "max");
    EXPECT_EQ(r->rightm->text(), "min"); // an older step's "minmm" too
}

struct ReplayCase
{
    const char* line;
    const char* control;
    const char* value;
};

class ResizeReplayItemTest : public ResizeRunTest, public ::testing::WithParamInterface<ReplayCase>
{
};

TEST_P(ResizeReplayItemTest, OneItemReplayed)
{
    Module1::run_mode = "r";
    replayLine(GetParam().line);
    ScriptedDialogs noDialogs; // the "Custom" row asks nothing while replaying
    ResizeWindow* w = open();
    EXPECT_EQ(stateOf(w, GetParam().control), GetParam().value) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Items, ResizeReplayItemTest,
    ::testing::Values(ReplayCase{"topm~mm", "topm", ""}, ReplayCase{"topm~", "topm", "0"},
                      ReplayCase{"fill_color_picker~11|fill_col~0.1 0.2 0.3 0.4", "fill_col",
                                 "0.1 0.2 0.3 0.4"},
                      ReplayCase{"fill_color_picker~3", "fill_col", "0 1 1 0"},
                      ReplayCase{"pg_no~1-4", "pg_no", "1-4"},
                      ReplayCase{"pg_no~1-4", "topm", ""},
                      ReplayCase{"font_size~|desc~Page", "desc", "Page"},
                      ReplayCase{"desc~Page|font_size~", "desc", ""},
                      ReplayCase{"as_bleed_jpeg~1|common~1", "common", "1"},
                      ReplayCase{"as_bleed_pdf~1", "leftm", "2.00"}));

TEST_F(ResizeRunTest, AnchorItemsAndTheSetSizeBoxInEitherOrder)
{
    Module1::run_mode = "r";
    replayLine("anchor~1");
    EXPECT_EQ(open()->anchor_index, 0);
    Module1::script_file.close();
    replayLine("set_size~1|anchor~0,0,1,0,0,0,0,0,0");
    EXPECT_EQ(open()->anchor_index, 2);
    Module1::script_file.close();
    replayLine("anchor~0,0,1,0,0,0,0,0,0|set_size~1");
    EXPECT_EQ(open()->anchor_index, 4);
}

TEST_F(ResizeRunTest, AVariableInALengthAndInTheCaption)
{
    Module1::run_mode = "r";
    Module1::script_key = {"m"};
    Module1::script_var = {"5"};
    replayLine("topm~{m}|desc~A{x}B");
    ResizeWindow* w = open();
    EXPECT_EQ(w->topm->text(), "5.00");
    EXPECT_EQ(w->desc->text(), "AB");
}

TEST_F(ResizeRunTest, RecordingWritesTheStepAndHandsOnTheOutputs)
{
    ResizeWindow* w = open();
    ui::setText(w->leftm, "5");
    const QString a = a4("a.pdf"), b = a4("b.pdf");
    Module1::run_mode = "n";
    const QString script = QDir(dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("2 files resized");
        drop(w->action_button, {a, b});
    }
    Module1::script_file_out.close();
    EXPECT_EQ(Module1::files, (QStringList{out("a_resized.pdf"), out("b_resized.pdf")}));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QRegularExpression("[\r\n]+"));
    EXPECT_EQ(lines.value(0), "resize");
    EXPECT_EQ(lines.value(1), w->scriptLine());
    EXPECT_TRUE(lines.value(1).contains("|leftm~5mm|"));
}

TEST_F(ResizeRunTest, AReplayedStepRunsAndClosesItsWindow)
{
    registerPagesWindows();
    Module1::run_mode = "r";
    replayLine("as_bleed_pdf~1");
    Module1::files = {a4("a.pdf")};
    ScriptedDialogs noMessages;
    ResizeWindow* w = resize();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(resize(), w);
    Module1::openwindows = {"resize"};
    QTest::qWait(200);
    EXPECT_EQ(Module1::files, QStringList{out("a_bleed.pdf")});
    EXPECT_EQ(ui::existingWindow("resize"), nullptr);
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}

TEST_F(ResizeRunTest, TheRegisteredWindowItsHelpDragsAndACancelledDialog)
{
    registerPagesWindows();
    QList<QWidget*> shown;
    ui::setModalRunner([&shown](QWidget* h) {
        shown << h;
        return 0;
    });
    Module1::openwindows << "main" << "resize";
    QPointer<ResizeWindow> w = resize();
    ASSERT_TRUE(w);
    w->help_button->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->objectName(), "help_resize");
    EXPECT_EQ(shown[0]->windowTitle(), "RESIZE - Help");

    dragEnter(w->action_button, {QDir(dir).filePath("A.PDF")});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 255, 0));
    dragEnter(w->action_button, {QDir(dir).filePath("a.txt")});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(255, 0, 0));
    dragLeave(w->action_button);
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 0, 0));

    Module1::files = {"kept.pdf"};
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({}, "Select PDF files to resize");
        w->action_button->click();
    }
    EXPECT_EQ(Module1::files, QStringList{"kept.pdf"});

    w->close();
    EXPECT_EQ(Module1::openwindows, QStringList({"main"}));
    EXPECT_EQ(ui::existingWindow("help_resize"), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }, 10000));
}
