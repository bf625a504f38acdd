// The options of a layout run on the PRINT LAYOUT tab: "Maximum" (with
// "Auto Rotate" and "Variable Height"), the registration-mark kinds, "Cut &&
// Stack" with "Pages / Set", "Back" and the orientation list.
#include "SettingTabFixture.h"

#include <QPushButton>

namespace {

class LayoutOptions : public SettingTabTest
{
protected:
    void SetUp() override
    {
        SettingTabTest::SetUp();
        open();
        ui::setChecked(c<QCheckBox>("layout"), true);
    }
    QString text(const char* name)
    {
        if (auto* l = w->findChild<QLabel*>(name))
            return l->text();
        return c<QLineEdit>(name)->text();
    }
    void set(const QList<std::pair<const char*, const char*>>& texts)
    {
        for (const auto& [name, t] : texts)
            ui::setText(c<QLineEdit>(name), t);
    }
    QStringList texts(const QList<const char*>& names)
    {
        QStringList out;
        for (const char* n : names)
            out << text(n);
        return out;
    }
};

} // namespace

TEST_F(LayoutOptions, MaximumTurnsTheSheetWhenTurnedCardsGiveMore)
{
    set({{"sheetx", "320"}, {"sheety", "450"}, {"printx", "310"}, {"printy", "440"}, {"cardx", "85"},
         {"cardy", "55"}, {"gutterx", "3"}, {"guttery", "3"}});
    ui::setChecked(c<QCheckBox>("auto_rotate"), true);
    c<QPushButton>("max_button")->click();
    EXPECT_EQ(texts({"sheetx", "sheety", "printx", "printy", "cols", "rows", "marginl", "marginb", "max_x", "max_y"}),
              QStringList({"450", "320", "440", "310", "5", "5", "6.50", "16.50", "3.75", "8.75"}));
    // A second press keeps the turned sheet.
    c<QPushButton>("max_button")->click();
    EXPECT_EQ(text("sheetx"), "450");
}

TEST_F(LayoutOptions, VariableHeightSetsItsDefaultsAndGrowsTheSheet)
{
    set({{"sheetx", "330"}, {"sheety", "480"}, {"printx", "1"}, {"printy", "1"}, {"cardx", "90"},
         {"cardy", "50"}, {"bleed", ""}});
    ui::setChecked(c<QCheckBox>("variable_height"), true);
    EXPECT_EQ(texts({"printx", "printy", "gutterx", "guttery", "marginb"}),
              QStringList({"330", "480", "3.00", "3.00", "-0.50"}));
    c<QPushButton>("max_button")->click();
    EXPECT_EQ(texts({"cols", "rows", "marginl", "marginb", "sheety", "printy"}),
              QStringList({"3", "9", "27.00", "1.00", "476.00", "476.00"}));
    const QString before = text("marginb");
    ui::setChecked(c<QCheckBox>("variable_height"), false);
    EXPECT_EQ(text("marginb"), before) << "unticking changes no field";
}

TEST_F(LayoutOptions, RegistrationMarkKindsProposeTheirSizes)
{
    Module1::pref_unit = "in";
    auto* kind = c<QComboBox>("reg_mark");
    ui::setIndex(kind, 4);
    EXPECT_EQ(texts({"rm_width", "rm_height", "rm_offset"}), QStringList({"0.16", "0.16", "0.08"}));
    ui::setIndex(kind, 1);
    EXPECT_EQ(texts({"rm_width", "rm_height", "rm_offset"}), QStringList({"0.08", "0.08", "0.04"}));
    ui::setIndex(kind, 0);
    EXPECT_EQ(texts({"rm_width", "rm_height", "rm_offset"}), QStringList({"", "", ""}));
}

TEST_F(LayoutOptions, CutAndStackOnlyInLayoutAndPagesPerSetFillTheQuantityPerFile)
{
    auto* stack = c<QCheckBox>("cut_stack");
    auto* perSet = c<QLineEdit>("pg_set");
    ui::setChecked(stack, true);
    EXPECT_TRUE(perSet->isEnabled());
    set({{"cols", "3"}, {"rows", "8"}, {"qty_per_file", "7"}});
    ui::setText(perSet, "2");
    EXPECT_EQ(text("qty_per_file"), "48");
    for (const char* typed : {"0", "x", ""}) {
        ui::setText(perSet, typed);
        EXPECT_EQ(text("qty_per_file"), "48") << typed;
    }
    ui::setChecked(stack, false);
    EXPECT_FALSE(perSet->isEnabled());

    ui::setChecked(c<QCheckBox>("layout"), false);
    ui::setChecked(stack, true);
    EXPECT_FALSE(stack->isChecked());
    EXPECT_FALSE(perSet->isEnabled());
    EXPECT_EQ(perSet->text(), "");
}

TEST_F(LayoutOptions, BackMirrorsTheStartCorner)
{
    auto* start = c<QComboBox>("start");
    ui::setIndex(start, 2);
    ui::setChecked(c<QCheckBox>("reverse"), true);
    EXPECT_EQ(start->currentText(), "BR");
    EXPECT_FALSE(start->isEnabled());
    ui::setChecked(c<QCheckBox>("reverse"), false);
    EXPECT_EQ(start->currentText(), "BL");
    EXPECT_TRUE(start->isEnabled());
}

TEST_F(LayoutOptions, OrientationListHasOneRowPerCardPosition)
{
    auto* list = c<ui::CellList>("orientation");
    set({{"cols", "3"}, {"rows", "2"}});
    c<QPushButton>("orient_button")->click();
    ASSERT_EQ(list->rowCount(), 6);
    EXPECT_EQ(list->cell(5, 0), "6");
    EXPECT_EQ(list->cell(5, 1), "0");
    set({{"cols", "0"}});
    c<QPushButton>("orient_button")->click();
    EXPECT_EQ(list->rowCount(), 0);
}
