#include "viewer/view/PageCanvas.h"

#include "platform/ui/FileDrop.h"
#include "viewer/view/ViewGeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace viewer {

QRectF ViewState::visible() const
{
    if (picture.isNull())
        return {};
    return visiblePart(picture.width(), picture.height(), centreX, centreY, zoom);
}

QSizeF layOutCanvas(QWidget* canvas, QScrollBar* hor, QScrollBar* ver, const QSize& picture, double maxW,
                    double maxH)
{
    const QSizeF fit = fitCanvas(picture.width(), picture.height(), maxW, maxH);
    const int cw = int(fit.width()), ch = int(fit.height());
    canvas->resize(cw, ch);
    hor->setGeometry(hor->x(), canvas->y() + ch + 5, cw, hor->height());
    ver->setGeometry(canvas->x() + cw + 5, ver->y(), ver->width(), ch);
    return fit;
}

void centreScrollBars(QScrollBar* hor, QScrollBar* ver, const QSize& picture, double zoom, bool quiet)
{
    const QSignalBlocker bh(quiet ? hor : nullptr), bv(quiet ? ver : nullptr);
    const int rx = scrollHalfRange(picture.width(), zoom), ry = scrollHalfRange(picture.height(), zoom);
    hor->setValue(0);
    hor->setRange(-rx, rx);
    ver->setValue(0);
    ver->setRange(-ry, ry);
}

PageCanvas::PageCanvas(QWidget* parent, const ViewState* state) : QWidget(parent), m_state(state)
{
    connect(state, &ViewState::changed, this, qOverload<>(&QWidget::update));
    ui::installFileDrop(this, {{}, {}, [this](const QStringList& files) {
                                   if (dropped)
                                       dropped(files);
                               }});
}

QImage PageCanvas::sharpPicture(QSizeF target, const QRectF& shown) const
{
    const ViewState& v = *m_state;
    if (!v.renderAt || shown.width() <= 0 || shown.height() <= 0)
        return {};
    const QSize whole(int(std::lround(v.picture.width() * target.width() / shown.width())),
                      int(std::lround(v.picture.height() * target.height() / shown.height())));
    if (whole.width() < 1 || whole.height() < 1 || whole.width() > kMaxPictureSide || whole.height() > kMaxPictureSide)
        return {};
    if (v.sharpFor != v.picture.cacheKey() || v.sharp.size() != whole) {
        v.sharp = v.renderAt(whole.width(), whole.height());
        v.sharpFor = v.picture.cacheKey();
    }
    return v.sharp.size() == whole ? v.sharp : QImage();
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
        const QRectF shown = m_state->visible();
        QImage sharp = sharpPicture(fit.size() * devicePixelRatioF(), shown);
        if (!sharp.isNull()) {
            const double sx = sharp.width() / double(m_state->picture.width());
            const double sy = sharp.height() / double(m_state->picture.height());
            sharp.setDevicePixelRatio(devicePixelRatioF());
            g.drawImage(fit, sharp, QRectF(shown.x() * sx, shown.y() * sy, shown.width() * sx, shown.height() * sy));
        } else {
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            g.drawImage(fit, m_state->picture, shown);
        }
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
