#include "pages/tile/TileWindow.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "window_kit/HandlerWiring.h"
#include "impose/sheet/SheetForm.h"
#include "window_kit/FormControls.h"
#include "pages/tile/TileLayout.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

TileWindow::TileWindow()
    : ModuleWindow(QStringLiteral("tile"), QStringLiteral("Tile Pages"))
{
    tile_layout::build(this);
    bindShared({QStringLiteral("Select PDF files to insert blank pages")});
    TV_BIND(set_names);
    TV_BIND(unit);
    TV_BIND(sh_wd);
    TV_BIND(sh_ht);
    TV_BIND(BevelButton1);
    TV_BIND(prt_wd);
    TV_BIND(prt_ht);
    TV_BIND(overlap);
    TV_BIND(info_space);
    TV_BIND(duplex);
    TV_BIND(auto_rotate);
    unit_label = form_controls::controlSet<QLabel>(this, "unit_label");
    action_button->setFocusPolicy(Qt::NoFocus);
    connectHandlers();
}

void TileWindow::connectHandlers()
{
    using W = TileWindow;
    wiring::onRow(this, set_names, &W::set_names_Change);
    wiring::onRow(this, unit, &W::unit_Change);
    wiring::onPress(this, BevelButton1, &W::do_switch);
}

// ---- Opening and closing

void TileWindow::Event_Open()
{
    beginOpening();
    progress->setVisible(false);
    init_defaults();
    for (int i = 0; unit_label.at(i); ++i)
        unit_label.at(i)->setText(Module1::pref_unit);
    ui::setChecked(duplex, false);
    ui::setChecked(auto_rotate, true);
    openStep();
}

// ---- Presets, units, switch

void TileWindow::init_defaults()
{
    {
        const QSignalBlocker quiet(set_names);
        set_names->clear();
        set_names->addItems(Module1::default_group_name);
        set_names->setCurrentIndex(-1);
    }
    if (set_names->count() == 0)
        load_defaults(QString());
    else
        ui::setIndex(set_names, 0);
}

void TileWindow::load_defaults(const QString& name)
{
    if (name.isEmpty() || sheet_form::same(name, QStringLiteral("Custom"))) {
        ui::setText(sh_wd, QStringLiteral("320.00mm"));
        ui::setText(sh_ht, QStringLiteral("475.00mm"));
        ui::setText(prt_wd, QStringLiteral("315.00mm"));
        ui::setText(prt_ht, QStringLiteral("450.00mm"));
    } else {
        sheet_form::SheetFields f{};
        f.sh_wd = sh_wd;
        f.sh_ht = sh_ht;
        f.prt_wd = prt_wd;
        f.prt_ht = prt_ht;
        sheet_form::loadSheetPreset(f, {}, name, set_names->currentText());
    }
    ui::setText(overlap, QStringLiteral("10mm"));
    sh_wd->selectAll();
    sh_wd->setFocus();
}

void TileWindow::set_names_Change()
{
    if (set_names->currentIndex() >= 0)
        load_defaults(set_names->currentText());
}

void TileWindow::unit_Change()
{
    if (unit->currentIndex() <= 0)
        return;
    load_units();
    ui::setIndex(unit, 0);
}

void TileWindow::load_units()
{
    const QString to = unit->currentText();
    for (int i = 0; unit_label.at(i); ++i)
        unit_label.at(i)->setText(to);
    const QString from = Module1::pref_unit;
    Module1::pref_unit = to;
    // The info space is a length like the overlap: it follows the unit too.
    for (QLineEdit* f : {sh_wd, sh_ht, overlap, prt_wd, prt_ht, info_space})
        if (!f->text().isEmpty())
            ui::setText(f, Module1::convert_units(f->text() + from));
}

void TileWindow::do_switch()
{
    const QString w = sh_wd->text(), pw = prt_wd->text();
    ui::setText(sh_wd, sh_ht->text());
    ui::setText(sh_ht, w);
    ui::setText(prt_wd, prt_ht->text());
    ui::setText(prt_ht, pw);
    sh_wd->setFocus();
    sh_wd->selectAll();
}
