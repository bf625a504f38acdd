#include "viewer/view/PageCanvas.h"

#include "platform/ui/FileDrop.h"
#include "viewer/view/ViewGeometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace viewer {

QRectF ViewState::visible() const
{
    if (picture.isNull())
        return {};
    return visiblePart(picture.width(), picture.height(), centreX, centreY, zoom);
}

PageCanvas::PageCanvas(QWidget* parent, const ViewState* state) : QWidget(parent), m_state(state)
{
    connect(state, &ViewState::changed, this, qOverload<>(&QWidget::update));
    ui::installFileDrop(this, {{}, {}, [this](const QStringList& files) {
                                   if (dropped)
                                       dropped(files);
                               }});
}

void PageCanvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.eraseRect(rect());
    const QRectF fit = m_state->fitted;
    g.fillRect(fit, Qt::white);
    g.setPen(Qt::black);
    g.drawRect(fit.adjusted(0, 0, -1, -1));
    if (!m_state->picture.isNull()) {
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(fit, m_state->picture, m_state->visible());
    }
    if (!m_state->band.isNull()) {
        g.setRenderHint(QPainter::SmoothPixmapTransform, false);
        g.setPen(Qt::black);
        g.drawRect(m_state->band.normalized());
    }
}

void PageCanvas::mousePressEvent(QMouseEvent* e)
{
    m_dragging = pressed && pressed(e->position().toPoint().x(), e->position().toPoint().y());
}

void PageCanvas::mouseMoveEvent(QMouseEvent* e)
{
    if (m_dragging && dragged)
        dragged(e->position().toPoint().x(), e->position().toPoint().y());
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_dragging && released)
        released(e->position().toPoint().x(), e->position().toPoint().y());
    m_dragging = false;
}

} // namespace viewer
