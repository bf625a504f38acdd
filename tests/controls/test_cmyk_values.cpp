// CMYK values dialog: colour arithmetic, opening, the two editing modes, OK
// with its black question, Cancel and COPY.
#include "DialogHelpers.h"
#include "ScriptedDialogs.h"
#include "app/Module1.h"
#include "controls/CmykMath.h"
#include "controls/cmyk_values.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* const kInk[4] = {"cyan", "magenta", "yellow", "black"};

cmykmath::Inks inksOf(const QStringList& fields)
{
    return {fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble()};
}

TEST(CmykMath, ColorTextOfInks)
{
    struct Case
    {
        cmykmath::Inks inks;
        const char* text;
    };
    const Case cases[] = {
        {{0, 100, 100, 0}, "0 1 1 0"},
        {{12.7, 0, 0.4, 99.6}, ".13 0 0 1"},
        {{20, 0, 0, 100}, ".20 0 0 1"},
        {{0, 5, 50, 100}, "0 .05 .50 1"},
        {{12.5, 0.5, 99.5, 0.3}, ".13 .01 1 0"},
        {{28.5, 57.5, 0, 0}, ".29 .58 0 0"}, // ties go up, binary noise or not
        {{-5, 150, 1e12, -1e12}, "0 1 1 0"},  // kept within 0..1
    };
    for (const Case& c : cases)
        EXPECT_EQ(cmykmath::colorText(c.inks).toStdString(), c.text);
}

TEST(CmykMath, SwatchOfInks)
{
    struct Case
    {
        cmykmath::Inks inks;
        QColor rgb;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, QColor(255, 255, 255)},
        {{0, 0, 0, 100}, QColor(0, 0, 0)},
        {{100, 0, 0, 0}, QColor(0, 255, 255)},
        {{30, 0, 0, 0}, QColor(178, 255, 255)}, // 76.5 rounds to 77
        {{20, 0, 0, 10}, QColor(178, 229, 229)},
        {{12.7, 0, 0, 0}, QColor(224, 255, 255)}, // whole part 12: 30.6 -> 31
        {{80, 0, 0, 80}, QColor(0, 51, 51)},
        {{-20, 0, 0, 0}, QColor(255, 255, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cmykmath::swatch(c.inks), c.rgb) << c.inks[0] << " " << c.inks[3];
}

TEST(CmykMath, InksOfScreenColor)
{
    struct Case
    {
        int r, g, b;
        std::array<int, 4> inks;
    };
    const Case cases[] = {
        {255, 0, 0, {0, 100, 100, 0}},  {255, 255, 255, {0, 0, 0, 0}},
        {0, 0, 0, {0, 0, 0, 100}},      {128, 128, 128, {0, 0, 0, 49}},
        {200, 100, 50, {0, 50, 75, 21}}, {0, 255, 255, {100, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cmykmath::fromScreenColor(c.r, c.g, c.b), c.inks) << c.r << "," << c.g << "," << c.b;
}

TEST(CmykMath, ColorTextReadAsInks)
{
    EXPECT_EQ(cmykmath::fromColorText("0 .5 1 .25"), (cmykmath::Inks{0, 50, 100, 25}));
    EXPECT_EQ(cmykmath::fromColorText("None"), (cmykmath::Inks{0, 0, 0, 0}));
    EXPECT_EQ(cmykmath::fromColorText(".2  x"), (cmykmath::Inks{20, 0, 0, 0}));
    EXPECT_EQ(cmykmath::percentText(.29 * 100), "29");
    EXPECT_EQ(cmykmath::percentText(.125 * 100), "12.5");
    EXPECT_EQ(cmykmath::percentText(.5 * 100), "50");
}

class CmykDialog : public ::testing::Test
{
protected:
    void SetUp() override { Module1::reset(); }
    void TearDown() override { dispose(d); }

    void open(const QString& cmyk)
    {
        Module1::cmyk = cmyk;
        d = openDialog<cmyk_values>();
    }
    QLineEdit* field(int i) const { return ui::control<QLineEdit>(d, kInk[i]); }
    QSlider* slider(int i) const { return ui::control<QSlider>(d, QString(kInk[i]) + "_slider"); }
    QCheckBox* mode() const { return ui::control<QCheckBox>(d, "enter_values"); }
    void type(int i, const QString& text)
    {
        field(i)->selectAll();
        QTest::keyClicks(field(i), text);
    }
    QStringList fields() const
    {
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << field(i)->text();
        return out;
    }
    QList<int> sliders() const
    {
        QList<int> out;
        for (int i = 0; i < 4; ++i)
            out << slider(i)->value();
        return out;
    }

    QPointer<cmyk_values> d;
};

TEST_F(CmykDialog, LayoutFollowsItsTable)
{
    open("");
    EXPECT_EQ(d->windowTitle(), "CMYK Color Values");
    EXPECT_EQ(d->size(), QSize(394, 258));
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    struct Place
    {
        const char* name;
        const char* caption;
        QRect rect;
    };
    const Place places[] = {
        {"enter_values", "Enter Values", {80, 20, 100, 20}},
        {"PushButton3", "COPY", {269, 20, 59, 20}},
        {"Label1", "Cyan", {11, 52, 59, 20}},
        {"Label4", "Black", {11, 148, 59, 20}},
        {"magenta", nullptr, {82, 84, 32, 22}},
        {"yellow_slider", nullptr, {126, 118, 100, 23}},
        {"color_box", nullptr, {238, 52, 120, 120}},
        {"Label5", "Displayed color is only indicative not accurate", {0, 182, 394, 20}},
        {"PushButton1", "Cancel", {118, 218, 59, 20}},
        {"PushButton2", "OK", {196, 218, 80, 20}},
    };
    for (const Place& p : places) {
        QWidget* w = ui::control<QWidget>(d, p.name);
        EXPECT_EQ(w->geometry(), p.rect) << p.name;
        if (p.caption) {
            EXPECT_EQ(ui::caption(w), p.caption) << p.name;
        }
    }
    EXPECT_TRUE(ui::control<QPushButton>(d, "PushButton2")->isDefault());
    EXPECT_EQ(slider(0)->pageStep(), 20);
    EXPECT_EQ(slider(0)->maximum(), 100);
}

TEST_F(CmykDialog, OpeningFromAnEmptyColourShowsBlack)
{
    open("");
    EXPECT_EQ(Module1::cmyk, "0 0 0 1");
    EXPECT_EQ(fields(), QStringList({"0", "0", "0", "100"}));
    EXPECT_EQ(sliders(), QList<int>({0, 0, 0, 100}));
    EXPECT_EQ(d->swatchColor(), QColor(0, 0, 0));
    EXPECT_TRUE(mode()->isChecked());
    EXPECT_TRUE(field(0)->isEnabled());
    EXPECT_FALSE(slider(0)->isEnabled());
    press(d, "PushButton2");
    EXPECT_TRUE(closedAndGone(d));
    EXPECT_EQ(Module1::cmyk, "0 0 0 1");
}

TEST_F(CmykDialog, OpeningReadsTheStartingColour)
{
    struct Case
    {
        const char* cmyk;
        QStringList fields;
        QList<int> sliders;
    };
    const Case cases[] = {
        {".29 .5 .125 0", {"29", "50", "12.5", "0"}, {29, 50, 12, 0}},
        {"None", {"0", "0", "0", "0"}, {0, 0, 0, 0}},
        {"1 .2", {"100", "20", "0", "0"}, {100, 20, 0, 0}},
    };
    for (const Case& c : cases) {
        open(c.cmyk);
        EXPECT_EQ(fields(), c.fields) << c.cmyk;
        EXPECT_EQ(sliders(), c.sliders) << c.cmyk;
        EXPECT_EQ(d->swatchColor(), cmykmath::swatch(inksOf(c.fields))) << c.cmyk;
        dispose(d);
    }
}

TEST_F(CmykDialog, TypingMovesSliderAndSwatch)
{
    open("0 0 0 0");
    type(0, "12.7");
    EXPECT_EQ(slider(0)->value(), 12);
    EXPECT_EQ(d->swatchColor(), QColor(224, 255, 255));
    type(1, "abc");
    EXPECT_EQ(slider(1)->value(), 0);
    press(d, "PushButton2");
    EXPECT_EQ(Module1::cmyk, ".13 0 0 0");
}

TEST_F(CmykDialog, OkAsksOnlyWhenFullBlackIsMixed)
{
    struct Case
    {
        QStringList inks;
        int question; // -1 none, 0 answered No, 1 answered Yes
        const char* stored; // nullptr: stays open, colour unchanged
    };
    const Case cases[] = {
        {{"1", "0", "0", "100"}, 0, nullptr},
        {{"1", "0", "0", "100"}, 1, ".01 0 0 1"},
        {{"0.3", "0", "0", "100"}, 1, "0 0 0 1"},
        {{"0", "0", "0", "100"}, -1, "0 0 0 1"},
        {{"50", "0", "0", "99.9"}, -1, ".50 0 0 1"},
        {{"50", "0", "0", "100.2"}, -1, ".50 0 0 1"},
        {{"0", "0", "20", "100"}, 1, "0 0 .20 1"},
    };
    for (const Case& c : cases) {
        ScriptedDialogs answers;
        if (c.question >= 0)
            answers.expectConfirm(c.question == 1, "Black is 100%. Ok to proceed ?");
        open("0 .4 0 0");
        for (int i = 0; i < 4; ++i)
            type(i, c.inks[i]);
        press(d, "PushButton2");
        if (c.stored) {
            EXPECT_TRUE(closedAndGone(d)) << c.inks.join(' ').toStdString();
            EXPECT_EQ(Module1::cmyk, c.stored);
        } else {
            EXPECT_TRUE(stillOpen(d));
            EXPECT_EQ(Module1::cmyk, "0 .4 0 0");
            EXPECT_EQ(fields(), c.inks);
        }
        EXPECT_TRUE(answers.allAnswered());
        dispose(d);
    }
}

TEST_F(CmykDialog, CancelKeepsTheCallersColour)
{
    open(".2 0 1 0");
    type(0, "70");
    press(d, "PushButton1");
    EXPECT_TRUE(closedAndGone(d));
    EXPECT_EQ(Module1::cmyk, ".2 0 1 0");
}

TEST_F(CmykDialog, EscapeDoesNotLeave)
{
    open("");
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(stillOpen(d));
}

// OK is the dialog's default button: Return in a field presses it.
TEST_F(CmykDialog, ReturnInAFieldPressesOk)
{
    open("0 0 0 0");
    type(0, "12.7");
    QTest::keyClick(field(0), Qt::Key_Escape);
    EXPECT_TRUE(stillOpen(d));
    QTest::keyClick(field(0), Qt::Key_Return);
    EXPECT_TRUE(closedAndGone(d));
    EXPECT_EQ(Module1::cmyk, ".13 0 0 0");
}

TEST_F(CmykDialog, SliderModeDrivesTheFields)
{
    open("0 0 0 0");
    mode()->click();
    EXPECT_FALSE(field(1)->isEnabled());
    EXPECT_TRUE(slider(1)->isEnabled());
    slider(1)->setValue(37);
    EXPECT_EQ(field(1)->text(), "37");
    EXPECT_EQ(d->swatchColor(), QColor(255, 161, 255));
    // switching back copies nothing
    type(0, "5");
    EXPECT_EQ(field(0)->text(), "0");
    mode()->click();
    EXPECT_EQ(slider(0)->value(), 0);
    press(d, "PushButton2");
    EXPECT_EQ(Module1::cmyk, "0 .37 0 0");
}

TEST_F(CmykDialog, CopyTakesThePickedColour)
{
    struct Case
    {
        uint32_t rgb;
        bool sliderMode;
        QStringList fields;
        const char* stored;
    };
    const Case cases[] = {
        {0x000000, false, {"0", "0", "0", "100"}, "0 0 0 1"}, // nothing picked yet
        {0xff0000, false, {"0", "100", "100", "0"}, "0 1 1 0"},
        {0xc86432, false, {"0", "50", "75", "21"}, "0 .50 .75 .21"},
        {0x808080, true, {"0", "0", "0", "49"}, "0 0 0 .49"},
    };
    for (const Case& c : cases) {
        Module1::color_in_memory = c.rgb;
        open(".1 .1 .1 0");
        if (c.sliderMode)
            mode()->click();
        const QList<int> before = sliders();
        const QColor swatchBefore = d->swatchColor();
        press(d, "PushButton3");
        EXPECT_EQ(fields(), c.fields);
        if (c.sliderMode) {
            EXPECT_EQ(sliders(), before);
            EXPECT_EQ(d->swatchColor(), swatchBefore);
        } else {
            QList<int> want;
            for (const QString& f : c.fields)
                want << f.toInt();
            EXPECT_EQ(sliders(), want);
            EXPECT_EQ(d->swatchColor(), cmykmath::swatch(inksOf(c.fields)));
        }
        press(d, "PushButton2");
        EXPECT_EQ(Module1::cmyk, c.stored);
        dispose(d);
    }
}

} // namespace
