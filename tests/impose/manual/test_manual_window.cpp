// The manual imposition window as it opens and closes: its fields in
// millimetres, the sheet presets, the cancel button and the main window's
// MANUAL button.
#include "ManualFixture.h"

#include "app/MainMenu.h"
#include "impose/ImposeWindows.h"
#include "impose/manual/ManualCanvas.h"

#include <QTimer>

namespace {
class ManualWindowTest : public ManualTest
{
};
} // namespace

TEST_F(ManualWindowTest, OpensInMillimetresAndPutsTheUnitBackOnClosing)
{
    Module1::pref_unit = "in";
    Module1::openwindows << "manual";
    ManualWindow* w = open();
    EXPECT_EQ(Module1::pref_unit, "mm");
    EXPECT_EQ(w->windowTitle(), "Manual Imposition");
    EXPECT_EQ(w->size(), QSize(900, 600));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    expectStates(w, {{"sh_wd", "320.00"}, {"sh_ht", "475.00"}, {"prt_wd", "315.00"},
                     {"prt_ht", "450.00"}, {"left_m", "2.50"}, {"right_m", "2.50"},
                     {"top_m", "12.50"}, {"bottom_m", "12.50"}, {"bleed", "0.00"},
                     {"bleed_offset", "1.00mm"}, {"sheet_no", "1"}, {"cut_mark", "1"},
                     {"set_names", "None"}, {"action_button", "Impose Pages"},
                     {"copyright_label", "Notice line"}, {"free", "0"},
                     {"pdf_file", "", 0}, {"script_button", nullptr, -1, 0},
                     {"unit_label", "mm"}, {"g_x", "0"}, {"shift_amt", "1.00"}});
    EXPECT_TRUE(w->right_m->isReadOnly());
    EXPECT_TRUE(w->bottom_m->isReadOnly());
    EXPECT_EQ(w->set_names->count(), 2);
    EXPECT_EQ(w->page_details->rowCount(), 0);
    EXPECT_EQ(w->page_details->columnCount(), 8);
    EXPECT_EQ(w->page_details->horizontalHeader()->length(), 420);
    EXPECT_EQ(w->page_details->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(w->sheet_count, 1);
    EXPECT_EQ(w->zoom, 1.0);
    EXPECT_EQ(w->sheets->geometry(), QRect(66, 60, 320, 475));
    w->close();
    EXPECT_EQ(Module1::pref_unit, "in");
    EXPECT_FALSE(Module1::openwindows.contains("manual"));
}

TEST_F(ManualWindowTest, PresetsFillTheSheetAndTheMargins)
{
    addSheetPreset("Big", {"Big:type:sheet", "Big:pref_unit:in", "Big:sh_wd:12.6",
                           "Big:sh_ht:18", "Big:prt_wd:12", "Big:prt_ht:17"});
    ManualWindow* w = open();
    EXPECT_EQ(w->set_names->count(), 3);
    EXPECT_EQ(w->set_names->itemText(1), "Big");
    act(w, {"set_names>Big"});
    expectStates(w, {{"sh_wd", "320.04"}, {"sh_ht", "457.20"}, {"prt_wd", "304.80"},
                     {"prt_ht", "431.80"}, {"left_m", "7.62"}, {"right_m", "7.62"},
                     {"top_m", "12.70"}, {"bottom_m", "12.70"}, {"unit_label", "mm"}});
    act(w, {"set_names>Custom"});
    expectStates(w, {{"sh_wd", "320.00"}, {"sh_ht", "475.00"}, {"prt_wd", "315.00"},
                     {"prt_ht", "450.00"}, {"left_m", "2.50"}, {"top_m", "12.50"},
                     {"bleed_offset", "1.00mm"}});
    // A taller sheet scales the canvas down to fit 475 pixels.
    act(w, {"sh_ht=950"});
    EXPECT_DOUBLE_EQ(w->zoom, 0.5);
    EXPECT_EQ(w->sheets->size(), QSize(160, 475));
}

TEST_F(ManualWindowTest, CutMarksChangeNothing)
{
    ManualWindow* w = open();
    setRows(w, {{"100", "150", "1", "", "2.5", "200", "1"}});
    const auto rows = w->pageTable().rows();
    tick(w, "cut_mark", false);
    tick(w, "cut_mark", true);
    EXPECT_EQ(w->pageTable().rows(), rows);
    expectStates(w, {{"sh_wd", "320.00"}, {"action_button", "Impose Pages"}});
}

TEST_F(ManualWindowTest, EscapePressesTheCancelButton)
{
    ManualWindow* w = open();
    setRows(w, {{"100", "150", "", "", "", "", "1"}});
    ui::setCaption(w->action_button, "Create PDF");
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(w->page_details->rowCount(), 0);
    EXPECT_EQ(ui::caption(w->action_button), "Impose Pages");
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ManualWindowTest, TheManualButtonOpensOneWindow)
{
    registerImposeWindows();
    QList<QPointer<QWidget>> shown;
    ScriptedDialogs dialogs;
    dialogs.allowAnyMessages();
    ui::setModalRunner([&shown](QWidget* w) {
        shown << w;
        w->show(); // stays open
        return 0;
    });
    MainMenu* menu = main_menu();
    menu->menu_Action(131);
    menu->menu_Action(131);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->objectName(), "manual");
    EXPECT_EQ(manual(), shown[0].data());
    EXPECT_EQ(Module1::openwindows.count("manual"), 1);
    shown[0]->close();
    EXPECT_FALSE(Module1::openwindows.contains("manual"));
    m_windows << shown[0] << menu;
}

TEST_F(ManualWindowTest, TheCanvasDrawsTheCurrentSheetFromTheList)
{
    ManualWindow* w = open();
    setRows(w, {{"100", "50", "1", "", "10", "60", "1"}, {"100", "50", "2", "", "200", "300", "1"},
                {"100", "50", "1", "X", "200", "300", "1"}});
    w->current_page = -1;
    auto picture = [w] {
        QImage img(w->sheets->size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        w->sheets->render(&img);
        return img;
    };
    auto inked = [](const QImage& img, int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (qRed(img.pixel(x + dx, y + dy)) < 100 && qGreen(img.pixel(x + dx, y + dy)) < 100)
                    return true;
        return false;
    };
    QImage img = picture();
    EXPECT_TRUE(inked(img, 60, 10));   // top edge of the page on sheet 1
    EXPECT_TRUE(inked(img, 10, 35));   // its left edge
    EXPECT_FALSE(inked(img, 250, 250)); // the page of sheet 2 and the oversize page
    ui::setText(w->sheet_no, "2");
    img = picture();
    EXPECT_FALSE(inked(img, 60, 10));
    EXPECT_TRUE(inked(img, 250, 250));
}
