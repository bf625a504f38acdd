// The data generator window "data_generator": generation options that keep
// one another consistent, and the tools that combine, collate, split and
// convert data files. Handlers run when a value changes, by the operator or
// by code (a handler's change to another control runs that control's handler
// at once); a value set to what it already holds runs nothing. The window has
// no run button, no script step and takes no dropped files; every tool asks
// for its files in dialogs and ends with a message.
#pragma once

#include "platform/ui/Window.h"
#include "vardata/generator/NumberData.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class DataGeneratorWindow : public ui::Window
{
    Q_OBJECT
public:
    DataGeneratorWindow();

    void Event_Open();
    void help_button_Action();

    // Generation options (their chains: each change runs the handlers of the
    // controls it changes).
    void start_num_TextChange();
    void random_numbers_Action();
    void random_alpha_Action();
    void skip_TextChange();
    void add_column_Action();
    void add_to_data_Action();
    void add_rows_Action();
    void repeat_each_TextChange();
    void repeat_after_TextChange();
    void calendar_Action();

    // GENERATE DATA (skip numbering when "after" is above 0), LIST FOLDER,
    // GENERATE SCRATCH DATA and the routines they run.
    void PushButton5_Action();
    void PushButton12_Action();
    void PushButton14_Action();
    void generate_data();
    void generate_skip_data();
    void list_folder();
    void generate_scratch();

    // The tools on data files.
    void PushButton6_Action();  // ROW WISE
    void PushButton15_Action(); // INTERLEAVE
    void PushButton7_Action();  // APPEND FILES
    void PushButton8_Action();  // COLLATE DATA
    void PushButton9_Action();  // SPLIT FILE
    void PushButton10_Action(); // LINE TO TAB
    void PushButton11_Action(); // TAB TO LINE
    void PushButton13_Action(); // NUMBER TO TAB

    // The number format, lowest and highest random number of the generation
    // routines; empty when the window is built.
    QString fs, min_num, max_num;

    QPushButton* help_button = nullptr;
    QLabel* copyright_label = nullptr;
    QTabWidget* TabPanel1 = nullptr;
    QLineEdit *start_num = nullptr, *no_digits = nullptr, *num_count = nullptr, *skip = nullptr,
              *skip_after = nullptr, *num_prefix = nullptr, *num_suffix = nullptr, *repeat_each = nullptr,
              *repeat_after = nullptr, *field_name = nullptr, *ftypes = nullptr, *per_file = nullptr,
              *cards_page = nullptr, *Pages_set = nullptr, *num_line = nullptr;
    QCheckBox *calendar = nullptr, *random_numbers = nullptr, *random_alpha = nullptr, *unique = nullptr,
              *unique_digits = nullptr, *add_to_data = nullptr, *add_column = nullptr, *add_rows = nullptr,
              *digit_column = nullptr, *include_start = nullptr, *page_wise = nullptr, *blanks = nullptr,
              *line_separator = nullptr;
    QLabel *Label40 = nullptr, *Label41 = nullptr;

protected:
    void Event_Close() override;

private:
    void bindHandlers();
    // The generation options as the controls hold them now.
    generator::NumberOptions numberOptions() const;
    // A written run's masks become the window's `fs`, `min_num`, `max_num`.
    void keepMasks(const generator::RunResult& r);
    // ROW WISE and INTERLEAVE (`separator` TAB or CR), or APPEND FILES (0).
    void combine(char separator);
};

// The open data generator window, or a new one.
DataGeneratorWindow* data_generator();

// Registers "data_generator" with the window registry.
void registerDataGeneratorWindow();
