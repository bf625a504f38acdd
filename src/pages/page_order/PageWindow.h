// The page window "page": selected, even, odd, reversed, interleaved,
// deleted, centre-pin and calendar orders of a PDF's pages, splitting into
// several files, and the separation of black-and-white from colour pages.
//
// Nine options (the radio set even_odd) show, fill and focus the controls
// they need; handlers run whenever a value is set, by the user or by code,
// also when it does not change (choosing the chosen option runs it again).
// The run hands each document of Module1::files to the operation of the
// chosen option (ex_index).
#pragma once

#include "pages/page_order/PageOptions.h"
#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class PdfEngine;

class PageWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    PageWindow();

    void Event_Open();

    // ---- Options
    void even_odd_Action(int index);
    void ex_pages_GotFocus();
    void ex_pages_KeyUp(const QString& key);
    void last_page_Action();
    void back_Action();

    // ---- Run and script step
    void do_action() override;
    void load_script() override;
    QString scriptLine() const override;
    page_order::PageOptions collectOptions() const;

    // ---- Properties
    QString pdf_in, pdf_out;
    int ex_index = 0;
    int cfn = 0;
    QString cpin;

    // ---- Controls
    ui::ControlSet<QRadioButton> even_odd;
    QCheckBox* back = nullptr;
    QCheckBox* last_page = nullptr;
    QLabel* sec_label = nullptr;
    QLineEdit* inter_pages = nullptr;
    QLineEdit* ex_pages = nullptr;
    QLabel* Label13 = nullptr;
    QWidget* Canvas1 = nullptr;

private:
    void connectHandlers();
};

namespace page_order {

struct PageHooks;

// Splitting into several files (option 6); split_into_files unless replaced
// (tests). Cleared, the option says it is not available.
using FileSplitter = std::function<bool(PageWindow& window, const PageOptions& opt,
                                        PdfEngine& engine, const QString& pdfIn,
                                        const PageHooks& hooks)>;
void set_file_splitter(FileSplitter splitter);
const FileSplitter& file_splitter();

// Applying a replayed step's item line to the window; apply_page_step unless
// replaced. Cleared, a replayed step keeps the window's defaults and says so.
using StepReader = std::function<void(PageWindow& window, const QString& line)>;
void set_step_reader(StepReader reader);
const StepReader& step_reader();

} // namespace page_order
