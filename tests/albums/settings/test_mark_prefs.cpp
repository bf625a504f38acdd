// The REGISTRATION MARKS tab: the kind switch, "Save Preferences" with its
// file "opa_pref.txt", and the start-up reading that file back.
#include "SettingsFixture.h"
#include "albums/settings/OpaPrefs.h"
#include "app/Startup.h"
#include "platform/ui/Values.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace albums::settings;

namespace {

class MarkPrefs : public AlbumSettingsTest
{
protected:
    QLineEdit* f(const char* name) { return c<QLineEdit>(name); }
    void fill(const QStringList& values)
    {
        const char* names[] = {"opa_dia", "s_margin", "t_margin", "w_margin"};
        for (int i = 0; i < 4; ++i)
            ui::setText(f(names[i]), values.value(i));
    }
    void save(const QString& message = "REGISTRATION MARKS preferences saved.")
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(message);
        c<QPushButton>("save_opa_button")->click();
    }
};

} // namespace

TEST(OpaPrefLine, SevenItemsWithTheUnitAfterEachLength)
{
    EXPECT_EQ(opaPrefLine({"4.00", "3.00", "12.50", "2.00", 0, 0}, "mm"), "1,4.00mm,3.00mm,12.50mm,2.00mm,0,0");
    EXPECT_EQ(opaPrefLine({"5", "", "0.49", "x", 1, 2}, "in"), "1,5in,in,0.49in,xin,1,2");
    const OpaFields back = readOpaPrefLine("9,5.00mm,3.00mm,12.50mm,2.00mm,1,2");
    EXPECT_EQ(back.size, "5.00mm");
    EXPECT_EQ(back.white, "2.00mm");
    EXPECT_EQ(back.leftRight, 1);
    EXPECT_EQ(back.topBottomRow, 2);
    const struct { const char* line; int lr; const char* white; } table[] = {
        {"no comma", 0, ""}, {"1,a,b,c", 0, ""}, {"1,a,b,c,d,1.9,x", 1, "d"}, {"1,a,b,c,d,7,-1", 0, "d"},
        {"1,a,b,c,d,99999999999999999999,2", 0, "d"},
    };
    for (const auto& t : table) {
        EXPECT_EQ(readOpaPrefLine(t.line).leftRight, t.lr) << t.line;
        EXPECT_EQ(readOpaPrefLine(t.line).white, t.white) << t.line;
    }
    EXPECT_EQ(opaPrefText({"a", "", ""}), "a\n\n");
}

TEST_F(MarkPrefs, NoneEmptiesAndDisablesTheTab)
{
    build();
    w->opa_cnc.at(1)->setChecked(true);
    EXPECT_EQ(w->st.opa_mark, 1);
    for (const char* name : {"opa_dia", "s_margin", "t_margin", "w_margin", "ex_pages"})
        EXPECT_TRUE(c<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(c<QPushButton>("save_opa_button")->isEnabled());
    EXPECT_EQ(ui::captionColor(c<QLabel>("opalabel3")), QColor(Qt::black));
    fill({"4", "3", "12", "2"});
    ui::setText(c<QLineEdit>("ex_pages"), "1-3");
    c<QComboBox>("left_right")->setCurrentIndex(2);
    EXPECT_EQ(w->st.lr, 2);
    w->opa_cnc.at(0)->setChecked(true);
    EXPECT_EQ(w->st.opa_mark, 0);
    for (const char* name : {"opa_dia", "s_margin", "t_margin", "w_margin", "ex_pages"}) {
        EXPECT_EQ(c<QLineEdit>(name)->text(), "") << name;
        EXPECT_FALSE(c<QWidget>(name)->isEnabled()) << name;
    }
    EXPECT_EQ(c<QComboBox>("left_right")->currentIndex(), 0);
    EXPECT_EQ(w->st.lr, 0);
    EXPECT_FALSE(c<QPushButton>("save_opa_button")->isEnabled());
}

TEST_F(MarkPrefs, SaveWritesThreeLinesAndTheStartUpReadsThemBack)
{
    build();
    w->opa_cnc.at(1)->setChecked(true);
    fill({"4.00", "3.00", "12.50", "2.00"});
    save();
    EXPECT_EQ(read(Module1::opa_pref_folder), "1,4.00mm,3.00mm,12.50mm,2.00mm,0,0\n\n");
    EXPECT_EQ(Module1::opa_pref, "1,4.00mm,3.00mm,12.50mm,2.00mm,0,0");

    w->opa_cnc.at(2)->setChecked(true);
    fill({"5", "", "13.50", ".35mm"});
    c<QComboBox>("left_right")->setCurrentIndex(1);
    c<QComboBox>("top_bottom")->setCurrentIndex(2);
    save();
    EXPECT_EQ(read(Module1::opa_pref_folder), "1,4.00mm,3.00mm,12.50mm,2.00mm,0,0\n1,5mm,mm,13.50mm,0.35mm,1,2\n");
    EXPECT_EQ(Module1::cnc_pref, "1,5mm,mm,13.50mm,0.35mm,1,2");

    const std::array<QString, 3> back = startup::readOpaPrefs(Module1::opa_pref_folder);
    EXPECT_EQ(back[0], Module1::opa_pref);
    EXPECT_EQ(back[1], Module1::cnc_pref);
    EXPECT_EQ(back[2], "");
    write(Module1::opa_pref_folder, "a\r\nb\rc");
    EXPECT_EQ(startup::readOpaPrefs(Module1::opa_pref_folder), (std::array<QString, 3>{"a", "b", "c"}));
    EXPECT_EQ(startup::readOpaPrefs(folder + "/none.txt"), (std::array<QString, 3>{}));
}

// A "," would shift the items after it when the line is read again.
TEST_F(MarkPrefs, ACommaInAFieldIsRefused)
{
    build();
    w->opa_cnc.at(3)->setChecked(true);
    fill({"4", "3,5", "12", "2"});
    ui::setCaption(c<QLabel>("opalabel1"), "Side Margin");
    save("\",\" cannot be saved in Side Margin.");
    EXPECT_FALSE(QFile::exists(Module1::opa_pref_folder));
    EXPECT_EQ(Module1::plus_pref, "");
}

// A file that cannot be written keeps the one before and the held lines.
TEST_F(MarkPrefs, AFailedSaveKeepsTheEarlierFile)
{
    build();
    write(Module1::opa_pref_folder, "1,1mm,1mm,1mm,1mm,0,0\n\n");
    Module1::opa_pref = "1,1mm,1mm,1mm,1mm,0,0";
    w->opa_cnc.at(1)->setChecked(true);
    fill({"9", "9", "9", "9"});
    {
        testenv::FileSizeLimit limit(8);
        save("Unable to save OPA Preferences");
    }
    EXPECT_EQ(read(Module1::opa_pref_folder), "1,1mm,1mm,1mm,1mm,0,0\n\n");
    EXPECT_EQ(Module1::opa_pref, "1,1mm,1mm,1mm,1mm,0,0");
}

// Choosing a kind shows its held line, or its factory values when none is held.
TEST_F(MarkPrefs, ChoosingAKindShowsItsLineOrItsFactoryValues)
{
    const struct {
        const char* unit; int kind; const char* captions; const char* fields;
    } table[] = {
        {"mm", 1, "OPA Diameter|Side Margin|Top & Bottom Margin|White Margin", "4.00|3.00|12.50|2.00"},
        {"in", 1, "OPA Diameter|Side Margin|Top & Bottom Margin|White Margin", "0.16|0.12|0.49|0.08"},
        {"mm", 2, "L Mark Length|Side Margin|Top & Bottom Margin|Line Thickness", "4.00|3.00|13.50|0.35"},
        {"in", 2, "L Mark Length|Side Margin|Top & Bottom Margin|Line Thickness", "0.16|0.12|0.53|0.01"},
        {"pt", 3, "PLUS Mark Len|Side Margin|Top & Bottom Margin|Line Thickness", "11.34|8.50|38.27|0.99"},
        {"mm", 3, "PLUS Mark Len|Side Margin|Top & Bottom Margin|Line Thickness", "4.00|3.00|13.50|0.35"},
    };
    for (const auto& t : table) {
        Module1::pref_unit = t.unit;
        build();
        c<QComboBox>("left_right")->setCurrentIndex(2);
        w->opa_cnc.at(t.kind)->setChecked(true);
        QStringList captions, fields;
        for (const char* l : {"opalabel6", "opalabel1", "opalabel2", "opalabel3"})
            captions << ui::caption(c<QLabel>(l));
        for (const char* name : {"opa_dia", "s_margin", "t_margin", "w_margin"})
            fields << f(name)->text();
        EXPECT_EQ(captions.join('|'), t.captions) << t.kind << " " << t.unit;
        EXPECT_EQ(fields.join('|'), t.fields) << t.kind << " " << t.unit;
        EXPECT_EQ(c<QComboBox>("left_right")->currentIndex(), 0);
    }
}

TEST_F(MarkPrefs, HeldLinesAreShownItemByItem)
{
    const struct { const char* line; const char* fields; int lr; int tb; } table[] = {
        {"x,5.00mm,3.00mm,12.50mm,2.00mm,1,2", "5.00|3.00|12.50|2.00", 1, 2},
        {"1,0.2in,,3pt,mm,1.9", "5.08||3pt|", 1, 0},
        {"no comma", "|||", 0, 0},
        {"1,a,b,c", "a|b|c|", 0, 0},
        {"1,1mm,1mm,1mm,1mm,5,x", "1.00|1.00|1.00|1.00", 0, 0},
    };
    for (const auto& t : table) {
        build();
        Module1::opa_pref = t.line;
        w->opa_cnc.at(1)->setChecked(true);
        QStringList fields;
        for (const char* name : {"opa_dia", "s_margin", "t_margin", "w_margin"})
            fields << f(name)->text();
        EXPECT_EQ(fields.join('|'), t.fields) << t.line;
        EXPECT_EQ(c<QComboBox>("left_right")->currentIndex(), t.lr) << t.line;
        EXPECT_EQ(c<QComboBox>("top_bottom")->currentIndex(), t.tb) << t.line;
        EXPECT_EQ(w->st.lr, t.lr);
    }
    // Another kind, or none, leaves everything as it was.
    const QString shown = f("opa_dia")->text();
    w->st.opa_mark = 7;
    w->fire("load_opa");
    EXPECT_EQ(f("opa_dia")->text(), shown);
}

TEST_F(MarkPrefs, SavingEachKindFromItsFactoryValues)
{
    build();
    w->opa_cnc.at(1)->setChecked(true);
    save();
    EXPECT_EQ(read(Module1::opa_pref_folder), "1,4.00mm,3.00mm,12.50mm,2.00mm,0,0\n\n");
    w->opa_cnc.at(2)->setChecked(true);
    save();
    EXPECT_EQ(read(Module1::opa_pref_folder), "1,4.00mm,3.00mm,12.50mm,2.00mm,0,0\n1,4.00mm,3.00mm,13.50mm,0.35mm,0,0\n");

    // Typed values not saved give way to the held line.
    w->opa_cnc.at(1)->setChecked(true);
    fill({"9", "9", "9", "9"});
    c<QComboBox>("top_bottom")->setCurrentIndex(2);
    w->opa_cnc.at(2)->setChecked(true);
    w->opa_cnc.at(1)->setChecked(true);
    EXPECT_EQ(f("opa_dia")->text(), "4.00");
    EXPECT_EQ(c<QComboBox>("top_bottom")->currentIndex(), 0);

    // After a restart, under another unit.
    Module1::opa_pref.clear();
    const std::array<QString, 3> lines = startup::readOpaPrefs(Module1::opa_pref_folder);
    Module1::opa_pref = lines[0];
    Module1::pref_unit = "in";
    build();
    w->opa_cnc.at(1)->setChecked(true);
    EXPECT_EQ(f("opa_dia")->text(), "0.16");
    w->opa_cnc.at(0)->setChecked(true);
    EXPECT_EQ(ui::caption(c<QLabel>("opalabel6")), "OPA Diameter") << "NONE keeps the last captions";
}
