#include "vardata/generator/DataGeneratorWindow.h"

#include "app/App.h"
#include "app/Module1.h"
#include "app/Numbers.h"
#include "controls/HelpWindow.h"
#include "window_kit/HandlerWiring.h"
#include "window_kit/RunButton.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "vardata/generator/DataGeneratorWindowLayout.h"
#include "vardata/generator/Generators.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

DataGeneratorWindow::DataGeneratorWindow() : ui::Window(QStringLiteral("data_generator"))
{
    setWindowTitle(QStringLiteral("Data Generator"));
    setFixedSize(900, 600);
    TabPanel1 = datagen::buildLayout(this);
    auto c = [this]<class T>(T*& member, const char* name) {
        member = ui::control<T>(this, QString::fromLatin1(name));
    };
    c(help_button, "help_button");
    c(copyright_label, "copyright_label");
    c(start_num, "start_num");
    c(no_digits, "no_digits");
    c(num_count, "num_count");
    c(skip, "skip");
    c(skip_after, "skip_after");
    c(num_prefix, "num_prefix");
    c(num_suffix, "num_suffix");
    c(repeat_each, "repeat_each");
    c(repeat_after, "repeat_after");
    c(field_name, "field_name");
    c(ftypes, "ftypes");
    c(per_file, "per_file");
    c(cards_page, "cards_page");
    c(Pages_set, "Pages_set");
    c(num_line, "num_line");
    c(calendar, "calendar");
    c(random_numbers, "random_numbers");
    c(random_alpha, "random_alpha");
    c(unique, "unique");
    c(unique_digits, "unique_digits");
    c(add_to_data, "add_to_data");
    c(add_column, "add_column");
    c(add_rows, "add_rows");
    c(digit_column, "digit_column");
    c(include_start, "include_start");
    c(page_wise, "page_wise");
    c(blanks, "blanks");
    c(line_separator, "line_separator");
    c(Label40, "Label40");
    c(Label41, "Label41");

    // The text fields in the window's own order, then the other controls.
    QList<QWidget*> order;
    for (const QString& name : datagen::focusOrder())
        order << ui::control<QLineEdit>(this, name);
    for (QWidget* w : findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QLineEdit*>(w) && !order.contains(w))
            order << w;
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    setTabOrderByPlace(false);
    bindHandlers();
}

void DataGeneratorWindow::bindHandlers()
{
    using W = DataGeneratorWindow;
    wiring::onPress(this, help_button, &W::help_button_Action);
    wiring::onText(this, start_num, &W::start_num_TextChange);
    wiring::onText(this, skip, &W::skip_TextChange);
    wiring::onText(this, repeat_after, &W::repeat_after_TextChange);
    wiring::onText(this, repeat_each, &W::repeat_each_TextChange);
    wiring::onTick(this, random_numbers, &W::random_numbers_Action);
    wiring::onTick(this, random_alpha, &W::random_alpha_Action);
    wiring::onTick(this, add_column, &W::add_column_Action);
    wiring::onTick(this, add_rows, &W::add_rows_Action);
    wiring::onTick(this, add_to_data, &W::add_to_data_Action);
    wiring::onTick(this, calendar, &W::calendar_Action);
    const std::pair<const char*, void (W::*)()> buttons[] = {
        {"PushButton5", &W::PushButton5_Action},   {"PushButton12", &W::PushButton12_Action},
        {"PushButton14", &W::PushButton14_Action}, {"PushButton6", &W::PushButton6_Action},
        {"PushButton15", &W::PushButton15_Action}, {"PushButton7", &W::PushButton7_Action},
        {"PushButton8", &W::PushButton8_Action},   {"PushButton9", &W::PushButton9_Action},
        {"PushButton10", &W::PushButton10_Action}, {"PushButton11", &W::PushButton11_Action},
        {"PushButton13", &W::PushButton13_Action},
    };
    for (const auto& [name, handler] : buttons)
        wiring::onPress(this, ui::control<QPushButton>(this, QString::fromLatin1(name)), handler);
}

void DataGeneratorWindow::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    // Canvas1 draws the small logo itself.
    ui::setText(start_num, QStringLiteral("1"));
    ui::setText(skip, QString());
    ui::setText(num_count, QStringLiteral("1"));
    ui::setChecked(random_numbers, false);
    ui::setChecked(random_alpha, false);
}

void DataGeneratorWindow::Event_Close() { run_button::moduleWindowClosed(name()); }

void DataGeneratorWindow::help_button_Action() { help::showHelp(name()); }

// ---------------------------------------------------------------- options

void DataGeneratorWindow::start_num_TextChange()
{
    const QString text = start_num->text();
    if (!text.trimmed().isEmpty())
        ui::setText(no_digits, QString::number(text.toUcs4().size()));
    else if (!random_numbers->isChecked() && !random_alpha->isChecked())
        ui::setText(no_digits, QString());
}

namespace {

// Random and Random Alpha: `box` was ticked or unticked; `other` is the
// second random option.
void randomTicked(DataGeneratorWindow* w, QCheckBox* box, QCheckBox* other)
{
    if (box->isChecked()) {
        ui::setText(w->start_num, QString());
        ui::setText(w->skip, QStringLiteral("0"));
        w->skip->setEnabled(false);
        ui::setChecked(other, false);
        w->unique->setVisible(true);
        w->unique_digits->setVisible(true);
    }
    if (!w->random_numbers->isChecked() && !w->random_alpha->isChecked()) {
        w->skip->setEnabled(true);
        w->unique->setVisible(false);
        w->unique_digits->setVisible(false);
    }
}

// Add Column and Add to Data: ticked, the other two boxes are unticked and
// Count is emptied and disabled; unticked, Count reads "1" and is enabled.
void followsExistingFile(DataGeneratorWindow* w, QCheckBox* box, QCheckBox* other)
{
    if (box->isChecked()) {
        ui::setChecked(other, false);
        ui::setChecked(w->add_rows, false);
        ui::setText(w->num_count, QString());
        w->num_count->setEnabled(false);
    } else {
        ui::setText(w->num_count, QStringLiteral("1"));
        w->num_count->setEnabled(true);
    }
}

// Repeat each and Repeat after: text in one empties and disables the other.
void excludesOther(QLineEdit* field, QLineEdit* other)
{
    if (field->text().isEmpty()) {
        other->setEnabled(true);
    } else {
        ui::setText(other, QString());
        other->setEnabled(false);
    }
}

} // namespace

void DataGeneratorWindow::random_numbers_Action() { randomTicked(this, random_numbers, random_alpha); }

void DataGeneratorWindow::random_alpha_Action() { randomTicked(this, random_alpha, random_numbers); }

void DataGeneratorWindow::skip_TextChange()
{
    if (num::val(skip->text()) != 0) {
        ui::setChecked(random_numbers, false);
        random_numbers->setEnabled(false);
        ui::setChecked(random_alpha, false);
        random_alpha->setEnabled(false);
        ui::setChecked(unique, false);
        unique->setEnabled(false);
        ui::setText(cards_page, QStringLiteral("1"));
        ui::setText(skip_after, QStringLiteral("1"));
        skip_after->setEnabled(true);
    } else {
        random_numbers->setEnabled(true);
        random_alpha->setEnabled(true);
        unique->setEnabled(true);
        ui::setText(skip_after, QString());
        skip_after->setEnabled(false);
    }
}

void DataGeneratorWindow::add_column_Action() { followsExistingFile(this, add_column, add_to_data); }

void DataGeneratorWindow::add_to_data_Action() { followsExistingFile(this, add_to_data, add_column); }

void DataGeneratorWindow::add_rows_Action()
{
    if (!add_rows->isChecked())
        return;
    ui::setChecked(add_to_data, false);
    ui::setChecked(add_column, false);
}

void DataGeneratorWindow::repeat_each_TextChange() { excludesOther(repeat_each, repeat_after); }

void DataGeneratorWindow::repeat_after_TextChange() { excludesOther(repeat_after, repeat_each); }

void DataGeneratorWindow::calendar_Action()
{
    const bool on = calendar->isChecked();
    Label40->setText(on ? QStringLiteral("Start Dt.") : QStringLiteral("Prefix"));
    Label41->setText(on ? QStringLiteral("End Dt.") : QStringLiteral("Suffix"));
}

// ---------------------------------------------------------------- generation

void DataGeneratorWindow::PushButton5_Action()
{
    if (num::val(skip_after->text()) > 0)
        generate_skip_data();
    else
        generate_data();
}

void DataGeneratorWindow::PushButton12_Action() { list_folder(); }

void DataGeneratorWindow::PushButton14_Action() { generate_scratch(); }

generator::NumberOptions DataGeneratorWindow::numberOptions() const
{
    generator::NumberOptions o;
    o.start_num = start_num->text();
    o.no_digits = no_digits->text();
    o.num_count = num_count->text();
    o.num_prefix = num_prefix->text();
    o.num_suffix = num_suffix->text();
    o.field_name = field_name->text();
    o.skip = skip->text();
    o.skip_after = skip_after->text();
    o.repeat_each = repeat_each->text();
    o.repeat_after = repeat_after->text();
    o.random_numbers = random_numbers->isChecked();
    o.random_alpha = random_alpha->isChecked();
    o.unique = unique->isChecked();
    o.unique_digits = unique_digits->isChecked();
    o.add_rows = add_rows->isChecked();
    o.add_column = add_column->isChecked();
    o.add_to_data = add_to_data->isChecked();
    o.digit_column = digit_column->isChecked();
    o.calendar = calendar->isChecked();
    return o;
}

void DataGeneratorWindow::keepMasks(const generator::RunResult& r)
{
    if (!r.written)
        return;
    fs = r.masks.fs;
    min_num = r.masks.min_num;
    max_num = r.masks.max_num;
}

void DataGeneratorWindow::generate_data() { keepMasks(generator::generate_data(numberOptions(), App().randomizer())); }

void DataGeneratorWindow::generate_skip_data() { keepMasks(generator::generate_skip_data(numberOptions())); }

void DataGeneratorWindow::list_folder() { generator::list_folder(ftypes->text()); }

void DataGeneratorWindow::generate_scratch() { generator::generate_scratch(App().randomizer()); }

// ---------------------------------------------------------------- registry

DataGeneratorWindow* data_generator() { return ui::window<DataGeneratorWindow>(QStringLiteral("data_generator")); }

void registerDataGeneratorWindow()
{
    ui::registerWindow(QStringLiteral("data_generator"), [] {
        auto* w = new DataGeneratorWindow;
        w->Event_Open();
        return w;
    });
}
