#include "get_variables.h"

#include "VariableText.h"
#include "app/Module1.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// Draws the list's grid: a thin black line on the left and top edge of each cell.
class GridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        p->save();
        p->setPen(QPen(Qt::black, 0.25));
        const QRect r = option.rect;
        p->drawLine(r.bottomLeft(), r.topLeft());
        p->drawLine(r.topLeft(), r.topRight());
        p->restore();
    }
};

} // namespace

get_variables::get_variables(QWidget* parent) : ui::Window("get_variables", parent)
{
    setWindowTitle("Variable Input Form");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinMaxButtonsHint);
    resize(600, 294);

    m_text = ui::place<QTextEdit>(this, "TextArea1", {}, 107, 20, 387, 64);
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list = ui::place<QTableWidget>(this, "var_list", {}, 107, 96, 387, 141);
    m_list->setColumnCount(2);
    m_list->setHorizontalHeaderLabels({"Key", "Value"});
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setColumnWidth(0, 80);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setShowGrid(false);
    m_list->setSortingEnabled(false);
    m_list->setTabKeyNavigation(false); // Tab leaves the list; a cell being typed in moves on by Tab
    m_list->setDragEnabled(false);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setItemDelegate(new GridDelegate(m_list));
    m_list->viewport()->installEventFilter(this);
    auto* cancel = ui::place<QPushButton>(this, "PushButton2", "Cancel", 322, 254, 80, 20);
    auto* ok = ui::place<QPushButton>(this, "PushButton1", "OK", 414, 254, 80, 20);

    connect(ok, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(cancel, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

    // Opening
    setWindowTitle(Module1::var_text_title);
    ui::setText(m_text, Module1::var_text_template);
    v.clear();
    scan();
}

void get_variables::scan()
{
    for (const QString& name : vartext::names(Module1::var_text_template)) {
        const int row = m_list->rowCount();
        m_list->insertRow(row);
        auto* key = new QTableWidgetItem(name);
        key->setFlags(key->flags() & ~Qt::ItemIsEditable);
        m_list->setItem(row, 0, key);
        m_list->setItem(row, 1, new QTableWidgetItem(QString()));
        v << name;
    }
}

bool get_variables::var_list_CellClick(int row, int column)
{
    QTableWidgetItem* value = m_list->item(row, 1);
    if (!value)
        return false;
    if (column == 0) {
        QVariantMap in{{"get_input_text", value->text()}};
        const QVariantMap out = ui::dialogs().runDialog("get_input", in);
        const QSignalBlocker block(m_list);
        value->setText(out.value("get_input_text", value->text()).toString());
    } else {
        m_list->setCurrentItem(value);
        m_list->editItem(value);
    }
    return false;
}

bool get_variables::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex at = m_list->indexAt(me->position().toPoint());
        if (at.isValid() && var_list_CellClick(at.row(), at.column()))
            return true;
    }
    return ui::Window::eventFilter(watched, event);
}

void get_variables::PushButton1_Action()
{
    m_list->setCurrentIndex({}); // commits a value still being edited in place
    QStringList values;
    for (int row = 0; row < m_list->rowCount(); ++row)
        values << (m_list->item(row, 1) ? m_list->item(row, 1)->text() : QString());
    Module1::var_text_template = vartext::substitute(Module1::var_text_template, v, values);
    emit stored();
    close();
}

void get_variables::PushButton2_Action() { close(); }
