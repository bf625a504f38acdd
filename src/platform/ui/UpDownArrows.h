// The up/down arrow control: two bevelled arrow buttons stacked in one widget,
// sharing its box, each filled by its arrow,
// emitting up() and down() when pressed. It takes no keyboard focus.
#pragma once

#include <QWidget>

class QToolButton;

namespace ui {

class UpDownArrows : public QWidget
{
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    void up();
    void down();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};

} // namespace ui
