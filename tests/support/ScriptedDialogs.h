// Test double of the dialog service: answers come from a queue the test fills;
// every call is recorded with its kind and exact text. A call that was not
// expected, or whose text differs, fails the test (never blocks). Thread-safe.
// Installs itself on construction, restores the previous service on destruction
// and fails the test if expected calls were never made.
#pragma once

#include "platform/ui/DialogService.h"

#include <QList>
#include <QMutex>
#include <QQueue>

class ScriptedDialogs : public ui::DialogService
{
public:
    enum class Kind { Message, Confirm, OpenFiles, SaveFile, ChooseFolder, Dialog };
    struct Call
    {
        Kind kind;
        QString text; // message or question text, dialog title, or dialog name
        QVariantMap inputs; // named dialogs only
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Expectations are answered in order. An empty text matches any text.
    ScriptedDialogs& expectMessage(const QString& text = {});
    ScriptedDialogs& expectConfirm(bool answer, const QString& text = {});
    ScriptedDialogs& expectOpenFiles(const QStringList& answer, const QString& title = {});
    ScriptedDialogs& expectSaveFile(const QString& answer, const QString& title = {});
    ScriptedDialogs& expectChooseFolder(const QString& answer, const QString& title = {});
    ScriptedDialogs& expectDialog(const QString& name, const QVariantMap& outputs);
    // Messages not in the queue are recorded instead of failing.
    ScriptedDialogs& allowAnyMessages(bool allow = true);

    QList<Call> calls() const;
    QStringList messages() const;
    bool allAnswered() const;

    void message(const QString& text) override;
    bool confirm(const QString& text) override;
    QStringList openFiles(const QString& title, const QString& startFolder, const QString& filter,
                          bool multiple) override;
    QString saveFile(const QString& title, const QString& prompt, const QString& proposedName,
                     const QString& filter, const QString& startFolder,
                     const QStringList& captions) override;
    QString chooseFolder(const QString& title, const QString& acceptCaption,
                         const QString& startFolder) override;
    QVariantMap runDialog(const QString& name, const QVariantMap& inputs) override;

private:
    struct Expect
    {
        Kind kind = Kind::Message;
        QString text;
        bool yes = false;
        QStringList files;
        QString path;
        QVariantMap outputs;
    };
    bool take(Kind kind, const QString& text, const QVariantMap& inputs, Expect* out);

    mutable QMutex m_mutex;
    QQueue<Expect> m_queue;
    QList<Call> m_calls;
    bool m_allowMessages = false;
};
