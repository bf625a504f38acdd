// The handlers that keep the multiple-copies form consistent while it is edited.
#include "impose/multiple_copies/UpsWindow.h"

#include "impose/sheet/MarginLocks.h"
#include "impose/sheet/PlateDescriptions.h"
#include "impose/sheet/SheetForm.h"
#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using sheet_form::same;

namespace {

void setTick(QCheckBox* b, bool tick, bool enable)
{
    ui::setChecked(b, tick);
    b->setEnabled(enable);
}

void setShown(QCheckBox* b, bool tick, bool shown)
{
    ui::setChecked(b, tick);
    b->setVisible(shown);
}

} // namespace

bool UpsWindow::plateChosen() const { return plate_names->currentIndex() > 0; }

// ---- Presets, plates, units, sheet switch

void UpsWindow::set_names_Change()
{
    if (set_names->currentIndex() < 0)
        return;
    load_defaults(set_names->currentText());
    sheet_form::lockAutoSheetUnlessCustom(set_names, auto_);
}

void UpsWindow::unit_Change()
{
    if (unit->currentIndex() > 0)
        load_units();
    ui::setIndex(unit, 0);
}

void UpsWindow::plate_names_Change()
{
    // No row at all (a replayed "-1"): nothing is chosen, nothing changes.
    if (plate_names->currentIndex() < 0)
        return;
    if (same(plate_names->currentText(), QStringLiteral("None"))) {
        plate_label->setText(QString());
        ui::setText(plate_desc, QString());
        plate_desc->setEnabled(false);
        plate_desc_size->setEnabled(false);
        for (QCheckBox* b : {side_lay, sheet_outline, align_gripper})
            setTick(b, false, false);
        return;
    }
    load_plate(plate_names->currentText());
    ui::setChecked(r_mark, true);
    plate_desc->setEnabled(true);
    plate_desc_size->setEnabled(true);
    for (QCheckBox* b : {side_lay, sheet_outline, align_gripper})
        setTick(b, true, true);
}

void UpsWindow::BevelButton1_Action() { sheet_form::turnSheet(sh_wd, sh_ht, prt_wd, prt_ht); }

// ---- Layout modes

void UpsWindow::mixed_Action()
{
    if (mixed->isChecked()) {
        for (QCheckBox* b : {turn, tumble, auto_rotate, head})
            setTick(b, false, false);
        return;
    }
    if (!head->isChecked()) {
        turn->setEnabled(true);
        tumble->setEnabled(true);
        auto_rotate->setEnabled(true);
        ui::setChecked(auto_rotate, true);
    }
    if (!turn->isChecked() && !tumble->isChecked())
        head->setEnabled(true);
}

void UpsWindow::leaveTurnOrTumble()
{
    auto_rotate->setEnabled(true);
    ui::setChecked(auto_rotate, true);
    head->setEnabled(true);
    mixed->setEnabled(true);
    setShown(sheet_centre, false, false);
    setShown(fill_blanks, false, false);
    cg_label->setVisible(false);
    ui::setText(cg, QString());
    cg->setVisible(false);
    ui::setChecked(duplex, true);
    duplex->setEnabled(true);
}

void UpsWindow::turn_Action()
{
    if (!turn->isChecked()) {
        if (!tumble->isChecked())
            leaveTurnOrTumble();
        return;
    }
    ui::setChecked(c_hor, false);
    ui::setChecked(c_ver, false);
    setTick(mixed, false, false);
    setTick(auto_rotate, true, true);
    setTick(head, true, true);
    ui::setChecked(tumble, false);
    setShown(sheet_centre, true, true);
    fill_blanks->setVisible(true);
    ui::setChecked(fill_blanks, false);
    cg_label->setVisible(true);
    ui::setText(cg, QString());
    cg->setVisible(true);
    setTick(duplex, true, false);
}

void UpsWindow::tumble_Action()
{
    if (!tumble->isChecked()) {
        if (turn->isChecked())
            return;
        leaveTurnOrTumble();
        if (plateChosen())
            setTick(align_gripper, false, true);
        return;
    }
    ui::setChecked(c_hor, false);
    ui::setChecked(c_ver, false);
    setTick(mixed, false, false);
    setTick(auto_rotate, true, true);
    setTick(head, false, false);
    ui::setChecked(turn, false);
    setShown(sheet_centre, true, true);
    ui::setChecked(fill_blanks, false);
    fill_blanks->setVisible(true);
    cg_label->setVisible(true);
    ui::setText(cg, QString());
    cg->setVisible(true);
    setTick(duplex, true, false);
    if (plateChosen())
        setTick(align_gripper, false, false);
}

void UpsWindow::head_Action()
{
    if (head->isChecked()) {
        setTick(mixed, false, false);
        return;
    }
    if (!mixed->isChecked()) {
        turn->setEnabled(true);
        tumble->setEnabled(true);
    }
    if (!turn->isChecked() && !tumble->isChecked())
        mixed->setEnabled(true);
}

void UpsWindow::duplex_Action()
{
    if (duplex->isChecked())
        flip_back->setEnabled(true);
    else
        setTick(flip_back, false, false);
}

// ---- Grid, margins, auto sheet size, scaling

void UpsWindow::columns_TextChange()
{
    margin_locks::gridChanged(rows, columns, auto_rotate, auto_);
}

void UpsWindow::rows_TextChange()
{
    columns_TextChange();
    const double r = num::val(rows->text());
    const double c = num::val(columns->text());
    if ((r > 0 && c > 0) || (r == 0 && c == 0))
        ui::setChecked(fit_page, false);
}

void UpsWindow::equal_margins_Action() { m_centring.equalMarginsChanged(); }

void UpsWindow::c_hor_Action() { m_centring.centringChanged(); }
void UpsWindow::c_ver_Action() { m_centring.centringChanged(); }


void UpsWindow::auto_Action()
{
    margin_locks::autoSheetChanged(auto_, rows, columns, {sh_wd, sh_ht, prt_wd, prt_ht}, fit_page);
}

void UpsWindow::fit_page_Action()
{
    if (fit_page->isChecked())
        ui::setChecked(auto_, false);
}

void UpsWindow::percent_Action()
{
    // The label between the two scale fields tells how they are read.
    unit_label.at(6)->setText(percent->isChecked() ? QStringLiteral("%") : Module1::pref_unit);
}

void UpsWindow::flexible_height_Action()
{
    if (!flexible_height->isChecked())
        return;
    ui::setText(prt_wd, sh_wd->text());
    ui::setText(prt_ht, sh_ht->text());
    ui::setText(yg, Module1::convert_units(QStringLiteral("3mm")));
    ui::setText(bottom_margin, Module1::convert_units(QStringLiteral("-0.5mm")));
    ui::setChecked(duplex, false);
    ui::setChecked(auto_rotate, false);
}

// ---- Descriptions, colours, mark switches

bool UpsWindow::Label38_MouseDown(int, int)
{
    impose::editInTextInput(job_desc);
    return false;
}

bool UpsWindow::Label37_MouseDown(int, int)
{
    if (plate_desc->isEnabled())
        impose::editInTextInput(plate_desc);
    return false;
}

bool UpsWindow::Label41_MouseDown(int, int)
{
    m_centring.centrePageClicked();
    return false;
}

void UpsWindow::PushButton6_Action()
{
    impose::saveDescriptions(job_desc->text(), plate_desc->text());
}

void UpsWindow::PushButton7_Action()
{
    impose::loadDescriptions(job_desc, plate_desc, plate_names);
}

void UpsWindow::cut_color_picker_Change()
{
    sheet_form::showPickedColour(cut_color_picker, cut_mark_color);
}

void UpsWindow::job_color_picker_Change() { sheet_form::showPickedColour(job_color_picker, job_color); }

void UpsWindow::cut_marks_Action()
{
    if (!cut_marks->isChecked())
        ui::setChecked(inner, false);
}

void UpsWindow::top_strip_Action() {}

// ---- Special registration marks

namespace {
struct MarkKind
{
    const char* box;
    const char* labels[4]; // opalabel4, opalabel1, opalabel2, opalabel3
    const char* sizes[4];  // opa_dia, s_margin, t_margin, w_margin
    bool counts;           // second and third values are counts, not lengths
};
const MarkKind kMarks[] = {
    {"circle", {"Circle Dia", "Side Margin", "Top Margin", "White Margin"},
     {"4mm", "3mm", "12.5mm", "2mm"}, false},
    {"lmark", {"Mark Length", "Side Margin", "Top Margin", "Thickness"},
     {"20mm", "3mm", "13mm", ".8mm"}, false},
    {"toyo", {"Mark Length", "Side Margin", "Top Margin", "Thickness"},
     {"20mm", "5mm", "13mm", "1mm"}, false},
    {"rect", {"Size", "Hor. Marks", "Ver. Marks", "White Margin"}, {"3mm", "4", "4", "2mm"}, true},
};
} // namespace

void UpsWindow::circle_Action() { specialMark(circle); }
void UpsWindow::lmark_Action() { specialMark(lmark); }
void UpsWindow::toyo_Action() { specialMark(toyo); }
void UpsWindow::rect_Action() { specialMark(rect); }

void UpsWindow::specialMark(QCheckBox* box)
{
    setShown(place_template, true, false);
    if (!box->isChecked())
        return;
    const MarkKind* kind = nullptr;
    for (const MarkKind& k : kMarks)
        if (box->objectName() == QLatin1String(k.box))
            kind = &k;
    for (QCheckBox* other : {circle, lmark, toyo, rect})
        if (other != box)
            ui::setChecked(other, false);
    const QList<QLabel*> labels = {opalabel4, opalabel1, opalabel2, opalabel3};
    for (int i = 0; i < 4; ++i)
        labels[i]->setText(QString::fromLatin1(kind->labels[i]));
    const QString unitText = kind->counts ? QString() : Module1::pref_unit;
    unit_label.at(7)->setText(unitText);
    unit_label.at(8)->setText(unitText);
    const QList<QLineEdit*> fields = {opa_dia, s_margin, t_margin, w_margin};
    for (int i = 0; i < 4; ++i) {
        const QString size = QString::fromLatin1(kind->sizes[i]);
        const bool count = kind->counts && (i == 1 || i == 2);
        ui::setText(fields[i], count ? size : Module1::convert_units(size));
    }
    setShown(place_template, true, true);
}
