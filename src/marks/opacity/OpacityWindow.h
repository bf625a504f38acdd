// The opacity window "opacity": stroke and fill opacity of chosen pages of
// the PDF files dropped on its run button, and its script step.
//
// The sliders and their value fields follow each other through their change
// notifications (and the other pair too while "Same Opacity" is ticked); a
// control given the value it holds raises nothing, which ends the chain.
#pragma once

#include "marks/opacity/OpacityWriter.h"
#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSlider;
class page_list;

class OpacityWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    OpacityWindow();

    void Event_Open();

    void sides_Action(int index);
    void ex_pages_GotFocus();
    void stroke_opacity_slider_ValueChanged();
    void stroke_opacity_value_TextChange();
    void fill_opacity_slider_ValueChanged();
    void fill_opacity_value_TextChange();

    void do_action() override;
    QString scriptLine() const override;
    // Applies a parameter line as recorded: the opacity link and the page
    // choice are held back meanwhile.
    void applyScriptLine(const QString& line) override;
    page_opacity::OpacityOptions collectOptions() const;

    QString pdf_in, pdf_out;
    int sindex = 2;

    ui::ControlSet<QRadioButton> sides;
    page_list* ex_pages = nullptr;
    QSlider* stroke_opacity_slider = nullptr;
    QLineEdit* stroke_opacity_value = nullptr;
    QSlider* fill_opacity_slider = nullptr;
    QLineEdit* fill_opacity_value = nullptr;
    QCheckBox* same_value = nullptr;

private:
    void connectHandlers();
    void followField(QLineEdit* field, QSlider* own, QSlider* other);
    void followSlider(QSlider* slider, QLineEdit* own, QLineEdit* other);
    bool m_applying = false;
};
