// The gradient stop table of the marking windows: a two-column list ("Color",
// "Loc") with the buttons "+", "-" and "C", the kind boxes "Linear" and
// "Radial", the angle pop-up and the angle-or-radius field with its label.
// The editor wires the window's own controls; the window supplies the colour
// a new stop takes.
#pragma once

#include "marks/shared/GradientStyle.h"

#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
namespace ui {
class CellList;
}

namespace gradient {

class GradientStopEditor : public QObject
{
    Q_OBJECT
public:
    struct Controls
    {
        ui::CellList* list = nullptr;
        QAbstractButton* add = nullptr;   // "+"
        QAbstractButton* del = nullptr;   // "-"
        QAbstractButton* clear = nullptr; // "C"
        QCheckBox* linear = nullptr;
        QCheckBox* radial = nullptr;
        QComboBox* angMenu = nullptr;     // "0", "90", "180", "270"
        QLineEdit* angRad = nullptr;
        QLabel* angRadLabel = nullptr;
    };
    struct Rules
    {
        QString radialValue = QStringLiteral("1"); // ang_rad when "Radial" is ticked
        bool emptyWhenNone = true; // neither box ticked: ang_rad emptied, pop-up to row 0
        // False: the editor connects nothing (no signals, no list hooks); the
        // window calls the reactions below from its own handlers.
        bool wired = true;
    };

    GradientStopEditor(QObject* owner, const Controls& c, std::function<QString()> newColour,
                       const Rules& rules);

    // "+": a stop of the current colour, locations spread evenly (last "1").
    void add();
    // "-": the selected stop removed, locations spread again (last "1.00").
    void remove();
    // "C": every stop removed; boxes and parameters unchanged.
    void clear();
    void linearChanged();
    void radialChanged();
    void angMenuChanged();
    // Column 1 opens for typing; column 0 never. Always false.
    bool cellClick(int row, int column);

    QList<Stop> stops() const;
    // Rows from a script step: no handler runs, the boxes are left alone.
    void setStops(const QList<Stop>& stops);

private:
    void spread(const QString& last);
    Controls c;
    std::function<QString()> m_colour;
    Rules m_rules;
};

} // namespace gradient
