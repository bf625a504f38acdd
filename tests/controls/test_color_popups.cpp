// Colour pop-ups: rows and colour texts, selection by name, and the "Custom"
// row asking for CMYK values.
#include "ScriptedDialogs.h"
#include "app/Module1.h"
#include "controls/album_color_picker.h"
#include "controls/color_picker.h"
#include "platform/ui/Layout.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QStringList kPickerNames = {"None",    "Black",  "White",   "Red",     "Green",
                                  "Blue",    "Cyan",   "Magenta", "Yellow",  "Gray 20",
                                  "Gray 50", "Custom", "Gradient", "Random"};
const QStringList kPickerValues = {"None",    "0 0 0 1", "0 0 0 0",  "0 1 1 0",  "1 0 1 0",
                                   "1 1 0 0", "1 0 0 0", "0 1 0 0",  "0 0 1 0",  "0 0 0 .2",
                                   "0 0 0 .5", "0 0 0 0", "Gradient", "Random"};

class ColorPopups : public ::testing::Test
{
protected:
    void SetUp() override { Module1::reset(); }
};

TEST_F(ColorPopups, RowsNamesAndColourTexts)
{
    color_picker p;
    album_color_picker a;
    QStringList rows, albumRows;
    for (int i = 0; i < p.count(); ++i)
        rows << p.itemText(i);
    for (int i = 0; i < a.count(); ++i)
        albumRows << a.itemText(i);
    EXPECT_EQ(rows, kPickerNames);
    EXPECT_EQ(p.cname(), kPickerNames);
    EXPECT_EQ(p.cvalue(), kPickerValues);
    const QStringList albumNames = kPickerNames.mid(1) + QStringList{"Jpeg", "None"};
    EXPECT_EQ(albumRows, albumNames);
    EXPECT_EQ(p.currentIndex(), 0);
    EXPECT_EQ(a.currentIndex(), 0);

    // every row but "Custom" gives its colour text without asking
    ScriptedDialogs none;
    for (int i = 0; i < p.count(); ++i)
        if (p.cname()[i] != "Custom") {
            EXPECT_EQ(p.color_value(i), kPickerValues[i]) << i;
        }
    struct AlbumRow
    {
        int row;
        const char* value;
    };
    for (const AlbumRow& r : {AlbumRow{0, "0 0 0 1"}, AlbumRow{1, "0 0 0 0"},
                              AlbumRow{12, "Random"}, AlbumRow{13, "Jpeg"}, AlbumRow{14, "None"}})
        EXPECT_EQ(a.color_value(r.row), r.value) << r.row;
    EXPECT_EQ(p.color_value(-1), "");
    EXPECT_EQ(p.color_value(14), "");
    EXPECT_EQ(none.calls().size(), 0);
}

TEST_F(ColorPopups, SetColorSelectsByNameAndRunsTheChangeHandler)
{
    struct Case
    {
        const char* name;
        int picker; // row of color_picker
        int album;  // row of album_color_picker
    };
    const Case cases[] = {
        {"None", 0, 14}, {"Gradient", 12, 11}, {"black", 1, 0},  {"Jpeg", -1, 13},
        {"0 0 0 1", -1, -1}, {"Purple", -1, -1}, {"Gray 50", 10, 9},
    };
    for (const Case& c : cases) {
        color_picker p;
        album_color_picker a;
        p.set_color("Red");
        a.set_color("Red");
        QString seen = "no change";
        QObject::connect(&p, &QComboBox::currentIndexChanged,
                         [&](int i) { seen = p.color_value(i); });
        p.set_color(c.name);
        a.set_color(c.name);
        EXPECT_EQ(p.currentIndex(), c.picker) << c.name;
        EXPECT_EQ(a.currentIndex(), c.album) << c.name;
        EXPECT_EQ(seen, c.picker < 0 ? QString() : kPickerValues[c.picker]) << c.name;
    }
}

TEST_F(ColorPopups, CustomAsksEachTimeAndKeepsTheColourOnCancel)
{
    color_picker p;
    ScriptedDialogs answers;
    answers.expectDialog("cmyk_values", {{"accepted", true}, {"cmyk", ".20 0 1 0"}})
        .expectDialog("cmyk_values", {{"accepted", false}, {"cmyk", ".20 0 1 0"}});
    EXPECT_EQ(p.color_value(3), "0 1 1 0");
    EXPECT_EQ(p.color_value(11), ".20 0 1 0");
    // Cancel: the colour given last, never an empty text (read as white)
    EXPECT_EQ(p.color_value(11), ".20 0 1 0");
    EXPECT_TRUE(answers.allAnswered());

    album_color_picker a;
    ScriptedDialogs cancelFirst;
    cancelFirst.expectDialog("cmyk_values", {{"accepted", false}, {"cmyk", "0 0 0 1"}});
    EXPECT_EQ(a.color_value(10), "0 0 0 1"); // Black, the row selected at opening
}

TEST_F(ColorPopups, CustomWhileReplayingGivesEmptyWithoutAsking)
{
    color_picker p;
    ScriptedDialogs none;
    for (const char* mode : {"r", "R"}) {
        Module1::run_mode = mode;
        EXPECT_EQ(p.color_value(11), "");
    }
    EXPECT_EQ(none.calls().size(), 0);
    for (const char* mode : {"", "n"}) {
        Module1::run_mode = mode;
        none.expectDialog("cmyk_values", {{"accepted", true}, {"cmyk", "1 1 1 1"}});
        EXPECT_EQ(p.color_value(11), "1 1 1 1");
    }
    EXPECT_TRUE(none.allAnswered());
}

TEST_F(ColorPopups, PlacedByNameInAWindow)
{
    QWidget w;
    w.setObjectName("win");
    auto* p = ui::place<color_picker>(&w, "cut_color_picker", {}, 10, 20, 100, 20);
    EXPECT_EQ(ui::control<color_picker>(&w, "cut_color_picker"), p);
    EXPECT_EQ(p->geometry(), QRect(10, 20, 100, 20));
    EXPECT_EQ(p->count(), 14);
    EXPECT_EQ(p->currentIndex(), 0);
}

} // namespace
