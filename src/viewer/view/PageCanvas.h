// The viewer's page canvas: paints the part of the page picture that the
// view state shows, and the margins rubber band; hands presses, drags and
// releases on to its owner. It keeps no state of its own.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <functional>

class QScrollBar;

namespace viewer {

// What the canvas shows; `changed` is raised after every change.
class ViewState : public QObject
{
    Q_OBJECT
public:
    QImage picture;          // pdf_page; null before the first page
    double zoom = 1.0;       // z_value
    double centreX = 0;      // pc_x
    double centreY = 0;      // pc_y
    double pictureX = 0;     // pic_x: W / 2
    double pictureY = 0;     // pic_y: H / 2
    QRectF fitted;           // (0, 0, img_width, img_height)
    QRect band;              // rubber band in canvas pixels (signed size)

    // p_x, p_y, pw_width, pw_height: the part of the picture on the canvas.
    QRectF visible() const;

    // Renders the shown page whole at w x h pixels; null when it cannot.
    // The canvas draws from a rendering at the size shown (the visible part
    // one to one on the screen's pixels) rather than scaling `picture`.
    std::function<QImage(int w, int h)> renderAt;
    // The last rendering at the size shown, and the picture it was made for.
    mutable QImage sharp;
    mutable qint64 sharpFor = 0;
    void notify() { emit changed(); }

signals:
    void changed();
};

// Sizes `canvas` to a picture fitted into maxW x maxH (whole pixels) and moves
// the scroll bars 5 pixels below and right of it, as long as its sides.
// Returns the fitted size, unrounded.
QSizeF layOutCanvas(QWidget* canvas, QScrollBar* hor, QScrollBar* ver, const QSize& picture, double maxW,
                    double maxH);

// Centres the scroll bars over `picture` shown at `zoom`: value 0 in a range of
// plus and minus scrollHalfRange. Quiet: their handlers do not run.
void centreScrollBars(QScrollBar* hor, QScrollBar* ver, const QSize& picture, double zoom, bool quiet);

class PageCanvas : public QWidget
{
    Q_OBJECT
public:
    PageCanvas(QWidget* parent, const ViewState* state);

    // Press: true starts a drag whose moves and release follow.
    std::function<bool(int x, int y)> pressed;
    std::function<void(int x, int y)> dragged;
    std::function<void(int x, int y)> released;
    std::function<void(const QStringList&)> dropped;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The page rendered so that `shown` (picture pixels) fills `target`
    // device pixels; null when the view has no renderer or it is too large.
    QImage sharpPicture(QSizeF target, const QRectF& shown) const;
    const ViewState* m_state;
    bool m_dragging = false;
};

} // namespace viewer
