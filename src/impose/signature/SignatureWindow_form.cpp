// The handlers that keep the folded-signature form consistent while it is
// edited: the template choice, the grid hint, template files and the join
// export, and the sheet, plate, gap, colour and description controls.
#include "impose/signature/SignatureWindow.h"

#include "impose/sheet/PlateDescriptions.h"
#include "impose/sheet/SheetForm.h"
#include "impose/signature/SignatureTemplates.h"
#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "platform/ui/WholeFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>

#include <cmath>

using sheet_form::same;

namespace {

QString desktop() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

// Writes `text` to `path` as UTF-8, replacing an older file only once the new
// one is complete; a message names a file that cannot be written.
bool writeTextFile(const QString& path, const QString& text)
{
    if (ui::writeWholeFile(path, text.toUtf8()))
        return true;
    ui::dialogs().message("Unable to save " + QFileInfo(path).fileName() + ".");
    return false;
}

} // namespace

// ---- Template choice

void SignatureWindow::setTemplateMode(bool templateMode)
{
    for (QLineEdit* f : {sides, rows, columns})
        f->setReadOnly(templateMode);
    sec_pages->setReadOnly(false);
    custom->setReadOnly(templateMode);
    custom->setVisible(!templateMode);
    load_from->setEnabled(!templateMode);
    save_as->setEnabled(true);
    page_order_label->setVisible(!templateMode);
    page_order_help_label->setVisible(!templateMode);
    copy_to_custom->setVisible(templateMode);
}

void SignatureWindow::signature_type_Change()
{
    const QString chosen = signature_type->currentText();
    if (same(chosen, QStringLiteral("Custom"))) {
        if (!copy_template) {
            ui::setText(sides, QString());
            ui::setText(rows, QString());
            ui::setText(columns, QString());
            ui::setText(custom, QString());
            ui::setText(sec_pages, QString());
        }
        setTemplateMode(false);
        sides->setFocus();
        page_order_help_label->setText(QStringLiteral("One line per side"));
        return;
    }
    copy_template = false;
    setTemplateMode(true);
    if (chosen.isEmpty())
        return;
    // A name the built-in text lacks gives an empty template, not stale fields.
    const sig_templates::Template t = sig_templates::findTemplate(sig_template, chosen);
    const QStringList f = t.found ? t.fields : sig_templates::headerFields(QString());
    ui::setText(sides, f[0]);
    ui::setText(rows, f[1]);
    ui::setText(columns, f[2]);
    ui::setText(sec_pages, f[3]);
    ui::setText(h_gap, f[4]);
    ui::setText(v_gap, f[5]);
    ui::setChecked(align_gripper, Module1::true_false(f[6]));
    rotatepage = false;
    sheet = sig_templates::count(sides->text());
    ui::setText(custom, sheet > 0 ? t.grid : QString());
    rotatepage = sheet > 0 && t.quarterTurn;
}

void SignatureWindow::copy_to_custom_Action()
{
    copy_template = true;
    ui::setIndex(signature_type, 0);
}

// ---- Grid hint

void SignatureWindow::showGridHint()
{
    page_order_help_label->setText(
        sig_templates::gridHint(sides->text(), rows->text(), columns->text()));
}

void SignatureWindow::sides_TextChange() { showGridHint(); }
void SignatureWindow::rows_TextChange() { showGridHint(); }
void SignatureWindow::columns_TextChange() { showGridHint(); }
void SignatureWindow::sec_pages_TextChange() { showGridHint(); }
void SignatureWindow::odd_section_TextChange() { showGridHint(); }

// ---- Template files and the join export

void SignatureWindow::save_as_Action()
{
    const QString path = ui::dialogs().saveFile(
        QStringLiteral("Save Signature Template"), QStringLiteral("Save Signature Template file as"),
        QStringLiteral("custom_signature.txt"), FileTypes1::Text().filter(), desktop(),
        {QStringLiteral("Save"), QStringLiteral("Cancel")});
    if (path.isEmpty())
        return;
    QString pages = sec_pages->text();
    if (pages.isEmpty())
        pages = num::plain(num::val(rows->text()) * num::val(columns->text()));
    const QString name = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    const QString text = sig_templates::templateFileText(
        name,
        {sides->text(), rows->text(), columns->text(), pages, h_gap->text(), v_gap->text(),
         Module1::one_zero(align_gripper->isChecked())},
        custom->toPlainText());
    // The page count goes into the field only with a file written.
    if (writeTextFile(path, text))
        ui::setText(sec_pages, pages);
}

void SignatureWindow::load_from_Action()
{
    const QStringList chosen =
        ui::dialogs().openFiles(QStringLiteral("Load Signature Template"), desktop(),
                                FileTypes1::Text().filter(), false);
    if (chosen.isEmpty())
        return;
    QFile f(chosen.first());
    if (!f.open(QIODevice::ReadOnly)) {
        ui::dialogs().message("Unable to read " + QFileInfo(f).fileName() + ".");
        return;
    }
    const sig_templates::LoadedTemplate t = sig_templates::parseTemplateFile(QString::fromUtf8(f.readAll()));
    if (!t.error.isEmpty()) {
        ui::dialogs().message(t.error);
        return;
    }
    ui::setText(sides, t.fields[0]);
    ui::setText(rows, t.fields[1]);
    ui::setText(columns, t.fields[2]);
    ui::setText(sec_pages, t.fields[3]);
    ui::setText(h_gap, t.fields[4]);
    ui::setText(v_gap, t.fields[5]);
    ui::setChecked(align_gripper, Module1::true_false(t.fields[6]));
    ui::setText(custom, t.grid);
}

void SignatureWindow::join_button_Action()
{
    // Far beyond any press sheet; keeps a mistyped count from writing without end.
    const double cells = std::abs(double(sig_templates::count(sides->text())))
        * std::abs(double(sig_templates::count(rows->text())))
        * std::abs(double(sig_templates::count(columns->text())));
    if (cells > 1e6) {
        ui::dialogs().message(QStringLiteral("The template has too many cells to save as a join."));
        return;
    }
    const QString path = ui::dialogs().saveFile(
        QString(), QString(), signature_type->currentText() + QStringLiteral("_join.txt"),
        FileTypes1::Text().filter(), QString());
    if (path.isEmpty())
        return;
    writeTextFile(path, sig_templates::joinText(sides->text(), rows->text(), columns->text(),
                                                custom->toPlainText()));
}

// ---- Section gaps

void SignatureWindow::gapChanged(QLineEdit* gap)
{
    const QString t = gap->text();
    if (t.endsWith(QLatin1String("in")) || t.endsWith(QLatin1String("mm"))
        || t.endsWith(QLatin1String("cm"))) {
        // The converted text runs this handler again, which sets the size.
        ui::setText(gap, Module1::convert_units(t));
        return;
    }
    const double g = num::val(t);
    int size = 6;
    if (g > 0) {
        const double p = num::val(Module1::points(g));
        size = std::min(6, int(std::ceil(p / 2 * 0.75)));
    }
    ui::setText(job_desc_size, QString::number(size));
}

void SignatureWindow::h_gap_TextChange() { gapChanged(h_gap); }
void SignatureWindow::v_gap_TextChange() { gapChanged(v_gap); }

// ---- Sheet, units, plate

void SignatureWindow::init_defaults()
{
    sheet_form::refillPresetPopups(set_names, plate_names);
    {
        const QSignalBlocker block(set_names);
        set_names->addItem(QStringLiteral("None"));
        set_names->setCurrentIndex(-1);
    }
    ui::setIndex(set_names, set_names->count() - 1);
    ui::setIndex(plate_names, 0);
}

void SignatureWindow::load_defaults(const QString& name)
{
    if (same(name, QStringLiteral("None"))) {
        for (QLineEdit* f : {static_cast<QLineEdit*>(sh_wd), static_cast<QLineEdit*>(sh_ht), static_cast<QLineEdit*>(prt_wd),
                             static_cast<QLineEdit*>(prt_ht)})
            ui::setText(f, QString());
        ui::setChecked(side_lay, false);
        sheet_form::loadSheetPreset({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, bleed,
                                     bleed_length, bleed_offset, cut_color_picker},
                                    {}, QStringLiteral("Custom"), QString());
    } else {
        sheet_form::loadSheetPreset({sh_wd, sh_ht, prt_wd, prt_ht, nullptr, nullptr, bleed,
                                     bleed_length, bleed_offset, cut_color_picker},
                                    {"320.00mm", "475.00mm", "315.00mm", "450.00mm"}, name,
                                    set_names->currentText());
    }
    sh_wd->setFocus();
    sh_wd->selectAll();
}

void SignatureWindow::set_names_Change()
{
    if (set_names->currentIndex() >= 0 && same(set_names->currentText(), QStringLiteral("None"))) {
        ui::setText(sh_wd, QString());
        sh_wd->setEnabled(false);
        ui::setText(sh_ht, QString());
        sh_ht->setEnabled(false);
        return;
    }
    if (set_names->currentIndex() >= 0)
        load_defaults(set_names->currentText());
    sh_wd->setEnabled(true);
    sh_ht->setEnabled(true);
}

void SignatureWindow::sh_wd_SelChange()
{
    if (sh_wd->text().isEmpty() && sh_ht->text().isEmpty())
        ui::setIndex(set_names, 0);
    ui::setText(prt_wd, sh_wd->text());
}

void SignatureWindow::sh_ht_SelChange()
{
    if (sh_wd->text().isEmpty() && sh_ht->text().isEmpty())
        ui::setIndex(set_names, 0);
    ui::setText(prt_ht, sh_ht->text());
}

void SignatureWindow::BevelButton1_Action() { sheet_form::turnSheet(sh_wd, sh_ht, prt_wd, prt_ht); }

void SignatureWindow::unit_Change()
{
    if (unit->currentIndex() > 0)
        load_units();
    ui::setIndex(unit, 0);
}

void SignatureWindow::load_units()
{
    const QString oldUnit = unit_label.at(0)->text();
    const QString newUnit = unit->currentText();
    for (int i = 0; unit_label.at(i); ++i)
        unit_label.at(i)->setText(newUnit);
    Module1::pref_unit = newUnit;
    sheet_form::rewriteLengths({sh_wd, sh_ht, prt_wd, prt_ht, bleed, bleed_length, bleed_offset},
                               oldUnit);
}

void SignatureWindow::load_plate(const QString& name)
{
    sheet_form::loadPlate(name, plate_names, plate_label, pl_x, pl_y, pl_o, pl_g);
}

void SignatureWindow::plate_names_Change()
{
    if (plate_names->currentIndex() >= 0 && same(plate_names->currentText(), QStringLiteral("None"))) {
        plate_label->setText(QString());
        ui::setText(plate_desc, QString());
        plate_desc->setEnabled(false);
        plate_desc_size->setEnabled(false);
        for (QCheckBox* b : {side_lay, align_gripper}) {
            ui::setChecked(b, false);
            b->setEnabled(false);
        }
        return;
    }
    if (plate_names->currentIndex() >= 0)
        load_plate(plate_names->currentText());
    ui::setChecked(r_mark, true);
    plate_desc->setEnabled(true);
    plate_desc_size->setEnabled(true);
    for (QCheckBox* b : {side_lay, align_gripper}) {
        ui::setChecked(b, true);
        b->setEnabled(true);
    }
}

// ---- Colours, descriptions, mark switches

void SignatureWindow::cut_color_picker_Change()
{
    sheet_form::showPickedColour(cut_color_picker, cut_mark_color);
}

void SignatureWindow::sec_color_picker_Change()
{
    sheet_form::showPickedColour(sec_color_picker, sec_color);
}

bool SignatureWindow::Label38_MouseDown(int, int)
{
    impose::editInTextInput(job_desc);
    return false;
}

bool SignatureWindow::Label37_MouseDown(int, int)
{
    if (plate_desc->isEnabled())
        impose::editInTextInput(plate_desc);
    return false;
}

void SignatureWindow::PushButton6_Action()
{
    impose::saveDescriptions(job_desc->text(), plate_desc->text());
}

void SignatureWindow::PushButton7_Action()
{
    impose::loadDescriptions(job_desc, plate_desc, plate_names);
}

void SignatureWindow::r_mark_Action() {}
void SignatureWindow::top_strip_Action() {}
