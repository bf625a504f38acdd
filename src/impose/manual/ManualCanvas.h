// The manual imposition window's sheet canvas: it keeps nothing of its own
// and draws the current sheet from the page list on every paint.
#pragma once

#include "impose/manual/ManualPages.h"

#include <QWidget>

#include <functional>

class QPainter;

namespace impose::manual {

// What a picture of the sheet is drawn from besides the page list; lengths
// in millimetres, `zoom` in pixels per millimetre.
struct SheetView
{
    QString sheet_no;
    double zoom = 1;
    double sh_wd = 0, left_m = 0, top_m = 0, prt_wd = 0, prt_ht = 0;
    int current = -1;      // row outlined in red
    bool backSide = false; // the sheet seen from the back: mirrored
    bool overlap = false;  // pages filled white, later rows hiding earlier ones
};

// Draws the print area (green) and every row of the current sheet that has a
// position and is not marked "X": its outline turned by "R" about its
// (X, Y), labelled with its page number and turn.
void drawSheet(QPainter& g, const PageTable& t, const SheetView& v);

// The canvas: a transparent widget whose paint runs `paint`. A press of the
// left button goes to `mouseDown` (pixels of the canvas); when it returns
// true the moves that follow while the button is held go to `mouseDrag`.
class SheetCanvas : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void(QPainter&)> paint;
    std::function<bool(int x, int y)> mouseDown;
    std::function<void(int x, int y)> mouseDrag;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool m_dragging = false;
};

} // namespace impose::manual
