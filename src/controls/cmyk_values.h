// "CMYK Color Values": a custom process colour typed as four ink percentages or
// set with one slider per ink, previewed in a swatch, or copied from the
// colour last picked on a rendered page (Module1::color_in_memory).
//
// Exchange with the caller: the dialog starts from Module1::cmyk (black when
// it is empty) and, on OK, stores the new colour text there. Cancel leaves
// Module1::cmyk as the dialog found it, so a caller never receives an empty
// colour. Neither Escape nor a close box leaves the dialog: OK or Cancel only.
// Building the dialog runs its opening steps.
#pragma once

#include "platform/ui/Window.h"

#include <array>

class QCheckBox;
class QFrame;
class QLineEdit;
class QSlider;

class cmyk_values : public ui::Window
{
    Q_OBJECT
public:
    explicit cmyk_values(QWidget* parent = nullptr);

    // Recomputes the swatch from the four fields.
    void show_color();
    QColor swatchColor() const;

    void enter_values_Action();
    void ink_TextChange(int ink);         // 0 cyan, 1 magenta, 2 yellow, 3 black
    void ink_slider_ValueChanged(int ink);
    void PushButton1_Action(); // Cancel
    void PushButton2_Action(); // OK
    void PushButton3_Action(); // COPY

signals:
    // OK stored a colour (emitted just before the dialog closes).
    void stored();

protected:

private:
    void Event_Open();

    QCheckBox* m_enter = nullptr;
    std::array<QLineEdit*, 4> m_field{};
    std::array<QSlider*, 4> m_slider{};
    QFrame* m_box = nullptr;
};
