#include "marks/shared/GradientStopEditor.h"

#include "app/Numbers.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Values.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace gradient {

GradientStopEditor::GradientStopEditor(QObject* owner, const Controls& controls,
                                       std::function<QString()> newColour, const Rules& rules)
    : QObject(owner), c(controls), m_colour(std::move(newColour)), m_rules(rules)
{
    c.list->setEditableColumn(1);
    if (!m_rules.wired)
        return;
    c.list->cellClick = [this](int row, int column) { return cellClick(row, column); };
    c.list->cellTextPaint = [](QPainter& g, int, int, const QRect& cell) {
        ui::CellList::drawCellGrid(g, cell);
        return false;
    };
    connect(c.add, &QAbstractButton::clicked, this, [this] { add(); });
    connect(c.del, &QAbstractButton::clicked, this, [this] { remove(); });
    connect(c.clear, &QAbstractButton::clicked, this, [this] { clear(); });
    connect(c.linear, &QAbstractButton::toggled, this, [this] { linearChanged(); });
    connect(c.radial, &QAbstractButton::toggled, this, [this] { radialChanged(); });
    connect(c.angMenu, &QComboBox::currentIndexChanged, this, [this] { angMenuChanged(); });
}

void GradientStopEditor::spread(const QString& last)
{
    const int n = c.list->rowCount();
    if (n < 2)
        return;
    const double step = 1.0 / (n - 1);
    double sum = 0;
    for (int i = 0; i < n - 1; ++i) {
        c.list->setCell(i, 1, num::format(sum, QStringLiteral("0.00")));
        sum += step;
    }
    c.list->setCell(n - 1, 1, last);
}

void GradientStopEditor::add()
{
    c.list->addRow({m_colour ? m_colour() : QString(), QString()});
    const int n = c.list->rowCount();
    if (n >= 2) {
        if (!c.linear->isEnabled() && !c.radial->isEnabled())
            ui::setChecked(c.linear, true);
        for (QWidget* w : {static_cast<QWidget*>(c.linear), static_cast<QWidget*>(c.radial),
                           static_cast<QWidget*>(c.angMenu), static_cast<QWidget*>(c.angRad)})
            w->setEnabled(true);
    } else {
        ui::setChecked(c.linear, false);
        ui::setChecked(c.radial, false);
        for (QWidget* w : {static_cast<QWidget*>(c.linear), static_cast<QWidget*>(c.radial),
                           static_cast<QWidget*>(c.angMenu), static_cast<QWidget*>(c.angRad)})
            w->setEnabled(false);
    }
    spread(QStringLiteral("1"));
}

void GradientStopEditor::remove()
{
    const int row = c.list->selectedRow();
    if (row < 0)
        return;
    c.list->removeRow(row);
    const int n = c.list->rowCount();
    if (n >= 2) {
        if (!c.linear->isEnabled() && !c.radial->isEnabled())
            ui::setChecked(c.linear, true);
        c.linear->setEnabled(true);
        c.radial->setEnabled(true);
    } else {
        ui::setChecked(c.linear, false);
        ui::setChecked(c.radial, false);
        c.linear->setEnabled(false);
        c.radial->setEnabled(false);
    }
    for (int i = 0; i < n; ++i)
        c.list->setCell(i, 1, QString());
    spread(QStringLiteral("1.00"));
    if (n > 0)
        c.list->selectRow(n - 1);
}

void GradientStopEditor::clear() { c.list->removeAllRows(); }

void GradientStopEditor::linearChanged()
{
    if (c.linear->isChecked()) {
        ui::setChecked(c.radial, false);
        c.angRadLabel->setText(QStringLiteral("Angle"));
        c.angRadLabel->setVisible(true);
        c.angRad->setVisible(false);
        c.angMenu->setVisible(true);
        ui::setIndex(c.angMenu, 0);
        // The field always carries the angle shown, also when row 0 was
        // chosen already (after "Radial" wrote its radius there).
        c.angRad->setText(c.angMenu->currentText());
    }
    if (!c.linear->isChecked() && !c.radial->isChecked()) {
        c.angRadLabel->setVisible(false);
        c.angRad->setVisible(false);
        c.angMenu->setVisible(false);
        if (m_rules.emptyWhenNone) {
            ui::setIndex(c.angMenu, 0);
            c.angRad->setText(QString());
        }
    }
}

void GradientStopEditor::radialChanged()
{
    if (c.radial->isChecked()) {
        ui::setChecked(c.linear, false);
        c.angMenu->setVisible(false);
        ui::setIndex(c.angMenu, 0);
        c.angRadLabel->setText(QStringLiteral("Radius"));
        c.angRadLabel->setVisible(true);
        ui::setText(c.angRad, m_rules.radialValue);
        c.angRad->setVisible(true);
        c.angRad->setEnabled(true);
    }
    if (!c.linear->isChecked() && !c.radial->isChecked()) {
        c.angRadLabel->setVisible(false);
        c.angRad->setVisible(false);
        c.angMenu->setVisible(false);
        if (m_rules.emptyWhenNone) {
            ui::setIndex(c.angMenu, 0);
            c.angRad->setText(QString());
        }
    }
}

void GradientStopEditor::angMenuChanged() { ui::setText(c.angRad, c.angMenu->currentText()); }

bool GradientStopEditor::cellClick(int row, int column)
{
    if (row >= 0 && column == 1)
        c.list->editCell(row, 1);
    return false;
}

QList<Stop> GradientStopEditor::stops() const
{
    QList<Stop> out;
    for (int i = 0; i < c.list->rowCount(); ++i)
        out.append({c.list->cell(i, 0), c.list->cell(i, 1)});
    return out;
}

void GradientStopEditor::setStops(const QList<Stop>& stops)
{
    c.list->removeAllRows();
    for (const Stop& s : stops)
        c.list->addRow({s.colour, s.location});
}

} // namespace gradient
