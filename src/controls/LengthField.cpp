#include "LengthField.h"

#include "LengthText.h"
#include "app/Module1_units.h"
#include "platform/ui/Values.h"

#include <QFocusEvent>
#include <QTimer>

LengthField::LengthField(QWidget* parent, Normaliser onFocusLost)
    : QLineEdit(parent), m_onFocusLost(onFocusLost)
{
    // Connected first, so the conversion runs before any later handler.
    connect(this, &QLineEdit::textChanged, this, [this] { Event_TextChange(); });
}

void LengthField::Event_TextChange()
{
    if (lengthtext::convertsWhileTyping(text()))
        ui::setText(this, Module1::convert_units(text()));
}

void LengthField::Event_LostFocus()
{
    if (const std::optional<QString> normal = m_onFocusLost(text()))
        ui::setText(this, *normal);
}

void LengthField::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // After Qt placed the cursor for the click that gave the focus.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void LengthField::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    Event_LostFocus();
}
