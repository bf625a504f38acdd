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
        fill(w, {"set_name=Plate 74", "pl_wd=745", "pl_ht=605", "pl_o=10", "pl_g=42"});
        control<QPushButton>(w, "add_button")->click();
        control<QPushButton>(w, "save_button")->click();
        EXPECT_FALSE(control<QPushButton>(w, "save_button")->isEnabled()) << "saved";
        w->close();
    });
    main->menu(101)->click();
    ASSERT_TRUE(QFile::exists(settingsFile("defaults.txt")));
    EXPECT_TRUE(desk.leftOpen.isEmpty());

    // The preset keeps its millimetres; a window shows them in the unit
    // preferred when it opens.
    const struct
    {
        const char* unit;
        QStringList lengths; // sh_wd sh_ht prt_wd prt_ht bleed bleed_length bleed_offset
        const char* plate;
    } units[] = {
        {"mm", {"520.00", "360.00", "510.00", "350.00", "3.00", "4.00", "2.00"}, "745.00x605.00"},
        {"in", {"20.47", "14.17", "20.08", "13.78", "0.12", "0.16", "0.08"}, "29.33x23.82"},
    };
    const struct
    {
        int button;
        const char* window;
    } windows[] = {{104, "single_copy"}, {102, "ups"}};
    for (const auto& u : units) {
        main = restartProgram();
        EXPECT_EQ(joined(Module1::default_group_name), "Press 52");
        EXPECT_EQ(joined(Module1::default_plate_name), "Plate 74");
        fill(main, {QString("unit_menu>") + u.unit});
        for (const auto& c : windows) {
            SCOPED_TRACE(std::string(c.window) + " in " + u.unit);
            desk.onOpen(c.window, [&](QWidget* w) {
                // The first preset is chosen as the window opens.
                auto* sets = control<QComboBox>(w, "set_names");
                EXPECT_EQ(sets->currentText(), "Press 52");
                EXPECT_EQ(sets->count(), 2) << "Custom and the preset";
                QStringList shown;
                for (const char* name : {"sh_wd", "sh_ht", "prt_wd", "prt_ht", "bleed",
                                         "bleed_length", "bleed_offset"})
                    shown << control<QLineEdit>(w, name)->text();
                EXPECT_EQ(joined(shown), joined(u.lengths));
                EXPECT_EQ(control<QComboBox>(w, "cut_color_picker")->currentText(), "Cyan");
                EXPECT_EQ(control<QLineEdit>(w, "cut_mark_color")->text(), "1 0 0 0");
                fill(w, {"plate_names>Plate 74"});
                EXPECT_EQ(control<QLabel>(w, "plate_label")->text(), u.plate);
                w->close();
            });
            main->menu(c.button)->click();
        }
    }
    EXPECT_TRUE(desk.leftOpen.isEmpty());
}

} // namespace
