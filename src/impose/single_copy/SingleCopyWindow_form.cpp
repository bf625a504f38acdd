// The handlers that keep the single-copy form consistent while it is edited.
#include "impose/single_copy/SingleCopyWindow.h"

#include "impose/sheet/MarginLocks.h"
#include "impose/sheet/PlateDescriptions.h"
#include "impose/sheet/SheetForm.h"
#include "app/Module1.h"
#include "app/Module1_units.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

void untickThenEnable(QCheckBox* b, bool tick, bool enable)
{
    ui::setChecked(b, tick);
    b->setEnabled(enable);
}

} // namespace

// ---- Presets, units, sheet size

void SingleCopyWindow::set_names_Change()
{
    if (set_names->currentIndex() < 0)
        return;
    load_defaults(set_names->currentText());
    sheet_form::lockAutoSheetUnlessCustom(set_names, auto_);
}

void SingleCopyWindow::plate_names_Change()
{
    if (same(plate_names->currentText(), "None")) {
        plate_label->setText(QString());
        ui::setText(plate_desc, QString());
        plate_desc->setEnabled(false);
        plate_desc_size->setEnabled(false);
        for (QCheckBox* b : {side_lay, sheet_outline, align_gripper})
            untickThenEnable(b, false, false);
        untickThenEnable(auto_rotate, true, true);
        return;
    }
    if (plate_names->currentIndex() >= 0)
        load_plate(plate_names->currentText());
    plate_desc->setEnabled(true);
    plate_desc_size->setEnabled(true);
    ui::setChecked(r_mark, true);
    side_lay->setEnabled(true);
    ui::setChecked(side_lay, true);
    for (QCheckBox* b : {sheet_outline, align_gripper, auto_rotate})
        untickThenEnable(b, true, true);
}

void SingleCopyWindow::unit_Change()
{
    if (unit->currentIndex() <= 0)
        return;
    load_units();
    ui::setIndex(unit, 0);
}

void SingleCopyWindow::BevelButton1_Action() { sheet_form::turnSheet(sh_wd, sh_ht, prt_wd, prt_ht); }

void SingleCopyWindow::auto_Action()
{
    margin_locks::autoSheetChanged(auto_, rows, columns, {sh_wd, sh_ht, prt_wd, prt_ht}, fit_page);
}

// ---- Grid, margins and centring

void SingleCopyWindow::columns_TextChange() { rows_TextChange(); }

void SingleCopyWindow::rows_TextChange()
{
    margin_locks::gridChanged(rows, columns, auto_rotate, auto_);
}


void SingleCopyWindow::equal_margins_Action() { m_centring.equalMarginsChanged(); }

void SingleCopyWindow::c_hor_Action() { m_centring.centringChanged(); }
void SingleCopyWindow::c_ver_Action() { m_centring.centringChanged(); }


bool SingleCopyWindow::Label47_MouseDown(int, int)
{
    m_centring.centrePageClicked();
    return false;
}

// ---- Special registration marks

namespace {
struct MarkKind
{
    const char* box;
    const char* others[3];
    const char* labels[4]; // opalabel4, opalabel1, opalabel2, opalabel3
    const char* sizes[4];  // opa_dia, s_margin, t_margin, w_margin
    bool counts;           // second and third values are counts, not lengths
};
const MarkKind kMarks[] = {
    {"circle", {"lmark", "toyo", "rect"}, {"Circle Dia", "Side Margin", "Top Margin", "White Margin"},
     {"4mm", "3mm", "12.5mm", "2mm"}, false},
    {"lmark", {"toyo", "circle", "rect"}, {"Mark Length", "Side Margin", "Top Margin", "Thickness"},
     {"20mm", "3mm", "13mm", ".8mm"}, false},
    {"toyo", {"lmark", "circle", "rect"}, {"Mark Length", "Side Margin", "Top Margin", "Thickness"},
     {"20mm", "5mm", "13mm", "1mm"}, false},
    {"rect", {"lmark", "circle", "toyo"}, {"Size", "Hor.", "Ver.", "White Margin"},
     {"3mm", "4", "4", "2mm"}, true},
};
} // namespace

void SingleCopyWindow::circle_Action() { specialMark(circle); }
void SingleCopyWindow::lmark_Action() { specialMark(lmark); }
void SingleCopyWindow::toyo_Action() { specialMark(toyo); }
void SingleCopyWindow::rect_Action() { specialMark(rect); }

void SingleCopyWindow::specialMark(QCheckBox* box)
{
    ui::setChecked(place_template, true);
    place_template->setVisible(false);
    if (!box->isChecked())
        return;
    const MarkKind* kind = nullptr;
    for (const MarkKind& k : kMarks)
        if (box->objectName() == QLatin1String(k.box))
            kind = &k;
    if (!kind)
        return;
    auto boxNamed = [this](const char* n) { return findChild<QCheckBox*>(QLatin1String(n)); };
    for (const char* other : kind->others)
        ui::setChecked(boxNamed(other), false);
    const QList<QLabel*> labels = {opalabel4, opalabel1, opalabel2, opalabel3};
    for (int i = 0; i < 4; ++i)
        labels[i]->setText(QString::fromLatin1(kind->labels[i]));
    const QString caption = kind->counts ? QStringLiteral(" ") : Module1::pref_unit;
    unit_label.at(6)->setText(caption);
    unit_label.at(7)->setText(caption);
    const QList<QLineEdit*> fields = {opa_dia, s_margin, t_margin, w_margin};
    for (int i = 0; i < 4; ++i)
        ui::setText(fields[i], Module1::convert_units(QString::fromLatin1(kind->sizes[i])));
    w_margin->setEnabled(true);
    ui::setChecked(place_template, true);
    place_template->setVisible(true);
}

// ---- Layout and scaling

void SingleCopyWindow::duplex_Action()
{
    ui::setChecked(flip_back, false);
    if (duplex->isChecked()) {
        flip_back->setEnabled(true);
        ui::setChecked(cut_stack, true);
    } else {
        flip_back->setEnabled(false);
    }
    cut_stack->setEnabled(true);
}

void SingleCopyWindow::cut_stack_Action()
{
    if (cut_stack->isChecked()) {
        pages_per_stack->setEnabled(true);
        return;
    }
    ui::setText(pages_per_stack, QString());
    pages_per_stack->setEnabled(false);
}

void SingleCopyWindow::layout_TextChange()
{
    margin_locks::innerFollowsLayout(cut_marks, layout, inner, false);
}

void SingleCopyWindow::percent_Action()
{
    unit_label.at(10)->setText(percent->isChecked() ? QStringLiteral("%") : Module1::pref_unit);
}

void SingleCopyWindow::no_pg_TextChange()
{
    margin_locks::sheetCountChanged(no_pg, duplex, cut_stack, Label45);
}

void SingleCopyWindow::fit_page_Action()
{
    margin_locks::fitPageChanged(fit_page, auto_, rows, columns, no_pg);
}

void SingleCopyWindow::fit_to_page_Action()
{
    if (fit_to_page->isChecked())
        ui::setChecked(auto_, false);
}

// ---- Cut marks, colours and descriptions

void SingleCopyWindow::cut_color_picker_Change()
{
    sheet_form::showPickedColour(cut_color_picker, cut_mark_color);
}

void SingleCopyWindow::job_color_picker_Change() { sheet_form::showPickedColour(job_color_picker, job_color); }

void SingleCopyWindow::cut_marks_Action()
{
    margin_locks::innerFollowsLayout(cut_marks, layout, inner, true);
}

void SingleCopyWindow::top_strip_Action() {}

void SingleCopyWindow::job_desc_TextChange() {}

bool SingleCopyWindow::Label40_MouseDown(int, int)
{
    impose::editInTextInput(job_desc);
    return false;
}

bool SingleCopyWindow::Label39_MouseDown(int, int)
{
    if (plate_desc->isEnabled())
        impose::editInTextInput(plate_desc);
    return false;
}

void SingleCopyWindow::PushButton6_Action()
{
    impose::saveDescriptions(job_desc->text(), plate_desc->text());
}

void SingleCopyWindow::PushButton7_Action()
{
    impose::loadDescriptions(job_desc, plate_desc, plate_names);
}
