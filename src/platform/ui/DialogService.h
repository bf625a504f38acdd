// Every message box, question, file dialog and small named dialog of the program
// goes through one DialogService, so tests can answer them from a script.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace ui {

class DialogService
{
public:
    virtual ~DialogService() = default;

    // A modal message box with an OK button.
    virtual void message(const QString& text) = 0;
    // A yes/no question: "Yes" is the default (Return), "No" the escape button.
    virtual bool confirm(const QString& text) = 0;
    // Open dialog; result in dialog order, empty when cancelled.
    virtual QStringList openFiles(const QString& title, const QString& startFolder,
                                  const QString& filter, bool multiple) = 0;
    // Save dialog; empty when cancelled.
    virtual QString saveFile(const QString& title, const QString& prompt,
                             const QString& proposedName, const QString& filter,
                             const QString& startFolder, const QStringList& captions = {}) = 0;
    // Folder dialog; empty when cancelled.
    virtual QString chooseFolder(const QString& title, const QString& acceptCaption,
                                 const QString& startFolder) = 0;
    // A named small dialog ("cmyk_values", "get_input", "get_user_input",
    // "get_variables", ...). The real service runs the registered dialog; the
    // outputs are what the dialog hands back (its own keys).
    virtual QVariantMap runDialog(const QString& name, const QVariantMap& inputs) = 0;
};

// The service in force (the Qt one unless a test installed another).
DialogService& dialogs();
// Installs a service; nullptr puts the Qt service back. The caller keeps ownership.
void setDialogs(DialogService* service);

// Named dialogs known to the real service.
using DialogRunner = std::function<QVariantMap(const QVariantMap&)>;
void registerDialog(const QString& name, DialogRunner runner);
bool hasDialog(const QString& name);
// The names of every registered dialog, in name order.
QStringList registeredDialogs();
QVariantMap runRegisteredDialog(const QString& name, const QVariantMap& inputs);

// The real service: QMessageBox, QFileDialog and the registered dialogs.
class QtDialogs : public DialogService
{
public:
    void message(const QString& text) override;
    bool confirm(const QString& text) override;
    QStringList openFiles(const QString& title, const QString& startFolder,
                          const QString& filter, bool multiple) override;
    QString saveFile(const QString& title, const QString& prompt, const QString& proposedName,
                     const QString& filter, const QString& startFolder,
                     const QStringList& captions) override;
    QString chooseFolder(const QString& title, const QString& acceptCaption,
                         const QString& startFolder) override;
    QVariantMap runDialog(const QString& name, const QVariantMap& inputs) override;
};

} // namespace ui
