// The settings record of the variable-data window: collecting the window's
// values for the writer, applying what a reader gives, and the Save and Load
// commands. Save and Load use streams of their own, so a script being
// recorded or replayed keeps its stream.
#include "vardata/window/VariableDataWindow.h"

#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/TextStreams.h"
#include "platform/ui/Values.h"
#include "script/ScriptFormat.h"
#include "script/StepProtocol.h"
#include "vardata/settings/RecordReader.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include <cmath>

using namespace vardata::settings;

namespace {

// While a record is read: `var_add` is True, so the row editor's handlers
// write into no element row; `no_disp` is True, so a stored "Custom" colour
// opens no dialog; and no row counts as edited, so the "Gradient" colour
// writes into none either. Every way out puts them back (`var_add` False).
class ReadScope
{
public:
    explicit ReadScope(vardata::Fields& f) : m_f(f), m_noDisp(f.no_disp), m_crow(f.crow)
    {
        f.var_add = true;
        f.no_disp = true;
        f.crow = -1;
    }
    ~ReadScope()
    {
        m_f.crow = m_crow;
        m_f.no_disp = m_noDisp;
        m_f.var_add = false;
    }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    vardata::Fields& m_f;
    bool m_noDisp;
    int64_t m_crow;
};

// A stored row index: the leading number, its fraction dropped; an index
// outside the pop-up's rows selects none.
int popupIndex(const QString& value, int count)
{
    const double n = std::trunc(num::val(value));
    return n >= -1 && n < count ? int(n) : -1;
}

// Selects `row` alone (the element list lets the user select several).
void selectOnly(ui::CellList* list, int row)
{
    list->clearSelection();
    list->selectRow(row);
}

// Items whose controls the handlers of later items overwrite; applied once
// more after the record so it reads back as it was written.
const QStringList& settledAgain()
{
    static const QStringList keys = {"qty_per_file", "start", "colrow", "fill_opacity",
                                     "stroke_opacity"};
    return keys;
}

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

} // namespace

SettingsRecord VariableDataWindow::collect_settings() const
{
    SettingsRecord r;
    const auto* box = control<ui::CellList>("variable_box");
    for (int row = 0; row < box->rowCount(); ++row) {
        QStringList cells;
        for (int c = 0; c < kElementColumns; ++c)
            cells << box->cell(row, c);
        r.rows << cells;
    }
    for (const ItemSpec& spec : currentKeys()) {
        const char* key = spec.key;
        if (spec.kind == ItemKind::Text)
            r.values.insert(key, control<QLineEdit>(key)->text());
        else if (spec.kind == ItemKind::Check)
            r.values.insert(key, Module1::one_zero(control<QAbstractButton>(key)->isChecked()));
        else if (spec.kind == ItemKind::Popup)
            r.values.insert(key, QString::number(control<QComboBox>(key)->currentIndex()));
    }
    const auto* orientation = control<ui::CellList>("orientation");
    for (int row = 0; row < orientation->rowCount(); ++row)
        r.angles << orientation->cell(row, 1);
    const auto* konstants = control<ui::CellList>("konstants");
    for (int row = 0; row < konstants->rowCount(); ++row)
        r.constants << Constant{konstants->cell(row, 0), konstants->cell(row, 1)};
    return r;
}

WriteResult VariableDataWindow::write_script() const
{
    const auto* box = control<ui::CellList>("variable_box");
    QStringList headings;
    for (int c = 0; c < box->columnCount(); ++c)
        headings << (box->horizontalHeaderItem(c) ? box->horizontalHeaderItem(c)->text() : QString());
    return writeRecord(collect_settings(), headings);
}

void VariableDataWindow::applyItem(const Item& item)
{
    const QString& key = item.key;
    switch (item.kind) {
    case ItemKind::Rows: {
        auto* box = control<ui::CellList>("variable_box");
        box->removeAllRows();
        for (const QStringList& row : item.rows)
            box->addRow(row);
        break;
    }
    case ItemKind::Angles: {
        auto* orientation = control<ui::CellList>("orientation");
        orientation->removeAllRows();
        for (qsizetype n = 0; n < item.angles.size(); ++n)
            orientation->addRow({QString::number(n + 1), item.angles[n]});
        break;
    }
    case ItemKind::Constants: {
        auto* konstants = control<ui::CellList>("konstants");
        konstants->removeAllRows();
        for (const Constant& k : item.constants)
            konstants->addRow({k.name, k.value});
        break;
    }
    case ItemKind::Text:
        ui::setText(ui::control<QLineEdit>(this, key), item.value);
        break;
    case ItemKind::Check:
        ui::setChecked(ui::control<QAbstractButton>(this, key), Module1::true_false(item.value));
        break;
    case ItemKind::Popup:
        if (key == QLatin1String("text_color_picker")) {
            control<color_picker>("text_color_picker")->set_color(QStringLiteral("None"));
        } else if (key == QLatin1String("stroke_color_picker")
                   && item.value.left(6).compare(QLatin1String("Linear"), Qt::CaseInsensitive) == 0) {
            control<color_picker>("stroke_color_picker")->set_color(QStringLiteral("Gradient"));
        } else {
            auto* popup = ui::control<QComboBox>(this, key);
            ui::setIndex(popup, popupIndex(item.value, popup->count()));
        }
        break;
    }
}

// The text colour pop-up shows the row whose colour is the text colour read,
// "Custom" for any other colour; no dialog opens (`no_disp` is held).
void VariableDataWindow::showTextColourRow()
{
    auto* picker = control<color_picker>("text_color_picker");
    const QString colour = control<QLineEdit>("text_col")->text();
    qsizetype row = picker->cvalue().indexOf(colour);
    if (row < 0 || picker->cname().at(row) == QLatin1String("Custom"))
        row = picker->cname().indexOf(QStringLiteral("Custom"));
    ui::setIndex(picker, int(row));
}

void VariableDataWindow::applyRecord(const QList<Item>& items)
{
    {
        const ReadScope scope(f);
        QHash<QString, const Item*> last;
        bool colour = false;
        for (const Item& item : items) {
            applyItem(item);
            if (settledAgain().contains(item.key))
                last.insert(item.key, &item);
            colour |= item.key == QLatin1String("text_color_picker")
                      || item.key == QLatin1String("text_col");
        }
        for (const QString& key : settledAgain())
            if (const Item* item = last.value(key))
                applyItem(*item);
        if (colour)
            showTextColourRow();
    }
    auto* box = control<ui::CellList>("variable_box");
    selectOnly(box, box->rowCount() - 1);
}

void VariableDataWindow::load_script() { load_script_line(script::readStepLine()); }

void VariableDataWindow::load_script_line(const QString& line) { applyRecord(readItemLine(line)); }

void VariableDataWindow::load_script_old(const QString& line)
{
    applyRecord(readOlderItemLine(line));
}

void VariableDataWindow::append_script(const QString& line)
{
    auto* box = control<ui::CellList>("variable_box");
    {
        const ReadScope scope(f);
        for (const QStringList& row : readAppendedRows(line))
            box->addRow(row);
    }
    selectOnly(box, box->rowCount() - 1);
}

void VariableDataWindow::save_settings_Action()
{
    const WriteResult record = write_script();
    if (!record.ok()) {
        ui::dialogs().message(record.refusal);
        return;
    }
    const QString path = ui::dialogs().saveFile(QStringLiteral("Save Settings"), {},
                                                QStringLiteral("variable_data.txt"),
                                                FileTypes1::Text().filter(), {});
    if (path.isEmpty())
        return;
    // Written beside the file and renamed over it: a failed save leaves an
    // earlier file as it was.
    if (!script::writeLinesSafely(path, record.lines))
        ui::dialogs().message(QStringLiteral("The file ") + fileName(path)
                              + QStringLiteral(" could not be written."));
}

void VariableDataWindow::load_settings_Action()
{
    const QStringList chosen = ui::dialogs().openFiles(QStringLiteral("Load Settings"), {},
                                                       FileTypes1::Text().filter(), false);
    if (chosen.isEmpty())
        return;
    ui::TextInputStream in;
    if (!in.open(chosen.first())) {
        ui::dialogs().message(QStringLiteral("The file ") + fileName(chosen.first())
                              + QStringLiteral(" could not be read."));
        return;
    }
    if (in.readLine().compare(QLatin1String(kRecordName), Qt::CaseInsensitive) != 0) {
        ui::dialogs().message(QStringLiteral("Invalid file."));
        return;
    }
    const QString line = in.readLine();
    in.close();
    auto* box = control<ui::CellList>("variable_box");
    if (control<QAbstractButton>("old_script")->isChecked())
        load_script_old(line);
    else if (box->rowCount() == 0)
        load_script_line(line);
    else
        append_script(line);
    if (box->rowCount() > 0) {
        f.crow = 0;
        selectOnly(box, 0);
    }
}
