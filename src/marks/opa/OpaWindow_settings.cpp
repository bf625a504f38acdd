// The registration-mark window's settings line: its script step and its
// saved defaults file.
#include "marks/opa/OpaWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/TextStreams.h"
#include "platform/ui/Values.h"
#include "platform/ui/WholeFile.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace {

bool holdsSeparator(const QString& v)
{
    return v.contains(QLatin1Char('|')) || v.contains(QLatin1Char('~')) || v.contains(QLatin1Char('^'))
        || v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n'));
}

bool isNumber(const QString& t)
{
    bool ok = false;
    t.trimmed().toDouble(&ok);
    return ok;
}

bool isCmyk(const QString& t)
{
    const QStringList f = t.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return f.size() == 4 && std::all_of(f.begin(), f.end(), isNumber);
}

const char* const lengthKeys[] = {"opa_dia", "top_margin", "side_margin", "white", "sheet_width",
                                  "sheet_height"};

} // namespace

QString OpaWindow::settingsLine(QString* bad) const
{
    QList<script::StepItem> items = {
        {QStringLiteral("opa_cnc"), Module1::one_zero(opa_cnc(0)->isChecked())},
        {QStringLiteral("opa_dia"), opa_dia->text()},
        {QStringLiteral("top_margin"), top_margin->text()},
        {QStringLiteral("side_margin"), side_margin->text()},
        {QStringLiteral("white"), white->text()},
        {QStringLiteral("opa_color"), QString::number(opa_color->currentIndex())},
        {QStringLiteral("opa_value"), opa_value->text()},
        {QStringLiteral("bar_code"), Module1::one_zero(bar_code->isChecked())},
        {QStringLiteral("sheet_width"), sheet_width->text()},
        {QStringLiteral("sheet_height"), sheet_height->text()},
        {QStringLiteral("batch_string"), batch_string->text()},
        {QStringLiteral("batch_no"), batch_no->text()},
    };
    for (const auto& it : items)
        if (holdsSeparator(it.value)) {
            if (bad)
                *bad = it.key;
            return QString();
        }
    QStringList cells;
    for (int row = 0; row < bar_box->rowCount(); ++row)
        for (int col = 0; col < bar_box->columnCount(); ++col) {
            const QString t = bar_box->cell(row, col);
            if (holdsSeparator(t)) {
                if (bad)
                    *bad = QStringLiteral("bar_box");
                return QString();
            }
            cells << (t.isEmpty() ? QStringLiteral("*") : t);
        }
    items.append({QStringLiteral("bar_box"), cells.join(QLatin1Char('^'))});
    return script::joinParamLine(items);
}

bool OpaWindow::applySettingsLine(const QString& line, bool replay)
{
    bool allApplied = true;
    auto refuse = [&](const QString& key, const QString& value, const char* what) {
        const QString text = QStringLiteral("The setting ") + key + QStringLiteral(" was not applied: \"") + value
                           + QStringLiteral("\" is not ") + QLatin1String(what) + QLatin1Char('.');
        if (replay)
            script::noteReplayProblem(text);
        else
            ui::dialogs().message(text);
        allApplied = false;
    };
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString& key = item.key;
        const QString value = replay ? Module1::decode_desc(item.value) : item.value;
        bool isLength = false;
        for (const char* k : lengthKeys)
            isLength = isLength || key == QLatin1String(k);
        if (key == QLatin1String("opa_cnc")) {
            if (Module1::true_false(value))
                ui::setChecked(opa_cnc(0), true);
            else
                ui::setChecked(opa_cnc(1), true); // "0": the CNC member
        } else if (isLength) {
            if (!isNumber(value))
                refuse(key, value, "a number");
            else
                ui::setText(findChild<QLineEdit*>(key), value);
        } else if (key == QLatin1String("opa_value")) {
            if (!isCmyk(value))
                refuse(key, value, "four numbers");
            else
                ui::setText(opa_value, value);
        } else if (key == QLatin1String("batch_string") || key == QLatin1String("batch_no")) {
            ui::setText(findChild<QLineEdit*>(key), value);
        } else if (key == QLatin1String("opa_color")) {
            const double row = std::trunc(num::val(value));
            if (row < -1 || row >= opa_color->count())
                refuse(key, value, "a row of the colour list");
            else
                ui::setIndex(opa_color, int(row));
        } else if (key == QLatin1String("bar_code")) {
            ui::setChecked(bar_code, Module1::true_false(value));
        } else if (key == QLatin1String("bar_box")) {
            bar_box->removeAllRows();
            const int columns = bar_box->columnCount();
            int row = -1, col = 0;
            for (const QString& cell : value.split(QLatin1Char('^'))) {
                if (col == 0)
                    row = bar_box->addRow({});
                bar_box->setCell(row, col, cell == QLatin1String("*") ? QString() : cell);
                if (col > 0)
                    bar_box->item(row, col)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (++col == columns)
                    col = 0;
            }
        }
    }
    return allApplied;
}

void OpaWindow::write_script()
{
    QString bad;
    const QString line = settingsLine(&bad);
    if (line.isEmpty()) {
        ui::dialogs().message(QStringLiteral("The setting ") + bad
                              + QStringLiteral(" holds \"|\", \"~\", \"^\" or a line break and was not recorded."));
        return;
    }
    Module1::script_file_out.writeLine(name());
    Module1::script_file_out.writeLine(line);
}

void OpaWindow::load_script() { applySettingsLine(script::readStepLine(), true); }

void OpaWindow::write_defaults()
{
    QString bad;
    const QString line = settingsLine(&bad);
    if (line.isEmpty()) {
        ui::dialogs().message(QStringLiteral("The setting ") + bad
                              + QStringLiteral(" holds \"|\", \"~\", \"^\" or a line break and was not saved."));
        return;
    }
    // Replaced whole, so a failed save leaves the earlier defaults.
    if (!ui::writeWholeFile(Module1::opa_folder, line.toUtf8() + "\r"))
        ui::dialogs().message(QStringLiteral("Unable to save ") + Module1::opa_folder);
}

void OpaWindow::PushButton17_Action() { write_defaults(); }

void OpaWindow::read_defaults()
{
    if (Module1::opa_folder.isEmpty())
        return;
    if (!QFile::exists(Module1::opa_folder)) {
        QFile f(Module1::opa_folder);
        f.open(QIODevice::WriteOnly);
        return;
    }
    const QStringList lines = ui::readLines(Module1::opa_folder);
    if (!lines.isEmpty() && !lines.first().isEmpty())
        applySettingsLine(lines.first(), false);
}
