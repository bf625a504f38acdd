// Measuring on the page canvas: presses give points and the result of the
// measure mode; in "margins" a press, drag and release give the page's four
// margins; the point labels restart, switch to point 2 and report distances.
#include "viewer/view/PdfViewWindow.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "viewer/measure/MeasureMath.h"
#include "viewer/measure/PageScans.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using measure::Mode;

namespace {

const QString kFormat = QStringLiteral("0.00");

} // namespace

QList<QLineEdit*> PdfViewWindow::pointFields() const { return {px_1, py_1, px_2, py_2, px_3, py_3}; }

void PdfViewWindow::clear_points()
{
    for (QLineEdit* f : pointFields())
        f->setText(QString());
}

void PdfViewWindow::set_point_color()
{
    const QColor black(0, 0, 0), grey(160, 160, 160);
    if (measure_mode->currentIndex() == Mode::ColorSpace) {
        ui::setCaptionColor(p1_label, black);
        ui::setCaptionColor(p2_label, black);
        return;
    }
    ui::setCaptionColor(p1_label, c_point == 1 ? black : grey);
    ui::setCaptionColor(p2_label, c_point == 1 ? grey : black);
}

void PdfViewWindow::measure_mode_Change()
{
    clear_points();
    c_point = 1;
    set_point_color();
    {
        const QSignalBlocker b(successive);
        successive->setChecked(false);
    }
    successive->setEnabled(false);
    ssign->setEnabled(false);
    last_part->setEnabled(false);
    anchor->setEnabled(true);
    p1_label->setText(QStringLiteral("Point 1"));
    p2_label->setText(QStringLiteral("Point 2"));
    Label6->setText(QStringLiteral("Distance"));
    for (QWidget* w : {static_cast<QWidget*>(read_margins), static_cast<QWidget*>(copy_margins),
                       static_cast<QWidget*>(clear_margins), static_cast<QWidget*>(reset_margins),
                       static_cast<QWidget*>(align_menu), static_cast<QWidget*>(all_pages),
                       static_cast<QWidget*>(bounding)})
        w->setEnabled(false);
    switch (measure_mode->currentIndex()) {
    case Mode::Centre:
    case Mode::Distance:
    case Mode::AngDist:
        successive->setEnabled(true);
        ssign->setEnabled(true);
        last_part->setEnabled(true);
        break;
    case Mode::Angle:
        Label6->setText(QStringLiteral("Angle & Dist."));
        for (QWidget* w : {static_cast<QWidget*>(all_pages), static_cast<QWidget*>(copy_margins),
                           static_cast<QWidget*>(clear_margins), static_cast<QWidget*>(reset_margins)})
            w->setEnabled(true);
        break;
    case Mode::WhiteSpace:
    case Mode::ColorSpace:
        Label6->setText(QStringLiteral("Space X,Y"));
        break;
    case Mode::Margins:
        p1_label->setText(QStringLiteral("Left & Top"));
        p2_label->setText(QStringLiteral("Right & Bottom"));
        Label6->setText(QStringLiteral("Content"));
        for (QWidget* w : {static_cast<QWidget*>(read_margins), static_cast<QWidget*>(copy_margins),
                           static_cast<QWidget*>(clear_margins), static_cast<QWidget*>(reset_margins),
                           static_cast<QWidget*>(align_menu), static_cast<QWidget*>(all_pages),
                           static_cast<QWidget*>(bounding)})
            w->setEnabled(true);
        break;
    default:
        break;
    }
}

void PdfViewWindow::anchor_Change()
{
    clear_points();
    c_point = 1;
    set_point_color();
}

void PdfViewWindow::ssign_Change()
{
    if (successive->isChecked())
        splitsign = ssign->currentIndex() == 1 ? QStringLiteral("-") : QString();
}

void PdfViewWindow::successive_Action()
{
    if (successive->isChecked()) {
        px_1->setText(QStringLiteral("0"));
        py_1->setText(QStringLiteral("0"));
        c_point = 2;
        set_point_color();
        Module1::split_x.clear();
        Module1::split_y.clear();
        ssign_Change();
        lastpart_x = num::val(px_0->text());
        lastpart_y = num::val(py_0->text());
    } else {
        clear_points();
        c_point = 1;
        set_point_color();
    }
}

void PdfViewWindow::last_part_Action()
{
    px_3->setText(splitsign + num::format(lastpart_x, kFormat));
    py_3->setText(splitsign + num::format(lastpart_y, kFormat));
    Module1::split_x.append(num::val(px_3->text()));
    Module1::split_y.append(num::val(py_3->text()));
    if (ssign->currentIndex() != 0)
        splitsign = splitsign == QLatin1String("-") ? QString() : QStringLiteral("-");
}

void PdfViewWindow::setSwatch(const QColor& c)
{
    swatch = c;
    copied_color->setStyleSheet(QStringLiteral("background: %1; border: 1px solid black;").arg(c.name()));
    Module1::color_in_memory = c.rgb() & 0xffffffu;
}

void PdfViewWindow::copied_color_MouseDown() { setSwatch(Qt::white); }

void PdfViewWindow::align_menu_Change()
{
    if (margin_box->rowCount() < 1)
        return;
    const double page = num::val(page_field->text());
    const int i = int(std::trunc(page)) - 1;
    if (!(page >= 1) || i >= margin_box->rowCount() || i >= Module1::pdf_align.size()) {
        ui::dialogs().message(QStringLiteral("Please enter a page number from 1 to ")
                              + QString::number(margin_box->rowCount()) + QStringLiteral("."));
        return;
    }
    margin_box->setCell(i, 5, align_menu->currentText());
    Module1::pdf_align[i] = align_menu->currentText();
}

void PdfViewWindow::o_e_Action(int index)
{
    pageSet = index;
    for (QLineEdit* f : {min_lm, max_lm, min_rm, max_rm, min_tm, max_tm, min_bm, max_bm})
        f->clear();
}

// ---- Scans

void PdfViewWindow::showSpan(double spanX, double spanY)
{
    px_3->setText(num::format(num::val(px_0->text()) * spanX / view.picture.width(), kFormat));
    py_3->setText(num::format(num::val(py_0->text()) * spanY / view.picture.height(), kFormat));
}

// Both scans start at the pixel of the last point-1 press, whatever the origin.
void PdfViewWindow::read_white_space()
{
    const measure::Span s = measure::whiteSpace(view.picture, pressed_pic.x(), pressed_pic.y(), swatch.rgba());
    showSpan(s.x, s.y);
}

void PdfViewWindow::read_color_space()
{
    const measure::Span s = measure::colorSpace(view.picture, pressed_pic.x(), pressed_pic.y());
    showSpan(s.x, s.y);
}

// ---- Press, drag and release

bool PdfViewWindow::pdf_canvas_MouseDown(int x, int y)
{
    if (view.picture.isNull())
        return false;
    const int cw = pdf_canvas->width(), ch = pdf_canvas->height();
    if (snap_edge->isChecked()) {
        snapm = 5;
        if (x < snapm)
            x = 0;
        if (x > cw - snapm)
            x = cw;
        if (y < snapm)
            y = 0;
        if (y > ch - snapm)
            y = ch;
    }
    const int mode = measure_mode->currentIndex();
    if (mode == Mode::Margins) {
        c_point = 1;
        set_point_color();
        px_2->setText(QString());
        py_2->setText(QString());
    }
    pcw = cw;
    pch = ch;
    pres = num::val(view_res->text());
    const QSizeF picture = view.picture.size();
    const QPointF pic = measure::picturePoint(QPointF(x, y), QSizeF(pcw, pch), view.visible());
    const auto origin = measure::Origin(std::max(0, anchor->currentIndex()));

    if (c_point == 1) {
        if (mode == Mode::Margins) {
            const measure::Texts p = measure::pointTexts(pic, picture, measure::TopLeft, pres);
            px_1->setText(p.x);
            py_1->setText(p.y);
            o_x = prev_x = x + pdf_canvas->x();
            o_y = prev_y = y + pdf_canvas->y();
            drect_width = drect_height = 0;
            c_point = 2;
            set_point_color();
            return true;
        }
        const measure::Texts p = measure::pointTexts(pic, picture, origin, pres);
        px_1->setText(p.x);
        py_1->setText(p.y);
        pressed_pic = pic;
        if (copy_color->isChecked()) {
            // The pixel under the press, for every origin.
            const int col = std::clamp(int(pic.x()), 0, view.picture.width() - 1);
            const int row = std::clamp(int(pic.y()), 0, view.picture.height() - 1);
            setSwatch(QColor::fromRgba(view.picture.pixel(col, row)));
        }
        if (mode == Mode::WhiteSpace)
            read_white_space();
        else if (mode == Mode::ColorSpace)
            read_color_space();
        if (mode >= Mode::Centre && mode <= Mode::Angle) {
            c_point = 2;
            set_point_color();
        }
    } else {
        if (successive->isChecked()) {
            px_1->setText(px_2->text());
            py_1->setText(py_2->text());
        }
        // Point 2 counts from the same origin as point 1 in every mode.
        const measure::Texts p = measure::pointTexts(pic, picture, origin, pres);
        px_2->setText(p.x);
        py_2->setText(p.y);
    }
    if (mode <= Mode::Angle) {
        const measure::Texts r = measure::result(Mode(mode), {px_1->text(), py_1->text()},
                                                 {px_2->text(), py_2->text()});
        px_3->setText(r.x);
        py_3->setText(r.y);
    }
    record();
    return false;
}

void PdfViewWindow::record()
{
    if (!successive->isChecked())
        return;
    lastpart_x -= num::val(px_3->text());
    lastpart_y -= num::val(py_3->text());
    px_3->setText(splitsign + px_3->text());
    py_3->setText(splitsign + py_3->text());
    Module1::split_x.append(num::val(px_3->text()));
    Module1::split_y.append(num::val(py_3->text()));
    if (ssign->currentIndex() != 0)
        splitsign = splitsign == QLatin1String("-") ? QString() : QStringLiteral("-");
}

void PdfViewWindow::pdf_canvas_MouseDrag(int x, int y)
{
    x = std::clamp(x, 0, pdf_canvas->width());
    y = std::clamp(y, 0, pdf_canvas->height());
    const qint64 X = x + pdf_canvas->x(), Y = y + pdf_canvas->y();
    drect_width += X - prev_x;
    drect_height += Y - prev_y;
    prev_x = X;
    prev_y = Y;
    view.band = QRect(int(o_x - pdf_canvas->x()), int(o_y - pdf_canvas->y()), int(drect_width),
                      int(drect_height));
    view.notify();
}

void PdfViewWindow::pdf_canvas_MouseUp(int x, int y)
{
    x = std::clamp(x, 0, pdf_canvas->width());
    y = std::clamp(y, 0, pdf_canvas->height());
    o_x = pdf_canvas->x();
    o_y = pdf_canvas->y();
    drect_width = drect_height = 0;
    view.band = QRect();
    view.notify();
    pcw = pdf_canvas->width();
    pch = pdf_canvas->height();
    pres = num::val(view_res->text());
    if (view.picture.isNull())
        return;
    // A release beyond the picture counts as on its edge.
    QPointF pic = measure::picturePoint(QPointF(x, y), QSizeF(pcw, pch), view.visible());
    pic.setX(std::clamp(pic.x(), 0.0, double(view.picture.width())));
    pic.setY(std::clamp(pic.y(), 0.0, double(view.picture.height())));
    const measure::Texts p = measure::pointTexts(pic, view.picture.size(), measure::BottomRight, pres);
    px_2->setText(p.x);
    py_2->setText(p.y);
    // Only a page field that names a loaded page receives the margins.
    const double page = num::val(page_field->text());
    const qsizetype i = qsizetype(std::trunc(page)) - 1;
    if (!(page >= 1) || i >= Module1::pdf_left.size() || i >= Module1::pdf_right.size()
        || i >= Module1::pdf_top.size() || i >= Module1::pdf_bottom.size())
        return;
    Module1::pdf_left[i] = num::val(Module1::points(num::val(px_1->text())));
    Module1::pdf_right[i] = num::val(Module1::points(num::val(px_2->text())));
    Module1::pdf_top[i] = num::val(Module1::points(num::val(py_1->text())));
    Module1::pdf_bottom[i] = num::val(Module1::points(num::val(py_2->text())));
}

// ---- Point labels

void PdfViewWindow::p1_label_MouseDown()
{
    clear_points();
    if (successive->isChecked()) {
        for (QLineEdit* f : pointFields())
            f->setText(QStringLiteral("0"));
        c_point = 2;
    } else {
        c_point = 1;
    }
    set_point_color();
}

void PdfViewWindow::p2_label_MouseDown()
{
    if (measure_mode->currentIndex() == Mode::OnePoint)
        return;
    c_point = 2;
    set_point_color();
}

void PdfViewWindow::Label6_MouseDown()
{
    const double a = num::val(px_3->text()), b = num::val(py_3->text());
    ui::dialogs().message(QStringLiteral("Aerial Distance : ") + num::format(std::hypot(a, b), kFormat));
}
