#include "impose/sheet/MarginLocks.h"

#include "app/Numbers.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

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

void fitPageChanged(const QCheckBox* fitPage, QCheckBox* autoSheet, const QLineEdit* rows,
                    const QLineEdit* columns, QLineEdit* sheets)
{
    if (!fitPage->isChecked()) {
        ui::setText(sheets, QString());
        return;
    }
    ui::setChecked(autoSheet, false);
    if (rows->text().isEmpty() && columns->text().isEmpty())
        ui::setText(sheets, QStringLiteral("1"));
}

void sheetCountChanged(const QLineEdit* sheets, QCheckBox* duplex, QCheckBox* cutStack,
                       QLabel* label)
{
    // Odd whole numbers only; fmod keeps the sign, so negatives never qualify.
    if (std::fmod(std::trunc(num::val(sheets->text())), 2.0) == 1.0) {
        ui::setChecked(duplex, false);
        ui::setChecked(cutStack, false);
    }
    label->setText(sheets->text() == QLatin1String("1") ? QStringLiteral("sheet")
                                                          : QStringLiteral("sheets"));
}

void innerFollowsLayout(const QCheckBox* cutMarks, const QLineEdit* layout, QCheckBox* inner,
                        bool keepTick)
{
    const bool marks = cutMarks->isChecked(), typed = !layout->text().isEmpty();
    if (!(marks && !typed && keepTick))
        ui::setChecked(inner, marks && typed);
    inner->setEnabled(marks && !typed);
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
