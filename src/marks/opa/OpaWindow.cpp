#include "marks/opa/OpaWindow.h"

#include "app/Module1.h"
#include "app/Numbers.h"
#include "app/Startup.h"
#include "controls/color_picker.h"
#include "controls/page_list.h"
#include "window_kit/HandlerWiring.h"
#include "marks/opa/Code128.h"
#include "marks/opa/OpaLayout.h"
#include "window_kit/FormControls.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

OpaWindow::OpaWindow()
    : ModuleWindow(QStringLiteral("opa_marks"), QStringLiteral("OPA & CNC Registration Marks"))
{
    opa_layout::build(this);
    bindShared({QStringLiteral("Select PDF files to add OPA/CNC marks"), true, false});
    TV_BIND(PushButton18);
    TV_BIND(bar_code);
    TV_BIND(PushButton17);
    TV_BIND(opa_dia);
    TV_BIND(top_margin);
    TV_BIND(side_margin);
    TV_BIND(white);
    TV_BIND(Label17);
    TV_BIND(Label15);
    TV_BIND(Label6);
    TV_BIND(Label13);
    TV_BIND(Label3);
    TV_BIND(cnc_color);
    TV_BIND(opa_color);
    TV_BIND(opa_value);
    TV_BIND(sheet_width);
    TV_BIND(sheet_height);
    TV_BIND(batch_string);
    TV_BIND(batch_no);
    TV_BIND(bar_box);
    TV_BIND(default_button);
    TV_BIND(align_menu);
    TV_BIND(ex_pages);
    opa_cnc = form_controls::controlSet<QRadioButton>(this, "opa_cnc");
    setTable(QString::fromLatin1(opa_layout::barBoxRows));
    connectHandlers();
}

OpaWindow::~OpaWindow() { restoreUnit(); }

void OpaWindow::connectHandlers()
{
    using W = OpaWindow;
    wiring::onChoose(this, opa_cnc, &W::opa_cnc_Action);
    wiring::onPress(this, PushButton17, &W::PushButton17_Action);
    wiring::onPress(this, PushButton18, &W::PushButton18_Action);
    wiring::onPress(this, default_button, &W::default_button_Action);
    wiring::onRow(this, cnc_color, &W::cnc_color_Change);
    wiring::onRow(this, opa_color, &W::opa_color_Change);
    wiring::onText(this, side_margin, &W::side_margin_TextChange);
    wiring::onText(this, top_margin, &W::top_margin_TextChange);
    wiring::onText(this, opa_dia, &W::opa_dia_TextChange);
    wiring::onText(this, sheet_width, &W::sheet_width_TextChange);
    wiring::onTick(this, bar_code, &W::bar_code_Action);
    bar_box->cellClick = [this](int row, int column) { return bar_box_CellClick(row, column); };
    bar_box->cellTextPaint = [this](QPainter& g, int row, int column, const QRect& cell) {
        return bar_box_CellBackgroundPaint(g, row, column, cell);
    };
    wiring::onFocus(this, ex_pages, &W::ex_pages_GotFocus);
}

// ---- Opening and closing

void OpaWindow::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    action_button->setAcceptDrops(true);
    progress->setVisible(false);
    Module1::filters = {QStringLiteral("FlateDecode"), QStringLiteral("ASCIIHexDecode"),
                        QStringLiteral("ASCII85Decode")};
    old_pref_unit = Module1::pref_unit;
    Module1::pref_unit = QStringLiteral("mm");
    m_unitHeld = true;
    ui::setChecked(bar_code, false);
    for (int row = 0; row < bar_box->rowCount(); ++row)
        for (int col = 1; col <= 2; ++col)
            if (auto* it = bar_box->item(row, col))
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Module1::opa_folder = QDir(startup::settingsFolder()).filePath(QStringLiteral("opa_defaults.txt"));
    read_defaults();
    default_value = QString::fromLatin1(opa_layout::barBoxRows);
    c128_code = code128::patterns();
    c128_value = code128::values();
    ui::setText(sheet_width, QStringLiteral("320"));
    ui::setText(sheet_height, QStringLiteral("475"));
    opa_dia->setFocus();
    openStep();
}

void OpaWindow::restoreUnit()
{
    if (!m_unitHeld)
        return;
    Module1::pref_unit = old_pref_unit;
    m_unitHeld = false;
}

void OpaWindow::Event_Close()
{
    restoreUnit();
    ModuleWindow::Event_Close();
}

// ---- Bar-code table

void OpaWindow::setTable(const QString& tableText)
{
    bar_box->removeAllRows();
    const QStringList lines = tableText.split(QLatin1Char('\r'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const int row = bar_box->addRow(lines[i].split(QLatin1Char('\t')));
        for (int col = 1; col <= 2; ++col)
            if (auto* it = bar_box->item(row, col))
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void OpaWindow::set_barcode()
{
    if (bar_box->rowCount() < 6)
        setTable(QString::fromLatin1(opa_layout::barBoxRows));
    auto n = [](const QLineEdit* f) { return num::val(f->text()); };
    const double W = n(sheet_width), S = n(side_margin), T = n(top_margin), D = n(opa_dia);
    auto set = [this](int row, int col, const QString& text) {
        bar_box->setCell(row, col, text);
        bar_box->item(row, col)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    set(0, 1, num::plain(W - S));
    set(1, 1, num::plain(D + T + 2.5));
    set(2, 1, QStringLiteral("15"));
    set(3, 1, opa_dia->text());
    set(4, 1, QStringLiteral("Left"));
    set(5, 1, QStringLiteral("90"));
    set(0, 2, num::plain(W - S - D - 2.5));
    set(1, 2, top_margin->text());
    set(2, 2, QStringLiteral("15"));
    set(3, 2, opa_dia->text());
    set(4, 2, QStringLiteral("Right"));
    set(5, 2, QStringLiteral("0"));
}

QList<QWidget*> OpaWindow::barCodeControls() const
{
    return {sheet_width, sheet_height, batch_string, batch_no, bar_box, default_button, align_menu};
}

void OpaWindow::bar_code_Action()
{
    const bool on = bar_code->isChecked();
    for (QWidget* w : barCodeControls())
        w->setEnabled(on);
    if (on)
        set_barcode();
}

bool OpaWindow::bar_box_CellClick(int row, int column)
{
    if (column < 1 || column > 2 || row < 0)
        return false;
    if (row == 4)
        bar_box->setCell(row, column, align_menu->currentText());
    else
        bar_box->editCell(row, column);
    return false;
}

bool OpaWindow::bar_box_CellBackgroundPaint(QPainter& g, int, int, const QRect& cell)
{
    ui::CellList::drawCellGrid(g, cell);
    return false;
}

void OpaWindow::default_button_Action() { setTable(default_value); }

// ---- Mode and settings controls

void OpaWindow::opa_cnc_Action(int index)
{
    opa = index;
    set_defaults();
}

void OpaWindow::PushButton18_Action() { set_defaults(); }

void OpaWindow::set_defaults()
{
    const bool o = opa == 0;
    Label17->setText(o ? QStringLiteral("OPA Diameter") : QStringLiteral("CNC Mark Length"));
    Label15->setText(QStringLiteral("Top Margin"));
    Label6->setText(QStringLiteral("Side Margin"));
    Label13->setText(o ? QStringLiteral("White Space") : QStringLiteral("Bottom Margin"));
    Label3->setText(o ? QStringLiteral("OPA Color") : QStringLiteral("MARK Color"));
    ui::setText(opa_dia, o ? QStringLiteral("4") : QStringLiteral("5"));
    ui::setText(top_margin, o ? QStringLiteral("13.5") : QStringLiteral("12.5"));
    ui::setText(side_margin, o ? QStringLiteral("3") : QStringLiteral("5"));
    ui::setText(white, o ? QStringLiteral("2") : QStringLiteral("12.5"));
    ui::setIndex(opa_color, 0);
    ui::setText(opa_value, QStringLiteral("0 0 0 1"));
    action_button->setText(idleCaption());
    if (o) {
        opa_color->setVisible(true);
        ui::setIndex(opa_color, 0);
        cnc_color->setVisible(false);
        bar_code->setEnabled(true);
        ui::setText(sheet_width, QStringLiteral("320"));
        ui::setText(sheet_height, QStringLiteral("475"));
        set_barcode();
    } else {
        cnc_color->setVisible(true);
        ui::setIndex(cnc_color, 0);
        opa_color->setVisible(false);
        bar_code->setEnabled(false);
        ui::setChecked(bar_code, false);
    }
}

void OpaWindow::opa_color_Change()
{
    ui::setText(opa_value, opa_color->currentText() == QLatin1String("Black") ? QStringLiteral("0 0 0 1")
                                                                              : QStringLiteral("0 1 0 0"));
}

namespace {

bool isNumber(const QString& t)
{
    bool ok = false;
    t.trimmed().toDouble(&ok);
    return ok && !t.trimmed().isEmpty();
}

// Four numbers for cyan, magenta, yellow and black.
bool isCmyk(const QString& t)
{
    const QStringList f = t.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return f.size() == 4 && std::all_of(f.begin(), f.end(), isNumber);
}

} // namespace

void OpaWindow::cnc_color_Change()
{
    // Rows without ink values ("None", "Gradient", "Random", a cancelled or
    // replayed "Custom") keep the colour the marks have.
    const QString v = cnc_color->color_value(cnc_color->currentIndex());
    if (isCmyk(v))
        ui::setText(opa_value, v);
}

void OpaWindow::top_margin_TextChange()
{
    if (bar_code->isChecked())
        set_barcode();
}

void OpaWindow::side_margin_TextChange()
{
    if (bar_code->isChecked())
        set_barcode();
}

void OpaWindow::opa_dia_TextChange()
{
    if (bar_code->isChecked())
        set_barcode();
}

void OpaWindow::sheet_width_TextChange() { set_barcode(); }

void OpaWindow::ex_pages_GotFocus()
{
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, ex_pages, [f = ex_pages] { f->selectAll(); });
}

QString OpaWindow::idleCaption() const
{
    return opa == 0 ? QStringLiteral("Add OPA Marks") : QStringLiteral("Add CNC Marks");
}
