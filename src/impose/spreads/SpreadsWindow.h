// The spreads-to-pages window "ss_perfect": imposed books (spreads of a
// saddle-stitched or section-sewn book, side by side or one above the other)
// dropped on its run button are cut back into single pages in reading order.
//
// Two radio sets: `ss_or_perfect` (0 "Saddle Stitch", 1 "Section Sewed
// Perfect") on the tab page and `hor_ver` (0 "Horizontal", 1 "Vertical") in
// the container `Placard1`, so the two sets stay independent. Their handlers
// run when a button becomes selected, by a click or from code.
#pragma once

#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

#include <QString>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

class SpreadsWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    SpreadsWindow();

    void Event_Open();

    // Handlers
    void ss_or_perfect_Action(int index);
    void hor_ver_Action(int index);

    // Engine methods
    bool split_objects_hor();
    bool split_objects_ver();
    void write_script() override;
    void load_script() override;
    void do_action() override;

    // Working properties of a run
    QString pdf_in, pdf_out;
    std::vector<int> ipage;
    std::vector<double> p_w, p_h;
    std::vector<int> p_r;

    // Controls
    QTabWidget* TabPanel1 = nullptr;
    ui::ControlSet<QRadioButton> ss_or_perfect;
    QLabel* Label14 = nullptr;
    QLineEdit* ex_pages = nullptr;
    QLabel* Label13 = nullptr;
    QWidget* Placard1 = nullptr;
    ui::ControlSet<QRadioButton> hor_ver;
    QCheckBox* last_rotate = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Canvas1 = nullptr;

private:
    void buildControls();
    void connectHandlers();
    bool split(bool horizontal);
    void setRunCaption(const QString& caption);
};

// The window's one instance, created on first use (nullptr until
// registerImposeWindows has registered it).
SpreadsWindow* ss_perfect();
