#include "marks/add_text/AddTextWindow.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/page_list.h"
#include "window_kit/FormControls.h"
#include "window_kit/HandlerWiring.h"
#include "marks/add_text/AddTextLayout.h"
#include "marks/shared/GradientStopEditor.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

AddTextWindow::AddTextWindow()
    : ModuleWindow(QStringLiteral("add_text"), QStringLiteral("Add Text"))
{
    add_text_layout::build(this);
    bindShared({QStringLiteral("Select PDF files to add text")});
    bindControls();
    gradientEditor = new gradient::GradientStopEditor(
        this,
        {gradient_box, gr_add, gr_del, PushButton3, linear, Radial, ang_menu, ang_rad,
         ang_rad_label},
        [this] { return text_col->text(); }, gradient::GradientStopEditor::Rules{});
    Timer1->setProperty("tvCreated", 87); // the last control of the window
    for (QLineEdit* f : {p_x, p_y, prefix_text, num_start, pg_qty, digits, p_lead, p_kern})
        wiring::selectAllOnFocus(f);
    connectHandlers();
}

AddTextWindow::~AddTextWindow() = default;

void AddTextWindow::bindControls()
{
    TV_BIND(TabPanel1); TV_BIND(Label1); TV_BIND(Label11); TV_BIND(Canvas1);
    TV_BIND(text_color_picker); TV_BIND(Label12); TV_BIND(text_size); TV_BIND(Label13);
    TV_BIND(font_name); TV_BIND(Label14); TV_BIND(Label15); TV_BIND(text_align); TV_BIND(Label16);
    TV_BIND(p_y); TV_BIND(Label17); TV_BIND(p_x); TV_BIND(Label18); TV_BIND(suffix_text);
    TV_BIND(Label19); TV_BIND(prefix_text); TV_BIND(Label20); TV_BIND(num_start); TV_BIND(Label23);
    TV_BIND(field); TV_BIND(field_label); TV_BIND(data_file); TV_BIND(Label24); TV_BIND(qty_label);
    TV_BIND(pg_qty); TV_BIND(digits); TV_BIND(Label22); TV_BIND(rot); TV_BIND(Label21);
    TV_BIND(pg_no); TV_BIND(text_col); TV_BIND(p_lead); TV_BIND(Label25); TV_BIND(Label26);
    TV_BIND(first_page); TV_BIND(Label27); TV_BIND(fill_opacity); TV_BIND(fill_opacity_slider);
    TV_BIND(stroke_color_picker); TV_BIND(Label28); TV_BIND(Label29); TV_BIND(stroke_opacity);
    TV_BIND(stroke_opacity_slider); TV_BIND(stroke_col); TV_BIND(Label30); TV_BIND(stroke_width);
    TV_BIND(Label31); TV_BIND(of_pages); TV_BIND(pg_label); TV_BIND(increase_by); TV_BIND(Label32);
    TV_BIND(p_kern); TV_BIND(Label33); TV_BIND(Label34); TV_BIND(kern_align); TV_BIND(d_page);
    TV_BIND(page_label); TV_BIND(gradient_box); TV_BIND(Label35); TV_BIND(PushButton3);
    TV_BIND(linear); TV_BIND(Radial); TV_BIND(ang_rad_label); TV_BIND(PushButton4);
    TV_BIND(only_selected); TV_BIND(font_type); TV_BIND(ang_rad); TV_BIND(ang_menu); TV_BIND(gr_del);
    TV_BIND(gr_add); TV_BIND(Label36); TV_BIND(Label37);
    odd_even = form_controls::controlSet<QRadioButton>(this, "odd_even");
}

void AddTextWindow::connectHandlers()
{
    using W = AddTextWindow;
    wiring::onChoose(this, odd_even, &W::odd_even_Action);
    wiring::onRow(this, text_color_picker, &W::text_color_picker_Change);
    wiring::onRow(this, stroke_color_picker, &W::stroke_color_picker_Change);
    wiring::onText(this, fill_opacity, &W::fill_opacity_TextChange);
    wiring::onText(this, stroke_opacity, &W::stroke_opacity_TextChange);
    wiring::onSlide(this, fill_opacity_slider, &W::fill_opacity_slider_ValueChanged);
    wiring::onSlide(this, stroke_opacity_slider, &W::stroke_opacity_slider_ValueChanged);
    for (QLineEdit* f : {p_x, p_y, p_lead, p_kern})
        connect(f, &QLineEdit::textChanged, this, [this, f] { length_TextChange(f); });
    wiring::onText(this, num_start, &W::num_start_TextChange);
    wiring::onText(this, static_cast<QLineEdit*>(pg_no), &W::pg_no_TextChange);
    wiring::onPress(this, data_file, &W::data_file_Action);
    wiring::onPress(this, PushButton4, &W::PushButton4_Action);
}


// ---- Opening and closing

void AddTextWindow::Event_Open()
{
    beginOpening();
    progress->setVisible(false);
    {
        const QSignalBlocker block(font_name);
        font_name->clear();
        font_name->addItems(Module1::fonts);
        font_name->setCurrentIndex(int(Module1::fonts.indexOf(Module1::default_font)));
    }
    {
        const QSignalBlocker block(font_type);
        font_type->clear();
        font_type->addItems(Module1::font_types);
        font_type->setCurrentIndex(Module1::font_types.isEmpty() ? -1 : 0);
    }
    field_label->setEnabled(false);
    num_start->setFocus();
    ui::setText(p_x, QString());
    ui::setText(p_y, QString());
    datacount = 0;
    // Choosing a row the picker shows already raises no change: run the
    // handlers all the same, so the colour texts and fields match the rows.
    text_color_picker->set_color(QStringLiteral("Black"));
    text_color_picker_Change();
    stroke_color_picker->set_color(QStringLiteral("None"));
    stroke_color_picker_Change();
    // The layout has "All Pages" on already: apply its row all the same.
    odd_even_Action(2);
    for (QLabel* unit : {Label21, Label26, Label34})
        unit->setText(Module1::pref_unit);
    ui::setChecked(linear, false);
    ui::setChecked(Radial, false);
    filedata.clear();
    openStep();
}

// ---- Option fields

void AddTextWindow::text_color_picker_Change()
{
    ui::setText(text_col, text_color_picker->color_value(text_color_picker->currentIndex()));
    const bool none = text_color_picker->currentText() == QLatin1String("None");
    if (!none) {
        fill_opacity->setEnabled(true);
        fill_opacity_slider->setEnabled(true);
        if (fill_opacity->text() == QLatin1String("0"))
            ui::setText(fill_opacity, QStringLiteral("100"));
    } else {
        ui::setText(fill_opacity, QStringLiteral("0"));
        fill_opacity->setEnabled(false);
        fill_opacity_slider->setEnabled(false);
    }
}

void AddTextWindow::stroke_color_picker_Change()
{
    ui::setText(stroke_col, stroke_color_picker->color_value(stroke_color_picker->currentIndex()));
    const bool none = stroke_color_picker->currentText() == QLatin1String("None");
    if (!none) {
        stroke_opacity->setEnabled(true);
        stroke_opacity_slider->setEnabled(true);
        ui::setText(stroke_width, QStringLiteral("0.25"));
        stroke_width->setEnabled(true);
        if (stroke_opacity->text() == QLatin1String("0"))
            ui::setText(stroke_opacity, QStringLiteral("100"));
    } else {
        ui::setText(stroke_opacity, QStringLiteral("0"));
        stroke_opacity->setEnabled(false);
        stroke_opacity_slider->setEnabled(false);
        ui::setText(stroke_width, QStringLiteral("0"));
        stroke_width->setEnabled(false);
    }
}

void AddTextWindow::fill_opacity_TextChange()
{
    ui::setValue(fill_opacity_slider, int(std::trunc(num::val(fill_opacity->text()))));
}

void AddTextWindow::stroke_opacity_TextChange()
{
    ui::setValue(stroke_opacity_slider, int(std::trunc(num::val(stroke_opacity->text()))));
}

void AddTextWindow::fill_opacity_slider_ValueChanged()
{
    ui::setText(fill_opacity, QString::number(fill_opacity_slider->value()));
}

void AddTextWindow::stroke_opacity_slider_ValueChanged()
{
    ui::setText(stroke_opacity, QString::number(stroke_opacity_slider->value()));
}

void AddTextWindow::length_TextChange(QLineEdit* f)
{
    const QString tail = f->text().right(2).toLower();
    if (tail == QLatin1String("in") || tail == QLatin1String("mm") || tail == QLatin1String("cm"))
        ui::setText(f, Module1::convert_units(f->text()));
}

void AddTextWindow::num_start_TextChange()
{
    const QString t = num_start->text();
    if (t == QLatin1String("Data"))
        return;
    if (t.size() > num::val(digits->text()))
        ui::setText(digits, QString::number(t.size()));
    else if (t.isEmpty())
        ui::setText(digits, QString());
}

void AddTextWindow::pg_no_TextChange()
{
    const QString t = pg_no->text();
    if (t.compare(QLatin1String("R"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("L"), Qt::CaseInsensitive) == 0) {
        ui::setText(pg_no, QStringLiteral("Right,Left"));
        return;
    }
    if (t.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0) {
        ui::setText(pg_no, QStringLiteral("Bottom,Top"));
        return;
    }
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('-')) || t.isEmpty()) {
        ui::setText(pg_qty, QString());
        pg_qty->setEnabled(false);
    } else {
        pg_qty->setEnabled(true);
    }
}

void AddTextWindow::odd_even_Action(int)
{
    auto on = [this](int i) { return odd_even(i) && odd_even(i)->isChecked(); };
    if (!on(0) && !on(2)) {
        ui::setChecked(first_page, false);
        first_page->setVisible(false);
    }
    auto fixed = [this](const char* word) {
        ui::setText(pg_no, QString::fromLatin1(word));
        pg_no->setEnabled(false);
        ui::setText(pg_qty, QString());
        pg_qty->setEnabled(false);
    };
    if (on(2)) {
        fixed("All");
    } else if (on(0)) {
        fixed("Odd");
    } else if (on(1)) {
        fixed("Even");
    } else if (on(3)) {
        const QString t = pg_no->text();
        if (t == QLatin1String("All") || t == QLatin1String("Odd") || t == QLatin1String("Even")) {
            ui::setText(pg_no, QStringLiteral("1"));
            pg_no->setVisible(true);
            pg_no->setEnabled(true);
            pg_no->setFocus();
        }
        pg_qty->setEnabled(true);
    } else {
        pg_no->setEnabled(false);
        pg_qty->setEnabled(true);
        pg_qty->setVisible(false);
        qty_label->setVisible(false);
    }
}

// ---- Data file

void AddTextWindow::data_file_Action()
{
    const QStringList chosen = ui::dialogs().openFiles(
        QStringLiteral("Select a data file"),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
        QStringLiteral("Text files (*.txt *.text);;All files (*)"), false);
    // A cancelled dialog keeps the earlier import as it was.
    if (chosen.isEmpty()) {
        num_start->setFocus();
        return;
    }
    QFile file(chosen.front());
    if (!file.open(QIODevice::ReadOnly)) {
        ui::dialogs().message(QStringLiteral("Unable to read the data file ") + chosen.front()
                              + QLatin1Char('\r') + file.errorString());
        return;
    }
    QString all = QString::fromUtf8(file.readAll());
    file.close();
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = all.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    filedata = lines;
    filepage.clear();
    field_label->setVisible(false);
    field->setVisible(false);
    ui::setText(field, QString());
    if (filedata.isEmpty())
        return;
    datacount = filedata.size();
    ui::setText(pg_qty, QString::number(datacount));
    pg_qty->setVisible(true);
    pg_qty->setEnabled(true);
    if (!filedata.front().isEmpty()) {
        field_label->setVisible(true);
        field->setVisible(true);
        ui::setText(field, d_page->text() == QLatin1String("1")
                               ? QString::number(filedata.front().split(QLatin1Char('\t')).size())
                               : QStringLiteral("1"));
    }
    if (d_page->text().isEmpty()) {
        pg_no->setEnabled(true);
    } else {
        const long long p = static_cast<long long>(std::trunc(num::val(d_page->text())));
        QString list;
        for (const QString& line : std::as_const(filedata)) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            const QString v = p >= 1 && p <= fields.size() ? fields[int(p - 1)] : QString();
            if (!list.isEmpty())
                list += QLatin1Char(',');
            list += v;
            filepage.append(static_cast<long long>(std::trunc(num::val(v))));
        }
        ui::setText(pg_no, list);
        pg_no->setEnabled(false);
    }
    ui::setChecked(odd_even(3), true);
    prefix_text->setFocus();
}

void AddTextWindow::PushButton4_Action()
{
    for (QLineEdit* f : {pg_qty, d_page, static_cast<QLineEdit*>(pg_no), field})
        ui::setText(f, QString());
    filedata.clear();
    filepage.clear();
    if (odd_even(2)->isChecked())
        odd_even_Action(2);
    else
        ui::setChecked(odd_even(2), true);
}
