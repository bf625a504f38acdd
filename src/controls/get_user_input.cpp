#include "get_user_input.h"

#include "app/Module1.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QPushButton>
#include <QTextEdit>

get_user_input::get_user_input(QWidget* parent) : ui::Window("get_user_input", parent, Kind::Dialog)
{
    setWindowTitle("User Text");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(394, 164);

    m_text = ui::place<QTextEdit>(this, "input_string", {}, 20, 20, 354, 79);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setAlignment(Qt::AlignHCenter);
    auto* cancel = ui::place<QPushButton>(this, "PushButton2", "CANCEL", 202, 111, 80, 20);
    auto* ok = ui::place<QPushButton>(this, "PushButton1", "OK", 294, 111, 80, 20);
    setDefaultButton(ok);

    connect(ok, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(cancel, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

    // Opening
    ui::setText(m_text, Module1::user_input);
    m_text->selectAll();
    m_text->setAlignment(Qt::AlignHCenter);
    m_text->moveCursor(QTextCursor::End);
}

void get_user_input::PushButton1_Action()
{
    Module1::user_input = m_text->toPlainText();
    emit stored();
    close();
}

void get_user_input::PushButton2_Action() { close(); }
