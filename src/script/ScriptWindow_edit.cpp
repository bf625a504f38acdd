// Editing the loaded script in the window: a step's parameters, deleting and
// moving steps, variable values, and writing the script back to its file.
#include "ScriptWindow.h"

#include "platform/ui/CellList.h"
#include "ScriptDocument.h"
#include "ScriptFormat.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace script {

namespace {
const QString kContinueKey = QStringLiteral("Continue with");
const QString kGroupKey = QStringLiteral("files at a time");

// The text dialog "get_input": it starts from the given text and hands back
// the edited one (the unchanged text on Cancel).
QString askInputText(const QString& text)
{
    const QString key = QStringLiteral("get_input_text");
    const QVariantMap out = ui::dialogs().runDialog(QStringLiteral("get_input"), {{key, text}});
    return out.contains(key) ? out.value(key).toString() : text;
}

bool isMessageStep(const QString& name) { return sameText(name, "wait") || sameText(name, "info"); }
} // namespace

bool ScriptWindow::sequence_CellClick(int row, int)
{
    scrow = row;
    if (row == old_sequence) {
        description->show();
        params->hide();
        old_sequence = -1;
        return false;
    }
    if (row < 0 || row >= seq_name.size())
        return false;
    params->removeAllRows();
    params->show();
    description->hide();
    const QString name = sequence->cell(row, 0);
    const QString line = seq_params.value(row);
    if (isMessageStep(name)) {
        const QString item = QStringLiteral("Info~") + line;
        params->addRow({item.section(QChar('~'), 0, 0), item.section(QChar('~'), 1, 1)});
    } else if (sameText(name, "continue")) {
        // A continuation is a script name and a group size, not key~value items.
        params->addRow({kContinueKey, line.section(QChar('|'), 0, 0)});
        params->addRow({kGroupKey, line.section(QChar('|'), 1, 1)});
    } else {
        for (const StepItem& it : splitParamLine(line))
            params->addRow({it.key, it.value});
    }
    old_sequence = row;
    return false;
}

bool ScriptWindow::sequence_HeaderPressed(int)
{
    params->hide();
    return true;
}

bool ScriptWindow::params_CellClick(int row, int column)
{
    if (row < 0 || row >= params->rowCount())
        return false;
    if (column != 0) {
        params->editCell(row, 1);
        return false;
    }
    const QString now = params->cell(row, 1);
    const QString text = askInputText(now);
    if (text != now) {
        params->setCell(row, 1, text);
        mod_params->setEnabled(true);
        ui::setCaptionColor(mod_params, QColor(255, 0, 0));
    }
    return false;
}

void ScriptWindow::params_CellTextChange(int, int)
{
    mod_params->setEnabled(true);
    ui::setCaptionColor(mod_params, QColor(255, 0, 0));
}

bool ScriptWindow::var_list_CellClick(int row, int column)
{
    if (row < 0 || row >= var_list->rowCount())
        return false;
    if (column != 0)
        var_list->editCell(row, 1);
    else
        var_list->setCell(row, 1, askInputText(var_list->cell(row, 1)));
    return false;
}

void ScriptWindow::PushButton6_Action()
{
    const int b = sequence->selectedRow();
    if (b < 0 || b >= seq_name.size())
        return;
    sequence->removeRow(b);
    seq_name.removeAt(b);
    seq_params.removeAt(b);
    sequence->clearSelection();
    description->show();
    params->hide();
    modify_script->setEnabled(true);
}

namespace {
void exchangeSteps(CellList* sequence, QStringList& names, QStringList& params, int a, int b)
{
    const QString t = sequence->cell(a, 0);
    sequence->setCell(a, 0, sequence->cell(b, 0));
    sequence->setCell(b, 0, t);
    names.swapItemsAt(a, b);
    params.swapItemsAt(a, b);
}
} // namespace

void ScriptWindow::PushButton8_Action()
{
    const int s = scrow;
    if (s < 1 || s > sequence->rowCount() - 1)
        return;
    exchangeSteps(sequence, seq_name, seq_params, s, s - 1);
    scrow = s - 1;
    sequence->selectRow(scrow);
    description->show();
    params->hide();
    modify_script->setEnabled(true);
}

void ScriptWindow::PushButton7_Action()
{
    const int s = scrow;
    if (s < 0 || s >= sequence->rowCount() - 1)
        return;
    exchangeSteps(sequence, seq_name, seq_params, s, s + 1);
    scrow = s + 1;
    sequence->selectRow(scrow);
    description->show();
    params->hide();
    modify_script->setEnabled(true);
}

void ScriptWindow::mod_params_Action()
{
    const int b = sequence->selectedRow();
    if (b < 0 || b >= seq_params.size())
        return;
    QString line;
    if (sameText(seq_name[b], "continue") && params->rowCount() == 2
        && params->cell(0, 0) == kContinueKey && params->cell(1, 0) == kGroupKey) {
        line = params->cell(0, 1) + QChar('|') + params->cell(1, 1);
    } else {
        for (int r = 0; r < params->rowCount(); ++r) {
            if (!line.isEmpty())
                line += QChar('|');
            if (params->cell(r, 0) == QLatin1String("Info"))
                line += params->cell(r, 1);
            else
                line += params->cell(r, 0) + QChar('~') + params->cell(r, 1);
        }
    }
    seq_params[b] = line;
    modify_script->setEnabled(true);
    mod_params->setEnabled(false);
    ui::setCaptionColor(mod_params, QColor(0, 0, 0));
}

void ScriptWindow::modify_script_Action()
{
    if (!Module1::confirm(QStringLiteral("Modify existing script ?"))) {
        load_script();
        return;
    }
    if (!c_script->text().isEmpty()) {
        seq_name << QStringLiteral("continue");
        seq_params << c_script->text() + QChar('|') + no_files->text();
        sequence->addRow({QStringLiteral("continue")});
        ui::setText(c_script, QString());
        ui::setText(no_files, QString());
    }
    const QString text = description->toPlainText();
    const QString descLine =
        text == QLatin1String("No description available") ? QString() : modifyDescriptionLine(text);
    if (!writeLinesSafely(Module1::script_name, scriptLines(descLine, seq_name, seq_params)))
        ui::dialogs().message(QStringLiteral("Unable to write the script file %1; it was left as "
                                             "it was.")
                                  .arg(QFileInfo(Module1::script_name).fileName()));
    load_script();
}

} // namespace script
