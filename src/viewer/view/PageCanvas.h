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
    void notify() { emit changed(); }

signals:
    void changed();
};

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
    const ViewState* m_state;
    bool m_dragging = false;
};

} // namespace viewer
