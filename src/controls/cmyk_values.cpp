#include "cmyk_values.h"

#include "CmykMath.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {
const char* const kInk[4] = {"cyan", "magenta", "yellow", "black"};
const char* const kInkLabel[4] = {"Cyan", "Magenta", "Yellow", "Black"};

// The whole part of a field's value, for its slider.
int wholeInk(const QLineEdit* field)
{
    return int(std::clamp(std::trunc(num::val(field->text())), -1e9, 1e9));
}
} // namespace

cmyk_values::cmyk_values(QWidget* parent) : ui::Window("cmyk_values", parent, Kind::Dialog)
{
    setWindowTitle("CMYK Color Values");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(394, 258);

    m_enter = ui::place<QCheckBox>(this, "enter_values", "Enter Values", 80, 20, 100, 20);
    auto* copy = ui::place<QPushButton>(this, "PushButton3", "COPY", 269, 20, 59, 20);
    for (int i = 0; i < 4; ++i) {
        const int top = 52 + 32 * i;
        auto* label = ui::place<QLabel>(this, QString("Label%1").arg(i + 1), kInkLabel[i], 11,
                                        top, 59, 20);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_field[i] = ui::place<QLineEdit>(this, kInk[i], "0", 82, top, 32, 22);
        m_field[i]->setAlignment(Qt::AlignRight);
        m_slider[i] = ui::place<QSlider>(this, QString(kInk[i]) + "_slider", {}, 126, top + 2,
                                         100, 23);
        const QSignalBlocker block(m_slider[i]);
        m_slider[i]->setOrientation(Qt::Horizontal);
        m_slider[i]->setRange(0, 100);
        m_slider[i]->setSingleStep(1);
        m_slider[i]->setPageStep(20);
        m_slider[i]->setTracking(true);
    }
    m_box = ui::place<QFrame>(this, "color_box", {}, 238, 52, 120, 120);
    m_box->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_box->setLineWidth(1);
    m_box->setAutoFillBackground(true);
    QPalette pal = m_box->palette();
    pal.setColor(QPalette::Window, Qt::white);
    m_box->setPalette(pal);
    auto* note = ui::place<QLabel>(this, "Label5", "Displayed color is only indicative not accurate",
                                   0, 182, 394, 20);
    note->setAlignment(Qt::AlignCenter);
    auto* cancel = ui::place<QPushButton>(this, "PushButton1", "Cancel", 118, 218, 59, 20);
    auto* ok = ui::place<QPushButton>(this, "PushButton2", "OK", 196, 218, 80, 20);
    setDefaultButton(ok);

    connect(m_enter, &QCheckBox::toggled, this, [this] { enter_values_Action(); });
    for (int i = 0; i < 4; ++i) {
        connect(m_field[i], &QLineEdit::textChanged, this, [this, i] { ink_TextChange(i); });
        connect(m_slider[i], &QSlider::valueChanged, this,
                [this, i] { ink_slider_ValueChanged(i); });
    }
    connect(cancel, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(ok, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(copy, &QPushButton::clicked, this, [this] { PushButton3_Action(); });

    Event_Open();
}

void cmyk_values::Event_Open()
{
    ui::setChecked(m_enter, true);
    if (Module1::cmyk.isEmpty())
        Module1::cmyk = "0 0 0 1";
    const cmykmath::Inks inks = cmykmath::fromColorText(Module1::cmyk);
    for (int i = 0; i < 4; ++i) {
        ui::setText(m_field[i], cmykmath::percentText(inks[i]));
        ui::setValue(m_slider[i], wholeInk(m_field[i]));
    }
}

void cmyk_values::enter_values_Action()
{
    const bool typing = m_enter->isChecked();
    for (int i = 0; i < 4; ++i) {
        m_field[i]->setEnabled(typing);
        m_slider[i]->setEnabled(!typing);
    }
}

void cmyk_values::ink_TextChange(int ink)
{
    if (!m_enter->isChecked())
        return;
    ui::setValue(m_slider[ink], wholeInk(m_field[ink]));
    show_color();
}

void cmyk_values::ink_slider_ValueChanged(int ink)
{
    if (m_enter->isChecked())
        return;
    ui::setText(m_field[ink], QString::number(m_slider[ink]->value()));
    show_color();
}

void cmyk_values::show_color()
{
    cmykmath::Inks inks{};
    for (int i = 0; i < 4; ++i)
        inks[i] = num::val(m_field[i]->text());
    QPalette pal = m_box->palette();
    pal.setColor(QPalette::Window, cmykmath::swatch(inks));
    m_box->setPalette(pal);
}

QColor cmyk_values::swatchColor() const { return m_box->palette().color(QPalette::Window); }

void cmyk_values::PushButton1_Action()
{
    // Cancel keeps the caller's colour: an empty colour text would later be
    // read as four zeros, that is white.
    close();
}

void cmyk_values::PushButton2_Action()
{
    cmykmath::Inks inks{};
    for (int i = 0; i < 4; ++i)
        inks[i] = num::val(m_field[i]->text());
    if (inks[3] == 100 && (inks[0] != 0 || inks[1] != 0 || inks[2] != 0)
        && !Module1::confirm("Black is 100%. Ok to proceed ?"))
        return;
    Module1::cmyk = cmykmath::colorText(inks);
    emit stored();
    close();
}

void cmyk_values::PushButton3_Action()
{
    const uint32_t rgb = Module1::color_in_memory;
    const auto inks = cmykmath::fromScreenColor(int((rgb >> 16) & 0xff), int((rgb >> 8) & 0xff),
                                                int(rgb & 0xff));
    for (int i = 0; i < 4; ++i)
        ui::setText(m_field[i], QString::number(inks[i]));
}
