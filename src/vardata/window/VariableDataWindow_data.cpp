// Handlers of the SELECT / VIEW DATA tab: each reads its controls, calls the
// data side (src/vardata/data) and writes the results back through the
// value setters, so the controls' own change handlers run. Also the run
// snapshot of the whole window.
#include "vardata/window/VariableDataWindow.h"

#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "controls/page_list.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "vardata/data/CsvLine.h"
#include "vardata/data/DataFileText.h"
#include "vardata/data/DataIntake.h"
#include "vardata/data/RecordSort.h"
#include "vardata/data/RecordView.h"
#include "vardata/data/TextRules.h"
#include "vardata/functions/Substitution.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <memory>

using namespace vardata;

namespace {

const QString kSelect = QStringLiteral("Select Data File");
const QString kClear = QStringLiteral("Clear Data File");
const QColor kEditOn(0xFF, 0, 0);

// The tab's handlers over the window's controls and fields.
class DataTab
{
public:
    explicit DataTab(VariableDataWindow& w) : w(w) {}

    void data_button_Action()
    {
        if (ui::caption(w.control<QPushButton>("data_button")) != kSelect) {
            clearData();
            return;
        }
        readByGroupSetting();
        if (!w.f.filedata.isEmpty())
            ui::setText(field("view_rows"), QStringLiteral("1-") + QString::number(w.f.filedata.size()));
    }

    void in_file_encoding_Change()
    {
        readByGroupSetting();
        ui::setText(field("view_rows"), QStringLiteral("1-") + QString::number(w.f.filedata.size()));
        w.control<QPushButton>("view_data_button")->click();
    }

    void field_sep_TextChange()
    {
        auto* quote = field("text_sep");
        const bool comma = text("field_sep") == QLatin1String(",");
        ui::setText(quote, comma ? QStringLiteral("\"") : QString());
        quote->setEnabled(comma);
    }

    void datafile_MouseDown()
    {
        if (!w.f.data_file.isEmpty())
            ui::dialogs().message(QStringLiteral("Data File Path :\r") + QDir::toNativeSeparators(w.f.data_file));
    }

    void view_data_button_Action()
    {
        if (w.f.filedata.isEmpty()) {
            ui::setText(field("view_rows"), QString());
            return;
        }
        auto* grid = list("data_list");
        w.f.drow.clear();
        grid->removeAllRows();
        ui::setText(field("row_number"), QString());
        grid->horizontalHeader()->setVisible(true);
        const int columns = std::clamp(w.control<QComboBox>("field_names")->count() - 1, 0, kMaxViewColumns);
        grid->setColumnCount(columns);
        QStringList headings;
        for (int c = 0; c < columns; ++c)
            headings << w.f.head.value(c);
        grid->setHorizontalHeaderLabels(headings);
        for (int c = 0; c < columns; ++c)
            grid->setColumnWidth(c, 100);
        const int64_t count = w.f.filedata.size();
        const QString expansion = w.control<page_list>("view_rows")->pages(int(std::min<int64_t>(count, std::numeric_limits<int>::max())));
        for (const int64_t record : shownRecords(expansion, count)) {
            w.f.drow << record;
            grid->addRow(recordCells(w.f.filedata[qsizetype(record - 1)], columns));
        }
    }

    void data_list_CellClick(int row, int column)
    {
        if (row < 0 || row >= w.f.drow.size())
            return;
        w.f.dcrow = row;
        ui::setText(field("row_number"), QString::number(w.f.drow[row]));
        if (ui::captionColor(w.control<QWidget>("edit_button")) == kEditOn)
            list("data_list")->editCell(row, column);
    }

    void row_number_TextChange()
    {
        const int row = int(w.f.drow.indexOf(wholeOf(text("row_number"))));
        list("data_list")->selectRow(row);
    }

    void edit_button_Action()
    {
        auto* edit = w.control<QWidget>("edit_button");
        ui::setCaptionColor(edit, ui::captionColor(edit) == kEditOn ? QColor(0, 0, 0) : kEditOn);
    }

    void BevelButton1_Action()
    {
        const QString number = text("row_number");
        if (!ui::dialogs().confirm(QStringLiteral("Update Row ") + number + QStringLiteral(" ?")))
            return;
        auto* grid = list("data_list");
        const int64_t dcrow = w.f.dcrow < grid->rowCount() ? w.f.dcrow : -1;
        int64_t index = -1;
        switch (checkUpdate(number, dcrow, w.f.drow, w.f.filedata.size(), &index)) {
        case UpdateCheck::Nothing:
            return;
        case UpdateCheck::Mismatch:
            ui::dialogs().message(QString::fromLatin1(kRowMismatch));
            return;
        case UpdateCheck::Write:
            break;
        }
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << grid->cell(int(dcrow), c);
        w.f.filedata[qsizetype(index)] = updatedRecord(cells, w.f.filedata[qsizetype(index)]);
    }

    void save_button_Action()
    {
        const QString path = ui::dialogs().saveFile(QStringLiteral("Save Data File"), {},
                                                    QStringLiteral("Untitled.txt"),
                                                    FileTypes1::Text().filter(), {});
        if (path.isEmpty())
            return;
        const QString error = saveRecords(path, w.f.head, w.f.filedata);
        ui::dialogs().message(error.isEmpty() ? QFileInfo(path).fileName() + QStringLiteral(" created.")
                                              : error);
    }

    void sort_button_Action()
    {
        sortRecords(w.f.filedata, w.f.head, text("sort_fields"));
        ui::setText(field("view_rows"), QStringLiteral("1-") + QString::number(w.f.filedata.size()));
        w.control<QPushButton>("view_data_button")->click();
    }

    // The table of constants.
    void addConstant()
    {
        auto* table = list("konstants");
        table->editCell(table->addRow({QString(), QString()}), 0);
    }
    void removeConstant()
    {
        auto* table = list("konstants");
        if (w.f.ccrow >= 0 && w.f.ccrow < table->rowCount())
            table->removeRow(int(w.f.ccrow));
    }
    void konstants_CellClick(int row, int column)
    {
        w.f.ccrow = row;
        list("konstants")->editCell(row, column);
    }

    // The field markers.
    void var_start_SelChange()
    {
        const QString start = text("var_start");
        const QString end = mirroredEndMarker(start);
        ui::setText(field("var_end"), end);
        w.f.v_start = start;
        w.f.v_end = end;
        w.control<QLabel>("text_label")->setText(markerExample(w.f.v_start, w.f.v_end));
    }
    void var_end_SelChange()
    {
        w.f.v_end = text("var_end");
        w.control<QLabel>("text_label")->setText(markerExample(w.f.v_start, w.f.v_end));
    }

private:
    QLineEdit* field(const char* name) const { return w.control<QLineEdit>(name); }
    QString text(const char* name) const { return field(name)->text(); }
    ui::CellList* list(const char* name) const { return w.control<ui::CellList>(name); }

    // The reading the data button chooses by "Group by": the plain intake for
    // "1", the grouping read for any other valid text.
    void readByGroupSetting()
    {
        const QString group = text("group");
        if (group == QLatin1String("1"))
            readDataFile(false);
        else if (invalidGroupInfo(group))
            ui::dialogs().message(QStringLiteral("Invalid group info"));
        else
            readDataFile(true);
    }

    // Chooses the file when none is chosen yet and reads it. A file that
    // cannot be read leaves the data as it was.
    void readDataFile(bool grouped)
    {
        const QString before = w.f.data_file;
        if (w.f.data_file.isEmpty())
            w.f.data_file = ui::dialogs()
                                .openFiles(QStringLiteral("Select Data File"), {},
                                           FileTypes1::Text().filter(), false)
                                .value(0);
        w.f.m_field_sep = text("field_sep");
        if (w.f.data_file.isEmpty()) {
            w.f.filedata.clear();
            w.f.head.clear();
            w.control<QComboBox>("field_names")->setEnabled(false);
            field("num_start")->setFocus();
            return;
        }
        QString error;
        const QByteArray bytes = vardata::readDataFile(w.f.data_file, &error);
        if (!error.isEmpty()) {
            w.f.data_file = before;
            ui::dialogs().message(error);
            return;
        }
        ui::setText(field("datafile_name"), QFileInfo(w.f.data_file).fileName());
        const QStringList lines =
            splitLines(decodeText(bytes, encodingNamed(w.control<QComboBox>("in_file_encoding")->currentText())));
        const LineFormat format{w.f.m_field_sep, csvQuote(text("text_sep"))};
        const HeadingQuestion ask = [](const QString& line) {
            return ui::dialogs().confirm(line + QStringLiteral("\rIs this a heading ?"));
        };
        w.f.filedata.clear();
        w.f.head.clear();
        const QString group = text("group");
        if (!grouped) {
            take(plainIntake(lines, format, groupCountOf(group), ask));
            return;
        }
        const GroupedIntake read = groupedIntake(lines, format, group, ask);
        if (read.invalidFieldName) {
            ui::dialogs().message(QStringLiteral("Invalid field name"));
            return;
        }
        if (!read.model.filedata.isEmpty())
            ui::dialogs().message(QStringLiteral("Maximum Lines : ") + QString::number(read.maxLines));
        take(read.model);
    }

    // The records and names of a reading, the counts, the field-name pop-up
    // and the button's caption.
    void take(const RecordModel& m)
    {
        w.f.filedata = m.filedata;
        w.f.head = m.head;
        if (!m.filedata.isEmpty()) {
            w.f.datacount = m.filedata.size();
            if (w.control<QCheckBox>("use_as_template")->isChecked())
                ui::setText(field("pg_qty"), QString::number(w.f.datacount));
        }
        auto* names = w.control<QComboBox>("field_names");
        names->clear();
        names->addItem(QStringLiteral("Select Field"));
        names->addItems(w.f.head);
        names->setCurrentIndex(0);
        names->setEnabled(true);
        ui::setCaption(w.control<QPushButton>("data_button"), kClear);
    }

    void clearData()
    {
        auto* names = w.control<QComboBox>("field_names");
        names->clear();
        names->addItem(QStringLiteral("Select Fields"));
        names->setCurrentIndex(0);
        names->setEnabled(false);
        ui::setText(field("pg_qty"), QStringLiteral("1"));
        ui::setCaption(w.control<QPushButton>("data_button"), kSelect);
        ui::setText(field("datafile_name"), QStringLiteral("None"));
        w.f.data_file.clear();
        w.f.filedata.clear();
        w.f.datacount = 0;
        ui::setText(field("group"), QStringLiteral("1"));
        ui::setText(field("view_rows"), QString());
        auto* grid = list("data_list");
        grid->removeAllRows();
        w.f.drow.clear();
        w.f.dcrow = -1;
        grid->horizontalHeader()->setVisible(false);
        grid->setColumnCount(1);
        grid->setColumnWidth(0, grid->width());
        for (const char* name : {"field_sep", "text_sep", "row_number", "sort_fields"})
            ui::setText(field(name), QString());
    }

    VariableDataWindow& w;
};

// The row and column of a cell event's argument (QPoint(column, row)).
int rowOf(const QVariant& v) { return v.toPoint().y(); }
int columnOf(const QVariant& v) { return v.toPoint().x(); }

} // namespace

void VariableDataWindow::installDataHandlers()
{
    const auto tab = std::make_shared<DataTab>(*this);
    auto on = [this](const char* name, std::function<void(const QVariant&)> h) {
        setHandler(QString::fromLatin1(name), std::move(h));
    };
    on("data_button_Action", [tab](const QVariant&) { tab->data_button_Action(); });
    on("in_file_encoding_Change", [tab](const QVariant&) { tab->in_file_encoding_Change(); });
    on("field_sep_TextChange", [tab](const QVariant&) { tab->field_sep_TextChange(); });
    on("datafile_MouseDown", [tab](const QVariant&) { tab->datafile_MouseDown(); });
    on("view_data_button_Action", [tab](const QVariant&) { tab->view_data_button_Action(); });
    on("data_list_CellClick", [tab](const QVariant& v) { tab->data_list_CellClick(rowOf(v), columnOf(v)); });
    on("row_number_TextChange", [tab](const QVariant&) { tab->row_number_TextChange(); });
    on("edit_button_Action", [tab](const QVariant&) { tab->edit_button_Action(); });
    on("BevelButton1_Action", [tab](const QVariant&) { tab->BevelButton1_Action(); });
    on("save_button_Action", [tab](const QVariant&) { tab->save_button_Action(); });
    on("sort_button_Action", [tab](const QVariant&) { tab->sort_button_Action(); });
    on("qty_field_name_GotFocus", [this](const QVariant&) { control<QLineEdit>("qty_field_name")->selectAll(); });
    on("multiples_GotFocus", [this](const QVariant&) { control<QLineEdit>("multiples")->selectAll(); });
    on("qty_field_name_TextChange",
       [this](const QVariant&) { ui::setText(control<QLineEdit>("multiples"), QStringLiteral("1")); });
    on("PushButton9_Action", [tab](const QVariant&) { tab->addConstant(); });
    on("PushButton10_Action", [tab](const QVariant&) { tab->removeConstant(); });
    on("PushButton11_Action",
       [this](const QVariant&) { control<ui::CellList>("konstants")->removeAllRows(); });
    on("konstants_CellClick", [tab](const QVariant& v) { tab->konstants_CellClick(rowOf(v), columnOf(v)); });
    on("konstants_CellBackgroundPaint", [](const QVariant&) {}); // the list draws the grid
    on("var_start_SelChange", [tab](const QVariant&) { tab->var_start_SelChange(); });
    on("var_end_SelChange", [tab](const QVariant&) { tab->var_end_SelChange(); });
}

RunSettings VariableDataWindow::load_memory() const
{
    RunSettingsValues v;
    for (const SnapshotField& s : snapshotFields()) {
        if (s.flag)
            v.*s.flag = control<QAbstractButton>(s.control)->isChecked();
        else if (s.choice)
            v.*s.text = control<QComboBox>(s.control)->currentText();
        else if (s.number)
            v.*s.number = numberOf(control<QLineEdit>(s.control)->text());
        else
            v.*s.text = control<QLineEdit>(s.control)->text();
    }
    auto table = [this](const char* name, int columns) {
        const auto* l = control<ui::CellList>(name);
        TextTable rows;
        for (int r = 0; r < l->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells << l->cell(r, c);
            rows << cells;
        }
        return rows;
    };
    SnapshotTables t;
    t.elementRows = table("variable_box", 12);
    t.gradientStops = table("gradient_box", 2);
    t.constants = table("konstants", 2);
    for (const QStringList& row : table("orientation", 2))
        t.orientationAngles << row.value(1);
    v.pref_unit = Module1::pref_unit;
    v.filedata = f.filedata;
    v.head = f.head;
    v.template_path = Module1::files.value(0);
    v.data_file = f.data_file;
    v.spot_path = Module1::spot_folder;
    return vardata::load_memory(std::move(v), t);
}
