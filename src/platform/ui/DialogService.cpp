#include "DialogService.h"

#include <QFileDialog>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

QtDialogs& qtDialogs()
{
    static QtDialogs s;
    return s;
}

DialogService* g_service = nullptr;

QMap<QString, DialogRunner>& runners()
{
    static QMap<QString, DialogRunner> m;
    return m;
}

} // namespace

DialogService& dialogs() { return g_service ? *g_service : qtDialogs(); }

void setDialogs(DialogService* service) { g_service = service; }

void registerDialog(const QString& name, DialogRunner runner) { runners()[name] = std::move(runner); }

bool hasDialog(const QString& name) { return runners().contains(name); }

QStringList registeredDialogs() { return runners().keys(); }

QVariantMap runRegisteredDialog(const QString& name, const QVariantMap& inputs)
{
    auto it = runners().find(name);
    if (it == runners().end())
        return {};
    return (*it)(inputs);
}

void QtDialogs::message(const QString& text)
{
    QMessageBox box;
    box.setText(text);
    box.addButton(QMessageBox::Ok);
    box.exec();
}

bool QtDialogs::confirm(const QString& text)
{
    QMessageBox box;
    box.setText(text);
    QPushButton* yes = box.addButton(QObject::tr("Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QObject::tr("No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QStringList QtDialogs::openFiles(const QString& title, const QString& startFolder,
                                 const QString& filter, bool multiple)
{
    QFileDialog dlg(nullptr, title, startFolder, filter);
    dlg.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    if (dlg.exec() != QDialog::Accepted)
        return {};
    return dlg.selectedFiles();
}

QString QtDialogs::saveFile(const QString& title, const QString& prompt, const QString& proposedName,
                            const QString& filter, const QString& startFolder,
                            const QStringList& captions)
{
    QFileDialog dlg(nullptr, title, startFolder, filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    if (!prompt.isEmpty())
        dlg.setLabelText(QFileDialog::FileName, prompt);
    if (captions.size() > 0 && !captions[0].isEmpty())
        dlg.setLabelText(QFileDialog::Accept, captions[0]);
    if (captions.size() > 1 && !captions[1].isEmpty())
        dlg.setLabelText(QFileDialog::Reject, captions[1]);
    dlg.selectFile(proposedName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

QString QtDialogs::chooseFolder(const QString& title, const QString& acceptCaption,
                                const QString& startFolder)
{
    QFileDialog dlg(nullptr, title, startFolder);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    if (!acceptCaption.isEmpty())
        dlg.setLabelText(QFileDialog::Accept, acceptCaption);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

QVariantMap QtDialogs::runDialog(const QString& name, const QVariantMap& inputs)
{
    return runRegisteredDialog(name, inputs);
}

} // namespace ui
