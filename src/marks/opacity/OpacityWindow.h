// The opacity window "opacity": stroke and fill opacity of chosen pages of
// the PDF files dropped on its run button, and its script step.
//
// The sliders and their value fields follow each other through their change
// notifications (and the other pair too while "Same Opacity" is ticked); a
// control given the value it holds raises nothing, which ends the chain.
#pragma once

#include "marks/opacity/OpacityWriter.h"
#include "platform/ui/ControlSet.h"
#include "platform/ui/Window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
class page_list;

class OpacityWindow : public ui::Window
{
    Q_OBJECT
public:
    OpacityWindow();

    void Event_Open();

    void help_button_Action();
    void sides_Action(int index);
    void ex_pages_GotFocus();
    void stroke_opacity_slider_ValueChanged();
    void stroke_opacity_value_TextChange();
    void fill_opacity_slider_ValueChanged();
    void fill_opacity_value_TextChange();

    void action_button_Action();
    void action_button_DragEnter(const QStringList& paths);
    void action_button_DragExit();
    void action_button_DropObject(const QStringList& paths);
    void Timer1_Action();
    void script_button_Action();
    void do_action();
    void write_script();
    void load_script();
    QString scriptLine() const;
    // Applies a parameter line as recorded: the opacity link and the page
    // choice are held back meanwhile.
    void applyScriptLine(const QString& line);
    page_opacity::OpacityOptions collectOptions() const;

    QString pdf_in, pdf_out;
    int sindex = 2;

    QPushButton* help_button = nullptr;
    QLabel* copyright_label = nullptr;
    QPushButton* script_button = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* action_button = nullptr;
    QProgressBar* progress = nullptr;
    QLineEdit* pdf_file = nullptr;
    ui::ControlSet<QRadioButton> sides;
    page_list* ex_pages = nullptr;
    QSlider* stroke_opacity_slider = nullptr;
    QLineEdit* stroke_opacity_value = nullptr;
    QSlider* fill_opacity_slider = nullptr;
    QLineEdit* fill_opacity_value = nullptr;
    QCheckBox* same_value = nullptr;

protected:
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
    void followField(QLineEdit* field, QSlider* own, QSlider* other);
    void followSlider(QSlider* slider, QLineEdit* own, QLineEdit* other);
    bool m_applying = false;
};
