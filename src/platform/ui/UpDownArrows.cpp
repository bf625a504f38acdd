#include "UpDownArrows.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>

namespace ui {

namespace {

// A bevelled button filled by its arrow: the style's own arrow is a few pixels
// wide whatever the button's size, too small to see or hit in a 13-pixel box.
class ArrowButton : public QToolButton
{
public:
    ArrowButton(Qt::ArrowType arrow, QWidget* parent) : QToolButton(parent)
    {
        setArrowType(arrow);
        setFocusPolicy(Qt::NoFocus);
        setAutoRaise(false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        p.drawPrimitive(QStyle::PE_PanelButtonBevel, opt);
        // The arrow: a triangle as wide as the button less a 2-pixel margin,
        // half as high as wide, centred (shifted a pixel while pressed).
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        const qreal w = std::min(box.width(), 2 * box.height());
        const qreal h = w / 2;
        QPointF c = box.center();
        if (isDown())
            c += QPointF(1, 1);
        QPainterPath tri;
        if (arrowType() == Qt::UpArrow) {
            tri.moveTo(c.x() - w / 2, c.y() + h / 2);
            tri.lineTo(c.x() + w / 2, c.y() + h / 2);
            tri.lineTo(c.x(), c.y() - h / 2);
        } else {
            tri.moveTo(c.x() - w / 2, c.y() - h / 2);
            tri.lineTo(c.x() + w / 2, c.y() - h / 2);
            tri.lineTo(c.x(), c.y() + h / 2);
        }
        tri.closeSubpath();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
        p.drawPath(tri);
    }
};

} // namespace

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_up = new ArrowButton(Qt::UpArrow, this);
    m_down = new ArrowButton(Qt::DownArrow, this);
    m_up->setObjectName("up");
    m_down->setObjectName("down");
    connect(m_up, &QToolButton::clicked, this, &UpDownArrows::up);
    connect(m_down, &QToolButton::clicked, this, &UpDownArrows::down);
}

void UpDownArrows::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The two buttons share the control's box: up on top, down below.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

} // namespace ui
