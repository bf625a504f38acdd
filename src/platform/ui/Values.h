// Setting control values from code. Qt runs the connected handler at once when
// the value changes; for windows whose policy is FirePolicy::Always these
// setters also run it when the value does not change.
#pragma once

#include <QString>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QSlider;
class QTextEdit;
class QWidget;

namespace ui {

bool firesAlways(const QWidget* control);

void setText(QLineEdit* field, const QString& text);
void setText(QTextEdit* area, const QString& text); // compares first: QTextEdit always emits
void setChecked(QAbstractButton* button, bool checked);
void setIndex(QComboBox* popup, int index);
void setValue(QSlider* slider, int value);

} // namespace ui
