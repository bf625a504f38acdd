// Length fields: conversion while typing, normalisation on focus loss, the
// words and codes that stay, selection on focus gain.
#include "app/Module1.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class LengthFields : public ::testing::Test
{
protected:
    void SetUp() override { Module1::reset(); }

    static void loseFocus(QLineEdit* f)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f, &out);
    }
    static void type(QLineEdit* f, const QString& keys)
    {
        f->clear();
        QTest::keyClicks(f, keys);
    }
};

TEST_F(LengthFields, TypingAUnitEndingConvertsAtOnce)
{
    struct Case
    {
        const char* unit;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"mm", "1in", "25.40"},   {"mm", "2.5cm", "25.00"}, {"mm", "1pt", "1pt"},
        {"in", "25.4mm", "1.00"}, {"in", "2.54cm", "1.00"}, {"IN", "25.4MM", "1.00"},
        {"cm", "10mm", "1.00"},   {"cm", "1in", "2.54"},    {"pt", "1in", "72.00"},
        {"pt", "25.4mm", "72.00"}, {"pt", "2.54cm", "72.00"}, {"mm", " 5 mm", "5.00"},
        {"mm", "mm", ""},         {"mm", "in", ""},         {"mm", "max", "max"},
        {"mm", "min", "min"},     {"mm", "MIN", "MIN"},     {"mm", "W12", "W12"},
        {"mm", "W10mm", "0.00"},  {"mm", "-1in", "-25.40"}, {"mm", "abc", "abc"},
    };
    for (const Case& c : cases) {
        Module1::pref_unit = c.unit;
        measure m;
        measure_n n;
        type(&m, c.typed);
        type(&n, c.typed);
        EXPECT_EQ(m.text().toStdString(), c.shown) << c.unit << " '" << c.typed << "'";
        EXPECT_EQ(n.text().toStdString(), c.shown) << c.unit << " '" << c.typed << "'";
    }
}

TEST_F(LengthFields, ConvertsOnlyWhenTheEndingIsComplete)
{
    Module1::pref_unit = "mm";
    measure m;
    QStringList seen;
    for (QChar k : QString("1in")) {
        QTest::keyClicks(&m, QString(k));
        seen << m.text();
    }
    EXPECT_EQ(seen, QStringList({"1", "1i", "25.40"}));
}

TEST_F(LengthFields, TextSetInCodeConvertsLikeTyping)
{
    Module1::pref_unit = "in";
    measure m;
    measure_n n;
    QStringList seenByWindow;
    QObject::connect(&m, &QLineEdit::textChanged, [&] { seenByWindow << m.text(); });
    m.setText("320.00mm");
    n.setText(".35mm");
    EXPECT_EQ(m.text(), "12.60");
    EXPECT_EQ(n.text(), "0.01");
    EXPECT_EQ(seenByWindow.last(), "12.60");
}

TEST_F(LengthFields, FocusLossNormalises)
{
    struct Case
    {
        const char* text;
        const char* measure;
        const char* measure_n;
    };
    const Case cases[] = {
        {"3.14159", "3.14", "3.14"}, {"-3", "-3.00", "-3.00"}, {"12pt", "12.00", "12.00"},
        {"0", "0", "0.00"},          {"abc", "abc", "0.00"},   {"", "", ""},
        {"-", "-", "-0.00"},         {"-0", "-0", "-0.00"},    {"max", "max", "max"},
        {"MAX", "MAX", "MAX"},       {"min", "min", "min"},    {"W12", "W12", "W12"},
        {"w5", "w5", "w5"},          {"M3", "M3", "M3"},       {"R", "R", "R"},
        {"r2", "r2", "r2"},          {"12.5abc", "12.50", "12.50"}, {".5", "0.50", "0.50"},
        {"2.345", "2.35", "2.35"},
    };
    Module1::pref_unit = "mm";
    for (const Case& c : cases) {
        measure m;
        measure_n n;
        m.setText(c.text);
        n.setText(c.text);
        loseFocus(&m);
        loseFocus(&n);
        EXPECT_EQ(m.text().toStdString(), c.measure) << "measure '" << c.text << "'";
        EXPECT_EQ(n.text().toStdString(), c.measure_n) << "measure_n '" << c.text << "'";
    }
}

// In a window whose handlers run also for unchanged values, focus loss sets
// the text only when it normalises it.
TEST_F(LengthFields, FocusLossSetsTheTextOnlyWhenItNormalises)
{
    struct Case
    {
        const char* text;
        int measureRuns;
        int measureNRuns;
    };
    const Case cases[] = {{"3.00", 1, 1}, {"abc", 0, 1}, {"W12", 0, 0}, {"", 0, 0}, {"0", 0, 1}};
    for (const Case& c : cases) {
        ui::Window win("resize");
        win.setFirePolicy(ui::Window::FirePolicy::Always);
        auto* m = ui::place<measure>(&win, "m", c.text, 0, 0, 50, 20);
        auto* n = ui::place<measure_n>(&win, "n", c.text, 0, 30, 50, 20);
        int mRuns = 0, nRuns = 0;
        QObject::connect(m, &QLineEdit::textChanged, [&mRuns] { ++mRuns; });
        QObject::connect(n, &QLineEdit::textChanged, [&nRuns] { ++nRuns; });
        loseFocus(m);
        loseFocus(n);
        EXPECT_EQ(mRuns, c.measureRuns) << "measure '" << c.text << "'";
        EXPECT_EQ(nRuns, c.measureNRuns) << "measure_n '" << c.text << "'";
    }
}

TEST_F(LengthFields, FocusGainSelectsAll)
{
    measure m;
    m.setText("123.45");
    m.setCursorPosition(2);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(&m, &in);
    QTest::qWait(5);
    EXPECT_EQ(m.selectedText(), "123.45");
}

TEST_F(LengthFields, PlacedByNameAndKindInAWindow)
{
    Module1::pref_unit = "mm";
    QWidget w;
    ui::place<measure>(&w, "sh_wd", {}, 10, 10, 60, 22);
    ui::place<measure_n>(&w, "bleed_offset", {}, 10, 40, 60, 22);
    EXPECT_NO_THROW(ui::control<measure>(&w, "sh_wd"));
    EXPECT_THROW(ui::control<measure>(&w, "bleed_offset"), std::logic_error);
    ui::control<measure>(&w, "sh_wd")->setText("1cm");
    EXPECT_EQ(ui::control<measure>(&w, "sh_wd")->text(), "10.00");
}

} // namespace
