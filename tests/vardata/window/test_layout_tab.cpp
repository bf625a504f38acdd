// The PRINT LAYOUT tab: "LAYOUT" on and off, "<>", the paper-size sets,
// "Template" by drop and by dialog (card size, margins, sheet and print size,
// "Maximum"), its drag feedback, and "Switch".
#include "PdfFixtures.h"
#include "SettingTabFixture.h"
#include "TestEnv.h"
#include "platform/ui/Layout.h"
#include "vardata/window/VariableDataWindow_layout.h"

#include <QDir>
#include <QPushButton>

namespace {

class LayoutTabTest : public SettingTabTest
{
protected:
    void SetUp() override
    {
        SettingTabTest::SetUp();
        dir = testenv::freshFolder("vd_layout");
        open();
        w->setHandler("max_button_Action", [this](const QVariant&) { ++maximum; });
    }
    QLineEdit* field(const char* name) { return c<QLineEdit>(name); }
    void set(const QList<std::pair<const char*, const char*>>& texts)
    {
        for (const auto& [name, text] : texts)
            ui::setText(field(name), text);
    }
    QString text(const char* name)
    {
        if (auto* l = w->findChild<QLabel*>(name))
            return l->text();
        return field(name)->text();
    }
    QString write(const QString& name, double wd, double ht, int rotate = 0)
    {
        pdffix::PageSpec p;
        p.w = wd;
        p.h = ht;
        p.rotate = rotate;
        pdffix::PageSpec second;
        const QString path = QDir(dir).filePath(name);
        EXPECT_TRUE(pdffix::writePdf(path, {p, second}));
        return path;
    }
    void layout(bool on) { ui::setChecked(c<QCheckBox>("layout"), on); }
    void drop(const QString& file) { w->fire("template_button_DropObject", QStringList{file}); }
    QColor caption() { return ui::captionColor(c<QWidget>("template_button")); }

    QString dir;
    int maximum = 0;
};

const char* const kA4 = "a4.pdf";

} // namespace

TEST_F(LayoutTabTest, SwitchingTheLayoutOnAndOff)
{
    QStringList cascade;
    w->setHandler("reg_mark_Change", [&](const QVariant&) { cascade << "reg_mark " + c<QComboBox>("reg_mark")->currentText(); });
    w->setHandler("cut_stack_Action", [&](const QVariant&) { cascade << "cut_stack"; });
    set({{"sheetx", "320.00"}, {"sheety", "450.00"}, {"printx", "310.00"}, {"printy", "440.00"}});
    layout(true);
    set({{"cols", "3"}, {"cardx", "90"}, {"gutterx", "2"}, {"pg_set", "4"}});
    c<QComboBox>("reg_mark")->setCurrentIndex(2);
    c<QComboBox>("start")->setCurrentIndex(3);
    c<QCheckBox>("cut_stack")->setChecked(true);
    c<ui::CellList>("orientation")->addRow({"1", "90"});
    cascade.clear();

    layout(false);
    for (const char* name : {"sheetx", "cols", "cardx", "gutterx", "marginb", "bleed", "start", "colrow", "reg_mark",
                             "rm_align", "template_button", "max_button", "pg_set", "orient_button", "orientation",
                             "auto_rotate", "variable_height"})
        EXPECT_FALSE(c<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(c<QWidget>("cut_stack")->isEnabled());
    EXPECT_FALSE(c<QCheckBox>("cut_stack")->isChecked());
    EXPECT_EQ(text("cols"), "1");
    EXPECT_EQ(text("cardx"), "");
    EXPECT_EQ(text("gutterx"), "");
    EXPECT_EQ(text("max_x"), "");
    EXPECT_EQ(text("pg_set"), "");
    EXPECT_EQ(text("sheetx"), "320.00");
    EXPECT_EQ(c<QComboBox>("start")->currentText(), "TL");
    EXPECT_EQ(c<QComboBox>("reg_mark")->currentText(), "None");
    EXPECT_EQ(c<ui::CellList>("orientation")->rowCount(), 0);
    // The changed controls ran their own handlers, "None" after the disabling.
    EXPECT_EQ(cascade, (QStringList{"reg_mark None", "cut_stack"}));

    layout(true);
    for (const char* name : {"sheetx", "printy", "cols", "rows", "cardx", "cardy", "gutterx", "guttery", "marginl",
                             "marginb", "bleed", "start", "colrow", "reg_mark", "rm_width", "rm_align",
                             "template_button", "max_button", "cut_stack", "orient_button", "orientation",
                             "auto_rotate", "variable_height"})
        EXPECT_TRUE(c<QWidget>(name)->isEnabled()) << name;
    EXPECT_FALSE(c<QWidget>("pg_set")->isEnabled());
    for (const char* name : {"cols", "rows"})
        EXPECT_EQ(text(name), "1") << name;
    for (const char* name : {"cardx", "cardy", "pg_set"})
        EXPECT_EQ(text(name), "") << name;
    for (const char* name : {"gutterx", "guttery", "marginl", "marginb", "max_x", "max_y"})
        EXPECT_EQ(text(name), "0.00") << name;
    EXPECT_EQ(text("printy"), "440.00");
    EXPECT_EQ(c<QComboBox>("colrow")->currentText(), "Row Wise");
}

TEST_F(LayoutTabTest, CentringTheGrid)
{
    layout(true);
    set({{"sheetx", "320.00"}, {"sheety", "475.00"}, {"printx", "315.00"}, {"printy", "450.00"}, {"cardx", "90.00"},
         {"cardy", "50.00"}, {"cols", "3"}, {"rows", "8"}, {"gutterx", "3.00"}, {"guttery", "2.00"}});
    c<QPushButton>("centrebutton")->click();
    EXPECT_EQ(text("marginl"), "22.00");
    EXPECT_EQ(text("marginb"), "30.50");
    EXPECT_EQ(text("max_x"), "22.50");
    EXPECT_EQ(text("max_y"), "7.14");

    set({{"sheetx", "100.00"}, {"cardx", "60.00"}, {"cols", "2"}, {"gutterx", "0"}});
    c<QPushButton>("centrebutton")->click();
    EXPECT_EQ(text("marginl"), "-10.00");

    // Still at work with the layout off.
    layout(false);
    c<QPushButton>("centrebutton")->click();
    EXPECT_EQ(text("marginl"), "50.00");
    EXPECT_EQ(text("marginb"), "237.50");
}

TEST_F(LayoutTabTest, PaperSizeSets)
{
    Module1::default_group_name = {"SRA3", "Half"};
    Module1::default_group_val = {"SRA3:pref_unit:mm\rSRA3:sh_wd:320\rSRA3:sh_ht:450\rSRA3:prt_wd:310\rSRA3:prt_ht:440",
                                  "Half:pref_unit:mm\rHalf:sh_wd:160\rHalf:sh_ht:225"};
    Module1::pref_unit = "in";
    open();
    EXPECT_EQ(c<QComboBox>("set_names")->currentText(), "SRA3");
    EXPECT_EQ(text("sheetx"), "12.60");
    EXPECT_EQ(text("printy"), "17.32");

    set({{"cols", "4"}, {"rows", "5"}});
    c<QComboBox>("set_names")->setCurrentIndex(2);
    EXPECT_EQ(text("sheetx"), "6.30");
    EXPECT_EQ(text("printx"), "12.20"); // the set gives no print size
    EXPECT_EQ(text("cols"), "1");
    EXPECT_EQ(text("rows"), "1");
    EXPECT_EQ(field("sheetx")->selectedText(), "6.30");

    c<QComboBox>("set_names")->setCurrentIndex(0);
    for (const char* name : {"sheetx", "sheety", "printx", "printy"})
        EXPECT_EQ(text(name), "") << name;

    ui::setText(field("sheetx"), "1");
    vardata::load_defaults(*w, "Custom");
    EXPECT_EQ(text("sheetx"), "");
}

TEST_F(LayoutTabTest, TemplateDropSetsTheCardAndTheSheet)
{
    layout(true);
    drop(write(kA4, 595.28, 841.89));
    EXPECT_EQ(text("cardx"), "210.00");
    EXPECT_EQ(text("cardy"), "297.00");
    // One card on an empty sheet: the sheet and print size are the card's.
    EXPECT_EQ(text("sheetx"), "210.00");
    EXPECT_EQ(text("printy"), "297.00");
    EXPECT_EQ(maximum, 0);
    // Now the sizes are filled and the grid 1 x 1: "Maximum" takes over.
    drop(write("turned.pdf", 595.28, 841.89, 270));
    EXPECT_EQ(text("cardx"), "297.00");
    EXPECT_EQ(text("cardy"), "210.00");
    EXPECT_EQ(text("sheetx"), "210.00");
    EXPECT_EQ(maximum, 1);

    set({{"cols", "2"}, {"rows", "3"}, {"gutterx", "5.00"}, {"guttery", "5.00"}, {"marginl", "10.00"},
         {"marginb", "10.00"}, {"rm_offset", "3.00"}, {"rm_width", "5.00"}, {"rm_height", "5.00"}});
    drop(dir + "/" + kA4);
    EXPECT_EQ(text("marginl"), "10.00");
    EXPECT_EQ(text("sheetx"), "445.00");
    EXPECT_EQ(text("printx"), "445.00");
    EXPECT_EQ(text("sheety"), "921.00");
    EXPECT_EQ(text("printy"), "921.00");
    set({{"marginl", "2.00"}});
    drop(dir + "/" + kA4);
    EXPECT_EQ(text("marginl"), "5.50");
    EXPECT_EQ(text("sheetx"), "436.00");

    // A page 100 pt wide, three columns: the cards' total converted at once.
    set({{"cols", "3"}, {"gutterx", "0"}, {"marginl", "0"}, {"rm_offset", ""}, {"rm_width", ""}});
    drop(write("narrow.pdf", 100, 100));
    EXPECT_EQ(text("cardx"), "35.28");
    EXPECT_EQ(text("sheetx"), "105.83");
    EXPECT_EQ(maximum, 1);
}

TEST_F(LayoutTabTest, TemplateDropOnAFilledSheetLeavesTheGridToMaximum)
{
    layout(true);
    set({{"sheetx", "320.00"}, {"sheety", "450.00"}, {"printx", "310.00"}, {"printy", "440.00"}, {"marginl", "1.00"}});
    drop(write(kA4, 595.28, 841.89));
    EXPECT_EQ(maximum, 1);
    EXPECT_EQ(text("cardx"), "210.00");
    EXPECT_EQ(text("sheetx"), "320.00");
    EXPECT_EQ(text("marginl"), "1.00");
}

TEST_F(LayoutTabTest, TemplateRefusals)
{
    // Layout off: no feedback, nothing read.
    const QString a4 = write(kA4, 595.28, 841.89);
    w->fire("template_button_DragOver", QStringList{a4});
    EXPECT_EQ(caption(), QColor(0, 0, 0));
    drop(a4);
    EXPECT_EQ(text("cardx"), "");

    layout(true);
    w->fire("template_button_DragOver", QStringList{dir + "/x.txt"});
    EXPECT_EQ(caption(), QColor(255, 0, 0));
    drop(dir + "/x.txt");
    EXPECT_EQ(caption(), QColor(255, 0, 0));
    EXPECT_EQ(text("cardx"), "");
    w->fire("template_button_DragOver", QStringList{dir + "/A4.PDF"});
    EXPECT_EQ(caption(), QColor(0, 255, 0));
    w->fire("template_button_DragExit");
    EXPECT_EQ(caption(), QColor(0, 0, 0));

    // A file the engine cannot open: a message naming it, nothing else.
    ui::setText(field("cardx"), "12.00");
    const QString bad = QDir(dir).filePath("bad.pdf");
    pdffix::writeBytes(bad, "%PDF-1.4\nrubbish");
    w->fire("template_button_DragOver", QStringList{bad});
    dialogs->expectMessage("Unable to open bad.pdf: it is damaged, empty or not a PDF file.");
    drop(bad);
    EXPECT_EQ(text("cardx"), "12.00");
    EXPECT_EQ(caption(), QColor(0, 0, 0));
    dialogs->expectOpenFiles({bad});
    dialogs->expectMessage("Unable to open bad.pdf: it is damaged, empty or not a PDF file.");
    c<QPushButton>("template_button")->click();
    EXPECT_EQ(text("cardx"), "12.00");
    EXPECT_EQ(maximum, 0);
}

TEST_F(LayoutTabTest, TemplateByDialogAlwaysPressesMaximum)
{
    const QString a4 = write(kA4, 595.28, 841.89);
    c<QPushButton>("template_button")->click(); // layout off: no dialog
    layout(true);
    dialogs->expectOpenFiles({});
    c<QPushButton>("template_button")->click();
    EXPECT_EQ(maximum, 0);
    dialogs->expectOpenFiles({a4});
    c<QPushButton>("template_button")->click();
    EXPECT_EQ(text("cardx"), "210.00");
    EXPECT_EQ(text("sheetx"), "");
    EXPECT_EQ(maximum, 1);
    // A chosen file that is no PDF by its name: the card stays, "Maximum" runs.
    ui::setCaptionColor(c<QWidget>("template_button"), QColor(255, 0, 0));
    dialogs->expectOpenFiles({dir + "/card"});
    c<QPushButton>("template_button")->click();
    EXPECT_EQ(text("cardx"), "210.00");
    EXPECT_EQ(caption(), QColor(0, 0, 0));
    EXPECT_EQ(maximum, 2);
}

TEST_F(LayoutTabTest, SwitchTurnsTheSheet)
{
    set({{"sheetx", "320.00"}, {"sheety", ""}, {"printx", "310"}, {"printy", "440.5"}});
    c<QPushButton>("switch_button")->click();
    EXPECT_EQ(text("sheetx"), "");
    EXPECT_EQ(text("sheety"), "320.00");
    EXPECT_EQ(text("printx"), "440.5");
    EXPECT_EQ(text("printy"), "310");
    c<QPushButton>("switch_button")->click();
    EXPECT_EQ(text("sheetx"), "320.00");
    EXPECT_EQ(text("printy"), "440.5");
}
