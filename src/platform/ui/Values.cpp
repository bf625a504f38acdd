#include "Values.h"

#include "Window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTextEdit>

namespace ui {

bool firesAlways(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (auto* win = qobject_cast<const Window*>(w))
            return win->firePolicy() == Window::FirePolicy::Always;
    return false;
}

void setText(QLineEdit* field, const QString& text)
{
    if (field->text() == text) {
        if (firesAlways(field))
            emit field->textChanged(text);
        return;
    }
    field->setText(text);
}

void setText(QTextEdit* area, const QString& text)
{
    if (area->toPlainText() == text) {
        if (firesAlways(area))
            emit area->textChanged();
        return;
    }
    area->setPlainText(text);
}

void setChecked(QAbstractButton* button, bool checked)
{
    if (button->isChecked() == checked) {
        if (firesAlways(button))
            emit button->toggled(checked);
        return;
    }
    button->setChecked(checked);
}

void setIndex(QComboBox* popup, int index)
{
    if (popup->currentIndex() == index) {
        if (firesAlways(popup))
            emit popup->currentIndexChanged(index);
        return;
    }
    popup->setCurrentIndex(index);
}

void setValue(QSlider* slider, int value)
{
    if (slider->value() == value) {
        if (firesAlways(slider))
            emit slider->valueChanged(value);
        return;
    }
    slider->setValue(value);
}

} // namespace ui
