#include "pages/labels/LabelsWindow.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "window_kit/PdfIntake.h"
#include "window_kit/HandlerWiring.h"
#include "window_kit/RunButton.h"
#include "impose/sheet/SheetForm.h"
#include "pages/labels/LabelMath.h"
#include "pages/labels/LabelWriter.h"
#include "pages/labels/LabelsLayout.h"
#include "window_kit/FormControls.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace pdf_labels {
namespace {
LabelWriters& writersSlot()
{
    static LabelWriters w{impose_labels, impose_labels_random};
    return w;
}
} // namespace
void setLabelWriters(LabelWriters writers) { writersSlot() = std::move(writers); }
const LabelWriters& labelWriters() { return writersSlot(); }
} // namespace pdf_labels

namespace {
constexpr uint32_t kImportEverythingAsPages = 0x0FFFFFFE | 0x80000000;

QString twoDecimals(double v) { return num::format(v, QStringLiteral("0.00")); }
} // namespace

LabelsWindow::LabelsWindow()
    : ModuleWindow(QStringLiteral("labels"), QStringLiteral("Impose Labels"))
{
    labels_layout::build(this);
    bindShared(Intake::runOnly());
    TV_BIND(set_names);
    TV_BIND(sh_wd);
    TV_BIND(sh_ht);
    TV_BIND(BevelButton1);
    TV_BIND(bleed);
    TV_BIND(xg);
    TV_BIND(yg);
    TV_BIND(left_margin);
    TV_BIND(bottom_margin);
    TV_BIND(row_align);
    TV_BIND(reg_mark);
    TV_BIND(rm_width);
    TV_BIND(rm_height);
    TV_BIND(rm_offset);
    TV_BIND(rm_align);
    TV_BIND(PushButton1);
    TV_BIND(PushButton2);
    TV_BIND(PushButton3);
    TV_BIND(PushButton4);
    TV_BIND(PushButton5);
    TV_BIND(max_button);
    TV_BIND(file_list);
    TV_BIND(pdf_canvas);
    TV_BIND(total_width);
    unit_label = form_controls::controlSet<QLabel>(this, "unit_label");
    action_button->setFocusPolicy(Qt::NoFocus);
    connectHandlers();
}

void LabelsWindow::connectHandlers()
{
    using W = LabelsWindow;
    wiring::onRow(this, set_names, &W::set_names_Change);
    wiring::onRow(this, reg_mark, &W::reg_mark_Change);
    wiring::onRow(this, row_align, &W::row_align_Change);
    wiring::onPress(this, BevelButton1, &W::BevelButton1_Action);
    wiring::onPress(this, PushButton1, &W::PushButton1_Action);
    wiring::onPress(this, PushButton2, &W::PushButton2_Action);
    wiring::onPress(this, PushButton3, &W::PushButton3_Action);
    wiring::onPress(this, PushButton4, &W::PushButton4_Action);
    wiring::onPress(this, PushButton5, &W::PushButton5_Action);
    wiring::onPress(this, max_button, &W::max_button_Action);
    for (QLineEdit* f : {xg, rm_width, rm_offset})
        connect(f, &QLineEdit::cursorPositionChanged, this, [this] { xg_SelChange(); });
    file_list->cellClick = [this](int row, int column) { return file_list_CellClick(row, column); };
    file_list->cellTextChange = [this](int row, int column) { file_list_CellTextChange(row, column); };
    file_list->filesDropped = [this](const QStringList& p) { file_list_DropObject(p); };
    connect(file_list, &QTableWidget::itemSelectionChanged, this, [this] { file_list_Change(); });
}

// ---- Opening and closing

void LabelsWindow::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    Module1::delimiter = QStringLiteral("</> \n\r");
    file_list->setAcceptDrops(true);
    init_defaults();
    max_w = pdf_canvas->width();
    max_h = pdf_canvas->height();
    const QPoint at = pdf_canvas->mapTo(this, QPoint(0, 0));
    max_x = at.x() + max_w / 2;
    max_y = at.y() + max_h / 2;
    for (int i = 0; unit_label.at(i); ++i)
        unit_label.at(i)->setText(Module1::pref_unit);
    openStep();
}

// ---- Sheet

void LabelsWindow::init_defaults()
{
    {
        const QSignalBlocker quiet(set_names);
        set_names->clear();
        set_names->addItem(QStringLiteral("Custom"));
        set_names->addItems(Module1::default_group_name);
        set_names->setCurrentIndex(-1);
    }
    ui::setIndex(set_names, set_names->count() > 1 ? 1 : 0);
}

void LabelsWindow::load_defaults(const QString& name)
{
    if (sheet_form::same(name, QStringLiteral("Custom"))) {
        ui::setText(sh_wd, QStringLiteral("320.00mm"));
        ui::setText(sh_ht, QStringLiteral("475.00mm"));
    } else {
        sheet_form::SheetFields f{};
        f.sh_wd = sh_wd;
        f.sh_ht = sh_ht;
        sheet_form::loadSheetPreset(f, {}, name, set_names->currentText());
    }
    sh_wd->selectAll();
    sh_wd->setFocus();
}

void LabelsWindow::set_names_Change()
{
    if (set_names->currentIndex() >= 0)
        load_defaults(set_names->currentText());
}

void LabelsWindow::BevelButton1_Action()
{
    const QString wd = sh_wd->text();
    ui::setText(sh_wd, sh_ht->text());
    ui::setText(sh_ht, wd);
    sh_wd->setFocus();
    sh_wd->selectAll();
}

// ---- File list

void LabelsWindow::appendFiles(const QStringList& paths)
{
    for (const QString& p : paths)
        file_list->addRow({QFileInfo(p).fileName(), QStringLiteral("1"), QString(), QString(),
                           QString(), p});
    crow = file_list->rowCount() - 1;
    PdfEngine& e = *Module1::pdfo;
    e.SetImportFlags(kImportEverythingAsPages);
    e.SetImportFlags2(4);
    e.SetUseGlobalImpFiles(true);
}

void LabelsWindow::file_list_DropObject(const QStringList& paths)
{
    if (paths.isEmpty() || !Module1::pdfo)
        return;
    appendFiles(paths);
    file_list->selectRow(crow);
    do_check();
}

void LabelsWindow::PushButton4_Action()
{
    if (!Module1::pdfo)
        return;
    appendFiles(run_button::chooseDocuments(QStringLiteral("Select PDF files to combine")));
    do_check();
}

void LabelsWindow::do_check()
{
    PdfEngine& e = *Module1::pdfo;
    e.CreateNewPDF();
    file.clear();
    w.clear();
    h.clear();
    rot.clear();
    tw = 0;
    QStringList unreadable;
    for (int r = 0; r < file_list->rowCount();) {
        const QString path = file_list->cell(r, 5);
        int handle = -1;
        QString refusal;
        if (window_kit::openPages(e, path, refusal, &handle) == 0) {
            // A file that cannot be measured is not kept in the list.
            unreadable << refusal;
            file_list->removeRow(r);
            continue;
        }
        const int t = e.ImportPage(1);
        const int o = e.GetInOrientation(1);
        double tw0 = e.GetTemplWidth(t), th0 = e.GetTemplHeight(t);
        if (o != 0 && o != 180)
            std::swap(tw0, th0);
        e.CloseImportFileEx(handle); // no handles piling up between checks
        file << path;
        rot.push_back(o);
        w.push_back(tw0);
        h.push_back(th0);
        file_list->setCell(r, 2, twoDecimals(Module1::pref_units(tw0)));
        file_list->setCell(r, 3, twoDecimals(Module1::pref_units(th0)));
        tw += num::val(file_list->cell(r, 2)) * num::val(file_list->cell(r, 1));
        ++r;
    }
    e.FreePDF();
    if (!unreadable.isEmpty())
        ui::dialogs().message(unreadable.join(QLatin1Char('\n')));
    const int n = file_list->rowCount();
    if (n == 0) {
        total_width->clear(); // no row, no width
        return;
    }
    showTotal(num::val(xg->text()) * (n - 1) + tw);
}

void LabelsWindow::showTotal(double total)
{
    total_width->setText(twoDecimals(total));
    if (num::val(sh_wd->text()) < num::val(total_width->text()))
        ui::dialogs().message(QStringLiteral("Warning : Total width exceeds sheet width."));
}

namespace {
QList<pdf_labels::RowCells> cellsOf(const ui::CellList* list)
{
    QList<pdf_labels::RowCells> rows;
    for (int r = 0; r < list->rowCount(); ++r)
        rows.append({num::val(list->cell(r, 2)), num::val(list->cell(r, 1))});
    return rows;
}
} // namespace

bool LabelsWindow::file_list_CellClick(int row, int column)
{
    crow = row;
    if (column == 0)
        preview(row);
    else if (column == 1)
        file_list->editCell(row, column);
    else if (column == 4) {
        static const QStringList steps = {QString(), QStringLiteral("90"), QStringLiteral("180"),
                                          QStringLiteral("270")};
        const qsizetype at = steps.indexOf(file_list->cell(row, 4));
        file_list->setCell(row, 4, steps[(at + 1) % steps.size()]);
        const QString wd = file_list->cell(row, 2);
        file_list->setCell(row, 2, file_list->cell(row, 3));
        file_list->setCell(row, 3, wd);
        file_list->repaint();
        showTotal(pdf_labels::labelWidths(cellsOf(file_list)));
    }
    return false;
}

void LabelsWindow::file_list_CellTextChange(int, int column)
{
    if (column != 1)
        return;
    const QList<pdf_labels::RowCells> rows = cellsOf(file_list);
    showTotal(num::val(xg->text()) * (pdf_labels::labelCount(rows) - 1)
              + pdf_labels::labelWidths(rows));
}

void LabelsWindow::file_list_Change() { max_button->setEnabled(file_list->rowCount() == 1); }

void LabelsWindow::preview(int row)
{
    if (row < 0 || row >= file_list->rowCount() || size_t(row) >= w.size())
        return;
    // An in-memory document: nothing is written.
    PdfEngine& e = *Module1::pdfo;
    e.CreateNewPDF();
    const int handle = e.OpenImportFile(file_list->cell(row, 5), 0, QString());
    QImage picture;
    if (handle >= 0 && e.GetInPageCount() > 0) {
        e.ImportPDFPage(1, 1.0, 1.0);
        picture = e.RenderPagePicture(1, int(w[size_t(row)]), int(h[size_t(row)]), 2);
    }
    if (handle >= 0)
        e.CloseImportFileEx(handle);
    e.FreePDF();
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1)
        return;
    pdf_page = picture;
    const double s = max_w;
    canvas_w = s;
    canvas_h = s * pdf_page.height() / pdf_page.width();
    if (canvas_h > s) {
        canvas_h = s;
        canvas_w = s * pdf_page.width() / pdf_page.height();
    }
    const QPoint origin = pdf_canvas->parentWidget()->mapTo(this, QPoint(0, 0));
    pdf_canvas->setGeometry(int(max_x - canvas_w / 2) - origin.x(),
                            int(max_y - canvas_h / 2) - origin.y(), int(canvas_w), int(canvas_h));
    pdf_canvas->setPixmap(QPixmap::fromImage(pdf_page));
    pdf_canvas->repaint();
}

void LabelsWindow::swapRows(int a, int b)
{
    // A row's file and its measured size move with it.
    for (int c = 0; c < file_list->columnCount(); ++c) {
        QTableWidgetItem* x = file_list->takeItem(a, c);
        QTableWidgetItem* y = file_list->takeItem(b, c);
        file_list->setItem(a, c, y);
        file_list->setItem(b, c, x);
    }
    const auto sa = size_t(a), sb = size_t(b);
    if (sa < w.size() && sb < w.size()) {
        std::swap(w[sa], w[sb]);
        std::swap(h[sa], h[sb]);
        std::swap(rot[sa], rot[sb]);
        file.swapItemsAt(a, b);
    }
    file_list->repaint();
}

void LabelsWindow::PushButton1_Action()
{
    if (crow >= 0 && crow < file_list->rowCount())
        file_list->removeRow(crow);
    do_check();
}

void LabelsWindow::PushButton2_Action()
{
    if (crow >= 1 && crow < file_list->rowCount()) {
        swapRows(crow, crow - 1);
        --crow;
        file_list->selectRow(crow);
    }
}

void LabelsWindow::PushButton3_Action()
{
    if (crow >= 0 && crow < file_list->rowCount() - 1) {
        swapRows(crow, crow + 1);
        ++crow;
        file_list->selectRow(crow);
    }
}

void LabelsWindow::PushButton5_Action() { file_list->removeAllRows(); }

// ---- Settings

void LabelsWindow::xg_SelChange()
{
    if (file_list->rowCount() < 2)
        return;
    const QList<pdf_labels::RowCells> rows = cellsOf(file_list);
    showTotal(num::val(xg->text()) * (pdf_labels::labelCount(rows) - 1)
              + pdf_labels::labelWidths(rows));
}

void LabelsWindow::reg_mark_Change()
{
    const int row = reg_mark->currentIndex();
    const char* size = row == 1 ? "2mm" : "4mm";
    const char* offset = row == 1 ? "1mm" : "2mm";
    for (auto [field, text] : {std::pair{rm_width, size}, std::pair{rm_height, size},
                               std::pair{rm_offset, offset}})
        ui::setText(field, row == 0 ? QString() : Module1::convert_units(QString::fromLatin1(text)));
}

void LabelsWindow::row_align_Change()
{
    if (row_align->currentText().compare(QLatin1String("Random"), Qt::CaseInsensitive) == 0)
        ui::setIndex(reg_mark, 1);
}

void LabelsWindow::max_button_Action()
{
    if (file_list->rowCount() != 1) {
        ui::dialogs().message(QStringLiteral("Not applicable for more than one PDF"));
        return;
    }
    if (crow < 0)
        return;
    // The one row is the current one, whatever row removals left in crow.
    const int row = 0;
    const double g = num::val(xg->text()), W = num::val(file_list->cell(row, 2));
    const int c = pdf_labels::fitCount(num::val(sh_wd->text()), W, g);
    const int r = pdf_labels::fitCount(num::val(sh_ht->text()), num::val(file_list->cell(row, 3)),
                                       num::val(yg->text()));
    if (c < 0 || r < 0) {
        ui::dialogs().message(QStringLiteral("Please give the label's size and gutters: no largest "
                                             "number of labels fits."));
        return;
    }
    file_list->setCell(row, 1, QString::number(c));
    file_list->repaint();
    total_width->setText(twoDecimals(g * (c - 1) + W * c));
    ui::dialogs().message(QString::number(c * r) + QStringLiteral(" Ups\r") + QString::number(r)
                          + QStringLiteral(" rows x ") + QString::number(c)
                          + QStringLiteral(" columns"));
}

// ---- Run

void LabelsWindow::do_action()
{
    const bool random =
        row_align->currentText().compare(QLatin1String("Random"), Qt::CaseInsensitive) == 0;
    const pdf_labels::LabelWriters& lw = pdf_labels::labelWriters();
    const auto& writer = random ? lw.impose_labels_random : lw.impose_labels;
    if (!writer) {
        // The list and settings stay for when the writers are there.
        ui::dialogs().message(QStringLiteral("Imposing labels is not available yet."));
        return;
    }
    Module1::files.clear();
    const int rows = file_list->rowCount();
    pdf_out.clear(); // no earlier output is reported or opened for this run
    failure.clear();
    const bool ok = rows > 0 && writer(*this) && !pdf_out.isEmpty() && QFileInfo::exists(pdf_out);
    if (!ok) {
        // A failed run keeps the list for another try; one message says why.
        const QString failed = QStringLiteral("Unable to impose PDFs");
        ui::dialogs().message(failure.isEmpty() ? failed : failure + QLatin1Char('\n') + failed);
        return;
    }
    ui::dialogs().message(QString::number(rows) + QStringLiteral(" PDFs imposed in ")
                          + QFileInfo(pdf_out).fileName());
    file_list->removeAllRows();
    total_width->clear();
    pdf_page = QImage(100, 100, QImage::Format_RGB32);
    pdf_page.fill(Qt::white);
    pdf_canvas->setPixmap(QPixmap::fromImage(pdf_page));
    pdf_canvas->repaint();
    Module1::files = {pdf_out};
    endRun(pdf_out);
}
