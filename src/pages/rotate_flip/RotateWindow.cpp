#include "pages/rotate_flip/RotateWindow.h"

#include "app/Module1.h"
#include "controls/page_list.h"
#include "window_kit/HandlerWiring.h"
#include "pages/rotate_flip/RotateLayout.h"
#include "window_kit/FormControls.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

RotateWindow::RotateWindow()
    : ModuleWindow(QStringLiteral("rotate"), QStringLiteral("Rotate or Flip Pages"))
{
    rotate_layout::build(this);
    bindShared({QStringLiteral("Select PDF files to rotate or flip")});
    TV_BIND(Placard2);
    TV_BIND(Label12);
    TV_BIND(rot);
    TV_BIND(ex_pages);
    rotate_flip = form_controls::controlSet<QRadioButton>(this, "rotate_flip");
    hor_ver = form_controls::controlSet<QRadioButton>(this, "hor_ver");
    sides = form_controls::controlSet<QRadioButton>(this, "sides");
    // One group of their own: left to their parent, the page's radio buttons
    // would take in the placards' ones as well.
    auto* sidesGroup = new QButtonGroup(this);
    for (const auto& [i, b] : sides)
        sidesGroup->addButton(b, i);
    action_button->setFocusPolicy(Qt::NoFocus);
    connectHandlers();
}

void RotateWindow::connectHandlers()
{
    using W = RotateWindow;
    wiring::onChoose(this, rotate_flip, &W::rotate_flip_Action);
    wiring::onChoose(this, hor_ver, &W::hor_ver_Action);
    wiring::onChoose(this, sides, &W::sides_Action);
    // Focus on the page field selects its text, so typing replaces it.
    wiring::selectAllOnFocus(ex_pages);
}

void RotateWindow::Event_Open()
{
    beginOpening();
    ui::setChecked(sides(0), false);
    ui::setChecked(sides(1), false);
    ui::setChecked(sides(2), true);
    ui::setChecked(rotate_flip(0), true);
    ui::setChecked(hor_ver(0), true);
    progress->setVisible(false);
    openStep();
}

bool RotateWindow::rotating() const { return rotate_flip(0)->isChecked(); }

void RotateWindow::rotate_flip_Action(int index)
{
    rot_flip = index;
    const bool rotate = index == 0;
    for (QWidget* w : {static_cast<QWidget*>(Label12), static_cast<QWidget*>(rot),
                       static_cast<QWidget*>(sides(4)), static_cast<QWidget*>(sides(5))})
        w->setVisible(rotate);
    Placard2->setVisible(!rotate);
    hor_ver(0)->setVisible(!rotate);
    hor_ver(1)->setVisible(!rotate);
    if (!rotate)
        ui::setChecked(hor_ver(0), true);
    action_button->setText(rotate ? QStringLiteral("Rotate Pages") : QStringLiteral("Flip Pages"));
}

void RotateWindow::hor_ver_Action(int index) { h_v = index; }

void RotateWindow::sides_Action(int index)
{
    static const char* const texts[] = {"Odd", "Even", "All", "1", "All", "All"};
    if (index < 0 || index > 5)
        return;
    sindex = index;
    if (index >= 4)
        ui::setIndex(rot, 2);
    ui::setText(ex_pages, QString::fromLatin1(texts[index]));
    ex_pages->setEnabled(index == 3);
    if (index == 3) {
        ex_pages->setFocus();
        ex_pages->selectAll();
    }
}
