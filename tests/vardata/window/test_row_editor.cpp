// The row editor of the VARIABLE SETTING tab: a click loads a row (colour
// cell, font, header state, headings of its type) and acts on its column;
// the colour, opacity, stroke, overprint and gradient controls write the
// colour cell back; the list's own buttons remove, reset and move rows.
#include "SettingTabFixture.h"
#include "TestEnv.h"
#include "vardata/window/VariableDataWindow_setting.h"

#include <QDir>
#include <QFile>

namespace {

const QString kBlack = "0 0 0 1,None,.25,100,100,0";

class RowEditorTest : public SettingTabTest
{
protected:
    // A list of `n` "Text" rows whose Text cells read "r0", "r1" ...
    void rows(int n)
    {
        open();
        for (int i = 0; i < n; ++i) {
            add("Text");
            box()->setCell(i, 7, QString("r%1").arg(i));
        }
        openCell();
    }
    color_picker* fillPicker() { return c<color_picker>("text_color_picker"); }
    color_picker* strokePicker() { return c<color_picker>("stroke_color_picker"); }
    QCheckBox* linear() { return c<QCheckBox>("linear"); }
    QCheckBox* radial() { return c<QCheckBox>("Radial"); }
    QComboBox* angMenu() { return c<QComboBox>("ang_menu"); }
    QLineEdit* angRad() { return c<QLineEdit>("ang_rad"); }
    ui::CellList* stops() { return c<ui::CellList>("gradient_box"); }
    QStringList stopCells()
    {
        QStringList out;
        for (int r = 0; r < stops()->rowCount(); ++r)
            out << stops()->cell(r, 0) + "*" + stops()->cell(r, 1);
        return out;
    }
    // Loads `cell` as the colour cell of row 0 by a click on its Type cell.
    void load(const QString& cell)
    {
        box()->setCell(0, 10, cell);
        click(0, 0);
    }
};

} // namespace

TEST_F(RowEditorTest, PlainColourCellsLoadIntoTheEditor)
{
    rows(1);
    load("0 0 0 0,0 0 0 1,2,40,30,1");
    EXPECT_EQ(fillPicker()->currentText(), "White");
    EXPECT_EQ(strokePicker()->currentText(), "Black");
    EXPECT_EQ(c<QLineEdit>("stroke_width")->text(), "2");
    EXPECT_EQ(c<QLineEdit>("fill_opacity")->text(), "40");
    EXPECT_EQ(c<QSlider>("fill_opacity_slider")->value(), 40);
    EXPECT_EQ(c<QSlider>("stroke_opacity_slider")->value(), 30);
    EXPECT_TRUE(c<QCheckBox>("over_print")->isChecked());
    EXPECT_FALSE(linear()->isEnabled());
    EXPECT_FALSE(w->f.var_add);

    // Five items: overprint off. A spot colour shows "Custom" without a dialog.
    load("S-Brand Red,None,.25,100,100");
    EXPECT_FALSE(c<QCheckBox>("over_print")->isChecked());
    EXPECT_EQ(fillPicker()->currentText(), "Custom");
    EXPECT_EQ(c<QLineEdit>("text_col")->text(), "S-Brand Red");
    EXPECT_EQ(Module1::cmyk, "S-Brand Red");
    EXPECT_FALSE(w->f.no_disp);
    EXPECT_EQ(row(0).value(10), "S-Brand Red,None,.25,100,100");
    // The kept colour is what a later rebuild of the cell writes.
    ui::setText(c<QLineEdit>("stroke_width"), "1");
    EXPECT_EQ(row(0).value(10), "S-Brand Red,None,1,100,100,0");

    // An empty cell changes nothing and raises nothing.
    box()->setCell(0, 10, "");
    vardata::disp_color(*w, "");
    EXPECT_FALSE(w->f.var_add);
    EXPECT_EQ(fillPicker()->currentText(), "Custom");
    EXPECT_TRUE(dialogs->calls().isEmpty());
}

TEST_F(RowEditorTest, GradientStylesLoadItemByItem)
{
    rows(1);
    const struct
    {
        const char* cell;
        bool linear, radial, enabled;
        int angRow;
        const char* angRad;
        bool angMenuShown, angRadShown;
        const char* label; // "" hidden
    } cases[] = {
        {"linear@1%radial@0%ang_menu@2%ang_rad@180%gradient_box@0 0 0 1*0.00$1 0 0 0*1%text_col@Gradient",
         true, false, true, 2, "180", true, false, "Angle"},
        {"LINEAR@0%radial@1%ang_menu@0%ang_rad@2.5%gradient_box@0 0 0 1*0.00$1 0 0 0*1",
         false, true, true, 0, "2.5", false, true, "Radius"},
        {"linear@0%radial@0%ang_menu@2.9%ang_rad@7%gradient_box@0 0 0 1*0.00$1 0 0 0",
         false, false, true, 2, "7", false, false, ""},
        {"linear@0%radial@0%ang_menu@%gradient_box@0 0 0 1*0.00", false, false, false, 0, "", false, false, ""},
        {"linear@1%radial@1%gradient_box@", false, true, true, 0, "1.02", false, true, "Radius"},
    };
    for (const auto& e : cases) {
        load(e.cell);
        EXPECT_EQ(linear()->isChecked(), e.linear) << e.cell;
        EXPECT_EQ(radial()->isChecked(), e.radial) << e.cell;
        EXPECT_EQ(linear()->isEnabled(), e.enabled) << e.cell;
        EXPECT_EQ(radial()->isEnabled(), e.enabled) << e.cell;
        EXPECT_EQ(angMenu()->currentIndex(), e.angRow) << e.cell;
        EXPECT_EQ(angRad()->text(), e.angRad) << e.cell;
        EXPECT_EQ(!angMenu()->isHidden(), e.angMenuShown) << e.cell;
        EXPECT_EQ(!angRad()->isHidden(), e.angRadShown) << e.cell;
        auto* label = c<QLabel>("ang_rad_label");
        EXPECT_EQ(label->isHidden() ? QString() : label->text(), e.label) << e.cell;
        EXPECT_EQ(row(0).value(10), e.cell) << "loading never writes the cell";
    }
    // A stop without "*" has no location; a plain list empties the editor again.
    load("linear@1%gradient_box@0 1 1 0$1 0 0 0*1");
    EXPECT_EQ(stopCells(), (QStringList{"0 1 1 0*", "1 0 0 0*1"}));
    load(kBlack);
    EXPECT_EQ(stops()->rowCount(), 0);
    EXPECT_FALSE(linear()->isEnabled());
    EXPECT_TRUE(angMenu()->isHidden());
}

TEST_F(RowEditorTest, GradientValuesTakeScriptVariablesAndTheirOwnColours)
{
    rows(1);
    Module1::script_key = {"Ink", "w"};
    Module1::script_var = {"0 1 0 0", "3"};
    ui::setText(c<QLineEdit>("stroke_width"), "9");
    load("linear@1%gradient_box@{ink}*0.00$1 0 0 0*1%text_col@Gradient%stroke_col@0.1 0 0 0%"
         "fill_opacity@{nobody}%over_print@1,None,{w},100,100,0");
    EXPECT_EQ(stopCells(), (QStringList{"0 1 0 0*0.00", "1 0 0 0*1"}));
    // An empty opacity moves the slider to 0, which writes its number back.
    EXPECT_EQ(c<QLineEdit>("fill_opacity")->text(), "0");
    // Read from the style text only: the stroke width item is missing there.
    EXPECT_EQ(c<QLineEdit>("stroke_width")->text(), "9");
    EXPECT_EQ(fillPicker()->currentText(), "Gradient");
    EXPECT_EQ(strokePicker()->currentText(), "Custom");
    EXPECT_EQ(c<QLineEdit>("stroke_col")->text(), "0.1 0 0 0");
    EXPECT_TRUE(c<QCheckBox>("over_print")->isChecked());
    // A plain list keeps its braces.
    load("{ink},None,.25,100,100,0");
    EXPECT_EQ(c<QLineEdit>("text_col")->text(), "{ink}");
    EXPECT_TRUE(dialogs->calls().isEmpty());
}

TEST_F(RowEditorTest, ColourControlsWriteTheSelectedRow)
{
    rows(2);
    click(1, 0);
    fillPicker()->set_color("Red");
    EXPECT_EQ(row(1).value(10), "0 1 1 0,None,.25,100,100,0");
    strokePicker()->set_color("Gradient");
    EXPECT_EQ(row(1).value(10), "0 1 1 0,Gradient,.25,100,100,0");
    strokePicker()->set_color("Black");
    c<QSlider>("fill_opacity_slider")->setValue(40);
    EXPECT_EQ(c<QLineEdit>("fill_opacity")->text(), "40");
    EXPECT_EQ(row(1).value(10), "0 1 1 0,0 0 0 1,.25,40,100,0");
    c<QCheckBox>("over_print")->setChecked(true);
    EXPECT_EQ(row(1).value(10), "0 1 1 0,0 0 0 1,.25,40,100,1");
    c<QCheckBox>("over_print")->setChecked(false);
    EXPECT_EQ(row(1).value(10).right(2), ",0");
    EXPECT_EQ(row(0).value(10), kBlack);

    // Typed opacities: a moved slider writes its whole number back; text that
    // leaves the slider where it was stays as typed.
    auto* fill = c<QLineEdit>("fill_opacity");
    ui::setText(fill, "50.7");
    EXPECT_EQ(fill->text(), "50");
    ui::setText(fill, "50.0");
    EXPECT_EQ(fill->text(), "50.0");
    EXPECT_EQ(row(1).value(10), "0 1 1 0,0 0 0 1,.25,50.0,100,0");
    ui::setText(fill, "abc");
    EXPECT_EQ(c<QSlider>("fill_opacity_slider")->value(), 0);
    EXPECT_EQ(fill->text(), "0");
    c<QSlider>("stroke_opacity_slider")->setValue(25);
    EXPECT_EQ(c<QLineEdit>("stroke_opacity")->text(), "25");
    EXPECT_EQ(row(1).value(10), "0 1 1 0,0 0 0 1,.25,0,25,0");
}

TEST_F(RowEditorTest, AGradientFillIsStoredWithThePlainItemsAfterIt)
{
    rows(1);
    click(0, 0);
    w->fire("gr_add_Action");
    fillPicker()->set_color("Cyan");
    w->fire("gr_add_Action");
    angMenu()->setCurrentIndex(2);
    fillPicker()->set_color("Gradient");
    const QString spec = "linear@1%radial@0%ang_menu@2%ang_rad@180%gradient_box@0 0 0 1*0.00$1 0 0 0*1%"
                         "text_col@Gradient%stroke_col@None%stroke_width@.25%fill_opacity@100%"
                         "stroke_opacity@100%over_print@0";
    EXPECT_EQ(row(0).value(10), spec + ",None,.25,100,100,0");
    EXPECT_EQ(c<QLineEdit>("text_col")->text(), "1 0 0 0");
    c<QCheckBox>("over_print")->setChecked(true);
    EXPECT_TRUE(row(0).value(10).endsWith("stroke_opacity@100%over_print@1,None,.25,100,100,1"));
    // Changes inside the gradient editor wait for the next rebuild.
    w->fire("PushButton7_Action");
    EXPECT_TRUE(row(0).value(10).contains("$1 0 0 0*1%"));
    fillPicker()->set_color("Black");
    EXPECT_EQ(row(0).value(10), "0 0 0 1,None,.25,100,100,1");
    // The stored gradient loads back and is rebuilt as it was written.
    load(spec + ",None,.25,100,100,0");
    box()->setCell(0, 10, "");
    w->fire("stroke_width_TextChange");
    EXPECT_EQ(row(0).value(10), spec + ",None,.25,100,100,0");
}

TEST_F(RowEditorTest, StrokeAndOpacityTextThatWouldBreakTheCell)
{
    rows(1);
    click(0, 0);
    auto* width = c<QLineEdit>("stroke_width");
    ui::setText(width, "0,5");
    EXPECT_EQ(width->text(), "0.5");
    EXPECT_EQ(row(0).value(10), "0 0 0 1,None,0.5,100,100,0");
    dialogs->expectMessage("Stroke width \"1%\" cannot hold \",\", \"%\", \"@\", \"$\" or \"*\".");
    ui::setText(width, "1%");
    EXPECT_EQ(row(0).value(10), "0 0 0 1,None,0.5,100,100,0");
    ui::setText(width, "1");
    // An opacity that leaves its slider where it was reaches the check as typed.
    dialogs->expectMessage("Stroke opacity \"100%\" cannot hold \",\", \"%\", \"@\", \"$\" or \"*\".");
    ui::setText(c<QLineEdit>("stroke_opacity"), "100%");
    EXPECT_EQ(row(0).value(10), "0 0 0 1,None,1,100,100,0");
    EXPECT_TRUE(dialogs->allAnswered());
}

TEST_F(RowEditorTest, CustomAsksForTheInksOnlyWhenTheUserChoosesIt)
{
    rows(1);
    click(0, 0);
    dialogs->expectDialog("cmyk_values", {{"accepted", true}, {"cmyk", ".10 .20 0 0"}});
    fillPicker()->set_color("Custom");
    EXPECT_EQ(dialogs->calls().value(0).inputs.value("cmyk").toString(), "0 0 0 1");
    EXPECT_EQ(row(0).value(10), ".10 .20 0 0,None,.25,100,100,0");
    fillPicker()->set_color("Black");
    dialogs->expectDialog("cmyk_values", {{"accepted", false}, {"cmyk", "0 0 0 1"}});
    strokePicker()->set_color("Custom");
    EXPECT_EQ(row(0).value(10), kBlack);
    EXPECT_TRUE(dialogs->allAnswered());
    // Nothing is written while the list is empty or no row is chosen.
    w->fire("PushButton2_Action");
    box()->selectRow(0);
    fillPicker()->set_color("Red");
    EXPECT_EQ(row(0).value(10), kBlack);
}

namespace {

// The heading line a click sets, captions 1 to 11 joined by "|" ("X" and "Y"
// stand for "X (mm)" and "Y (mm)"); "" where the headings stay.
const QList<QPair<QString, QString>>& clickLines()
{
    // clang-format off
    static const QList<QPair<QString, QString>> t = {
        {"Next Page", "X|Y|Align|Angle|Max.Wd|Leading|Template Page|Font|Size|Color|If"},
        {"Add Pages", "X|Y|Align|Angle|Max.Wd|Leading|Template Page|Font|Size|Color|If"},
        {"Variable", "Variable| | | | | |Value|Font|Size|Color|If"},
        {"Text", "X|Y|Align|Angle|Max.Wd|Leading|Text|Font|Size|Color|If"},
        {"Text Kern", "X|Y|Align|Angle|Kern|Leading|Text|Font|Size|Color|If"},
        {"Text Fit", "X|Y|Align|Angle|Width|Leading|Text|Font|Size|Color|If"},
        {"Text Circle", "X|Y|Align|Angle|Radius|Dir,Ang|Text|Font|Size|Color|If"},
        {"Text Vertical", "X|Y|Align|Max.Ht.|Kern|Leading|Text|Font|Size|Color|If"},
        {"Text Split", "Bleed (mm)|Y|Align|Angle|Max.Wd|Leading|Text|Font|Size|Color|If"},
        {"Text Swing", "X|Y|Align|Angle|Max.Wd|Ang.Var|Text|Font|Size|Color|If"},
        {"Text Random", "X|Y|Align|Ang,Gr,R|Width|Height|Text|Font|Size|Color|If"},
        {"Text Para", "X|Y|Align|Angle|Width|Leading|Text|Font|S,Align|Outline|If"},
        {"Text Transform", "X|Y|Align|Angle|Max.Wd|T,Sk.,Ht.|Text|Font|Size|Color|If"},
        {"Text Repeat", "X|Y|Align|Angle|Width|Lines|Text|Font|Size|Color|If"},
        {"Text Fill", "X|Y|Align|Angle|Width|Height|Text|Font|Size,G|Color|If"},
        {"Text Clip", "X|Y|Align|Angle|Width|Leading|Text|Font|Size|Outline|If"},
        {"Start Clip", " | | | | | | | | | |Old"},
        {"Clip", "X|Y|Align|Radius|Width|Height|Start,End Angle| |C/R/T/P|Outline|If"},
        {"Set Clip", " | | | | | | | | | |Old"},
        {"End Clip", " | | | | | | | | | |Old"},
        {"Image", "X|Y|Align|Angle|Width|Height|Text|Pro.|Radius|Outline|If"},
        {"PDF", "X|Y|Align|Angle|Width|Height|Text|Pro.|Radius|Outline|If"},
        {"PDF Function", "X|Y|Align|Angle|Width|Height|Text|Pro.|Radius|Outline|If"},
        {"Code 128", "X|Y|Align|Angle|Width|Height|Text|Font|S,B,G|Bar Code Color|If"},
        {"EAN 13", "X|Y|Align|Angle|Width|Height|Text|Font|S,B,G|Bar Code Color|If"},
        {"UPC A", "X|Y|Align|Angle|Width|Height|Text|Font|S,B,G|Bar Code Color|If"},
        {"Code 39", "X|Y|Align|Angle|Width|Height|Text|Font|S,B,G|Bar Code Color|If"},
        {"Code i25", "X|Y|Align|Angle|Width|Height|Text|Font|S,B,G|Bar Code Color|If"},
        {"QR Code", "X|Y|Align|Angle|Wd./Ht.|EC (1-4)|Text|Font|S,B,G|Color|If"},
        {"Data Matrix", "X|Y|Align|Angle|Width|Height|Text|Font|S,B,G|Color|If"},
        {"Line", "X|Y|Align|Angle|Width|D G,S|Text|Font|Size|Outline|If"},
        {"Rectangle", "X|Y|Align|Angle|Width|Height|Text|Font|S,Rad|Outline|If"},
        {"Circle", "X|Y|Align|Angle|X-Axis|Y-Axis|Text|Font|Size|Outline|If"},
        {"Tick", "X|Y|Align|Angle|Width|Height|Text|Font|S,Rad|Outline|If"},
        {"PDF 417", "X|Y|Align|Angle|Width| |Text|Font|S,B,G|Bar Code Color|If"},
        {"VERTEX", "Side|Top| | |Size|White|Grid HxV|Font|Type|Outline|If"},
        {"OPA", "Side|Top| | |Dia|White|Text|Font|Size|Outline|If"},
        {"L MARK", ""},
        {"TOYO", ""},
        {"Q_Paper", "X|Y|Align|Angle|Width|Count|Text|Font|S,Align|Outline|If"},
        {"Banana", ""},
    };
    // clang-format on
    return t;
}

} // namespace

TEST_F(RowEditorTest, AClickGivesTheListTheHeadingsOfTheRowsType)
{
    rows(1);
    const QStringList old{"Type", "Old 1", "Old 2", "Old 3", "Old 4", "Old 5", "Old 6", "Old 7", "Old 8",
                          "Old 9", "Old 10", "Old"};
    for (const auto& [type, expected] : clickLines()) {
        box()->setHorizontalHeaderLabels(old);
        box()->setCell(0, 0, type);
        click(0, 0);
        QStringList line = expected.isEmpty() ? old.mid(1) : expected.split('|');
        for (QString& caption : line)
            if (caption == "X" || caption == "Y")
                caption += " (mm)";
        EXPECT_EQ(headings(), QStringList{"Type"} + line) << type.toStdString();
    }
    // A header row gets its type's headings and shows "Header".
    box()->setCell(0, 0, "H_Circle");
    click(0, 0);
    EXPECT_EQ(headings().value(5), "X-Axis");
    EXPECT_EQ(c<QComboBox>("variable_header")->currentText(), "Header");
    box()->setCell(0, 0, "Circle");
    click(0, 0);
    EXPECT_EQ(c<QComboBox>("variable_header")->currentText(), "Variable");
}

TEST_F(RowEditorTest, AClickShowsTheControlsOfTheType)
{
    rows(1);
    box()->setCell(0, 0, "QR Code");
    click(0, 0);
    EXPECT_FALSE(c<QLabel>("Label40")->isHidden());
    EXPECT_EQ(c<QLabel>("stroke_label")->text(), "Barcode Color");
    box()->setCell(0, 0, "L MARK");
    click(0, 0);
    EXPECT_EQ(headings().value(5), "Wd./Ht.");
    EXPECT_TRUE(c<QLabel>("Label40")->isHidden());
    EXPECT_TRUE(c<QComboBox>("vtext_align")->isHidden());
    EXPECT_EQ(c<QLabel>("Label12")->text(), "Text Color");
    box()->setCell(0, 0, "Text Kern");
    click(0, 0);
    EXPECT_FALSE(c<QComboBox>("htext_align")->isHidden());
    EXPECT_TRUE(c<QComboBox>("vtext_align")->isHidden());
    box()->setCell(0, 0, "PDF");
    click(0, 0);
    EXPECT_EQ(c<QLabel>("text_label")->text(), "e.g. [filename].pdf(1)");
    box()->setCell(0, 0, "Text");
    click(0, 0);
    EXPECT_EQ(c<QLabel>("text_label")->text(), "e.g. ABC [Var. Field]");

    // Fonts follow the row; the row's font cell is not rewritten.
    box()->setCell(0, 8, "Arial");
    click(0, 0);
    EXPECT_EQ(c<QComboBox>("font_name")->currentText(), "Arial");
    EXPECT_EQ(c<QComboBox>("font_type")->currentIndex(), -1);
    EXPECT_EQ(row(0).value(8), "Arial");
    box()->setCell(0, 8, "Times*Bold");
    click(0, 0);
    EXPECT_EQ(c<QComboBox>("font_type")->currentText(), "Bold");
    EXPECT_EQ(row(0).value(8), "Times*Bold");
}

TEST_F(RowEditorTest, TheAlignCellTakesTheLettersOfTheShownPopups)
{
    rows(1);
    c<QComboBox>("mtext_align")->setCurrentIndex(1);
    c<QComboBox>("vtext_align")->setCurrentIndex(2);
    c<QComboBox>("htext_align")->setCurrentIndex(2);
    for (const auto& [type, letters] : {std::pair{"Text", "CT"}, {"Text Fit", "C"}, {"Text Kern", "CR"},
                                        {"H_Rectangle", "CT"}}) {
        box()->setCell(0, 0, type);
        click(0, 3);
        EXPECT_EQ(row(0).value(3), letters) << type;
    }
}

TEST_F(RowEditorTest, TheTextCellTakesOnePickPerClick)
{
    rows(1);
    box()->setCell(0, 7, "Dear ");
    auto* fields = c<QComboBox>("field_names");
    fields->addItem("Name");
    fields->setCurrentIndex(1);
    auto* functions = c<QComboBox>("function_names");
    functions->setCurrentIndex(functions->findText("@@upper{x}"));
    auto* system = c<QComboBox>("system_variables");
    system->setCurrentIndex(system->findText("[$page]"));
    click(0, 7);
    EXPECT_EQ(row(0).value(7), "Dear [Name]");
    EXPECT_EQ(fields->currentIndex(), 0);
    EXPECT_EQ(functions->currentText(), "@@upper{x}");
    EXPECT_EQ(openCell(), QPoint(-1, -1));
    click(0, 7);
    click(0, 7);
    EXPECT_EQ(row(0).value(7), "Dear [Name]@@upper{x}[$page]");
    EXPECT_EQ(system->currentIndex(), 0);
    // 20 characters or fewer open in place; longer ones in the dialog.
    box()->setCell(0, 7, QString(20, 'a'));
    click(0, 7);
    EXPECT_EQ(openCell(), QPoint(7, 0));
    box()->setCell(0, 7, QString(21, 'a'));
    dialogs->expectDialog("get_user_input", {{"accepted", true}, {"user_input", "edited"}});
    click(0, 7);
    EXPECT_EQ(row(0).value(7), "edited");
    EXPECT_EQ(dialogs->calls().last().inputs.value("user_input").toString(), QString(21, 'a'));
    // The If cell always opens the dialog; cancelling keeps the cell.
    dialogs->expectDialog("get_user_input", {{"accepted", false}, {"user_input", ""}});
    click(0, 11);
    EXPECT_EQ(row(0).value(11), "");
    EXPECT_TRUE(dialogs->allAnswered());
    EXPECT_FALSE(w->f.var_add);
}

TEST_F(RowEditorTest, ClipMarkersOnlyLoad)
{
    rows(1);
    for (const char* type : {"Set Clip", "Start Clip", "start text clip"}) {
        box()->setCell(0, 0, type);
        box()->setCell(0, 3, "");
        click(0, 5);
        EXPECT_EQ(openCell(), QPoint(-1, -1)) << type;
        click(0, 3);
        EXPECT_EQ(row(0).value(3), "") << type;
        EXPECT_EQ(w->f.crow, 0);
        EXPECT_FALSE(w->f.var_add);
    }
    for (const char* type : {"End Clip", "H_Start Clip"}) {
        box()->setCell(0, 0, type);
        click(0, 5);
        EXPECT_EQ(openCell(), QPoint(5, 0)) << type;
        click(0, 3);
        EXPECT_EQ(row(0).value(3), "L") << type;
    }
    // A click below the last row loads nothing.
    click(-1, 3);
    click(4, 3);
    EXPECT_EQ(w->f.crow, 0);
}

TEST_F(RowEditorTest, TypingIntoCellsMovesAlignmentAndLinkedCells)
{
    rows(1);
    auto* mtext = c<QComboBox>("mtext_align");
    type(0, 1, "-");
    EXPECT_EQ(mtext->currentText(), "Right");
    type(0, 1, "-12");
    EXPECT_EQ(mtext->currentText(), "Right");
    type(0, 1, "");
    EXPECT_EQ(mtext->currentText(), "Centre");
    type(0, 1, "5");
    EXPECT_EQ(mtext->currentText(), "Left");
    EXPECT_EQ(row(0).value(3), "LT");

    box()->setCell(0, 0, "EAN 13");
    box()->setCell(0, 9, "8,2,0");
    box()->setCell(0, 7, "4006381333931");
    type(0, 5, "60");
    EXPECT_EQ(row(0).value(9), "17,2,0");
    EXPECT_EQ(row(0).value(7), "4006381333931");
    type(0, 5, "37.29");
    EXPECT_EQ(row(0).value(9), "11,2,0");
    box()->setCell(0, 0, "H_EAN 13");
    type(0, 5, "60");
    EXPECT_EQ(row(0).value(9), "11,2,0");

    box()->setCell(0, 0, "Data Matrix");
    box()->setCell(0, 6, "20");
    type(0, 5, "2");
    EXPECT_EQ(row(0).value(6), "2");
    type(0, 5, "25");
    EXPECT_EQ(row(0).value(6), "25");
    EXPECT_EQ(w->f.crow, 0);
}

TEST_F(RowEditorTest, RemovingAndMovingRows)
{
    rows(5);
    box()->selectRow(1);
    box()->selectRow(3);
    ASSERT_EQ(selectedRows(), (QList<int>{1, 3}));
    c<QComboBox>("measure_mode")->setCurrentIndex(3);
    w->fire("PushButton2_Action");
    EXPECT_EQ(box()->rowCount(), 3);
    EXPECT_EQ(row(0).value(7), "r0");
    EXPECT_EQ(row(1).value(7), "r2");
    EXPECT_EQ(row(2).value(7), "r4");
    EXPECT_EQ(w->f.crow, -1);
    EXPECT_TRUE(selectedRows().isEmpty());
    EXPECT_EQ(c<QComboBox>("measure_mode")->currentIndex(), 0);
    // With no row chosen the arrows and the font pop-ups do nothing.
    w->fire("UpDownArrows1_Down");
    c<QComboBox>("font_name")->setCurrentIndex(0);
    EXPECT_EQ(row(0).value(8), "Helvetica*Normal");

    click(0, 0);
    w->fire("UpDownArrows1_Up");
    EXPECT_EQ(row(0).value(7), "r0");
    w->fire("UpDownArrows1_Down");
    w->fire("UpDownArrows1_Down");
    w->fire("UpDownArrows1_Up");
    EXPECT_EQ(row(0).value(7), "r2");
    EXPECT_EQ(row(1).value(7), "r0");
    EXPECT_EQ(w->f.crow, 1);
    EXPECT_EQ(selectedRows(), QList<int>{1});
    click(2, 0);
    w->fire("UpDownArrows1_Down");
    EXPECT_EQ(row(2).value(7), "r4");
    EXPECT_EQ(w->f.crow, 2);
    // Colour changes follow the moved row.
    click(0, 0);
    w->fire("UpDownArrows1_Down");
    fillPicker()->set_color("Blue");
    EXPECT_TRUE(row(1).value(10).startsWith("1 1 0 0,"));
    EXPECT_EQ(row(1).value(7), "r2");
}

TEST_F(RowEditorTest, NewEmptiesTheListBeforeResettingTheEditor)
{
    rows(3);
    click(2, 0);
    fillPicker()->set_color("Red");
    c<QCheckBox>("over_print")->setChecked(true);
    ui::setText(c<QLineEdit>("stroke_width"), "3");
    ui::setText(c<QLineEdit>("sheetx"), "100");
    c<QComboBox>("reg_mark")->setCurrentIndex(2);
    c<QComboBox>("variable_type")->setCurrentIndex(20);
    ui::setChecked(c<QCheckBox>("use_as_template"), false);
    w->f.next_page = 7;
    w->fire("gr_add_Action");
    w->fire("PushButton3_Action");
    EXPECT_EQ(box()->rowCount(), 0);
    EXPECT_EQ(headings(), (QStringList{"Type", "X (mm)", "Y (mm)", "Align", "Angle", "Kern", "Leading",
                                       "Text", "Font", "Size", "Color", "If"}));
    EXPECT_EQ(fillPicker()->currentText(), "Black");
    EXPECT_EQ(c<QLineEdit>("text_col")->text(), "0 0 0 1");
    EXPECT_FALSE(c<QCheckBox>("over_print")->isChecked());
    EXPECT_EQ(c<QLineEdit>("stroke_width")->text(), ".25");
    EXPECT_EQ(stops()->rowCount(), 0);
    EXPECT_EQ(c<QComboBox>("variable_type")->currentText(), "Text");
    EXPECT_EQ(c<QLineEdit>("sheetx")->text(), "");
    EXPECT_EQ(c<QComboBox>("reg_mark")->currentIndex(), 0);
    EXPECT_TRUE(c<QCheckBox>("use_as_template")->isChecked());
    EXPECT_EQ(w->f.next_page, 2);
    EXPECT_EQ(w->f.crow, 2);
    // Nothing refers to a row any more.
    w->fire("UpDownArrows1_Up");
    fillPicker()->set_color("Red");
    add("Text");
    EXPECT_EQ(row(0).value(10), kBlack);
}

TEST_F(RowEditorTest, GradientStopsSpreadAndKindsExcludeEachOther)
{
    rows(1);
    w->fire("gr_add_Action");
    EXPECT_EQ(stopCells(), QStringList{"0 0 0 1*"});
    EXPECT_FALSE(linear()->isEnabled());
    w->fire("gr_add_Action");
    EXPECT_EQ(stopCells(), (QStringList{"0 0 0 1*0.00", "0 0 0 1*1"}));
    EXPECT_TRUE(linear()->isChecked());
    EXPECT_TRUE(angMenu()->isEnabled());
    EXPECT_FALSE(angMenu()->isHidden());
    EXPECT_TRUE(angRad()->isHidden());
    EXPECT_EQ(c<QLabel>("ang_rad_label")->text(), "Angle");
    w->fire("gr_add_Action");
    w->fire("gr_add_Action");
    QStringList locations;
    for (int r = 0; r < 4; ++r)
        locations << stops()->cell(r, 1);
    EXPECT_EQ(locations, (QStringList{"0.00", "0.33", "0.67", "1"}));
    stops()->selectRow(1);
    w->fire("gr_del_Action");
    EXPECT_EQ(stops()->cell(2, 1), "1.00");
    EXPECT_EQ(stops()->selectedRow(), 2);

    angMenu()->setCurrentIndex(3);
    EXPECT_EQ(angRad()->text(), "270");
    radial()->setChecked(true);
    EXPECT_FALSE(linear()->isChecked());
    EXPECT_EQ(angRad()->text(), "1.02");
    EXPECT_TRUE(angMenu()->isHidden());
    EXPECT_EQ(angMenu()->currentIndex(), 0);
    EXPECT_EQ(c<QLabel>("ang_rad_label")->text(), "Radius");
    // "C" keeps the ticks; "+" on the empty list then unticks and disables.
    w->fire("PushButton7_Action");
    EXPECT_EQ(stops()->rowCount(), 0);
    EXPECT_TRUE(radial()->isChecked());
    EXPECT_FALSE(angRad()->isHidden());
    w->fire("gr_add_Action");
    EXPECT_FALSE(radial()->isChecked());
    EXPECT_FALSE(radial()->isEnabled());
    EXPECT_TRUE(angRad()->isHidden());
    // "-" on the last stop leaves none; "-" without a selection does nothing.
    stops()->selectRow(0);
    w->fire("gr_del_Action");
    EXPECT_EQ(stops()->rowCount(), 0);
    w->fire("gr_del_Action");
    // Only the "Loc" column opens for typing.
    w->fire("gr_add_Action");
    w->fire("gr_add_Action");
    w->fire("gradient_box_CellClick", QPoint(0, 1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(stops()->indexWidget(stops()->model()->index(1, 0)));
    w->fire("gradient_box_CellClick", QPoint(1, 1));
    QCoreApplication::processEvents();
    EXPECT_TRUE(stops()->indexWidget(stops()->model()->index(1, 1)));
    // None of it wrote the row.
    EXPECT_EQ(row(0).value(10), kBlack);
}

TEST_F(RowEditorTest, FontPopupsWriteTheFontCell)
{
    rows(2);
    click(1, 0);
    c<QComboBox>("font_type")->setCurrentIndex(-1);
    EXPECT_EQ(row(1).value(8), "Helvetica*");
    c<QComboBox>("font_name")->setCurrentIndex(0);
    EXPECT_EQ(row(1).value(8), "Arial*");
    c<QComboBox>("font_type")->setCurrentIndex(1);
    EXPECT_EQ(row(1).value(8), "Arial*Bold");
    EXPECT_EQ(row(0).value(8), "Helvetica*Normal");
}

TEST_F(RowEditorTest, NumberingFieldsHelpWithTyping)
{
    open();
    auto* start = c<QLineEdit>("num_start");
    auto* digits = c<QLineEdit>("digits");
    const struct
    {
        const char* digitsBefore;
        const char* start;
        const char* digitsAfter;
    } cases[] = {
        {"1", "0001", "4"}, {"5", "12", "5"}, {"3", "", ""}, {"R", "7", "R"}, {"r", "", "r"}, {"2", "Data", "2"},
    };
    for (const auto& e : cases) {
        ui::setText(digits, e.digitsBefore);
        ui::setText(start, "x");
        ui::setText(digits, e.digitsBefore);
        ui::setText(start, e.start);
        EXPECT_EQ(digits->text(), e.digitsAfter) << e.digitsBefore << " " << e.start;
    }
    auto* pages = c<QLineEdit>("pg_no");
    for (const auto& [typed, shown] :
         {std::pair{"e", "Even"}, {"A", "All"}, {"o", "Odd"}, {"1-5", "1-5"}, {"All", "All"}}) {
        ui::setText(pages, typed);
        EXPECT_EQ(pages->text(), shown) << typed;
    }
}

TEST_F(RowEditorTest, ReadTextFromFileFillsTheTextCellOfTheChosenRow)
{
    rows(2);
    const QString folder = testenv::freshFolder("read-text");
    auto write = [&folder](const char* name, const QByteArray& bytes) {
        QFile f(QDir(folder).filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    click(1, 0);
    dialogs->expectOpenFiles({write("hello.txt", "\xEF\xBB\xBFHello\nmore\n")});
    w->fire("reat_text_Action");
    EXPECT_EQ(row(1).value(7), "Hello");
    dialogs->expectOpenFiles({write("empty.txt", "")});
    w->fire("reat_text_Action");
    EXPECT_EQ(row(1).value(7), "");
    box()->setCell(1, 7, "kept");
    dialogs->expectOpenFiles({});
    w->fire("reat_text_Action");
    EXPECT_EQ(row(1).value(7), "kept");
    // A file that cannot be read is named in a message; the row stays.
    const QString gone = QDir(folder).filePath("gone.txt");
    dialogs->expectOpenFiles({gone});
    dialogs->expectMessage();
    w->fire("reat_text_Action");
    EXPECT_EQ(row(1).value(7), "kept");
    EXPECT_TRUE(dialogs->messages().value(0).contains(gone));
    EXPECT_TRUE(dialogs->allAnswered());
    EXPECT_EQ(row(0).value(7), "r0");
}
