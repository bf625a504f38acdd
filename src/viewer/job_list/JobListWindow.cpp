#include "viewer/job_list/JobListWindow.h"

#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Module1_text.h"
#include "app/Numbers.h"
#include "app/Startup.h"
#include "window_kit/HandlerWiring.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "viewer/job_list/JobListLayout.h"
#include "viewer/job_list/JobReports.h"
#include "viewer/job_list/StockLedger.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

using namespace job_list;

namespace {

constexpr Qt::Alignment L = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment M = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment Rt = Qt::AlignRight | Qt::AlignVCenter;

void alignCells(ui::CellList* list, const QList<Qt::Alignment>& columns)
{
    const QSignalBlocker block(list);
    for (int r = 0; r < list->rowCount(); ++r)
        for (int c = 0; c < list->columnCount() && c < columns.size(); ++c)
            if (QTableWidgetItem* it = list->item(r, c))
                it->setTextAlignment(columns[c]);
}

const QList<Qt::Alignment> kFileColumns{L, L, M, M, M, Rt, Rt, Rt, Rt, Rt};
const QList<Qt::Alignment> kRateColumns{M, M, Rt};

QString desktop() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

QString settingsStockFile() { return QDir(startup::settingsFolder()).filePath("ostock.txt"); }

} // namespace

JobListWindow::JobListWindow()
    : ModuleWindow(QStringLiteral("list_pdf"), QStringLiteral("List PDF"))
{
    TabPanel1 = buildLayout(this);
    bindShared(Intake::runOnly());
    TV_BIND(PushButton1);
    TV_BIND(PushButton2);
    TV_BIND(PushButton3);
    TV_BIND(PushButton4);
    TV_BIND(PushButton5);
    TV_BIND(pages_per_side);
    TV_BIND(duplex);
    TV_BIND(file_list);
    TV_BIND(total_pdfs);
    TV_BIND(total_sides);
    TV_BIND(total_pages);
    TV_BIND(total_sheets);
    TV_BIND(total_value);
    TV_BIND(rate_box);
    TV_BIND(jobs);
    TV_BIND(PushButton6);
    TV_BIND(PushButton7);
    TV_BIND(PushButton8);
    TV_BIND(PushButton9);
    TV_BIND(PushButton10);
    TV_BIND(PushButton11);
    TV_BIND(l_date);
    TV_BIND(c_date);
    TV_BIND(stock);
    for (QLabel* l : {total_pdfs, findChild<QLabel*>("total_label"),
                      findChild<QLabel*>("total_label1"), total_sides, total_pages,
                      total_sheets, total_value})
        ui::setCaptionBold(l, true);
    l_date->setReadOnly(true);
    action_button->setFocusPolicy(Qt::NoFocus);
    connectHandlers();
}

void JobListWindow::connectHandlers()
{
    using W = JobListWindow;
    wiring::onPress(this, PushButton1, &W::PushButton1_Action);
    wiring::onPress(this, PushButton2, &W::PushButton2_Action);
    wiring::onPress(this, PushButton3, &W::PushButton3_Action);
    wiring::onPress(this, PushButton4, &W::PushButton4_Action);
    wiring::onPress(this, PushButton5, &W::PushButton5_Action);
    wiring::onPress(this, PushButton6, &W::PushButton6_Action);
    wiring::onPress(this, PushButton7, &W::PushButton7_Action);
    wiring::onPress(this, PushButton8, &W::PushButton8_Action);
    wiring::onPress(this, PushButton9, &W::PushButton9_Action);
    wiring::onPress(this, PushButton10, &W::PushButton10_Action);
    wiring::onPress(this, PushButton11, &W::PushButton11_Action);
    wiring::onText(this, pages_per_side, &W::pages_per_side_TextChange);
    wiring::onTick(this, duplex, &W::duplex_Action);
    file_list->filesDropped = [this](const QStringList& p) { file_list_DropObject(p); };
    file_list->cellClick = [this](int r, int c) { return file_list_CellClick(r, c); };
    file_list->cellTextChange = [this](int r, int c) { file_list_CellTextChange(r, c); };
    rate_box->cellClick = [this](int r, int c) { return rate_box_CellClick(r, c); };
    rate_box->cellTextChange = [this](int r, int c) { rate_box_CellTextChange(r, c); };
    stock->cellClick = [this](int r, int c) { return stock_CellClick(r, c); };
    stock->cellTextChange = [this](int r, int c) { stock_CellTextChange(r, c); };
}

void JobListWindow::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    file_list->setDropExtensions({QStringLiteral("pdf")});
    rate_box->removeAllRows();
    rate_box->addRow({"P", "2", "29.00"});
    rate_box->addRow({"P", "1", "17.00"});
    rate_box->addRow({"W", "1", "100"});
    alignCells(rate_box, kRateColumns);
    load_rate();
    ostock_folder = jobsVolume();
    if (QFileInfo(jobsVolume()).isDir()) {
        ostock_folder = jobDataFolder();
        ui::setChecked(jobs, QFileInfo(jobDataFolder()).isDir());
    } else {
        ui::setChecked(jobs, false);
    }
    TabPanel1->setCurrentIndex(0);
    Timer1->start();
}

void JobListWindow::help_button_Action() { ui::dialogs().message(QStringLiteral("No Help available")); }


// ---------------------------------------------------------------- job list

Rows JobListWindow::allRows(const ui::CellList* list) const
{
    Rows out;
    for (int r = 0; r < list->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < list->columnCount(); ++c)
            row << list->cell(r, c);
        out << row;
    }
    return out;
}

Rows JobListWindow::jobRows() const { return allRows(file_list).mid(0, job_count); }

void JobListWindow::setJobRows(const Rows& rows, const Rows& summary)
{
    file_list->removeAllRows();
    for (const QStringList& r : rows)
        file_list->addRow(r);
    for (const QStringList& r : summary)
        file_list->addRow(r);
    job_count = int(rows.size());
    alignCells(file_list, kFileColumns);
}

void JobListWindow::showTotals(const Totals& t)
{
    total_pdfs->setText(t.pdfs);
    total_sides->setText(t.sides);
    total_pages->setText(t.pages);
    total_sheets->setText(t.sheets);
    total_value->setText(t.value);
}

// New jobs go after the last job, before the substrate summary. A file the
// engine cannot open keeps empty sides and is named in a message; each import
// is closed once its count is read.
void JobListWindow::intake(const QStringList& paths)
{
    Rows rows = jobRows();
    QStringList failed;
    for (const QString& path : paths) {
        int pages = -1;
        if (Module1::pdfo) {
            const int h = Module1::pdfo->OpenImportFile(QDir::toNativeSeparators(path), 0, {});
            if (h >= 0) {
                pages = Module1::pdfo->GetInPageCount();
                Module1::pdfo->CloseImportFileEx(h);
            }
        }
        const QString name = QFileInfo(path).fileName();
        QStringList row = jobRow(int(rows.size()) + 1, name, qMax(pages, 0));
        if (pages < 0) {
            row[Sides].clear();
            failed << name;
        }
        rows << row;
    }
    setJobRows(rows, {});
    do_calc();
    if (!paths.isEmpty())
        crow = job_count - 1;
    for (const QString& name : failed)
        ui::dialogs().message(name + QStringLiteral(" could not be opened: its sides are not counted."));
}

void JobListWindow::file_list_DropObject(const QStringList& paths) { intake(paths); }

void JobListWindow::PushButton4_Action()
{
    const QStringList chosen = ui::dialogs().openFiles(QStringLiteral("Select PDF files to list"),
                                                       desktop(), FileTypes1::Pdf().filter(), true);
    if (!chosen.isEmpty())
        intake(chosen);
}

void JobListWindow::PushButton1_Action()
{
    if (crow < 0 || crow >= job_count)
        return;
    Rows rows = jobRows();
    rows.removeAt(crow);
    for (int i = 0; i < rows.size(); ++i)
        rows[i][Sl] = QString::number(i + 1);
    Rows summary = allRows(file_list).mid(job_count);
    if (rows.isEmpty()) {
        setJobRows({}, {});
        showTotals({});
        return;
    }
    setJobRows(rows, summary);
    showTotals(totalsOf(rows));
}

void JobListWindow::PushButton2_Action()
{
    if (crow <= 0 || crow >= job_count)
        return;
    for (int c = Filename; c < ColumnCount; ++c) {
        const QString a = file_list->cell(crow, c);
        file_list->setCell(crow, c, file_list->cell(crow - 1, c));
        file_list->setCell(crow - 1, c, a);
    }
    --crow;
    alignCells(file_list, kFileColumns);
    file_list->selectRow(crow);
}

void JobListWindow::PushButton3_Action()
{
    if (crow < 0 || crow >= job_count - 1)
        return;
    for (int c = Filename; c < ColumnCount; ++c) {
        const QString a = file_list->cell(crow, c);
        file_list->setCell(crow, c, file_list->cell(crow + 1, c));
        file_list->setCell(crow + 1, c, a);
    }
    ++crow;
    alignCells(file_list, kFileColumns);
    file_list->selectRow(crow);
}

void JobListWindow::PushButton5_Action()
{
    setJobRows({}, {});
    showTotals({});
}

bool JobListWindow::file_list_CellClick(int row, int column)
{
    if (row < 0)
        return false;
    crow = row;
    if (column == Value && row < num::val(total_pdfs->text()) && row < job_count
        && file_list->cell(row, Rate).isEmpty())
        file_list->editCell(row, column);
    return false;
}

void JobListWindow::file_list_CellTextChange(int, int) { get_value(); }

void JobListWindow::pages_per_side_TextChange() { do_calc(); }

void JobListWindow::duplex_Action() { do_calc(); }

// ---------------------------------------------------------------- costing

// Each calculation replaces the summary the last one appended, so the list
// always holds the jobs and one summary after them.
void JobListWindow::do_calc()
{
    Rows rows = jobRows();
    RateTable t;
    t.keys = rate_type;
    t.rates = rate;
    const Costing c = calculate(rows, pages_per_side->text(), duplex->isChecked(), t);
    setJobRows(rows, summaryRows(c.ptype, c.pqty));
    showTotals(c.totals);
    ptype = c.ptype;
    pqty = c.pqty;
}

void JobListWindow::load_rate()
{
    const RateTable t = RateTable::from(allRows(rate_box));
    rate_type = t.keys;
    rate = t.rates;
    if (num::val(total_pdfs->text()) <= 0)
        return;
    Rows rows = jobRows();
    reprice(rows, t);
    for (int r = 0; r < rows.size(); ++r) {
        file_list->setCell(r, Rate, rows[r][Rate]);
        file_list->setCell(r, Value, rows[r][Value]);
    }
    alignCells(file_list, kFileColumns);
    get_value();
}

void JobListWindow::get_value()
{
    const int n = qMin(job_count, int(num::val(total_pdfs->text())));
    total_value->setText(valueTotal(jobRows().mid(0, qMax(n, 0))));
}

bool JobListWindow::rate_box_CellClick(int row, int column)
{
    if (row >= 0 && column == 2)
        rate_box->editCell(row, column);
    return false;
}

void JobListWindow::rate_box_CellTextChange(int, int) { load_rate(); }

// ---------------------------------------------------------------- job report

void JobListWindow::do_action()
{
    Module1::files.clear();
    if (job_count == 0) {
        ui::dialogs().message(QStringLiteral("The job list is empty: no report was written."));
        return;
    }
    const QString path = ui::dialogs().saveFile(
        QStringLiteral("Save the job report"), {},
        jobReportName(Module1::current_date_string(), total_pdfs->text()),
        FileTypes1::Pdf().filter(), desktop());
    pdf_out.clear();
    if (path.isEmpty() || !Module1::pdfo)
        return;
    pdf_out = path;
    Totals t;
    t.pdfs = total_pdfs->text();
    t.sheets = total_sheets->text();
    t.value = total_value->text();
    if (writeJobReport(*Module1::pdfo, path, allRows(file_list), t))
        ui::dialogs().message(QStringLiteral("List completed."));
    else
        ui::dialogs().message(QStringLiteral("The report could not be written to ") + path + ".");
}

// ---------------------------------------------------------------- stock

QString JobListWindow::stockFile() const
{
    if (stock_read)
        return ostock_folder;
    return jobs->isChecked() ? QDir(jobDataFolder()).filePath("ostock.txt") : settingsStockFile();
}

bool JobListWindow::stock_CellClick(int row, int column)
{
    if (row < 0)
        return false;
    crow = row;
    if (column != StOpening && column != StReceipts && column != StWaste)
        return false;
    if (column == StOpening && open_ok
        && !Module1::confirm(QStringLiteral("Opening Balance exists. Do you wish to change it ?")))
        return false;
    stock->editCell(row, column);
    return false;
}

void JobListWindow::stock_CellTextChange(int row, int)
{
    QStringList cells;
    for (int c = 0; c < StockColumnCount; ++c)
        cells << stock->cell(row, c);
    stock->setCell(row, StClosing, closingOf(cells));
}

void JobListWindow::stock_cal()
{
    for (int r = 0; r < stock->rowCount(); ++r)
        stock_CellTextChange(r, StClosing);
}

void JobListWindow::PushButton6_Action()
{
    QString file = settingsStockFile();
    if (jobs->isChecked()) {
        file = QDir(jobDataFolder()).filePath("ostock.txt");
        if (!QFileInfo(file).isFile()) {
            const QStringList chosen = ui::dialogs().openFiles(
                QStringLiteral("Select the stock file"), desktop(), FileTypes1::Text().filter(), false);
            if (chosen.isEmpty())
                return;
            file = chosen.first();
        }
    }
    const bool exists = QFileInfo(file).isFile();
    std::optional<QString> text;
    if (exists) {
        text = readStockFile(file);
        if (!text) {
            ui::dialogs().message(QStringLiteral("The stock file ") + file
                                  + QStringLiteral(" could not be read."));
            return;
        }
    }
    ostock_folder = file;
    stock_read = true;
    open_ok = exists;
    ui::setText(c_date, Module1::current_date_string());
    stock->removeAllRows();
    if (text) {
        const StockFile f = parseStockText(*text);
        ui::setText(l_date, f.reportDate);
        for (const QStringList& item : f.items)
            stock->addRow({item.value(0), item.value(1), {}, {}, {}, {}});
    } else {
        for (const QString& p : defaultSubstrates())
            stock->addRow({p, {}, {}, {}, {}, {}});
    }
    auto rowOf = [this](const QString& paper) {
        for (int r = 0; r < stock->rowCount(); ++r)
            if (stock->cell(r, StPaper) == paper)
                return r;
        return -1;
    };
    for (const QString& p : ptype)
        if (rowOf(p) < 0)
            stock->addRow({p, {}, {}, {}, {}, {}});
    for (qsizetype i = 0; i < ptype.size(); ++i)
        stock->setCell(rowOf(ptype[i]), StUsed, count(pqty.value(i)));
    alignCells(stock, {L, Rt, Rt, Rt, Rt, Rt});
    stock_cal();
}

// Names and dates the file cannot carry are refused before anything is written.
bool JobListWindow::ledgerFits()
{
    QStringList bad;
    for (const QString& d : {c_date->text(), l_date->text()})
        if (!fitsStockFile(d, true))
            bad << d;
    for (int r = 0; r < stock->rowCount(); ++r)
        if (!fitsStockFile(stock->cell(r, StPaper), true))
            bad << stock->cell(r, StPaper);
    if (bad.isEmpty())
        return true;
    ui::dialogs().message(QStringLiteral("The stock cannot be saved: \"") + bad.first()
                          + QStringLiteral("\" holds \"^\" or \",\"."));
    return false;
}

void JobListWindow::PushButton7_Action()
{
    if (!ledgerFits())
        return;
    const QString file = stockFile();
    if (file == settingsStockFile())
        QDir().mkpath(startup::settingsFolder());
    const QString error = writeStockFile(file, stockText(c_date->text(), l_date->text(),
                                                         allRows(stock)));
    if (!error.isEmpty()) {
        ui::dialogs().message(QStringLiteral("The closing stock could not be saved to ") + file
                              + QStringLiteral(": ") + error);
        return;
    }
    ui::dialogs().message(QStringLiteral("Closing Stock Saved"));
}

void JobListWindow::PushButton8_Action()
{
    if (!Module1::confirm(QStringLiteral("Are you sure you want to reset stock data ?")))
        return;
    const QString file = stockFile();
    if (QFileInfo::exists(file) && !QFile::remove(file)) {
        ui::dialogs().message(QStringLiteral("The stock file ") + file
                              + QStringLiteral(" could not be deleted."));
        return;
    }
    ui::setText(l_date, QString());
    ui::setText(c_date, QString());
    stock->removeAllRows();
    ui::dialogs().message(QStringLiteral("Stock Reset"));
}

void JobListWindow::PushButton9_Action() { list_stock(); }

void JobListWindow::PushButton10_Action()
{
    const int r = stock->addRow({{}, {}, {}, {}, {}, {}});
    stock->editCell(r, StPaper);
}

void JobListWindow::PushButton11_Action()
{
    if (crow < 0 || crow >= stock->rowCount())
        return;
    if (num::val(stock->cell(crow, StClosing)) != 0
        && !Module1::confirm(QStringLiteral("This substrate is in stock. Remove it ?")))
        return;
    stock->removeRow(crow);
}

void JobListWindow::list_stock()
{
    Module1::files.clear();
    if (stock->rowCount() == 0) {
        ui::dialogs().message(QStringLiteral("The stock ledger is empty: no statement was written."));
        return;
    }
    const QString path = ui::dialogs().saveFile(QStringLiteral("Save the stock statement"), {},
                                                stockStatementName(c_date->text()),
                                                FileTypes1::Pdf().filter(), desktop());
    pdf_out.clear();
    if (path.isEmpty() || !Module1::pdfo)
        return;
    pdf_out = path;
    if (writeStockStatement(*Module1::pdfo, path, allRows(stock), l_date->text()))
        ui::dialogs().message(QStringLiteral("List completed."));
    else
        ui::dialogs().message(QStringLiteral("The statement could not be written to ") + path + ".");
}

JobListWindow* list_pdf() { return ui::window<JobListWindow>(QStringLiteral("list_pdf")); }
