// The list box of the windows: a QTableWidget with the cell events the
// windows handle (a click reported before the selection changes, typing in a
// cell reported per keystroke, header presses that never sort, a hook that
// paints under each cell's text) and dropped files of accepted extensions.
// Tab and Shift+Tab move the focus out of the list as in any desktop list;
// the arrow keys move within it.
#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <QTableWidget>

#include <functional>

class QPainter;

namespace ui {

class CellList : public QTableWidget
{
    Q_OBJECT
public:
    explicit CellList(QWidget* parent, const QStringList& headings = {});

    // Handlers; CellClick runs before the list selects anything and returns
    // true when it handled the click itself (no selection, no editing).
    std::function<bool(int row, int column)> cellClick;
    // Paints on a cell before its text; true means the text is not drawn.
    std::function<bool(QPainter& g, int row, int column, const QRect& cell)> cellTextPaint;
    std::function<void(int row, int column)> cellTextChange;
    std::function<bool(int column)> headerPressed;
    std::function<void(const QStringList& paths)> filesDropped;

    void setDropExtensions(const QStringList& lowerCaseExtensions);
    // A drag is still taken only when one of its files has an accepted
    // extension; with `every` the drop then hands over every dropped file in
    // drop order (the handler sorts them out), otherwise the accepted ones.
    void setDropHandsEveryFile(bool every) { m_handsEvery = every; }
    void setEditableColumn(int column) { m_editable = column; }
    // The last column takes the width the others leave, down to none (Qt's
    // stretched last section keeps a default width and scrolls sideways instead).
    void setLastColumnFills() { setLastColumnsShare(1); }
    // The last `count` columns share that width (the last takes the odd pixels).
    void setLastColumnsShare(int count);

    // Fixed column widths in pixels that the user cannot change; the last
    // column no longer stretches, and the list scrolls when they are wider.
    void setFixedColumnWidths(const QList<int>& widths);

    // Cell text alignment of the given columns (others: Qt's default).
    void setColumnAlignment(const QList<int>& columns, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const { return m_alignment.value(column); }

    // The thin black grid of the lists (pen width 0.25) along a cell's left
    // and top edges.
    static void drawCellGrid(QPainter& g, const QRect& cell);

    // Rows from code (no handler runs).
    int addRow(const QStringList& cells);
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    void removeAllRows() { setRowCount(0); }
    int selectedRow() const;
    void selectRow(int row); // -1 clears the selection
    // Opens the in-place editor of a cell (after the current event).
    void editCell(int row, int column);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void fillLastColumn();
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QStringList acceptedPaths(const class QMimeData* data, bool every = false) const;
    QStringList m_extensions;
    QHash<int, Qt::Alignment> m_alignment;
    int m_editable = -1;
    bool m_handsEvery = false;
    int m_sharing = 0; // the last columns that share the width left; 0: none
};

} // namespace ui
