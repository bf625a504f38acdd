// The manual window's sheet: the canvas drawn from the list (front, back,
// turned, current row), the preview's scale, the pointer placing the current
// row, moving between sheets, CLEAR and NEW, and the back side.
#include "ManualFixture.h"

#include "impose/manual/ManualCanvas.h"

#include <QMouseEvent>

namespace {

class ManualSheet : public ManualTest
{
protected:
    // The pixels of a colour (within 60 of each channel) as their bounding box.
    static QRect inked(const QImage& img, QColor c)
    {
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                if (std::abs(p.red() - c.red()) < 60 && std::abs(p.green() - c.green()) < 60
                    && std::abs(p.blue() - c.blue()) < 60)
                    box |= QRect(x, y, 1, 1);
            }
        return box;
    }
    static void press(ManualWindow* w, QPoint p)
    {
        QTest::mousePress(w->sheets, Qt::LeftButton, {}, p);
    }
    static void drag(ManualWindow* w, QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), w->sheets->mapToGlobal(QPointF(p)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->sheets, &e);
    }
};

struct Outline
{
    const char* name;
    const char* r;
    bool back;
    QRect box; // pixels the red outline covers at zoom 1
};

class ManualOutline : public ManualSheet, public ::testing::WithParamInterface<Outline>
{
};

} // namespace

TEST_P(ManualOutline, CoversThePixelsOfThePlacement)
{
    const Outline& o = GetParam();
    ManualWindow* w = open();
    act(w, {"left_m=0", "top_m=0", "prt_wd=0", "prt_ht=0"}); // no print area in the way
    setRows(w, {{"100", "50", "1", o.r, "10", "60", "1"}});
    w->current_page = 0;
    tick(w, "back_side", o.back);
    ASSERT_EQ(w->zoom, 1.0);
    const QRect red = inked(picture(w), QColor(255, 0, 0));
    // The outline and the label are red; the outline spans the box.
    EXPECT_NEAR(red.left(), o.box.left(), 1);
    EXPECT_NEAR(red.right(), o.box.right(), 1);
    EXPECT_NEAR(red.top(), o.box.top(), 1);
    EXPECT_NEAR(red.bottom(), o.box.bottom(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ManualOutline,
    ::testing::Values(Outline{"Front", "", false, QRect(QPoint(10, 10), QPoint(110, 60))},
                      Outline{"Front90", "90", false, QRect(QPoint(10, 60), QPoint(60, 160))},
                      Outline{"Back", "", true, QRect(QPoint(210, 10), QPoint(310, 60))},
                      Outline{"Back90", "90", true, QRect(QPoint(260, 60), QPoint(310, 160))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManualSheet, OnlyTheCurrentRowIsRedAndOverlapHidesWhatLiesUnder)
{
    ManualWindow* w = open();
    setRows(w, {{"100", "100", "1", "", "10", "110", "1"}, {"100", "100", "1", "", "60", "160", "1"},
                {"100", "100", "2", "", "10", "110", "1"}});
    w->current_page = 2; // on another sheet: nothing red
    EXPECT_TRUE(inked(picture(w), QColor(255, 0, 0)).isNull());
    w->current_page = 0;
    EXPECT_EQ(inked(picture(w), QColor(255, 0, 0)).right(), 110);
    // The first page's right edge runs through the second page at x 110, y 100.
    EXPECT_EQ(picture(w).pixelColor(110, 100), QColor(255, 0, 0));
    tick(w, "overlap", true);
    EXPECT_EQ(picture(w).pixelColor(110, 100), QColor(Qt::white));
}

TEST_F(ManualSheet, SelectingARowMakesItCurrent)
{
    ManualWindow* w = open();
    setRows(w, {{"100", "100", "1", "", "10", "110", "1"}, {"100", "100", "1", "", "60", "160", "1"}});
    w->page_details->selectRow(1);
    EXPECT_EQ(w->current_page, 1);
    w->page_details->selectRow(-1);
    EXPECT_EQ(w->current_page, -1);
}

struct Scale
{
    double w, h, zoom;
    QSize canvas, frame;
};

class ManualScale : public ManualSheet, public ::testing::WithParamInterface<Scale>
{
};

TEST_P(ManualScale, TheSheetFitsThePreviewBox)
{
    const Scale& s = GetParam();
    ManualWindow* w = open();
    type(w, "sh_wd", QString::number(s.w));
    type(w, "sh_ht", QString::number(s.h));
    EXPECT_DOUBLE_EQ(w->zoom, s.zoom);
    EXPECT_EQ(w->sheets->size(), s.canvas);
    EXPECT_EQ(w->Rectangle1->size(), s.frame);
}

INSTANTIATE_TEST_SUITE_P(Sheets, ManualScale,
                         ::testing::Values(Scale{320, 475, 1, {320, 475}, {322, 477}},
                                           Scale{700, 1000, 320.0 / 700, {320, 457}, {322, 459}},
                                           Scale{500, 800, 0.59375, {296, 475}, {298, 477}},
                                           Scale{1000, 700, 0.32, {320, 224}, {322, 226}},
                                           Scale{640, 950, 0.5, {320, 475}, {322, 477}}));

TEST_F(ManualSheet, ASheetSizeOfNothingKeepsTheScale)
{
    ManualWindow* w = open();
    type(w, "sh_wd", "640");
    for (const char* bad : {"0", "", "-5", "abc"}) {
        type(w, "sh_ht", bad);
        EXPECT_DOUBLE_EQ(w->zoom, 0.5) << bad;
        EXPECT_EQ(w->sheets->size(), QSize(320, 237)) << bad;
    }
    type(w, "prt_wd", "450"); // the print size leaves the scale
    EXPECT_DOUBLE_EQ(w->zoom, 0.5);
}

TEST_F(ManualSheet, ThePointerPlacesTheCurrentRow)
{
    ManualWindow* w = open();
    setRows(w, {{"100", "50", "3", "", "", "", "1"}, {"100", "50", "", "X", "", "", "1"}});
    w->current_page = 0;
    w->zoom = 0.5;
    press(w, {101, 37});
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "50", "3", "", "202", "74", "1"}));
    expectStates(w, {{"loc_x", "202.00"}, {"loc_y", "74.00"}});
    drag(w, {-10, 5}); // past the left edge: kept as it comes
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "50", "3", "", "-20", "10", "1"}));
    QTest::mouseRelease(w->sheets, Qt::LeftButton, {}, {0, 0});

    w->zoom = 0.6;
    press(w, {10, 0});
    EXPECT_EQ(w->page_details->cell(0, 5).left(8), "16.66666");
    EXPECT_EQ(w->page_details->cell(0, 6), "0");
    expectStates(w, {{"loc_x", "16.67"}, {"loc_y", "0.00"}});
    QTest::mouseRelease(w->sheets, Qt::LeftButton, {}, {0, 0});

    // An oversize row, or no current row: nothing moves, no drag follows.
    const auto before = w->pageTable().rows();
    for (int current : {1, -1, 7}) {
        w->current_page = current;
        press(w, {50, 50});
        drag(w, {60, 60});
        QTest::mouseRelease(w->sheets, Qt::LeftButton, {}, {0, 0});
        EXPECT_EQ(w->pageTable().rows(), before) << current;
    }
}

TEST_F(ManualSheet, ArrowsMoveBetweenSheetsAndAskBeforeAddingOne)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = open();
    tick(w, "centre_page", true);
    arrow(w->navigate, false); // already on sheet 1
    expectStates(w, {{"sheet_no", "1"}, {"centre_page", "0"}});

    dialogs.expectConfirm(false, "Add one more sheet ?");
    arrow(w->navigate, true);
    EXPECT_EQ(w->sheet_count, 1);
    expectStates(w, {{"sheet_no", "1"}});

    dialogs.expectConfirm(true, "Add one more sheet ?");
    w->sheet_count = 3;
    type(w, "sheet_no", "7");
    arrow(w->navigate, true);
    EXPECT_EQ(w->sheet_count, 4);
    expectStates(w, {{"sheet_no", "4"}});

    type(w, "sheet_no", "2.5");
    arrow(w->navigate, false);
    expectStates(w, {{"sheet_no", "1.5"}});
    type(w, "sheet_no", "");
    arrow(w->navigate, true); // empty reads 0: sheet 1 without a question
    expectStates(w, {{"sheet_no", "1"}});
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(ManualSheet, ClearEmptiesTheSheetShownAndNewStartsAfresh)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = open();
    setRows(w, {{"100", "50", "1", "90", "10", "60", "0.5"}, {"100", "50", "2", "", "10", "60", "1"},
                {"100", "50", "01", "X", "10", "60", "1"}});
    QTest::mouseClick(w->del_button, Qt::LeftButton);
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "50", "", "90", "", "", "0.5"}));
    EXPECT_EQ(rowOf(w, 1), QStringList({"100", "50", "2", "", "10", "60", "1"}));
    EXPECT_EQ(rowOf(w, 2), QStringList({"100", "50", "01", "X", "10", "60", "1"})); // "01" is not "1"

    dialogs.expectConfirm(false, "Clear page details also ?");
    w->sheet_count = 3;
    act(w, {"sheet_no=2", "+duplex", "+back_side", "+lside", "g_x=4", "bleed=3", "loc_x=5"});
    QTest::mouseClick(w->new_button, Qt::LeftButton);
    EXPECT_EQ(column(w, 3), QStringList({"", "", ""}));
    EXPECT_EQ(column(w, 4), QStringList({"90", "", "X"}));
    EXPECT_EQ(w->sheet_count, 1);
    // "Custom" loads the built-in sizes again, bleed and offset included.
    expectStates(w, {{"sheet_no", "1"}, {"lside", "0"}, {"back_side", "0"}, {"g_x", "0"},
                     {"loc_x", ""}, {"set_names", "Custom"}, {"sh_wd", "320.00"},
                     {"left_m", "2.50"}, {"right_m", "2.50"}, {"bleed", "0.00"},
                     {"bleed_offset", "1.00mm"}, {"action_button", "Create PDF"}});

    dialogs.expectConfirm(true, "Clear page details also ?");
    QTest::mouseClick(w->new_button, Qt::LeftButton);
    EXPECT_EQ(w->page_details->rowCount(), 0);
    expectStates(w, {{"action_button", "Impose Pages"}, {"left_m", ""}, {"right_m", "5.00"},
                     {"bleed", "1"}, {"bleed_offset", "0"}});
}

TEST_F(ManualSheet, DuplexBackSideHandsEveryPlacedFrontToItsBack)
{
    ManualWindow* w = open();
    setRows(w, {{"100", "50", "1", "90", "10", "60", "1"}, {"100", "50", "", "", "", "", "1"},
                {"100", "50", "", "", "", "", "1"}, {"100", "50", "1", "", "5", "9", "1"},
                {"100", "50", "1", "", "7", "8", "1"}});
    tick(w, "duplex", true);
    tick(w, "back_side", true);
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "50", "", "", "", "", ""}));
    EXPECT_EQ(rowOf(w, 1), QStringList({"100", "50", "1", "90", "10", "60", "1"}));
    // A back placed by hand beside an unplaced front keeps its place; the
    // last row has no partner.
    EXPECT_EQ(rowOf(w, 3), QStringList({"100", "50", "1", "", "5", "9", "1"}));
    EXPECT_EQ(rowOf(w, 4), QStringList({"100", "50", "1", "", "7", "8", "1"}));
    EXPECT_EQ(ui::caption(w->action_button), "Create PDF");
    // Ticking again loses nothing.
    const auto handed = w->pageTable().rows();
    tick(w, "back_side", false);
    tick(w, "back_side", true);
    EXPECT_EQ(w->pageTable().rows(), handed);

    // Without duplex the back pages come from another document.
    tick(w, "back_side", false);
    tick(w, "duplex", false);
    tick(w, "back_side", true);
    EXPECT_EQ(ui::caption(w->action_button), "Impose Pages");
    EXPECT_EQ(w->pageTable().rows(), handed);
    w->page_details->removeAllRows();
    tick(w, "back_side", false); // an empty list leaves the caption
    EXPECT_EQ(ui::caption(w->action_button), "Impose Pages");
}
