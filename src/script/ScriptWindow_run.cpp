// Running scripts: the files to process, the run over them (all at once or
// in groups), the replay of one script, chaining, recording and hot folders.
#include "ScriptWindow.h"

#include "platform/ui/CellList.h"
#include "HotFolders.h"
#include "ScriptDocument.h"
#include "ScriptFormat.h"
#include "StepProtocol.h"
#include "app/MainMenu.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextStreams.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <cmath>

namespace script {

namespace {

// Scripts now running, outermost first: a chain that comes back to one of
// them is stopped.
QStringList& runningChain()
{
    static QStringList chain;
    return chain;
}

struct ChainEntry
{
    explicit ChainEntry(const QString& name) { runningChain() << name; }
    ~ChainEntry() { runningChain().removeLast(); }
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;
};

QString nameOfScriptFile(const QString& path)
{
    return scriptNameOfEntry(QFileInfo(path).fileName());
}

// The main window's recording buttons, reached through its one instance.
QAbstractButton* mainButton(const QString& name)
{
    MainMenu* m = existing_main_menu();
    return m ? m->findChild<QAbstractButton*>(name) : nullptr;
}

QString fileRowName(const QString& path) { return QFileInfo(path).fileName(); }

} // namespace

// ---------------------------------------------------------------- files

void ScriptWindow::addFileRows(const QStringList& paths)
{
    int last = -1;
    for (const QString& p : paths)
        last = file_list->addRow({fileRowName(p), QDir::toNativeSeparators(p)});
    if (last < 0)
        last = file_list->rowCount() - 1;
    crow = last;
    file_list->selectRow(last);
    file_list_Change();
}

void ScriptWindow::PushButton4_Action()
{
    const QStringList chosen = ui::dialogs().openFiles(
        QStringLiteral("Select PDF files to combine"),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
        QStringLiteral("PDF (*.pdf)"), true);
    if (chosen.isEmpty())
        return;
    addFileRows(chosen);
}

void ScriptWindow::file_list_DropObject(const QStringList& paths) { addFileRows(paths); }

bool ScriptWindow::file_list_CellClick(int row, int)
{
    crow = row;
    return false;
}

namespace {
void swapRows(CellList* list, int a, int b)
{
    for (int c = 0; c < list->columnCount(); ++c) {
        const QString t = list->cell(a, c);
        list->setCell(a, c, list->cell(b, c));
        list->setCell(b, c, t);
    }
}
} // namespace

void ScriptWindow::PushButton3_Action()
{
    if (crow < 0 || crow >= file_list->rowCount() - 1)
        return;
    swapRows(file_list, crow, crow + 1);
    ++crow;
    file_list->selectRow(crow);
}

void ScriptWindow::PushButton2_Action()
{
    if (crow <= 0 || crow >= file_list->rowCount())
        return;
    swapRows(file_list, crow, crow - 1);
    --crow;
    file_list->selectRow(crow);
}

void ScriptWindow::PushButton1_Action()
{
    if (file_list->rowCount() == 0 || crow < 0 || crow >= file_list->rowCount())
        return;
    file_list->removeRow(crow);
    if (file_list->rowCount() > 0) {
        crow = qMin(crow, file_list->rowCount() - 1);
        file_list->selectRow(crow);
    } else {
        crow = -1;
    }
    file_list_Change();
}

void ScriptWindow::PushButton5_Action()
{
    file_list->removeAllRows();
    file_list_Change();
}

void ScriptWindow::file_list_Change()
{
    const int c = file_list->rowCount();
    // A script that starts with "wait" or "blank_pdf" runs without documents;
    // the refresh keeps the button that loading enabled for it.
    const bool withoutFiles =
        scripts->currentIndex() > 0 && !seq_name.isEmpty()
        && (sameText(seq_name.first(), "wait") || sameText(seq_name.first(), "blank_pdf"));
    execute_button->setEnabled(c > 0 || withoutFiles);
    const double n = num::val(no_files->text());
    QString suffix;
    if (n == 1)
        suffix = QStringLiteral(", ") + no_files->text() + QStringLiteral(" file at a time.");
    else if (n > 0)
        suffix = QStringLiteral(", ") + no_files->text() + QStringLiteral(" files at a time.");
    if (c == 0)
        execute_button->setText(QStringLiteral("Execute Script"));
    else if (c == 1)
        execute_button->setText(QStringLiteral("Execute Script - 1 File") + suffix);
    else
        execute_button->setText(QStringLiteral("Execute Script - %1 Files").arg(c) + suffix);
}

void ScriptWindow::no_files_TextChange()
{
    no_files_label->setText(num::val(no_files->text()) == 1 ? QStringLiteral("file at at time")
                                                             : QStringLiteral("files at a time"));
    file_list_Change();
}

// ---------------------------------------------------------------- running

void ScriptWindow::execute_button_Action() { do_script(); }

void ScriptWindow::do_script()
{
    if (scripts->currentIndex() <= 0 || Module1::script_name.isEmpty()) {
        ui::dialogs().message(QStringLiteral("First select a script to run."));
        return;
    }
    Module1::script_var.clear();
    Module1::script_key.clear();
    Module1::files.clear();
    Module1::script_temp.clear();
    for (int r = 0; r < var_list->rowCount(); ++r) {
        bool tooLong = false;
        const QString value = expandRepeat(var_list->cell(r, 1), &tooLong);
        if (tooLong) {
            Module1::script_key.clear();
            Module1::script_var.clear();
            ui::dialogs().message(repeatTooLongText(var_list->cell(r, 0)));
            return;
        }
        Module1::script_key << var_list->cell(r, 0);
        Module1::script_var << value;
    }
    // The rows as they stand now: a chained script refills the list, and the
    // groups still to come keep to the files of this run.
    QStringList paths;
    for (int r = 0; r < file_list->rowCount(); ++r)
        paths << QDir::fromNativeSeparators(file_list->cell(r, 1));
    if (paths.size() == 1)
        Module1::base_file = paths.first();

    const QString playing = Module1::script_name;
    const ChainEntry entry(nameOfScriptFile(playing));
    ++m_runDepth;
    const auto done = qScopeGuard([this] { --m_runDepth; });

    if (no_files->text().isEmpty()) {
        Module1::files = paths;
        Module1::wait = false;
        do_action();
        return;
    }
    const double size = num::val(no_files->text());
    if (!(size > 0))
        return;
    const double groups = std::trunc(double(paths.size()) / size);
    qsizetype p = 0;
    for (double g = 0; g < groups; ++g) {
        Module1::files.clear();
        Module1::script_temp.clear();
        for (int k = 1; k <= size && p < paths.size(); ++k)
            Module1::files << paths[p++];
        Module1::script_name = playing;
        Module1::wait = false;
        do_action();
    }
}

void ScriptWindow::runCommand(const QString& buttonName)
{
    if (QAbstractButton* b = mainButton(buttonName)) {
        b->click();
        return;
    }
    // No main window (the window used on its own): the buttons' replay effects.
    if (buttonName == QLatin1String("wait_button")) {
        Module1::wait = true;
    } else if (buttonName == QLatin1String("save_button")) {
        Module1::script_temp += Module1::files;
        Module1::files.clear();
    } else if (buttonName == QLatin1String("recall_button")) {
        Module1::files = Module1::script_temp + Module1::files;
        Module1::script_temp.clear();
        Module1::wait = false;
    } else if (buttonName == QLatin1String("base_button")) {
        if (!Module1::base_file.isEmpty())
            Module1::files.prepend(Module1::base_file);
        Module1::wait = false;
    } else if (buttonName == QLatin1String("new_button")) {
        if (!Module1::files.isEmpty())
            Module1::base_file = Module1::files.first();
        Module1::wait = false;
    }
}

void ScriptWindow::runModuleStep(const QString& name, const QString& line, QStringList& problems)
{
    auto listed = [&name] {
        for (qsizetype i = 0; i < Module1::openwindows.size(); ++i)
            if (sameText(Module1::openwindows[i], name))
                return i;
        return qsizetype(-1);
    };
    if (listed() >= 0) {
        problems << QStringLiteral("The window \"%1\" was already open; its step was skipped.")
                        .arg(name);
        return;
    }
    if (!ui::windowAvailable(name)) {
        problems << QStringLiteral("No such module: \"%1\"; its step was skipped.").arg(name);
        return;
    }
    // The window reads its one parameter line from Module1::script_file.
    QTemporaryDir dir;
    const QString stepFile = dir.filePath(QStringLiteral("step.sts"));
    if (!dir.isValid() || !writeLinesSafely(stepFile, {line})
        || !Module1::script_file.open(stepFile)) {
        problems << QStringLiteral("The step \"%1\" could not be prepared and was skipped.")
                        .arg(name);
        return;
    }
    // A window closed by an earlier step may still wait for its deletion; the
    // step gets a fresh one, opened anew.
    if (QWidget* old = ui::existingWindow(name); old && !old->isVisible())
        delete old;
    Module1::openwindows << name;
    QPointer<QWidget> w = ui::window(name);
    if (!w) {
        Module1::openwindows.removeAt(listed());
        problems << QStringLiteral("No such module: \"%1\"; its step was skipped.").arg(name);
    } else {
        ui::runModal(w);
        if (w && !w->isVisible())
            delete w.data();
    }
    Module1::script_file.close();
    // A window that closed without taking its name off would block its later steps.
    const qsizetype i = listed();
    if (i >= 0) {
        QWidget* still = ui::existingWindow(name);
        if (!still || !still->isVisible())
            Module1::openwindows.removeAt(i);
    }
}

void ScriptWindow::do_action()
{
    const QString path = Module1::script_name;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ui::dialogs().message(QStringLiteral("Unable to open the script file ")
                              + QFileInfo(path).fileName() + QStringLiteral("."));
        return;
    }
    const QStringList lines = ui::readLines(path);
    const bool viewImposed = Module1::view_imposed;
    Module1::view_imposed = false;
    Module1::run_mode = QStringLiteral("r");
    next_script.clear();
    takeReplayProblems();

    const ReplayPlan plan = planReplay(lines);
    QStringList problems = plan.problems;
    using K = ReplayStep::Kind;
    for (const ReplayStep& st : plan.steps) {
        switch (st.kind) {
        case K::Info:
        case K::Wait:
            if (!st.line.isEmpty())
                ui::dialogs().message(messageText(st.line));
            if (st.kind == K::Wait)
                runCommand(QStringLiteral("wait_button"));
            break;
        case K::Save: runCommand(QStringLiteral("save_button")); break;
        case K::Recall: runCommand(QStringLiteral("recall_button")); break;
        case K::Base: runCommand(QStringLiteral("base_button")); break;
        case K::New: runCommand(QStringLiteral("new_button")); break;
        case K::Continue:
            next_script = st.line;
            file_list->removeAllRows();
            for (const QString& f : Module1::files)
                file_list->addRow({fileRowName(f), QDir::toNativeSeparators(f)});
            file_list_Change();
            break;
        case K::Module: runModuleStep(st.name, st.line, problems); break;
        }
    }
    problems += takeReplayProblems();

    Module1::script_file.close();
    Module1::run_mode.clear();
    // A pause the operator left unanswered ends with the replay: the run
    // buttons read `wait` as "a replayed step waits to be resumed".
    Module1::wait = false;
    Module1::view_imposed = viewImposed;
    if (!problems.isEmpty())
        ui::dialogs().message(QStringLiteral("The script \"%1\" could not replay everything:\n")
                                  .arg(nameOfScriptFile(path))
                              + problems.join(QChar('\n')));
    if (!next_script.isEmpty())
        continueWith(next_script);
}

void ScriptWindow::continueWith(const QString& next)
{
    const QString name = next.section(QChar('|'), 0, 0);
    qsizetype row = -1;
    for (qsizetype i = 0; i < script_array.size(); ++i)
        if (sameText(script_array[i], name)) {
            row = i + 1;
            break;
        }
    if (row < 0) {
        ui::dialogs().message(
            QStringLiteral("The script \"%1\" to continue with does not exist.").arg(name));
        return;
    }
    if (runningChain().contains(name, Qt::CaseInsensitive)) {
        ui::dialogs().message(
            QStringLiteral("The script \"%1\" is already running in this chain; the chain was "
                           "stopped.")
                .arg(name));
        return;
    }
    ui::setIndex(scripts, int(row));
    ui::setText(no_files, next.section(QChar('|'), 1, 1));
    execute_button->setEnabled(true);
    execute_button->click();
}

// ---------------------------------------------------------------- recording

void ScriptWindow::record_button_Action()
{
    if (scripts->currentIndex() <= 0) {
        ui::dialogs().message(QStringLiteral("First select a script to record."));
        return;
    }
    bool fresh = true;
    if (sequence->rowCount() > 0
        && !Module1::confirm(QStringLiteral("Replace existing script ?"))) {
        if (!Module1::confirm(QStringLiteral("Append to existing script ?")))
            return;
        fresh = false;
    }
    Module1::run_mode = QStringLiteral("n");
    Module1::script_file_out.setLineEnd("\n");
    bool ok;
    if (fresh) {
        // The description line replaces the file in one step; the steps follow.
        ok = writeLinesSafely(Module1::script_name,
                              {recordDescriptionLine(description->toPlainText())})
             && Module1::script_file_out.append(Module1::script_name);
    } else {
        // A file edited by hand may lack its last line end.
        QFile f(Module1::script_name);
        bool open = false;
        if (f.open(QIODevice::ReadOnly)) {
            const qint64 size = f.size();
            if (size > 0 && f.seek(size - 1)) {
                const QByteArray tail = f.read(1);
                const char last = tail.isEmpty() ? '\n' : tail.at(0);
                open = last != '\n' && last != '\r';
            }
            f.close();
        }
        ok = Module1::script_file_out.append(Module1::script_name);
        if (ok && open)
            ok = Module1::script_file_out.write(QStringLiteral("\n"));
    }
    if (!ok) {
        Module1::script_file_out.close();
        Module1::run_mode.clear();
        ui::dialogs().message(QStringLiteral("Unable to create script file."));
        return;
    }
    if (MainMenu* m = existing_main_menu())
        m->showRecordingState();
    close();
}

void ScriptWindow::description_TextChange()
{
    mod_params->setEnabled(true);
    ui::setCaptionColor(mod_params, QColor(255, 0, 0));
}

// ---------------------------------------------------------------- hot folders

void ScriptWindow::PushButton10_Action()
{
    if (check_input->isActive() || m_hotBusy) {
        check_input->stop();
        PushButton10->setText(QStringLiteral("Enable Hot Folders"));
    } else {
        check_input->start(1000);
        PushButton10->setText(QStringLiteral("Disable Hot Folders"));
    }
}

void ScriptWindow::check_input_Action() { hot_action(); }

void ScriptWindow::stopHotFolders(const QString& why)
{
    check_input->stop();
    PushButton10->setText(QStringLiteral("Enable Hot Folders"));
    ui::dialogs().message(why + QStringLiteral("\nHot folders were switched off."));
}

void ScriptWindow::hot_action()
{
    // Files wait in the in-folder until a script is chosen and no run is going on
    // (the timer fires inside the modal windows of a run started by hand).
    if (m_hotBusy || m_runDepth > 0 || scripts->currentIndex() <= 0
        || hotInputFiles(hot_input).isEmpty())
        return;
    m_hotBusy = true;
    check_input->stop();
    const HotFolderPaths paths{hot_input, hot_ok, hot_temp, hot_output};
    const HotPassResult r = hotPass(paths, [this](const QString& work) {
        // The run takes the arrived file alone; the user's rows come back after it.
        QList<QStringList> kept;
        for (int row = 0; row < file_list->rowCount(); ++row)
            kept << QStringList{file_list->cell(row, 0), file_list->cell(row, 1)};
        file_list->removeAllRows();
        file_list->addRow({fileRowName(work), QDir::toNativeSeparators(work)});
        do_script();
        const QStringList left = Module1::files;
        file_list->removeAllRows();
        for (const QStringList& cells : kept)
            file_list->addRow(cells);
        file_list_Change();
        return left;
    });
    m_hotBusy = false;
    if (!r.error.isEmpty()) {
        stopHotFolders(r.error);
        return;
    }
    if (PushButton10->text() == QLatin1String("Disable Hot Folders"))
        check_input->start(1000);
}

} // namespace script
