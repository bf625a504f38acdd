#include "viewer/view/PdfViewWindow.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "window_kit/HandlerWiring.h"
#include "window_kit/PdfIntake.h"
#include "window_kit/RunButton.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/Values.h"
#include "viewer/view/ViewGeometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

#include <cmath>

PdfViewWindow::PdfViewWindow()
    : ModuleWindow(QStringLiteral("pdf_view"), QStringLiteral("PDF VIEW"))
{
    build();
    bindShared(Intake::runOnly());
    connectHandlers();
    // The canvas shows the page rendered at the size it is shown.
    view.renderAt = [this](int w, int h) {
        return shownPage > 0 && Module1::pdfo ? Module1::pdfo->RenderPagePicture(shownPage, w, h, 2, nullptr)
                                              : QImage();
    };
}

void PdfViewWindow::connectHandlers()
{
    using W = PdfViewWindow;
    wiring::onPress(this, pdf_view_button, &W::pdf_view_button_Action);
    wiring::onPress(this, first_button, &W::first_button_Action);
    wiring::onPress(this, Prev_button, &W::Prev_button_Action);
    wiring::onPress(this, next_button, &W::next_button_Action);
    wiring::onPress(this, last_button, &W::last_button_Action);
    wiring::onPress(this, go_button, &W::go_button_Action);
    wiring::onPress(this, clear_button, &W::clear_button_Action);
    wiring::onPress(this, last_part, &W::last_part_Action);
    wiring::onPress(this, read_margins, &W::read_margins_Action);
    wiring::onPress(this, copy_margins, &W::copy_margins_Action);
    wiring::onPress(this, clear_margins, &W::clear_margins_Action);
    wiring::onPress(this, reset_margins, &W::reset_margins_Action);
    wiring::onPress(this, save_data, &W::save_data_Action);
    wiring::onPress(this, load_data, &W::load_data_Action);
    wiring::onPress(this, get_range, &W::get_range_Action);
    wiring::onPress(this, PushButton1, &W::PushButton1_Action);
    margin_box->cellClick = [this](int row, int column) { return margin_box_CellClick(row, column); };
    margin_box->cellTextPaint = [](QPainter& g, int, int, const QRect& cell) {
        ui::CellList::drawCellGrid(g, cell);
        return false;
    };
    // A press in a range field goes on to the field (cursor and focus).
    for (QLineEdit* f : rangeFields())
        wiring::onEvent(f, QEvent::MouseButtonPress,
                        [this, f](QEvent*) { range_field_MouseDown(f); });
    wiring::onTick(this, live, &W::live_Action);
    wiring::onTick(this, successive, &W::successive_Action);
    wiring::onRow(this, measure_mode, &W::measure_mode_Change);
    wiring::onRow(this, anchor, &W::anchor_Change);
    wiring::onRow(this, ssign, &W::ssign_Change);
    wiring::onRow(this, align_menu, &W::align_menu_Change);
    connect(zoom, &QSlider::valueChanged, this, &W::zoom_ValueChanged);
    connect(hor, &QScrollBar::valueChanged, this, &W::hor_ValueChanged);
    connect(ver, &QScrollBar::valueChanged, this, &W::ver_ValueChanged);
    wiring::onChoose(this, o_e, &W::o_e_Action);
    wiring::onMouseDown(this, p1_label, &W::p1_label_MouseDown);
    wiring::onMouseDown(this, p2_label, &W::p2_label_MouseDown);
    wiring::onMouseDown(this, Label6, &W::Label6_MouseDown);
    wiring::onMouseDown(this, copied_color, &W::copied_color_MouseDown);
    // Return in the page field goes to the page.
    wiring::onEvent(page_field, QEvent::KeyRelease, [this](QEvent* e) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            go_button->click();
    });
    pdf_canvas->pressed = [this](int x, int y) { return pdf_canvas_MouseDown(x, y); };
    pdf_canvas->dragged = [this](int x, int y) { pdf_canvas_MouseDrag(x, y); };
    pdf_canvas->released = [this](int x, int y) { pdf_canvas_MouseUp(x, y); };
    pdf_canvas->dropped = [this](const QStringList& p) { pdf_canvas_DropObject(p); };
    ui::installFileDrop(pdf_view_button,
                        {[this](const QStringList& p) { pdf_view_button_DragEnter(p); },
                         [this] { pdf_view_button_DragExit(); },
                         [this](const QStringList& p) { pdf_view_button_DropObject(p); }});
}

// ---- Opening and closing

void PdfViewWindow::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    pdf_view_button->setAcceptDrops(true);
    pdf_canvas->setAcceptDrops(true);
    cmax_w = 325.0;
    cmax_h = 460.0;
    ui::setIndex(anchor, 2);
    ui::setChecked(live, true);
    live_Action();
    ui::setValue(zoom, 100);
    unit_label->setText(QStringLiteral("Units : ") + Module1::pref_unit);
    measure_mode_Change(); // the "1 Point" control set
    ui::setIndex(measure_mode, 0);
    ui::setChecked(o_e(2), true);
    {
        const QSignalBlocker a(align_menu), b(align_change);
        align_menu->clear();
        align_change->clear();
        for (const QString& name : Module1::ali_array) {
            align_menu->addItem(name);
            align_change->addItem(name);
        }
    }
    ui::setIndex(align_menu, 1);
    ui::setIndex(align_change, 1);
    disable_nav();
    Timer1->start();
}

void PdfViewWindow::releaseDocument()
{
    if (!viewing || !Module1::pdfo)
        return;
    Module1::pdfo->CloseFile();
    Module1::pdfo->FreePDF();
    Module1::pdfo->CloseImportFile();
    viewing = false;
}

void PdfViewWindow::Event_Close()
{
    if (viewing) {
        releaseDocument();
        disable_nav();
    }
    ModuleWindow::Event_Close();
}

void PdfViewWindow::enable_nav()
{
    for (QWidget* w : {static_cast<QWidget*>(first_button), static_cast<QWidget*>(Prev_button),
                       static_cast<QWidget*>(next_button), static_cast<QWidget*>(last_button),
                       static_cast<QWidget*>(go_button), static_cast<QWidget*>(page_field)})
        w->setEnabled(true);
}

void PdfViewWindow::disable_nav()
{
    for (QWidget* w : {static_cast<QWidget*>(first_button), static_cast<QWidget*>(Prev_button),
                       static_cast<QWidget*>(next_button), static_cast<QWidget*>(last_button),
                       static_cast<QWidget*>(go_button), static_cast<QWidget*>(page_field)})
        w->setEnabled(false);
}

// ---- Loading

void PdfViewWindow::pdf_view_button_Action()
{
    const QStringList chosen = run_button::chooseDocuments(QStringLiteral("Select a PDF file to view"));
    if (!chosen.isEmpty())
        startLoad(chosen.first());
}

void PdfViewWindow::pdf_view_button_DragEnter(const QStringList& paths)
{
    ui::showDragFeedback(pdf_view_button, paths, {QStringLiteral("pdf")});
}

void PdfViewWindow::pdf_view_button_DragExit() { ui::clearDragFeedback(pdf_view_button); }

void PdfViewWindow::pdf_view_button_DropObject(const QStringList& paths)
{
    ui::clearDragFeedback(pdf_view_button);
    if (!paths.isEmpty())
        startLoad(paths.first());
}

void PdfViewWindow::pdf_canvas_DropObject(const QStringList& paths)
{
    if (!paths.isEmpty())
        startLoad(paths.first());
}

void PdfViewWindow::startLoad(const QString& file)
{
    releaseDocument();
    viewing = true;
    view_pdf = file;
    ui::setValue(zoom, 100);
    view.zoom = 1.0;
    do_view_action();
}

void PdfViewWindow::do_view_action()
{
    if (!Module1::pdfo) {
        viewing = false;
        ui::dialogs().message(QStringLiteral("The PDF engine is not available."));
        return;
    }
    PdfEngine& e = *Module1::pdfo;
    e.CreateNewPDF();
    e.SetImportFlags(0x80000000u);
    const int handle = e.OpenImportFile(view_pdf, 0, QString());
    if (handle >= 0)
        e.ImportPDFFile(1, 1.0, 1.0);
    const int n = handle >= 0 ? e.GetPageCount() : 0;

    clearHandOverLists();
    margin_box->removeAllRows();
    for (QLineEdit* f : {min_lm, min_rm, min_tm, min_bm, max_lm, max_rm, max_tm, max_bm})
        f->clear();

    if (n <= 0) {
        // Nothing to show: the viewer goes back to empty.
        releaseDocument();
        disable_nav();
        view.picture = QImage();
        shownPage = 0;
        view.fitted = {};
        for (const auto& [i, line] : Frame)
            line->hide();
        px_0->clear();
        py_0->clear();
        view.notify();
        Module1::pdf_name.clear();
        pdf_view_button->setText(QStringLiteral("Select PDF"));
        ui::dialogs().message(window_kit::unopenedText(view_pdf, handle < 0 ? handle : 0));
        return;
    }
    pdf_view_button->setText(n == 1 ? QStringLiteral("PDF Loaded - 1 page")
                                    : QStringLiteral("PDF Loaded - ") + QString::number(n)
                                          + QStringLiteral(" pages"));
    enable_nav();
    pcw = pdf_canvas->width();
    pch = pdf_canvas->height();
    pres = num::val(view_res->text());
    const QString align = align_menu->currentText();
    for (int i = 1; i <= n; ++i) {
        Module1::pdf_angle.append(0);
        Module1::pdf_left.append(0);
        Module1::pdf_right.append(0);
        Module1::pdf_top.append(0);
        Module1::pdf_bottom.append(0);
        Module1::pdf_align.append(align);
        addMarginRow({QString::number(i), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                      QStringLiteral("0"), align, QString()});
    }
    shownPage = 0;
    first_button->click();
    Module1::pdf_name = view_pdf;
}

// ---- Fitting, zoom and scrolling

void PdfViewWindow::scale_pic()
{
    const double W = view.picture.width(), H = view.picture.height();
    const QSizeF fit = viewer::layOutCanvas(pdf_canvas, hor, ver, view.picture.size(), cmax_w, cmax_h);
    view.fitted = QRectF(0, 0, fit.width(), fit.height());
    const int cw = pdf_canvas->width(), ch = pdf_canvas->height();
    const int L = pdf_canvas->x(), T = pdf_canvas->y();
    view.centreX = view.pictureX = W / 2;
    view.centreY = view.pictureY = H / 2;
    // The scroll ranges follow the picture now shown, centred.
    viewer::centreScrollBars(hor, ver, view.picture.size(), view.zoom, true);
    const double res = num::val(shownRes);
    px_0->setText(num::format(72.0 / res * Module1::pref_units(W), QStringLiteral("0.00")));
    py_0->setText(num::format(72.0 / res * Module1::pref_units(H), QStringLiteral("0.00")));
    const int row = int(std::trunc(num::val(page_field->text()))) - 1;
    const QString t = row >= 0 && row < margin_box->rowCount() ? margin_box->cell(row, 5) : QString();
    const int at = Module1::ali_array.indexOf(t);
    ui::setIndex(align_menu, at >= 0 ? at : Module1::ali_array.indexOf(QStringLiteral("TOP CENTRE")));
    const QPoint a(L, T), b(L, T + ch), c(L + cw, T + ch), d(L + cw, T);
    auto line = [this](int i, QPoint from, QPoint to) {
        QFrame* f = Frame(i);
        f->setGeometry(QRect(from, to).normalized().adjusted(0, 0, 1, 1));
        f->show();
        f->raise();
    };
    line(0, a, b);
    line(1, b, c);
    line(2, c, d);
    line(3, d, a);
}

void PdfViewWindow::zoom_ValueChanged()
{
    if (view_pdf.isEmpty() || view.picture.isNull())
        return;
    view.zoom = zoom->value() / 100.0;
    viewer::centreScrollBars(hor, ver, view.picture.size(), view.zoom, false);
    view.notify();
}

void PdfViewWindow::live_Action() { zoom->setTracking(live->isChecked()); }

void PdfViewWindow::hor_ValueChanged()
{
    view.centreX = hor->value() + view.pictureX;
    view.notify();
}

void PdfViewWindow::ver_ValueChanged()
{
    view.centreY = ver->value() + view.pictureY;
    view.notify();
}

// ---- Navigation

void PdfViewWindow::setPageField(const QString& text)
{
    page_field->setText(text);
    page_field->repaint();
}

void PdfViewWindow::first_button_Action()
{
    setPageField(QStringLiteral("1"));
    showPage();
}

void PdfViewWindow::Prev_button_Action()
{
    const double p = num::val(page_field->text());
    if (p > 1)
        setPageField(num::plain(p - 1));
    showPage();
}

void PdfViewWindow::next_button_Action()
{
    const double p = num::val(page_field->text());
    const int count = Module1::pdfo ? Module1::pdfo->GetPageCount() : 0;
    if (p < count)
        setPageField(num::plain(p + 1));
    showPage();
}

void PdfViewWindow::last_button_Action()
{
    setPageField(QString::number(Module1::pdfo ? Module1::pdfo->GetPageCount() : 0));
    showPage();
}

void PdfViewWindow::go_button_Action() { showPage(); }

void PdfViewWindow::clear_button_Action() { clear_points(); }

bool PdfViewWindow::showPage()
{
    if (!viewing || !Module1::pdfo)
        return false;
    PdfEngine& e = *Module1::pdfo;
    const double typed = std::trunc(num::val(page_field->text()));
    const int count = e.GetPageCount();
    auto refuse = [this] {
        if (shownPage > 0)
            setPageField(QString::number(shownPage));
        return false;
    };
    if (!(typed >= 1 && typed <= count))
        return refuse();
    const int P = int(typed);
    const std::optional<PdfRect> media = e.GetInBBox(P, 4);
    const std::optional<PdfRect> crop = e.GetInBBox(P, 2);
    const int turn = e.GetInOrientation(P);
    const QSizeF size = viewer::displayedSize(media, crop, turn);
    const double R = num::val(view_res->text());
    const QSize px = viewer::renderSize(size, R);
    if (px.isEmpty()) {
        ui::dialogs().message(viewer::refusedResolutionText());
        if (!shownRes.isEmpty())
            view_res->setText(shownRes);
        return refuse();
    }
    QImage picture = e.RenderPagePicture(P, px.width(), px.height(), 2, nullptr);
    if (picture.isNull())
        return refuse();
    view.picture = std::move(picture);
    shownPage = P;
    shownRes = view_res->text();
    scale_pic();
    view.notify();
    return true;
}
