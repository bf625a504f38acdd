// The margin table: automatic measuring of content margins, Copy, Clear and
// Reset, the table file, ranges and alignment changes. The table and the
// hand-over lists in Module1 keep one entry per page and stay in step.
#include "viewer/view/PdfViewWindow.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "platform/ui/WholeFile.h"
#include "viewer/measure/MarginTable.h"
#include "viewer/measure/MeasureMath.h"
#include "viewer/view/ViewGeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cmath>

using measure::Mode;

namespace {

const QString kFormat = QStringLiteral("0.00");
const QString kTextFilter = QStringLiteral("Text files (*.txt)");

double pt(double v) { return num::val(Module1::points(v)); }

QString fmt(double v) { return num::format(v, kFormat); }

} // namespace

QList<QLineEdit*> PdfViewWindow::rangeFields() const
{
    return {min_lm, min_rm, min_tm, min_bm, max_lm, max_rm, max_tm, max_bm};
}

void PdfViewWindow::clearRange()
{
    for (QLineEdit* f : rangeFields())
        f->clear();
}

bool PdfViewWindow::tableInStep() const
{
    const qsizetype n = margin_box->rowCount();
    return n > 0 && Module1::pdf_left.size() == n && Module1::pdf_right.size() == n
           && Module1::pdf_top.size() == n && Module1::pdf_bottom.size() == n
           && Module1::pdf_align.size() == n && Module1::pdf_angle.size() == n;
}

QList<int> PdfViewWindow::marginRows(bool all)
{
    if (!tableInStep()) {
        ui::dialogs().message(QStringLiteral("Please select PDF file."));
        return {};
    }
    if (all)
        return measure::rangeRows(margin_box->rowCount(), 2);
    const double page = num::val(page_field->text());
    const int r = int(std::trunc(page)) - 1;
    if (!(page >= 1) || r >= margin_box->rowCount()) {
        ui::dialogs().message(QStringLiteral("Please enter a page number from 1 to ")
                              + QString::number(margin_box->rowCount()) + QStringLiteral("."));
        return {};
    }
    return {r};
}

void PdfViewWindow::clearHandOverLists()
{
    Module1::pdf_left.clear();
    Module1::pdf_right.clear();
    Module1::pdf_top.clear();
    Module1::pdf_bottom.clear();
    Module1::pdf_align.clear();
    Module1::pdf_angle.clear();
}

int PdfViewWindow::addMarginRow(const QStringList& cells)
{
    const int row = margin_box->addRow(cells);
    for (int c = 1; c <= 4; ++c)
        if (auto* item = margin_box->item(row, c))
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

void PdfViewWindow::setMarginRow(int row, const QStringList& margins)
{
    for (int c = 0; c < 4; ++c)
        margin_box->setCell(row, c + 1, margins[c]);
    Module1::pdf_left[row] = pt(num::val(margins[0]));
    Module1::pdf_right[row] = pt(num::val(margins[1]));
    Module1::pdf_top[row] = pt(num::val(margins[2]));
    Module1::pdf_bottom[row] = pt(num::val(margins[3]));
}

// ---- Measure

void PdfViewWindow::read_margins_Action()
{
    ui::setIndex(measure_mode, Mode::ColorSpace);
    Module1::pdf_name = view_pdf;
    get_margins();
}

void PdfViewWindow::get_margins()
{
    if (!viewing || !Module1::pdfo || !tableInStep()) {
        ui::dialogs().message(QStringLiteral("Please select PDF file."));
        return;
    }
    PdfEngine& e = *Module1::pdfo;
    const bool every = all_pages->isChecked() || bounding->isChecked();
    const int count = std::min(e.GetPageCount(), margin_box->rowCount());
    const double onView = std::trunc(num::val(page_field->text()));
    QList<int> pages;
    if (every) {
        for (int p = 1; p <= count; ++p)
            pages << p;
    } else if (onView >= 1 && onView <= count) {
        pages << int(onView);
    } else {
        ui::dialogs().message(QStringLiteral("Please enter a page number from 1 to ")
                              + QString::number(count) + QStringLiteral("."));
        return;
    }
    const double res = num::val(view_res->text());
    const QString align = align_menu->currentText();
    // Each page in the preferred unit from its own size and picture size.
    struct Found
    {
        int page;
        double l, r, t, b, w, h;
        bool content;
    };
    QList<Found> found;
    for (int p : pages) {
        const std::optional<PdfRect> media = e.GetInBBox(p, 4);
        const std::optional<PdfRect> crop = e.GetInBBox(p, 2);
        const QSizeF size = viewer::displayedSize(media, crop, e.GetInOrientation(p));
        const QSize px = viewer::renderSize(size, res);
        const QImage pic = px.isEmpty() ? QImage() : e.RenderPagePicture(p, px.width(), px.height(), 2, nullptr);
        if (pic.isNull()) {
            ui::dialogs().message(QStringLiteral("Unable to measure page ") + QString::number(p)
                                  + QStringLiteral(": no margins were changed."));
            return;
        }
        const measure::PixelMargins m = measure::contentMargins(pic);
        const double w0 = Module1::pref_units(size.width()), h0 = Module1::pref_units(size.height());
        const double W = pic.width(), H = pic.height();
        found.append({p, w0 * m.left / W, w0 * m.right / W, h0 * m.top / H, h0 * m.bottom / H, w0, h0,
                      m.found});
    }
    if (bounding->isChecked()) {
        // The box holding the content of every page; pages without content do not narrow it.
        double l = 0, r = 0, t = 0, b = 0;
        bool any = false;
        for (const Found& f : found) {
            if (!f.content)
                continue;
            l = any ? std::min(l, f.l) : f.l;
            r = any ? std::min(r, f.r) : f.r;
            t = any ? std::min(t, f.t) : f.t;
            b = any ? std::min(b, f.b) : f.b;
            any = true;
        }
        for (const Found& f : found) {
            const int row = f.page - 1;
            setMarginRow(row, {fmt(l), fmt(r), fmt(t), fmt(b)});
            margin_box->setCell(row, 5, align);
            Module1::pdf_align[row] = align;
        }
    } else {
        for (const Found& f : found) {
            const int row = f.page - 1;
            setMarginRow(row, {fmt(f.l), fmt(f.r), fmt(f.t), fmt(f.b)});
            margin_box->setCell(row, 5, align);
            Module1::pdf_align[row] = align;
        }
    }
    for (const Found& f : found) {
        if (f.page != int(onView))
            continue;
        px_1->setText(fmt(f.l));
        py_1->setText(fmt(f.t));
        px_2->setText(fmt(f.r));
        py_2->setText(fmt(f.b));
        if (!all_pages->isChecked()) {
            px_3->setText(fmt(f.w - num::val(px_1->text()) - num::val(px_2->text())));
            py_3->setText(fmt(f.h - num::val(py_1->text()) - num::val(py_2->text())));
        }
    }
    clearRange();
    if (bounding->isChecked())
        ui::dialogs().message(QStringLiteral("Bounding margins saved"));
    else if (all_pages->isChecked())
        ui::dialogs().message(QStringLiteral("Margins for all pages saved."));
    else
        ui::dialogs().message(QStringLiteral("Current page margin saved."));
}

// ---- Copy, Clear, Reset

void PdfViewWindow::copy_margins_Action()
{
    if (measure_mode->currentIndex() == Mode::Angle) {
        // The angle goes to the page on view only.
        const QList<int> rows = marginRows(false);
        if (rows.isEmpty())
            return;
        const int r = rows.first();
        const double dx = std::fabs(num::val(px_1->text()) - num::val(px_2->text()));
        const double dy = std::fabs(num::val(py_1->text()) - num::val(py_2->text()));
        Module1::pdf_angle[r] = measure::correctionAngle(dx, dy, num::val(px_3->text()));
        margin_box->setCell(r, 6, num::format(Module1::pdf_angle[r], QStringLiteral("-0.00")));
        Module1::pdf_align[r] = QStringLiteral("ROTATE");
        margin_box->setCell(r, 5, QStringLiteral("ROTATE"));
        c_point = 1;
        set_point_color();
        clear_points();
        Module1::pdf_name = view_pdf;
        return;
    }
    const bool all = all_pages->isChecked();
    if (!ui::dialogs().confirm(all ? QStringLiteral("Copy current margin to all pages ?")
                                   : QStringLiteral("Copy current margin to current page ?")))
        return;
    const QList<int> rows = marginRows(all);
    if (rows.isEmpty())
        return;
    for (int r : rows)
        setMarginRow(r, {px_1->text(), px_2->text(), py_1->text(), py_2->text()});
    clearRange();
    ui::dialogs().message(all ? QStringLiteral("Current Margin copied to all pages")
                              : QStringLiteral("Current Margin copied to current pages"));
    Module1::pdf_name = view_pdf;
}

void PdfViewWindow::clear_margins_Action()
{
    const bool all = all_pages->isChecked();
    const bool angles = measure_mode->currentIndex() == Mode::Angle;
    const QString question = angles ? (all ? QStringLiteral("Clear angles for all pages ?")
                                           : QStringLiteral("Clear angles for current page ?"))
                                    : (all ? QStringLiteral("Clear margins for all pages ?")
                                           : QStringLiteral("Clear margins for current page ?"));
    if (!ui::dialogs().confirm(question))
        return;
    const QList<int> rows = marginRows(all);
    if (rows.isEmpty())
        return;
    const QString align = align_menu->currentText();
    const QString zero = QStringLiteral("0");
    for (int r : rows) {
        setMarginRow(r, {zero, zero, zero, zero});
        Module1::pdf_align[r] = align;
        margin_box->setCell(r, 5, align);
        if (angles) {
            Module1::pdf_angle[r] = 0;
            margin_box->setCell(r, 6, QString());
        }
    }
    if (angles) {
        ui::dialogs().message(all ? QStringLiteral("Angles for all pages cleared")
                                  : QStringLiteral("Angle for current page cleared"));
        c_point = 1;
        set_point_color();
        clear_points();
        return;
    }
    clearRange();
    ui::dialogs().message(all ? QStringLiteral("Margins for all pages cleared")
                              : QStringLiteral("Margin for current page cleared"));
}

void PdfViewWindow::reset_margins_Action()
{
    clearHandOverLists();
    Module1::pdf_name.clear();
    margin_box->removeAllRows();
    clearRange();
    ui::dialogs().message(QStringLiteral("All measurements cleared and reset"));
}

// ---- The table file

void PdfViewWindow::save_data_Action()
{
    if (Module1::pdf_name.isEmpty() || margin_box->rowCount() == 0) {
        ui::dialogs().message(QStringLiteral("Please select PDF file."));
        return;
    }
    const QString proposed = QFileInfo(Module1::pdf_name).completeBaseName() + QStringLiteral("_m.txt");
    const QString target = ui::dialogs().saveFile(QStringLiteral("Save margin data"), QString(), proposed,
                                                  kTextFilter, QFileInfo(Module1::pdf_name).absolutePath());
    if (target.isEmpty())
        return;
    QList<QStringList> rows;
    for (int r = 0; r < margin_box->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << margin_box->cell(r, c);
        rows << cells;
    }
    // The file describes the PDF the table belongs to.
    const QString text = measure::marginFileText(QDir::toNativeSeparators(Module1::pdf_name), rows,
                                                 Module1::pref_unit);
    if (!ui::writeWholeFile(target, text.toUtf8()))
        ui::dialogs().message(QStringLiteral("Unable to write ") + QFileInfo(target).fileName());
}

void PdfViewWindow::load_data_Action()
{
    if (Module1::pdf_name.isEmpty()) {
        ui::dialogs().message(QStringLiteral("Please select PDF file."));
        return;
    }
    const QStringList chosen = ui::dialogs().openFiles(QStringLiteral("Load margin data"),
                                                       QFileInfo(Module1::pdf_name).absolutePath(),
                                                       kTextFilter, false);
    if (chosen.isEmpty())
        return;
    QFile f(chosen.first());
    if (!f.open(QIODevice::ReadOnly)) {
        ui::dialogs().message(QStringLiteral("Invalid Details"));
        return;
    }
    const std::optional<measure::MarginFile> file = measure::parseMarginFile(QString::fromUtf8(f.readAll()));
    // A file for another PDF, damaged, or with another page count than the PDF on view.
    const bool pagesDiffer = file && viewing && Module1::pdfo && view_pdf == Module1::pdf_name
                             && file->rows.size() != Module1::pdfo->GetPageCount();
    if (!file || file->path != QDir::toNativeSeparators(Module1::pdf_name) || file->rows.isEmpty()
        || pagesDiffer) {
        ui::dialogs().message(QStringLiteral("Invalid Details"));
        return;
    }
    clearHandOverLists();
    margin_box->removeAllRows();
    for (qsizetype k = 0; k < file->rows.size(); ++k) {
        const QStringList& cells = file->rows[k];
        addMarginRow({QString::number(k + 1), cells[1], cells[2], cells[3], cells[4], cells[5], cells[6]});
        // Points from the unit the file was written in: no drift through the table text.
        const std::array<double, 4>& p = file->points[k];
        Module1::pdf_left.append(p[0]);
        Module1::pdf_right.append(p[1]);
        Module1::pdf_top.append(p[2]);
        Module1::pdf_bottom.append(p[3]);
        Module1::pdf_align.append(cells[5]);
        Module1::pdf_angle.append(num::val(cells[6]));
    }
}

// ---- Ranges and alignment

void PdfViewWindow::get_range_Action()
{
    QList<std::array<QString, 4>> margins;
    for (int r : measure::rangeRows(margin_box->rowCount(), pageSet))
        margins.append({margin_box->cell(r, 1), margin_box->cell(r, 2), margin_box->cell(r, 3),
                        margin_box->cell(r, 4)});
    const measure::MarginRange range = measure::marginRange(margins);
    for (int c = 0; c < 4; ++c) {
        rangeFields()[c]->setText(fmt(range.min[c]));
        rangeFields()[c + 4]->setText(fmt(range.max[c]));
    }
}

bool PdfViewWindow::range_field_MouseDown(QLineEdit* field)
{
    const int column = int(rangeFields().indexOf(field)) % 4 + 1;
    margin_box->clearSelection();
    const auto mode = margin_box->selectionMode();
    margin_box->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int r = 0; r < margin_box->rowCount(); ++r)
        if (margin_box->cell(r, column) == field->text())
            margin_box->QTableWidget::selectRow(r);
    margin_box->setSelectionMode(mode);
    return false;
}

void PdfViewWindow::PushButton1_Action()
{
    QList<int> rows;
    for (const QModelIndex& i : margin_box->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    const qsizetype n = rows.size();
    if (n == 0) {
        ui::dialogs().message(QStringLiteral("No pages selected."));
        return;
    }
    const QString noun = n == 1 ? QStringLiteral("page") : QStringLiteral("pages");
    const QString word = align_change->currentText();
    if (!ui::dialogs().confirm(QStringLiteral("Change to ") + word + QStringLiteral(" for ")
                               + QString::number(n) + QStringLiteral(" selected ") + noun + QStringLiteral(" ?")))
        return;
    const bool inStep = tableInStep();
    for (int r : rows) {
        margin_box->setCell(r, 5, word);
        // The word reaches the hand-over list at once.
        if (inStep)
            Module1::pdf_align[r] = word;
    }
    ui::dialogs().message(QStringLiteral("Alignment changed for ") + QString::number(n) + QStringLiteral(" ")
                          + noun);
}

bool PdfViewWindow::margin_box_CellClick(int row, int column)
{
    if (column != 5 || row < 0 || row >= margin_box->rowCount())
        return false;
    margin_box->setCell(row, 5, align_change->currentText());
    if (tableInStep())
        Module1::pdf_align[row] = align_change->currentText();
    return false;
}
