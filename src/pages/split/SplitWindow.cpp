#include "pages/split/SplitWindow.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/measure.h"
#include "controls/page_list.h"
#include "window_kit/HandlerWiring.h"
#include "window_kit/FormControls.h"
#include "pages/split/SplitLayout.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/CellList.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

SplitWindow::SplitWindow()
    : ModuleWindow(QStringLiteral("split"), QStringLiteral("Split Pages"))
{
    setFirePolicy(FirePolicy::Always);
    split_layout::build(this);
    bindShared({QStringLiteral("Select PDF files to split")});
    TV_BIND(Canvas1);
    TV_BIND(cover);
    TV_BIND(split_into);
    TV_BIND(parts);
    TV_BIND(add_part);
    TV_BIND(del_part);
    TV_BIND(clear_parts);
    TV_BIND(split_load);
    TV_BIND(total_size);
    TV_BIND(total_size_label);
    TV_BIND(ignore_label);
    TV_BIND(olap_label);
    TV_BIND(olap);
    TV_BIND(olap_mlabel);
    TV_BIND(margin_label);
    TV_BIND(margin);
    TV_BIND(unit_label);
    TV_BIND(font_size);
    TV_BIND(desc);
    TV_BIND(pg_no);
    TV_BIND(ignore_other_pages);
    hor_ver = form_controls::controlSet<QRadioButton>(this, "hor_ver");
    direction = form_controls::controlSet<QCheckBox>(this, "direction");
    val_type_button = form_controls::controlSet<QRadioButton>(this, "val_type_button");
    sides = form_controls::controlSet<QRadioButton>(this, "sides");
    split_into->setReadOnly(true);
    connectHandlers();
}

void SplitWindow::connectHandlers()
{
    using W = SplitWindow;
    wiring::onChoose(this, hor_ver, &W::hor_ver_Action);
    wiring::onChoose(this, val_type_button, &W::val_type_button_Action);
    wiring::onChoose(this, sides, &W::sides_Action);
    wiring::onTickEach(this, direction, &W::direction_Action);
    wiring::onText(this, margin, &W::margin_TextChange);
    wiring::onText(this, font_size, &W::font_size_TextChange);
    wiring::onText(this, desc, &W::desc_TextChange);
    connect(split_into, &QLineEdit::textChanged, this,
            [this] { split_into_TextChange(!m_codeSetsSplitInto); });
    wiring::onPress(this, add_part, &W::add_part_Action);
    wiring::onPress(this, del_part, &W::del_part_Action);
    wiring::onPress(this, clear_parts, &W::clear_parts_Action);
    wiring::onPress(this, split_load, &W::split_load_Action);
    parts->cellClick = [this](int row, int column) { return parts_CellClick(row, column); };
    parts->cellTextChange = [this](int row, int column) { parts_CellTextChange(row, column); };
    parts->cellTextPaint = [this](QPainter& g, int row, int column, const QRect& cell) {
        return parts_CellBackgroundPaint(g, row, column, cell);
    };
}

// ---- Opening and closing

void SplitWindow::Event_Open()
{
    beginOpening();
    ui::setChecked(sides(2), true);
    progress->setVisible(false);
    val_type_button(2)->setText(QStringLiteral("Value (") + Module1::pref_unit + QLatin1Char(')'));
    for (QLabel* l : {olap_mlabel, unit_label, total_size_label})
        l->setText(Module1::pref_unit);
    ui::setChecked(val_type_button(0), true);
    Module1::scale_x = 0;
    Module1::scale_y = 0;
    split_load->setEnabled(!Module1::split_x.isEmpty() || !Module1::split_y.isEmpty());
    openStep();
}

// ---- Options

void SplitWindow::hor_ver_Action(int)
{
    // Only a change of a direction box runs its handler (plain setChecked).
    if (hor_ver(0)->isChecked()) {
        direction(0)->setText(QStringLiteral("L-R"));
        direction(1)->setText(QStringLiteral("R-L"));
        direction(0)->setChecked(true);
        direction(1)->setChecked(false);
        margin_label->setText(QStringLiteral("Bottom Margin"));
    } else {
        direction(0)->setText(QStringLiteral("B-T"));
        direction(1)->setText(QStringLiteral("T-B"));
        direction(1)->setChecked(true);
        direction(0)->setChecked(false);
        margin_label->setText(QStringLiteral("Side Margin"));
    }
}

void SplitWindow::direction_Action(int index)
{
    if (index != 0 && index != 1)
        return;
    QCheckBox* self = direction(index);
    QCheckBox* other = direction(1 - index);
    other->setChecked(!self->isChecked());
}

void SplitWindow::sides_Action(int index)
{
    ui::setChecked(ignore_other_pages, false);
    ignore_other_pages->setEnabled(true);
    switch (index) {
    case 0:
    case 1:
        ui::setText(pg_no, index == 0 ? QStringLiteral("Odd") : QStringLiteral("Even"));
        pg_no->setEnabled(false);
        break;
    case 2:
        ui::setText(pg_no, QString());
        pg_no->setEnabled(false);
        ignore_other_pages->setEnabled(false);
        break;
    case 3:
        ui::setText(pg_no, QString());
        pg_no->setEnabled(true);
        pg_no->setFocus();
        break;
    default:
        break;
    }
}

void SplitWindow::margin_TextChange()
{
    if (margin->text().isEmpty())
        ui::setText(desc, QString());
}

void SplitWindow::font_size_TextChange()
{
    if (font_size->text().isEmpty())
        ui::setText(desc, QString());
}

void SplitWindow::desc_TextChange()
{
    if (!desc->text().isEmpty() && num::val(margin->text()) == 0)
        ui::setText(margin, Module1::convert_units(QStringLiteral("5mm")));
}

// ---- Parts list

void SplitWindow::setSplitInto(const QString& text)
{
    m_codeSetsSplitInto = true;
    ui::setText(split_into, text);
    m_codeSetsSplitInto = false;
}

void SplitWindow::coverRule()
{
    ui::setChecked(cover, false);
    cover->setEnabled(num::val(split_into->text()) == 2 && val_type == page_split::Parts);
}

void SplitWindow::showOverlap(bool shown)
{
    for (QWidget* w : {static_cast<QWidget*>(olap_label), static_cast<QWidget*>(olap),
                       static_cast<QWidget*>(olap_mlabel)})
        w->setVisible(shown);
}

int SplitWindow::appendPart(const QString& text)
{
    const int row = parts->addRow({text});
    parts->item(row, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

void SplitWindow::setRows(const QStringList& texts)
{
    parts->removeAllRows();
    for (const QString& t : texts)
        appendPart(t);
}

QStringList SplitWindow::partTexts() const
{
    QStringList out;
    for (int r = 0; r < parts->rowCount(); ++r)
        out << parts->cell(r, 0);
    return out;
}

void SplitWindow::val_type_button_Action(int index)
{
    static const char* const headings[] = {"Parts", "Percentage", "Value"};
    if (index < 0 || index > 2)
        return;
    val_type = index;
    parts->setHorizontalHeaderLabels({QString::fromLatin1(headings[index])});
    switch (index) {
    case page_split::Parts:
        setRows({QStringLiteral("1"), QStringLiteral("1")});
        setSplitInto(QStringLiteral("2"));
        split_into->setReadOnly(false);
        ignore_label->setVisible(false);
        break;
    case page_split::Percentage:
        setRows({QStringLiteral("50"), QStringLiteral("50")});
        setSplitInto(QStringLiteral("2"));
        split_into->setReadOnly(true);
        ignore_label->setVisible(true);
        break;
    default:
        setRows({});
        setSplitInto(QString());
        split_into->setReadOnly(true);
        ignore_label->setVisible(true);
        break;
    }
    coverRule();
}

void SplitWindow::add_part_Action()
{
    QString text;
    if (val_type_button(0)->isChecked()) {
        text = QStringLiteral("1");
    } else if (val_type_button(2)->isChecked()) {
        text = QStringLiteral("?");
    } else {
        double rest = 100;
        for (const QString& t : partTexts())
            rest = std::trunc(rest - num::val(t));
        text = QString::number(qint64(rest));
    }
    const int row = appendPart(text);
    parts->selectRow(row);
    crow = row;
    ui::setText(olap, QStringLiteral("0"));
    showOverlap(parts->rowCount() == 2);
    parts->editCell(row, 0);
}

void SplitWindow::del_part_Action()
{
    const int rows = parts->rowCount();
    if (rows == 0)
        return;
    // A current row that is gone (the list was refilled): the last row goes.
    parts->removeRow(crow >= 0 && crow < rows ? crow : rows - 1);
    if (parts->rowCount() > 0) {
        crow = parts->rowCount() - 1;
        parts->selectRow(crow);
    }
    showOverlap(parts->rowCount() == 2);
}

void SplitWindow::clear_parts_Action() { ui::setChecked(val_type_button(val_type), true); }

bool SplitWindow::parts_CellClick(int row, int column)
{
    if (row < 0)
        return false;
    crow = row;
    parts->editCell(row, column);
    return false;
}

void SplitWindow::parts_CellTextChange(int, int)
{
    setSplitInto(QString::number(parts->rowCount()));
}

bool SplitWindow::parts_CellBackgroundPaint(QPainter& g, int, int, const QRect& cell)
{
    ui::CellList::drawCellGrid(g, cell);
    return false;
}

void SplitWindow::split_into_TextChange(bool typed)
{
    if (typed && val_type_button(0)->isChecked()) {
        parts->removeAllRows();
        const double count = std::min(num::val(split_into->text()), double(maxParts));
        for (int i = 1; count >= i; ++i)
            appendPart(QStringLiteral("1"));
    }
    coverRule();
}

void SplitWindow::split_load_Action() { increase(); }

void SplitWindow::increase()
{
    ui::setChecked(val_type_button(2), true);
    parts->removeAllRows();
    const bool across = hor_ver(0)->isChecked();
    const QList<double>& list = across ? Module1::split_x : Module1::split_y;
    if (list.isEmpty()) {
        ui::dialogs().message(QStringLiteral("No data available"));
        return;
    }
    if (total_size->text().isEmpty()) {
        for (double e : list)
            appendPart(num::format(e, QStringLiteral("-0.00")));
        setSplitInto(QString::number(list.size()));
        return;
    }
    double unmarked = 0, marked = 0;
    QStringList markedParts;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i] < 0) {
            marked += std::abs(list[i]);
            markedParts << QString::number(i + 1);
        } else {
            unmarked += list[i];
        }
    }
    const double room = num::val(total_size->text()) - unmarked;
    for (double e : list)
        appendPart(num::format(std::abs(e), QStringLiteral("-0.00")));
    setSplitInto(QString::number(list.size()));
    // Nothing marked: no part to scale.
    if (marked == 0)
        return;
    const double factor = room / marked * 100;
    ui::dialogs().message(QStringLiteral("Please scale pages ") + markedParts.join(QLatin1Char(','))
                          + (across ? QStringLiteral(" horizontally by ")
                                    : QStringLiteral(" vertically by "))
                          + num::plain(factor) + QStringLiteral("% after splitting"));
    Module1::scale_x = across ? factor : 100;
    Module1::scale_y = across ? 100 : factor;
    Module1::scale_pages = markedParts.join(QLatin1Char(','));
}
