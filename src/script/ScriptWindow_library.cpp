// The script window's list of scripts: filling, loading, adding, importing,
// deleting and exporting.
#include "ScriptWindow.h"

#include "platform/ui/CellList.h"
#include "ScriptDocument.h"
#include "ScriptFormat.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextStreams.h"
#include "platform/ui/Values.h"
#include "platform/ui/WholeFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTextEdit>

namespace script {

namespace {
const QString kNoDescription = QStringLiteral("No description available");
const QString kTextFilter = QStringLiteral(
    "Text (*.asc *.ascii *.bas *.c *.class *.cp *.cpp *.h *.hp *.hpp *.i3 *.java *.m2 *.m3 "
    "*.mak *.text *.txt *.sts);;All files (*)");

QString scriptsFolderNow()
{
    const QString product = Module1::actual_product_name.isEmpty()
                                ? QStringLiteral("Torvane PDF PRO")
                                : Module1::actual_product_name;
    return QDir(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                    .filePath(product))
        .filePath(QStringLiteral("scripts"));
}

QString scriptFile(const QString& name)
{
    return QDir(Module1::scripts_folder).filePath(name + QStringLiteral(".sts"));
}
} // namespace

void ScriptWindow::get_scripts()
{
    Module1::scripts_folder = scriptsFolderNow();
    script_array.clear();
    const int before = scripts->currentIndex();
    {
        const QSignalBlocker block(scripts);
        scripts->clear();
        scripts->addItem(QStringLiteral("Select a Script"));
        // Hidden entries (names beginning with ".") are the system's, not scripts.
        const QStringList entries = QDir(Module1::scripts_folder)
                                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                   QDir::Name | QDir::IgnoreCase);
        for (const QString& e : entries) {
            const QString name = scriptNameOfEntry(e);
            scripts->addItem(name);
            script_array << name;
        }
        scripts->setCurrentIndex(0);
    }
    if (before != 0)
        scripts_Change();
}

void ScriptWindow::load_script()
{
    Module1::script_name = scriptFile(scripts->currentText());
    if (!QFileInfo(Module1::script_name).isFile()) {
        ui::dialogs().message(QStringLiteral("This script does not exist."));
        return;
    }
    const LoadedScript s = readForLoad(ui::readLines(Module1::script_name));
    seq_name.clear();
    seq_params.clear();
    var_list->removeAllRows();
    sequence->removeAllRows();
    description->show();
    ui::setText(description, kNoDescription);
    execute_button->setEnabled(false);
    ui::setText(c_script, QString());
    ui::setText(no_files, QString());
    for (qsizetype i = 0; i < s.names.size(); ++i) {
        sequence->addRow({s.names[i]});
        seq_name << s.names[i];
        seq_params << s.params[i];
    }
    if (s.hasDescription)
        ui::setText(description, s.description);
    if (!s.names.isEmpty()
        && (sameText(s.names.first(), "wait") || sameText(s.names.first(), "blank_pdf")))
        execute_button->setEnabled(true);
    for (const QString& v : s.variables)
        var_list->addRow({v, QString()});
    modify_script->setEnabled(false);
    mod_params->setEnabled(false);
    ui::setCaptionColor(mod_params, QColor(0, 0, 0));
}

void ScriptWindow::scripts_Change()
{
    sequence->removeAllRows();
    params->removeAllRows();
    const bool chosen = scripts->currentIndex() > 0;
    if (chosen)
        load_script();
    record_button->setEnabled(chosen);
    modify_script->setEnabled(false);
    write_script->setEnabled(chosen);
    description->setVisible(chosen);
    c_script_label->setEnabled(chosen);
    c_script->setEnabled(chosen);
    no_files->setEnabled(chosen);
    ui::setText(no_files, chosen ? QStringLiteral("1") : QString());
    no_files_label->setEnabled(chosen);
}

void ScriptWindow::new_script_TextChange()
{
    const bool named = !new_script->text().isEmpty();
    add_button->setEnabled(named);
    import_button->setEnabled(named);
    description->hide();
    params->hide();
    if (named)
        ui::setIndex(scripts, 0);
}

void ScriptWindow::add_button_Action()
{
    const QString n = new_script->text();
    if (script_array.contains(n, Qt::CaseInsensitive)) {
        ui::dialogs().message(n + QStringLiteral(" script already exists."));
        return;
    }
    Module1::script_name = scriptFile(n);
    QDir().mkpath(Module1::scripts_folder);
    if (!isValidScriptName(n) || !writeLinesSafely(Module1::script_name, {})) {
        ui::dialogs().message(QStringLiteral("Unable to create script file."));
        return;
    }
    script_array << n;
    scripts->addItem(n);
    ui::setIndex(scripts, scripts->count() - 1);
}

void ScriptWindow::import_button_Action()
{
    const QString n = new_script->text();
    const QString target = scriptFile(n);
    const QStringList chosen = ui::dialogs().openFiles(QStringLiteral("Import Script"),
                                                       QString(), kTextFilter, false);
    if (chosen.isEmpty())
        return;
    const QString source = chosen.first();
    // A listed name is not replaced by an import: "Add Script" says the same.
    if (script_array.contains(n, Qt::CaseInsensitive)) {
        ui::dialogs().message(n + QStringLiteral(" script already exists."));
        return;
    }
    bool ok = isValidScriptName(n);
    if (ok) {
        QFile in(source);
        QDir().mkpath(Module1::scripts_folder);
        ok = in.open(QIODevice::ReadOnly) && ui::writeWholeFile(target, in.readAll());
    }
    if (!ok) {
        ui::dialogs().message(QStringLiteral("Unable to import script file ")
                              + QFileInfo(source).fileName());
        return;
    }
    ui::dialogs().message(QStringLiteral("Script file ") + n + QStringLiteral(" imported."));
    script_array << n;
    scripts->addItem(n);
    ui::setText(new_script, QString());
    ui::setIndex(scripts, scripts->count() - 1);
}

void ScriptWindow::delete_button_Action()
{
    if (scripts->currentIndex() <= 0) {
        ui::dialogs().message(QStringLiteral("Please select a script to delete."));
        return;
    }
    if (!Module1::confirm(QStringLiteral("Delete this script ?")))
        return;
    if (QFileInfo(Module1::script_name).isFile())
        QFile::remove(Module1::script_name);
    sequence->removeAllRows();
    description->hide();
    get_scripts();
}

void ScriptWindow::PushButton9_Action()
{
    if (!Module1::confirm(QStringLiteral("Delete all available scritps ?")))
        return;
    Module1::scripts_folder = scriptsFolderNow();
    const QDir dir(Module1::scripts_folder);
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(f));
    ui::dialogs().message(QStringLiteral("All scripts deleted."));
    get_scripts();
}

void ScriptWindow::write_script_Action()
{
    if (Module1::script_name.isEmpty())
        return;
    const QString own = QFileInfo(Module1::script_name).fileName();
    const QString target = ui::dialogs().saveFile(QStringLiteral("Export Script"),
                                                  QStringLiteral("Save script as:"), own,
                                                  kTextFilter, QString());
    if (target.isEmpty())
        return;
    const QStringList lines = scriptLines(exportDescriptionLine(description->toPlainText()),
                                          seq_name, seq_params);
    if (!writeLinesSafely(target, lines)) {
        ui::dialogs().message(QStringLiteral("Unable to write the file ")
                              + QFileInfo(target).fileName() + QStringLiteral("."));
        return;
    }
    ui::dialogs().message(QStringLiteral("Modified script file ") + own
                          + QStringLiteral(" created."));
}

} // namespace script
