// Presets made in the presets window, saved, and offered by the imposition
// windows after the program starts again.
#include "IntegrationFixture.h"

#include <QTableWidget>

using namespace integ;

namespace {

using Presets = SessionTest;

TEST_F(Presets, SavedPresetsFillTheImpositionFormsAfterARestart)
{
    desk.onOpen("defaults", [&](QWidget* w) {
        // A sheet preset, then a plate preset, each added; then saved.
        fill(w, {"set_name=Press 52", "unit>mm", "sh_wd=520", "sh_ht=360", "prt_wd=510",
                 "prt_ht=350", "bleed=3", "bleed_length=4", "bleed_offset=2",
                 "cut_color_picker>Cyan"});
        control<QPushButton>(w, "add_button")->click();
        // One made in inches, the unit of the presets window changed first.
        fill(w, {"unit>in", "set_name=Inch 20", "sh_wd=20", "sh_ht=14", "prt_wd=19", "prt_ht=13"});
        control<QPushButton>(w, "add_button")->click();
        fill(w, {"unit>mm", "set_name=Plate 74", "pl_wd=745", "pl_ht=605", "pl_o=10", "pl_g=42"});
        control<QPushButton>(w, "add_button")->click();
        control<QPushButton>(w, "save_button")->click();
        EXPECT_FALSE(control<QPushButton>(w, "save_button")->isEnabled()) << "saved";
        w->close();
    });
    main->menu(101)->click();
    ASSERT_TRUE(QFile::exists(settingsFile("defaults.txt")));
    EXPECT_TRUE(desk.leftOpen.isEmpty());
    EXPECT_EQ(Module1::pref_unit, "mm") << "the presets window gives the unit back on closing";

    // The preset keeps its millimetres; a window shows them in the unit
    // preferred when it opens.
    const struct
    {
        const char* unit;
        QStringList lengths; // sh_wd sh_ht prt_wd prt_ht bleed bleed_length bleed_offset
        const char* plate;
        QStringList inchPreset; // sh_wd sh_ht prt_wd prt_ht of "Inch 20"
    } units[] = {
        {"mm", {"520.00", "360.00", "510.00", "350.00", "3.00", "4.00", "2.00"}, "745.00x605.00",
         {"508.00", "355.60", "482.60", "330.20"}},
        {"in", {"20.47", "14.17", "20.08", "13.78", "0.12", "0.16", "0.08"}, "29.33x23.82",
         {"20.00", "14.00", "19.00", "13.00"}},
    };
    const struct
    {
        int button;
        const char* window;
    } windows[] = {{104, "single_copy"}, {102, "ups"}};
    for (const auto& u : units) {
        main = restartProgram();
        EXPECT_EQ(joined(Module1::default_group_name), "Press 52, Inch 20");
        EXPECT_EQ(joined(Module1::default_plate_name), "Plate 74");
        fill(main, {QString("unit_menu>") + u.unit});
        for (const auto& c : windows) {
            SCOPED_TRACE(std::string(c.window) + " in " + u.unit);
            desk.onOpen(c.window, [&](QWidget* w) {
                // The first preset is chosen as the window opens.
                auto* sets = control<QComboBox>(w, "set_names");
                EXPECT_EQ(sets->currentText(), "Press 52");
                EXPECT_EQ(sets->count(), 3) << "Custom and the presets";
                QStringList shown;
                for (const char* name : {"sh_wd", "sh_ht", "prt_wd", "prt_ht", "bleed",
                                         "bleed_length", "bleed_offset"})
                    shown << control<QLineEdit>(w, name)->text();
                EXPECT_EQ(joined(shown), joined(u.lengths));
                EXPECT_EQ(control<QComboBox>(w, "cut_color_picker")->currentText(), "Cyan");
                EXPECT_EQ(control<QLineEdit>(w, "cut_mark_color")->text(), "1 0 0 0");
                fill(w, {"plate_names>Plate 74"});
                EXPECT_EQ(control<QLabel>(w, "plate_label")->text(), u.plate);
                fill(w, {"set_names>Inch 20"});
                shown.clear();
                for (const char* name : {"sh_wd", "sh_ht", "prt_wd", "prt_ht"})
                    shown << control<QLineEdit>(w, name)->text();
                EXPECT_EQ(joined(shown), joined(u.inchPreset));
                w->close();
            });
            main->menu(c.button)->click();
        }
    }
    EXPECT_TRUE(desk.leftOpen.isEmpty());
}

TEST_F(Presets, AReplayedStepWhosePresetIsGoneSaysSo)
{
    desk.onOpen("defaults", [](QWidget* w) {
        fill(w, {"set_name=Press 52", "sh_wd=520", "sh_ht=360", "prt_wd=510", "prt_ht=350"});
        control<QPushButton>(w, "add_button")->click();
        control<QPushButton>(w, "save_button")->click();
        w->close();
    });
    main->menu(101)->click();
    startRecording("press", "On the 52");
    runModule(104, "single_copy", {"set_names>Press 52", "-duplex", "rows=2", "columns=2"},
              {pdf("job.pdf", 8, kA5w, kA5h)}, {"Imposed PDF job_single.pdf created."});
    main->menu(199)->click(); // STOP SCRIPT

    ASSERT_TRUE(QFile::remove(settingsFile("defaults.txt")));
    main = restartProgram();
    const QString other = pdf("other.pdf", 8, kA5w, kA5h);
    dialogs.expectMessage("The script \"press\" could not replay everything:\n"
                          "single_copy: no row 1 in set_names");
    replay("press", {other});
    // The recorded sizes still stand in the form: the sheets are made.
    expectSameSheets(beside(work + "/job.pdf", "_single.pdf"), beside(other, "_single.pdf"));
}

} // namespace
