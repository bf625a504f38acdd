// The script window's list boxes: a QTableWidget with the cell events the
// window handles (a click reported before the selection changes, typing in a
// value cell reported per keystroke, header presses that never sort) and,
// for "Files to Process", dropped files of accepted extensions.
#pragma once

#include <QStringList>
#include <QTableWidget>

#include <functional>

namespace script {

class CellList : public QTableWidget
{
    Q_OBJECT
public:
    CellList(QWidget* parent, const QStringList& headings);

    // Handlers; CellClick returns true when it handled the click itself.
    std::function<bool(int row, int column)> cellClick;
    std::function<void(int row, int column)> cellTextChange;
    std::function<bool(int column)> headerPressed;
    std::function<void(const QStringList& paths)> filesDropped;

    void setDropExtensions(const QStringList& lowerCaseExtensions);
    void setEditableColumn(int column) { m_editable = column; }
    // The last column takes the width the others leave, down to none (Qt's
    // stretched last section keeps a default width and scrolls sideways instead).
    void setLastColumnFills();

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
    QStringList acceptedPaths(const class QMimeData* data) const;
    QStringList m_extensions;
    int m_editable = -1;
    bool m_fillLast = false;
};

} // namespace script
