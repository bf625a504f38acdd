#include "CellList.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace ui {

namespace {
// Editor whose typing writes the cell at once and reports each keystroke.
class TypingDelegate : public QStyledItemDelegate
{
public:
    explicit TypingDelegate(CellList* list) : QStyledItemDelegate(list), m_list(list) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        auto* ed = new QLineEdit(parent);
        const int row = index.row();
        const int col = index.column();
        CellList* list = m_list;
        QObject::connect(ed, &QLineEdit::textEdited, ed, [list, row, col](const QString& t) {
            list->setCell(row, col, t);
            if (list->cellTextChange)
                list->cellTextChange(row, col);
        });
        return ed;
    }
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (const Qt::Alignment a = m_list->columnAlignment(index.column()))
            option->displayAlignment = a;
    }
    void paint(QPainter* g, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (m_list->cellTextPaint) {
            g->save();
            const bool handled = m_list->cellTextPaint(*g, index.row(), index.column(), option.rect);
            g->restore();
            if (handled)
                return;
        }
        QStyledItemDelegate::paint(g, option, index);
    }

private:
    CellList* m_list;
};
} // namespace

CellList::CellList(QWidget* parent, const QStringList& headings) : QTableWidget(parent)
{
    setColumnCount(int(headings.size()));
    setHorizontalHeaderLabels(headings);
    verticalHeader()->hide();
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setItemDelegate(new TypingDelegate(this));
    horizontalHeader()->setStretchLastSection(true);
    viewport()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int c) {
        if (headerPressed)
            headerPressed(c);
    });
}

void CellList::setDropExtensions(const QStringList& lowerCaseExtensions)
{
    m_extensions = lowerCaseExtensions;
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

void CellList::setColumnAlignment(const QList<int>& columns, Qt::Alignment alignment)
{
    for (const int c : columns)
        m_alignment.insert(c, alignment);
    viewport()->update();
}

void CellList::setFixedColumnWidths(const QList<int>& widths)
{
    QHeaderView* h = horizontalHeader();
    h->setStretchLastSection(false);
    h->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < int(widths.size()) && c < columnCount(); ++c)
        h->resizeSection(c, widths[c]);
}

void CellList::drawCellGrid(QPainter& g, const QRect& cell)
{
    QPen pen(Qt::black);
    pen.setWidthF(0.25);
    g.setPen(pen);
    const QRectF r(cell);
    g.drawLine(r.bottomLeft(), r.topLeft());
    g.drawLine(r.topLeft(), r.topRight());
}

int CellList::addRow(const QStringList& cells)
{
    const QSignalBlocker block(this);
    const int r = rowCount();
    insertRow(r);
    for (int c = 0; c < columnCount(); ++c)
        setItem(r, c, new QTableWidgetItem(cells.value(c)));
    return r;
}

QString CellList::cell(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void CellList::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    const QSignalBlocker block(this);
    if (QTableWidgetItem* it = item(row, column))
        it->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}

int CellList::selectedRow() const
{
    const QList<QTableWidgetItem*> sel = selectedItems();
    return sel.isEmpty() ? -1 : sel.first()->row();
}

void CellList::selectRow(int row)
{
    if (row < 0 || row >= rowCount())
        clearSelection();
    else
        QTableWidget::selectRow(row);
}

void CellList::editCell(int row, int column)
{
    QPointer<CellList> self(this);
    QTimer::singleShot(0, this, [self, row, column] {
        if (self && row >= 0 && row < self->rowCount()) {
            QTableWidgetItem* it = self->item(row, column);
            if (!it) {
                self->setCell(row, column, QString());
                it = self->item(row, column);
            }
            self->editItem(it);
        }
    });
}

void CellList::setLastColumnsShare(int count)
{
    m_sharing = std::max(1, count);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setMinimumSectionSize(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fillLastColumn();
}

void CellList::fillLastColumn()
{
    const int first = std::max(0, columnCount() - m_sharing);
    const int sharing = columnCount() - first;
    if (sharing <= 0)
        return;
    int others = 0;
    for (int c = 0; c < first; ++c)
        others += columnWidth(c);
    const int rest = std::max(0, viewport()->width() - others);
    for (int c = first; c < columnCount(); ++c)
        setColumnWidth(c, c + 1 < columnCount() ? rest / sharing : rest - rest / sharing * (sharing - 1));
}

bool CellList::eventFilter(QObject* o, QEvent* e)
{
    if (o == viewport() && e->type() == QEvent::Resize && m_sharing > 0)
        fillLastColumn();
    if (o == viewport() && e->type() == QEvent::MouseButtonPress && cellClick) {
        const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
        const QModelIndex idx = indexAt(pos);
        if (cellClick(idx.isValid() ? idx.row() : -1, idx.isValid() ? idx.column() : -1))
            return true;
    }
    return QTableWidget::eventFilter(o, e);
}

QStringList CellList::acceptedPaths(const QMimeData* data, bool every) const
{
    QStringList out;
    if (!data || !data->hasUrls())
        return out;
    for (const QUrl& u : data->urls()) {
        if (!u.isLocalFile())
            continue;
        const QString p = u.toLocalFile();
        if (every || m_extensions.contains(QFileInfo(p).suffix().toLower()))
            out << p;
    }
    return out;
}

void CellList::dragEnterEvent(QDragEnterEvent* e)
{
    if (!acceptedPaths(e->mimeData()).isEmpty())
        e->acceptProposedAction();
    else
        e->ignore();
}

void CellList::dragMoveEvent(QDragMoveEvent* e)
{
    if (!acceptedPaths(e->mimeData()).isEmpty())
        e->acceptProposedAction();
    else
        e->ignore();
}

void CellList::dropEvent(QDropEvent* e)
{
    // Every file goes to the handler only when the drag was one to take.
    const bool every = m_handsEvery && !acceptedPaths(e->mimeData()).isEmpty();
    const QStringList paths = acceptedPaths(e->mimeData(), every);
    e->acceptProposedAction();
    if (filesDropped)
        filesDropped(paths);
}

} // namespace ui
