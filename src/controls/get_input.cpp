#include "get_input.h"

#include "app/Module1.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTextEdit>

get_input::get_input(QWidget* parent) : ui::Window("get_input", parent, Kind::Dialog)
{
    setWindowTitle("Text Input");
    setFixedSize(490, 226);

    m_text = ui::place<QTextEdit>(this, "TextArea1", {}, 20, 20, 450, 150);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setTabChangesFocus(true);
    m_brackets = ui::place<QCheckBox>(this, "brackets", "Validate Brackets", 20, 182, 136, 20);
    auto* path = ui::place<QPushButton>(this, "PushButton3", "File Path", 180, 182, 80, 20);
    auto* cancel = ui::place<QPushButton>(this, "PushButton2", "CANCEL", 289, 182, 80, 20);
    auto* ok = ui::place<QPushButton>(this, "PushButton1", "OK", 390, 182, 80, 20);

    connect(ok, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(cancel, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(path, &QPushButton::clicked, this, [this] { PushButton3_Action(); });

    // Opening
    ui::setChecked(m_brackets, true);
    ui::setText(m_text, Module1::get_input_text);
}

bool get_input::bracketsBalanced(const QString& text)
{
    return text.count('(') == text.count(')');
}

void get_input::PushButton1_Action()
{
    const QString text = m_text->toPlainText();
    if (m_brackets->isChecked() && !bracketsBalanced(text)) {
        ui::dialogs().message("Brackets are not balanced.");
        return;
    }
    Module1::get_input_text = text;
    emit stored();
    close();
}

void get_input::PushButton2_Action() { close(); }

void get_input::PushButton3_Action()
{
    const QStringList chosen = ui::dialogs().openFiles({}, {}, "PDF (*.pdf)", false);
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen.first()).absoluteFilePath();
    const QTextCursor cur = m_text->textCursor();
    const QString text = m_text->toPlainText();
    const int start = cur.selectionStart();
    const int end = cur.selectionEnd();
    ui::setText(m_text, text.left(start) + path + text.mid(end));
    QTextCursor after = m_text->textCursor();
    after.setPosition(start + int(path.size()));
    m_text->setTextCursor(after);
}
