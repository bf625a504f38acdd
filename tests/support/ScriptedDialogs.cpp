#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {
const char* kindName(ScriptedDialogs::Kind k)
{
    switch (k) {
    case ScriptedDialogs::Kind::Message: return "message";
    case ScriptedDialogs::Kind::Confirm: return "confirm";
    case ScriptedDialogs::Kind::OpenFiles: return "openFiles";
    case ScriptedDialogs::Kind::SaveFile: return "saveFile";
    case ScriptedDialogs::Kind::ChooseFolder: return "chooseFolder";
    case ScriptedDialogs::Kind::Dialog: return "dialog";
    }
    return "?";
}
} // namespace

ScriptedDialogs::ScriptedDialogs() { ui::setDialogs(this); }

ScriptedDialogs::~ScriptedDialogs()
{
    ui::setDialogs(nullptr);
    QMutexLocker lock(&m_mutex);
    for (const Expect& e : m_queue)
        ADD_FAILURE() << "expected " << kindName(e.kind) << " \"" << e.text.toStdString()
                      << "\" was never shown";
}

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& text)
{
    QMutexLocker lock(&m_mutex);
    Expect e;
    e.kind = Kind::Message;
    e.text = text;
    m_queue.enqueue(e);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectConfirm(bool answer, const QString& text)
{
    QMutexLocker lock(&m_mutex);
    Expect e;
    e.kind = Kind::Confirm;
    e.text = text;
    e.yes = answer;
    m_queue.enqueue(e);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectOpenFiles(const QStringList& answer, const QString& title)
{
    QMutexLocker lock(&m_mutex);
    Expect e;
    e.kind = Kind::OpenFiles;
    e.text = title;
    e.files = answer;
    m_queue.enqueue(e);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectSaveFile(const QString& answer, const QString& title)
{
    QMutexLocker lock(&m_mutex);
    Expect e;
    e.kind = Kind::SaveFile;
    e.text = title;
    e.path = answer;
    m_queue.enqueue(e);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectChooseFolder(const QString& answer, const QString& title)
{
    QMutexLocker lock(&m_mutex);
    Expect e;
    e.kind = Kind::ChooseFolder;
    e.text = title;
    e.path = answer;
    m_queue.enqueue(e);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectDialog(const QString& name, const QVariantMap& outputs)
{
    QMutexLocker lock(&m_mutex);
    Expect e;
    e.kind = Kind::Dialog;
    e.text = name;
    e.outputs = outputs;
    m_queue.enqueue(e);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::allowAnyMessages(bool allow)
{
    QMutexLocker lock(&m_mutex);
    m_allowMessages = allow;
    return *this;
}

QList<ScriptedDialogs::Call> ScriptedDialogs::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

QStringList ScriptedDialogs::messages() const
{
    QMutexLocker lock(&m_mutex);
    QStringList out;
    for (const Call& c : m_calls)
        if (c.kind == Kind::Message)
            out << c.text;
    return out;
}

bool ScriptedDialogs::allAnswered() const
{
    QMutexLocker lock(&m_mutex);
    return m_queue.isEmpty();
}

bool ScriptedDialogs::take(Kind kind, const QString& text, const QVariantMap& inputs, Expect* out)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append({kind, text, inputs});
    if (!m_queue.isEmpty() && m_queue.head().kind == kind
        && (m_queue.head().text.isEmpty() || m_queue.head().text == text)) {
        *out = m_queue.dequeue();
        return true;
    }
    if (kind == Kind::Message && m_allowMessages)
        return false;
    if (m_queue.isEmpty())
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": \"" << text.toStdString() << "\"";
    else
        ADD_FAILURE() << "unexpected " << kindName(kind) << ": \"" << text.toStdString()
                      << "\" while expecting " << kindName(m_queue.head().kind) << " \""
                      << m_queue.head().text.toStdString() << "\"";
    return false;
}

void ScriptedDialogs::message(const QString& text)
{
    Expect e;
    take(Kind::Message, text, {}, &e);
}

bool ScriptedDialogs::confirm(const QString& text)
{
    Expect e;
    return take(Kind::Confirm, text, {}, &e) && e.yes;
}

QStringList ScriptedDialogs::openFiles(const QString& title, const QString&, const QString&, bool)
{
    Expect e;
    return take(Kind::OpenFiles, title, {}, &e) ? e.files : QStringList{};
}

QString ScriptedDialogs::saveFile(const QString& title, const QString&, const QString&,
                                  const QString&, const QString&, const QStringList&)
{
    Expect e;
    return take(Kind::SaveFile, title, {}, &e) ? e.path : QString{};
}

QString ScriptedDialogs::chooseFolder(const QString& title, const QString&, const QString&)
{
    Expect e;
    return take(Kind::ChooseFolder, title, {}, &e) ? e.path : QString{};
}

QVariantMap ScriptedDialogs::runDialog(const QString& name, const QVariantMap& inputs)
{
    Expect e;
    return take(Kind::Dialog, name, inputs, &e) ? e.outputs : QVariantMap{};
}
