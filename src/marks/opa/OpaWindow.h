// The registration-mark window "opa_marks": settings for OPA registration
// dots or CNC marks (lengths in millimetres while the window is open, colour,
// pages), two Code 128 batch bar codes, saved defaults, the script step and
// the marking run over Module1::files.
//
// Handlers run whenever a value changes, by the user or by code; setting a
// control to the value it holds runs nothing. The settings line (script step
// and defaults file) holds thirteen items in a fixed order; values are
// checked before they are written or applied (see applySettingsLine).
#pragma once

#include "pdfreader/PdfReader.h"
#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

#include <QList>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;
class QRect;
class color_picker;
class page_list;
namespace ui {
class CellList;
}
namespace opa {
class Marker;
}

class OpaWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    OpaWindow();
    ~OpaWindow() override;

    void Event_Open();

    // ---- Bar-code table
    void set_barcode();
    void bar_code_Action();
    bool bar_box_CellClick(int row, int column);
    bool bar_box_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    void default_button_Action();

    // ---- Mode and settings controls
    void opa_cnc_Action(int index);
    void set_defaults();
    void PushButton18_Action();
    void opa_color_Change();
    void cnc_color_Change();
    void top_margin_TextChange();
    void side_margin_TextChange();
    void opa_dia_TextChange();
    void sheet_width_TextChange();
    void ex_pages_GotFocus();

    // ---- Script step and defaults file
    // The thirteen items; nullopt-like empty list when a value holds "|", "~",
    // "^" or a line break (`bad` names the item).
    QString settingsLine(QString* bad = nullptr) const;
    // Applies the items in order. `replay`: values pass through decode_desc
    // and refusals are noted for the replay's summary; otherwise they are
    // shown in a message box. False when an item was refused.
    bool applySettingsLine(const QString& line, bool replay);
    void write_script() override;
    void load_script() override;
    void write_defaults();
    void read_defaults();
    void PushButton17_Action();

    // ---- Run
    void do_action() override;
    QString idleCaption() const;

    // ---- Properties
    QString pdf_in, pdf_out;
    qint64 opa = 0;
    QString default_value;
    QStringList c128_code;
    QList<qint64> c128_value;
    QString old_pref_unit;
    pdfreader::PdfReader reader; // this window's own reader
    std::shared_ptr<opa::Marker> marker; // the file being marked

    // ---- Controls
    ui::ControlSet<QRadioButton> opa_cnc;
    QPushButton* PushButton18 = nullptr;
    QCheckBox* bar_code = nullptr;
    QPushButton* PushButton17 = nullptr;
    QLineEdit* opa_dia = nullptr;
    QLineEdit* top_margin = nullptr;
    QLineEdit* side_margin = nullptr;
    QLineEdit* white = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label3 = nullptr;
    color_picker* cnc_color = nullptr;
    QComboBox* opa_color = nullptr;
    QLineEdit* opa_value = nullptr;
    QLineEdit* sheet_width = nullptr;
    QLineEdit* sheet_height = nullptr;
    QLineEdit* batch_string = nullptr;
    QLineEdit* batch_no = nullptr;
    ui::CellList* bar_box = nullptr;
    QPushButton* default_button = nullptr;
    QComboBox* align_menu = nullptr;
    page_list* ex_pages = nullptr;

protected:
    void Event_Close() override;

private:
    void connectHandlers();
    void restoreUnit();
    void setTable(const QString& tableText); // heading line + rows, CR and tab separated
    QList<QWidget*> barCodeControls() const;
    bool m_unitHeld = false;
};
