// The resize window "resize": margins added or cut per side, every page set
// to one size, the page viewer's measured margins and angles applied, or the
// bleed extended with mirrored page edges (as vectors or as image strips).
//
// Five mode boxes (set_size, as_bleed_pdf, as_bleed_jpeg, crop_page,
// rotate_page) exclude one another; ticking one relabels, shows, hides and
// fills the controls it needs, unticking it empties the margin fields.
// Handlers run whenever a value is set, by the user or by code, also when it
// does not change: the opening and the replayed step rely on it.
//
// The run hands each document of Module1::files to the writer the boxes
// choose, with a snapshot of the form (collectOptions).
#pragma once

#include "pages/resize/ResizeOptions.h"
#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class color_picker;
class measure;
class measure_n;
class page_list;

class ResizeWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    ResizeWindow();

    void Event_Open();

    // ---- Options
    void sides_Action(int index);
    void pg_no_TextChange();
    // Return in a margin field copies its text into the other three.
    void margin_KeyDown(measure_n* field, int key);
    void set_size_Action();
    void anchor_Action(int index);
    void as_bleed_pdf_Action();
    void as_bleed_jpeg_Action();
    void crop_page_Action();
    void rotate_page_Action();
    void fill_color_picker_Change();
    void font_size_TextChange();

    // ---- Run and script step
    void do_action() override;
    // The step's item line as write_script writes it; applied as load_script does.
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;
    page_resize::ResizeOptions collectOptions() const;

    // ---- Properties
    QString pdf_in, pdf_out;
    qint64 anchor_index = 0;
    double min_wd = 0, min_ht = 0, max_wd = 0, max_ht = 0;

    // ---- Controls
    QWidget* Canvas1 = nullptr;
    ui::ControlSet<QRadioButton> sides;
    QLabel* label_top = nullptr;
    QLabel* label_bottom = nullptr;
    QLabel* label_left = nullptr;
    QLabel* label_right = nullptr;
    measure_n* topm = nullptr;
    measure_n* bottomm = nullptr;
    measure_n* leftm = nullptr;
    measure_n* rightm = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* set_size_label = nullptr;
    QCheckBox* set_size = nullptr;
    QGroupBox* anchor_box = nullptr;
    ui::ControlSet<QRadioButton> anchor;
    QCheckBox* mixed_alignments = nullptr;
    QCheckBox* as_bleed_pdf = nullptr;
    QCheckBox* as_bleed_jpeg = nullptr;
    QCheckBox* common = nullptr;
    QCheckBox* crop_page = nullptr;
    QCheckBox* rotate_page = nullptr;
    QLineEdit* font_size = nullptr;
    QLineEdit* desc = nullptr;
    measure* cut_mark_length = nullptr;
    QLabel* fill_label = nullptr;
    color_picker* fill_color_picker = nullptr;
    QLineEdit* fill_col = nullptr;
    page_list* pg_no = nullptr;
    QLabel* pg_label = nullptr;

private:
    void connectHandlers();
    void setMargins(const QString& text); // topm, bottomm, leftm, rightm in turn
    void enterBleed();                    // the first steps of both bleed boxes
    void leaveBleed();                    // fields emptied, fill "White" shown
    void codeMode(QCheckBox* box, QCheckBox* other, const QString& code);
};
