#include "impose/manual/ManualCanvas.h"

#include "app/Numbers.h"

#include <QPainter>

namespace impose::manual {

void drawSheet(QPainter& g, const PageTable& t, const SheetView& v)
{
    const double z = v.zoom;
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(0, 255, 0), 1));
    g.drawRect(QRectF(v.left_m * z, v.top_m * z, v.prt_wd * z, v.prt_ht * z));
    for (int row = 0; row < t.count(); ++row) {
        const QString r = t.cell(row, R);
        if (r == QLatin1String("X") || t.cell(row, Sheet) != v.sheet_no
            || t.cell(row, X).isEmpty() || t.cell(row, Y).isEmpty())
            continue;
        const bool current = row == v.current;
        const double s = t.num(row, Scale);
        const double w = t.num(row, Width) * s * z;
        const double h = t.num(row, Height) * s * z;
        const double x = v.backSide ? (v.sh_wd - t.num(row, X)) * z : t.num(row, X) * z;
        const double turn = num::val(r);
        g.save();
        g.translate(x, t.num(row, Y) * z);
        // The page lies right of and above its corner and turns clockwise
        // about it; from the back it lies to the left and turns the other way.
        g.rotate(v.backSide ? -turn : turn);
        const QRectF page(v.backSide ? -w : 0, -h, w, h);
        g.setPen(QPen(current ? QColor(255, 0, 0) : QColor(0, 0, 0), 1));
        g.setBrush(v.overlap ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
        g.drawRect(page);
        QString label = t.cell(row, Page);
        if (!r.isEmpty())
            label += QStringLiteral(" - ") + r;
        g.setPen(current ? QColor(255, 0, 0) : QColor(0, 0, 255));
        const QFontMetricsF fm(g.font());
        const double lx = v.backSide ? -3.54 - fm.horizontalAdvance(label) : 3.54;
        g.drawText(QPointF(lx, -3.54 - fm.descent()), label);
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

} // namespace impose::manual
