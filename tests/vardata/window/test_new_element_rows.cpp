// "+" on the VARIABLE SETTING tab: one new element row of the chosen type,
// its headings, the editor's presets and the controls it shows, the default
// cells in the preferred unit, and what is left open or selected.
#include "SettingTabFixture.h"

#include <stdexcept>

namespace {

const char* const F = "Helvetica*Normal";
const char* const N = "Helvetica";

// Captions 1 to 11 of a heading line; "X", "Y" and "Bleed" get the unit.
QStringList line(const QString& unit, QStringList captions)
{
    for (QString& c : captions)
        if (c == "X" || c == "Y" || c == "Bleed")
            c += " (" + unit + ")";
    return QStringList{"Type"} + captions;
}

// The "Text" line with the captions that differ.
QStringList textLine(const QList<QPair<int, QString>>& differ)
{
    QStringList t{"X", "Y", "Align", "Angle", "Max.Wd", "Leading", "Text", "Font", "Size", "Color", "If"};
    for (const auto& [column, caption] : differ)
        t[column - 1] = caption;
    return t;
}

struct NewRow
{
    const char* type;
    QStringList cells; // cells 1 to 9 in millimetres
    QList<QPair<int, QString>> inPoints; // cells that read otherwise in points
    const char* fill;
    const char* stroke;
    QStringList heading; // captions 1 to 11
    const char* shown;   // v vtext_align, h htext_align, s stroke_width, 4 Label40
};

const QStringList kBlank10{" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", "If"};
const QStringList kCode{"X", "Y", "Align", "Angle", "Width", "Height", "Text", "Font", "S,B,G", "Color", "If"};
const QStringList kPicture{"X", "Y", "Align", "Angle", "Width", "Height", "Text", "Pro.", "Radius", "Outline", "If"};
const QStringList kBox{"X", "Y", "Align", "Angle", "Width", "Height", "Text", "Font", "S,Rad", "Outline", "If"};
const QStringList kMark{"Side", "Top", " ", " ", "Length", "Thick", "Text", "Font", "Size", "Outline", "If"};
const QStringList kBarcode{"", "", "LB", "0", "30.00", "10.00", "", N, "10,2.00,0"};
const QList<QPair<int, QString>> kBarcodePt{{5, "85.04"}, {6, "28.35"}, {9, "10,5.67,0"}};
const QList<QPair<int, QString>> kEanPt{{5, "85.04"}, {6, "28.35"}, {9, "8,5.67,0"}};
const QStringList kEan{"", "", "LB", "0", "30.00", "10.00", "", N, "8,2.00,0"};

// Right after the window opened: mtext_align "Left", vtext_align "Bottom",
// htext_align "Left", the default font Helvetica with the style "Normal".
const QList<NewRow>& newRows()
{
    // clang-format off
    static const QList<NewRow> t = {
        {"Next Page", {"", "", "", "", "", "", "2", F, "10"}, {}, "0 0 0 1", "None",
         {"X", "Y", "Align", "Angle", "Max.Wd", "Leading", "Template Page", "Font", "Size", "Color", "If"}, "s"},
        {"Add Pages", {"", "", "", "", "", "", "2", F, "10"}, {}, "0 0 0 1", "None",
         {"X", "Y", "Align", "Angle", "Max.Wd", "Leading", "Template Page", "Font", "Size", "Color", "If"}, "s"},
        {"Variable", {"var1", "", "", "", "", "", "", F, "10"}, {}, "0 0 0 1", "None",
         {"Variable", " ", " ", " ", " ", " ", "Value", "Font", "Size", "Color", "If"}, "s"},
        {"Text", {"", "", "LT", "0", "", "", "", F, "10"}, {}, "0 0 0 1", "None", textLine({}), "vs"},
        {"Text Kern", {"", "", "LL", "0", "5.00", "4.00", "", F, "10"}, {{5, "14.17"}, {6, "11.34"}},
         "0 0 0 1", "None", textLine({{5, "Kern"}}), "hs"},
        {"Text Fit", {"", "", "L", "0", "5.00", "4.00", "", F, "10"}, {{5, "14.17"}, {6, "11.34"}},
         "0 0 0 1", "None", textLine({{5, "Width"}}), "s"},
        {"Text Circle", {"", "", "L", "0", "", "C,0", "", F, "10"}, {}, "0 0 0 1", "None",
         textLine({{5, "Radius"}, {6, "Dir,Ang"}}), "s"},
        {"Text Vertical", {"", "", "LB", "", "5.00", "4.00", "", F, "10"}, {{5, "14.17"}, {6, "11.34"}},
         "0 0 0 1", "None", textLine({{4, "Max.Ht."}, {5, "Kern"}}), "vs"},
        {"Text Split", {"0", "", "L", "0", "", "4.00", "", F, "10"}, {{6, "11.34"}}, "0 0 0 1", "None",
         textLine({{1, "Bleed"}}), "s"},
        {"Text Swing", {"", "", "L", "0", "", "5,2", "", F, "10"}, {}, "0 0 0 1", "None",
         textLine({{6, "Ang,Ver"}}), "s"},
        {"Text Random", {"0", "0", "LB", "0,2x3,R", "30.00", "20.00", "", F, "10"}, {{5, "85.04"}, {6, "56.69"}},
         "0 0 0 1", "None", textLine({{4, "Ang,Gr,R"}, {5, "Width"}, {6, "Height"}}), "vs"},
        {"Text Para", {"", "", "LT", "0", "30.00", "4.00", "", F, "10,L"}, {{5, "85.04"}, {6, "11.34"}},
         "0 0 0 1", "None", textLine({{5, "Width"}, {9, "S,Align"}, {10, "Outline"}}), "vs"},
        {"Text Transform", {"", "", "L", "0", "", "0,0,-1", "", F, "10"}, {}, "0 0 0 1", "None",
         textLine({{6, "T,Sk.,Ht."}}), "s"},
        {"Text Repeat", {"", "", "LB", "0", "20", "1", "", F, "10"}, {}, "0 0 0 1", "None",
         textLine({{5, "Width"}, {6, "Lines"}}), "vs"},
        {"Text Fill", {"", "", "LB", "0", "20", "20", "", F, "10"}, {}, "0 0 0 1", "None",
         textLine({{5, "Width"}, {6, "Height"}, {9, "Size,G"}}), "vs"},
        {"Text Clip", {"", "", "L", "", "30.00", "5.00", "", F, "10"}, {{5, "85.04"}, {6, "14.17"}},
         "None", "None", textLine({{5, "Width"}, {10, "Outline"}}), "s"},
        {"Start Clip", {"", "", "", "", "", "", "", "", ""}, {}, "", "", kBlank10, "vs"},
        {"Clip", {"", "", "LB", "2.00", "30.00", "30.00", "0,360", "", "C"}, {{4, "5.67"}, {5, "85.04"}, {6, "85.04"}},
         "None", "None", {"X", "Y", "Align", "Radius", "Width", "Height", "Start,End Angle", " ", "C/R/T/P", "Outline", "If"}, "vs"},
        {"Set Clip", {"", "", "", "", "", "", "", "", ""}, {}, "", "", kBlank10, "vs"},
        {"End Clip", {"", "", "", "", "", "", "", "", ""}, {}, "", "", kBlank10, "vs"},
        {"Image", {"", "", "LB", "0", "35.00", "45.00", "", "Y", "0"}, {{5, "99.21"}, {6, "127.56"}},
         "None", "None", kPicture, "vs"},
        {"PDF", {"", "", "LB", "0", "148.00", "210.00", "", "Y", "0"}, {{5, "419.53"}, {6, "595.28"}},
         "None", "None", kPicture, "vs"},
        {"PDF Function", {"", "", "LB", "0", "148.00", "210.00", "", "Y", "0"}, {{5, "419.53"}, {6, "595.28"}},
         "None", "None", kPicture, "vs"},
        {"Code 128", kBarcode, kBarcodePt, "None", "0 0 0 1", kCode, "v4"},
        {"EAN 13", kEan, kEanPt, "None", "0 0 0 1", kCode, "v4"},
        {"UPC A", kEan, kEanPt, "None", "0 0 0 1", kCode, "v4"},
        {"Code 39", kBarcode, kBarcodePt, "None", "0 0 0 1", kCode, "v4"},
        {"Code i25", kBarcode, kBarcodePt, "None", "0 0 0 1", kCode, "v4"},
        {"QR Code", {"", "", "LB", "0", "30.00", "1", "", F, "0,0,0"}, {{5, "85.04"}}, "None", "0 0 0 1",
         {"X", "Y", "Align", "Angle", "Wd./Ht.", "EC (1-4)", "Text", "Font", "S,B,G", "Color", "If"}, "vs4"},
        {"Data Matrix", {"", "", "LB", "0", "30.00", "30.00", "", F, "0,0,0"}, {{5, "85.04"}, {6, "85.04"}},
         "None", "0 0 0 1", kCode, "vs4"},
        {"Line", {"", "", "L", "0", "30.00", "", "", F, "10"}, {{5, "85.04"}}, "None", "0 0 0 1",
         {"X", "Y", "Align", "Angle", "Length", "D G,S", "Text", "Font", "Size", "Outline", "If"}, "s"},
        {"Rectangle", {"", "", "LB", "0", "30.00", "30.00", "", F, "10,0"}, {{5, "85.04"}, {6, "85.04"}},
         "None", "0 0 0 1", kBox, "vs"},
        {"Circle", {"", "", "LB", "0", "30.00", "30.00", "", F, "10"}, {{5, "85.04"}, {6, "85.04"}},
         "0 0 0 1", "None", {"X", "Y", "Align", "Angle", "X-Axis", "Y-Axis", "Text", "Font", "Size", "Outline", "If"}, "vs"},
        {"Tick", {"", "", "LB", "0", "30.00", "30.00", "", F, "10,0"}, {{5, "85.04"}, {6, "85.04"}},
         "None", "0 0 0 1", kBox, "vs"},
        {"PDF 417", {"", "", "LB", "0", "30.00", "", "", N, "0,0,0"}, {{5, "85.04"}}, "None", "0 0 0 1",
         {"X", "Y", "Align", "Angle", "Width", " ", "Text", "Font", "S,B,G", "Color", "If"}, "v4"},
        // "Vertex" names no colour row: the new row is black, not the last row's colour.
        {"VERTEX", {"", "", "", "", "3.00", "2.00", "2x2", F, "R"}, {{5, "8.50"}, {6, "5.67"}}, "0 0 0 1", "0 0 0 0",
         {"Side", "Top", " ", " ", "Size", "White", "Grid HxV", "Font", "Type", "Outline", "If"}, "vs"},
        {"OPA", {"5", "12.50", "", "", "4.00", "2.00", "", F, "0"}, {{5, "11.34"}, {6, "5.67"}}, "0 0 0 1", "None",
         {"Side", "Top", " ", " ", "Dia", "White", "Text", "Font", "Size", "Outline", "If"}, "vs"},
        {"L MARK", {"5", "12.50", "", "", "20.00", "0.09", "", F, "0"}, {{5, "56.69"}, {6, "0.26"}}, "0 0 0 1", "None",
         kMark, "vs"},
        {"TOYO", {"5", "12.50", "", "", "20.00", "1.00", "", F, "0"}, {{5, "56.69"}, {6, "2.83"}}, "0 0 0 1", "None",
         kMark, "vs"},
    };
    // clang-format on
    return t;
}

} // namespace

TEST_F(SettingTabTest, EveryTypeAddsItsRowInMillimetresAndPoints)
{
    ASSERT_EQ(newRows().size(), 39);
    for (const char* unit : {"mm", "pt"}) {
        for (const NewRow& e : newRows()) {
            Module1::pref_unit = unit;
            open();
            // Another row first, so a colour left over from it would show.
            add("Circle");
            click(0, 0);
            c<color_picker>("text_color_picker")->set_color("Red");
            add(e.type);
            const std::string at = std::string(e.type) + " in " + unit;
            ASSERT_EQ(box()->rowCount(), 2) << at;
            const QStringList r = row(1);
            QStringList cells = e.cells;
            if (QString(unit) == "pt")
                for (const auto& [column, text] : e.inPoints)
                    cells[column - 1] = text;
            EXPECT_EQ(r.value(0), e.type) << at;
            EXPECT_EQ(r.mid(1, 9), cells) << at;
            EXPECT_EQ(r.value(11), "") << at;
            const QStringList colour = r.value(10).split(',');
            EXPECT_EQ(colour.value(0), e.fill) << at;
            EXPECT_EQ(colour.value(1), e.stroke) << at;
            if (*e.fill) {
                EXPECT_EQ(colour.mid(2), (QStringList{".25", "100", "100", "0"})) << at;
            }
            EXPECT_EQ(headings(), line(unit, e.heading)) << at;
            const QString shown = e.shown;
            EXPECT_EQ(!c<QComboBox>("vtext_align")->isHidden(), shown.contains('v')) << at;
            EXPECT_EQ(!c<QComboBox>("htext_align")->isHidden(), shown.contains('h')) << at;
            EXPECT_EQ(!c<QLineEdit>("stroke_width")->isHidden(), shown.contains('s')) << at;
            EXPECT_EQ(!c<QLabel>("Label40")->isHidden(), shown.contains('4')) << at;
            EXPECT_FALSE(w->f.var_add) << at;
            EXPECT_EQ(w->f.crow, 1) << at;
        }
    }
}

TEST_F(SettingTabTest, TheNewRowOpensItsCellOrIsSelected)
{
    open();
    c<QComboBox>("measure_mode")->setCurrentIndex(2);
    add("Text");
    EXPECT_EQ(openCell(), QPoint(1, 0));
    EXPECT_EQ(c<QComboBox>("measure_mode")->currentIndex(), 0);
    EXPECT_EQ(c<QLabel>("text_label")->text(), "e.g. ABC ~$fnTimes~$fs12~$ftBold~[Var. Field]");

    add("Text", true);
    EXPECT_EQ(row(1).value(0), "H_Text");
    EXPECT_EQ(openCell(), QPoint(-1, -1));
    EXPECT_EQ(selectedRows(), QList<int>{1});

    // Clip markers open nothing and keep the selection; "End Clip" is like the others.
    add("Start Clip");
    add("Set Clip", true);
    EXPECT_EQ(openCell(), QPoint(-1, -1));
    EXPECT_EQ(selectedRows(), QList<int>{1});
    EXPECT_EQ(w->f.crow, 3);
    add("End Clip");
    EXPECT_EQ(openCell(), QPoint(1, 4));

    // Pages open their template page, header rows too; every "Variable" is "var1".
    add("Next Page", true);
    EXPECT_EQ(openCell(), QPoint(7, 5));
    add("Variable");
    EXPECT_EQ(openCell(), QPoint(1, 6));
    add("Variable");
    EXPECT_EQ(row(6).value(1), "var1");
    EXPECT_EQ(row(7).value(1), "var1");
    EXPECT_EQ(openCell(), QPoint(1, 7));

    // A picture sets its hint after the row; a type with none keeps the prologue's.
    add("PDF Function");
    EXPECT_EQ(c<QLabel>("text_label")->text(), "e.g. [filename].pdf(1)");
    w->f.v_start = "{{";
    w->f.v_end = "}}";
    add("Image");
    EXPECT_EQ(c<QLabel>("text_label")->text(), "e.g. {{filename}}.jpg");
    add("QR Code");
    EXPECT_EQ(c<QLabel>("text_label")->text(), "e.g. ABC ~$fnTimes~$fs12~$ftBold~{{Var. Field}}");
}

TEST_F(SettingTabTest, PageRowsCountTheirTemplatePages)
{
    open();
    add("Next Page");
    add("Next Page");
    add("Add Pages");
    EXPECT_EQ(row(0).value(7), "2");
    EXPECT_EQ(row(1).value(7), "3");
    EXPECT_EQ(row(2).value(7), "4");
    EXPECT_EQ(w->f.next_page, 5);
    // Removing rows does not count back; "New" starts again at 2.
    box()->selectRow(2);
    w->fire("PushButton2_Action");
    add("Add Pages");
    EXPECT_EQ(row(2).value(7), "5");
    w->fire("PushButton3_Action");
    add("Next Page");
    EXPECT_EQ(row(0).value(7), "2");
}

TEST_F(SettingTabTest, BarcodeCaptionsAndSizes)
{
    for (const char* unit : {"mm", "cm", "in", "pt"}) {
        Module1::pref_unit = unit;
        open();
        for (const char* type : {"EAN 13", "UPC A", "Code 128", "Code 39", "Code i25"}) {
            add(type);
            const QString size = row(box()->rowCount() - 1).value(9).section(',', 0, 0);
            const bool ean = QString(type) == "EAN 13" || QString(type) == "UPC A";
            EXPECT_EQ(size, ean ? "8" : "10") << type << " in " << unit;
            EXPECT_EQ(c<QLabel>("stroke_label")->text(), "Barcode Color");
            EXPECT_EQ(c<QLabel>("Label12")->text(), "Background");
        }
        add("Text");
        EXPECT_EQ(c<QLabel>("stroke_label")->text(), "Stroke Color");
        EXPECT_EQ(c<QLabel>("Label12")->text(), "Text Color");
    }
}

TEST_F(SettingTabTest, FontsAndAlignmentLettersAreReadWhenTheCellsAreFilled)
{
    Module1::default_font = "Courier"; // not among the fonts
    open();
    c<QComboBox>("font_type")->setCurrentIndex(2);
    add("Text");
    EXPECT_EQ(row(0).value(8), "*Normal");
    EXPECT_EQ(c<QComboBox>("font_name")->currentIndex(), -1);
    add("Code 128");
    EXPECT_EQ(row(1).value(8), "");

    Module1::default_font = "Times";
    open();
    c<QComboBox>("mtext_align")->setCurrentIndex(2);
    c<QComboBox>("vtext_align")->setCurrentIndex(1);
    c<QComboBox>("htext_align")->setCurrentIndex(2);
    add("Text Kern");
    add("Text Vertical");
    add("Text");
    add("Text Para");
    add("Line");
    EXPECT_EQ(row(0).value(3), "RR");
    EXPECT_EQ(row(1).value(3), "RC");
    EXPECT_EQ(row(2).value(3), "RT");
    EXPECT_EQ(row(3).value(3), "LT");
    EXPECT_EQ(row(4).value(3), "R");
    EXPECT_EQ(row(4).value(8), "Times*Normal");
}

TEST_F(SettingTabTest, ColourDefaultsAndTheLoadingFlag)
{
    open();
    add("Text");
    EXPECT_EQ(row(0).value(10), "0 0 0 1,None,.25,100,100,0");
    // Presets made during the press wrote nothing into the row selected before it.
    click(0, 0);
    c<color_picker>("stroke_color_picker")->set_color("Red");
    ui::setText(c<QLineEdit>("stroke_width"), "2");
    const QString before = row(0).value(10);
    EXPECT_EQ(before, "0 0 0 1,0 1 1 0,2,100,100,0");
    add("Circle");
    EXPECT_EQ(row(0).value(10), before);

    // A type that matches no recipe adds nothing and changes no selection.
    auto* types = c<QComboBox>("variable_type");
    types->addItem("Banana");
    box()->selectRow(0);
    const QString label = c<QLabel>("text_label")->text();
    add("Banana");
    EXPECT_EQ(box()->rowCount(), 2);
    EXPECT_EQ(selectedRows(), QList<int>{0});
    EXPECT_EQ(c<QLabel>("text_label")->text(), label);
    EXPECT_EQ(w->f.crow, 1);
}

TEST_F(SettingTabTest, AnErrorMidPressLowersTheLoadingFlag)
{
    open();
    add("Text");
    c<QComboBox>("measure_mode")->setCurrentIndex(1);
    w->setHandler("measure_mode_Change", [](const QVariant&) { throw std::runtime_error("control failed"); });
    EXPECT_THROW(add("Rectangle"), std::runtime_error);
    EXPECT_FALSE(w->f.var_add);
    ASSERT_EQ(box()->rowCount(), 2);
    EXPECT_EQ(w->f.crow, 1);
    // A colour change afterwards reaches the selected row.
    c<color_picker>("text_color_picker")->set_color("Cyan");
    EXPECT_TRUE(row(1).value(10).startsWith("1 0 0 0,0 0 0 1,"));
}

// The editor finds its controls by name: each name stands for one control
// (the members of a control set share theirs).
TEST_F(SettingTabTest, EveryControlNameStandsForOneControl)
{
    open();
    QMap<QString, int> count;
    for (const QWidget* child : w->findChildren<QWidget*>()) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith("qt_") && name != "frame" && name != "box_line")
            ++count[name];
    }
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    for (const char* name : {"mtext_align", "htext_align", "vtext_align", "system_variables"})
        EXPECT_EQ(count.value(name), 1) << name;
}
