#include "impose/sheet/MarginLocks.h"

#include "app/Numbers.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QLineEdit>

namespace margin_locks {

void autoSheetChanged(QCheckBox* autoSheet, const QLineEdit* rows, const QLineEdit* columns,
                      const QList<QLineEdit*>& sizes, QCheckBox* fitPage)
{
    if (!autoSheet->isChecked()) {
        for (QLineEdit* f : sizes)
            f->setEnabled(true);
        return;
    }
    if (num::val(rows->text()) > 0 && num::val(columns->text()) > 0) {
        for (QLineEdit* f : sizes)
            ui::setText(f, QStringLiteral("Auto"));
        for (QLineEdit* f : sizes)
            f->setEnabled(false);
        ui::setChecked(fitPage, false);
        return;
    }
    ui::dialogs().message(QStringLiteral("Rows and Columns should be more than 0"));
    ui::setChecked(autoSheet, false);
}

namespace {
void lock(const QList<QLineEdit*>& fields)
{
    for (QLineEdit* f : fields)
        ui::setText(f, QString());
    for (QLineEdit* f : fields)
        f->setEnabled(false);
}
} // namespace

void gridChanged(const QLineEdit* rows, const QLineEdit* columns, QCheckBox* autoRotate,
                 QCheckBox* autoSheet)
{
    const bool anyText = !rows->text().isEmpty() || !columns->text().isEmpty();
    ui::setChecked(autoRotate, !anyText);
    autoRotate->setText(anyText ? QStringLiteral("Rotate") : QStringLiteral("Auto Rotate"));
    if (!rows->text().isEmpty() && !columns->text().isEmpty()) {
        autoSheet->setEnabled(true);
    } else {
        ui::setChecked(autoSheet, false);
        autoSheet->setEnabled(false);
    }
}

void Centring::equalMarginsChanged()
{
    if (equal_margins->isChecked()) {
        // The centring boxes go first, so that their clearing leaves the
        // equal state standing rather than undoing it.
        m_equalSetting = true;
        ui::setChecked(c_hor, false);
        ui::setChecked(c_ver, false);
        m_equalSetting = false;
        lock(four());
        ui::setChecked(inner, true);
        return;
    }
    ui::setText(xg, QString());
    ui::setText(yg, QString());
    for (QLineEdit* f : four())
        f->setEnabled(true);
    ui::setChecked(inner, false);
}

void Centring::centringChanged()
{
    if (c_hor->isChecked() || c_ver->isChecked()) {
        // Equal Margins is cleared first (unless it is what unticks us), so
        // its clearing cannot undo the centred state.
        if (!m_equalSetting)
            ui::setChecked(equal_margins, false);
        lock(four());
        ui::setChecked(inner, true);
        ui::setChecked(sheet_centre, true);
        sheet_centre->setVisible(true);
        return;
    }
    ui::setText(xg, QString());
    ui::setText(yg, QString());
    for (QLineEdit* f : four())
        f->setEnabled(true);
    ui::setChecked(inner, false);
    ui::setChecked(sheet_centre, false);
    sheet_centre->setVisible(false);
}

void Centring::centrePageClicked()
{
    const bool both = c_hor->isChecked() && c_ver->isChecked();
    ui::setChecked(c_hor, !both);
    ui::setChecked(c_ver, !both);
}

} // namespace margin_locks
