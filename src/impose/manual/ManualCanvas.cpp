#include "impose/manual/ManualCanvas.h"

#include "impose/manual/ManualGeometry.h"
#include "app/Numbers.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace impose::manual {

void drawSheet(QPainter& g, const PageTable& t, const SheetView& v)
{
    const double z = v.zoom;
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(0, 255, 0), 1));
    g.drawRect(QRectF(v.left_m * z, v.top_m * z, v.prt_wd * z, v.prt_ht * z));
    if (!(z > 0))
        return;
    const QTransform toPixels = QTransform::fromScale(z, z);
    // The label sits 5 pixels from the page's corner, inside the page.
    const double inset = 5 / std::sqrt(2.0) / z;
    for (int row = 0; row < t.count(); ++row) {
        if (t.cell(row, Sheet) != v.sheet_no || !positioned(t, row))
            continue;
        const bool current = row == v.current;
        const double w = scaledWidth(t, row);
        const double h = scaledHeight(t, row);
        const QTransform m = placement(t, row, v.sh_wd, v.backSide) * toPixels;
        g.setPen(QPen(current ? QColor(255, 0, 0) : QColor(0, 0, 0), 1));
        g.setBrush(v.overlap ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
        g.drawPolygon(m.map(QPolygonF(QRectF(0, 0, w, h))));

        const QString r = t.cell(row, R);
        QString label = t.cell(row, Page);
        if (!r.isEmpty())
            label += QStringLiteral(" - ") + r;
        const QPointF anchor = m.map(QPointF(v.backSide ? w - inset : inset, inset));
        const QFontMetricsF fm(g.font());
        g.save();
        g.setPen(current ? QColor(255, 0, 0) : QColor(0, 0, 255));
        g.translate(anchor);
        g.rotate(v.backSide ? -num::val(r) : num::val(r));
        g.drawText(QPointF(v.backSide ? -fm.horizontalAdvance(label) : 0, -fm.descent()), label);
        g.restore();
    }
}

void SheetCanvas::paintEvent(QPaintEvent*)
{
    if (!paint)
        return;
    QPainter g(this);
    paint(g);
}

void SheetCanvas::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    const QPoint p = e->position().toPoint();
    m_dragging = mouseDown && mouseDown(p.x(), p.y());
}

void SheetCanvas::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_dragging || !(e->buttons() & Qt::LeftButton))
        return;
    const QPoint p = e->position().toPoint();
    if (mouseDrag)
        mouseDrag(p.x(), p.y());
}

void SheetCanvas::mouseReleaseEvent(QMouseEvent*) { m_dragging = false; }

} // namespace impose::manual
