#include "pages/rotate_flip/RotateWindow.h"

#include "app/Module1.h"
#include "controls/HelpWindow.h"
#include "controls/page_list.h"
#include "window_kit/HandlerWiring.h"
#include "window_kit/RunButton.h"
#include "pages/rotate_flip/RotateLayout.h"
#include "window_kit/FormControls.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

RotateWindow::RotateWindow() : ui::Window(QStringLiteral("rotate"))
{
    setWindowTitle(QStringLiteral("Rotate or Flip Pages"));
    setFixedSize(900, 600);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    rotate_layout::build(this);
    auto c = [this]<class T>(T*& member, const char* name) {
        member = ui::control<T>(this, QString::fromLatin1(name));
    };
#define TV_BIND(member) c(member, #member)
    TV_BIND(help_button);
    TV_BIND(copyright_label);
    TV_BIND(script_button);
    TV_BIND(Placard2);
    TV_BIND(Label12);
    TV_BIND(rot);
    TV_BIND(ex_pages);
    TV_BIND(pdf_file);
    TV_BIND(action_button);
    TV_BIND(progress);
#undef TV_BIND
    rotate_flip = form_controls::controlSet<QRadioButton>(this, "rotate_flip");
    hor_ver = form_controls::controlSet<QRadioButton>(this, "hor_ver");
    sides = form_controls::controlSet<QRadioButton>(this, "sides");
    // One group of their own: left to their parent, the page's radio buttons
    // would take in the placards' ones as well.
    auto* sidesGroup = new QButtonGroup(this);
    for (const auto& [i, b] : sides)
        sidesGroup->addButton(b, i);
    action_button->setFocusPolicy(Qt::NoFocus);
    Timer1 = script::makeTimer1(this, script_button);
    connectHandlers();
}

void RotateWindow::connectHandlers()
{
    using W = RotateWindow;
    auto onRadio = [this](const ui::ControlSet<QRadioButton>& set, void (W::*h)(int)) {
        for (const auto& [i, b] : set)
            connect(b, &QAbstractButton::toggled, this, [this, h, i = i](bool on) {
                if (on)
                    (this->*h)(i);
            });
    };
    onRadio(rotate_flip, &W::rotate_flip_Action);
    onRadio(hor_ver, &W::hor_ver_Action);
    onRadio(sides, &W::sides_Action);
    ex_pages->installEventFilter(this);
    wiring::onPress(this, help_button, &W::help_button_Action);
    wiring::onPress(this, action_button, &W::action_button_Action);
    wiring::onPress(this, script_button, &W::script_button_Action);
    ui::installFileDrop(action_button,
                        {[this](const QStringList& p) { action_button_DragEnter(p); },
                         [this] { action_button_DragExit(); },
                         [this](const QStringList& p) { action_button_DropObject(p); }});
}

// Focus on the page field selects its text, so typing replaces it.
bool RotateWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ex_pages && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, ex_pages, [f = ex_pages] { f->selectAll(); });
    return ui::Window::eventFilter(watched, event);
}

void RotateWindow::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    Module1::delimiter = QStringLiteral("</> \n\r");
    action_button->setAcceptDrops(true);
    ui::setChecked(sides(0), false);
    ui::setChecked(sides(1), false);
    ui::setChecked(sides(2), true);
    ui::setChecked(rotate_flip(0), true);
    ui::setChecked(hor_ver(0), true);
    progress->setVisible(false);
    if (script::replaying())
        load_script();
    Timer1->start();
}

void RotateWindow::Event_Close() { run_button::moduleWindowClosed(name()); }

void RotateWindow::help_button_Action() { help::showHelp(name()); }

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
