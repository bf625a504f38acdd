// Common base of the length fields `measure` and `measure_n`: a one-line field
// that shows its length in the preferred unit (Module1::pref_unit).
//   - Any change of the text, typed or set in code, that leaves it ending in
//     "mm", "cm" or "in" replaces it at once by Module1::convert_units of it
//     ("25.4mm" shows "1.00" in an inch field; "mm" alone gives "").
//   - Losing focus normalises a number to "-0.00" by the field's own rule.
//   - Gaining focus selects the whole text.
// These three are the field's own; a window reads and sets the text directly
// and should not hang handlers of its own on them.
#pragma once

#include <QLineEdit>

#include <optional>

class LengthField : public QLineEdit
{
    Q_OBJECT
public:
    void Event_TextChange();
    void Event_LostFocus();

protected:
    // The text that replaces the field's text on focus loss, or nothing.
    using Normaliser = std::optional<QString> (*)(const QString&);
    LengthField(QWidget* parent, Normaliser onFocusLost);

    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    Normaliser m_onFocusLost;
};
