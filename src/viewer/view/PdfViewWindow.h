// The PDF page viewer "pdf_view": one PDF at a time, kept by the engine as an
// in-memory document with the file open for import; its pages rendered at
// the chosen resolution, fitted to the canvas, zoomed, scrolled and stepped
// through; presses, drags and releases on the canvas measure the page.
// The viewer records no script step.
#pragma once

#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"
#include "viewer/view/PageCanvas.h"

#include <QColor>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
namespace ui {
class CellList;
}

class PdfViewWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    PdfViewWindow();

    void Event_Open();

    // ---- Loading
    void pdf_view_button_Action();
    void pdf_view_button_DragEnter(const QStringList& paths);
    void pdf_view_button_DragExit();
    void pdf_view_button_DropObject(const QStringList& paths);
    void pdf_canvas_DropObject(const QStringList& paths);
    void startLoad(const QString& file);
    void do_view_action();
    void enable_nav();
    void disable_nav();
    void script_button_Action() override {} // the viewer is not a script step

    // ---- Fitting, zoom, scrolling
    void scale_pic();
    void zoom_ValueChanged();
    void live_Action();
    void hor_ValueChanged();
    void ver_ValueChanged();

    // ---- Navigation
    void first_button_Action();
    void Prev_button_Action();
    void next_button_Action();
    void last_button_Action();
    void go_button_Action();
    void clear_button_Action();
    // Renders the page named in page_field; false (field restored, picture
    // kept) when it names no page or the resolution is refused.
    bool showPage();

    // ---- Measuring
    bool pdf_canvas_MouseDown(int x, int y);
    void pdf_canvas_MouseDrag(int x, int y);
    void pdf_canvas_MouseUp(int x, int y);
    void p1_label_MouseDown();
    void p2_label_MouseDown();
    void Label6_MouseDown();
    void clear_points();
    void set_point_color();
    void read_white_space();
    void read_color_space();
    void measure_mode_Change();
    void anchor_Change();
    void successive_Action();
    void ssign_Change();
    void last_part_Action();
    void copied_color_MouseDown();
    void align_menu_Change();
    void o_e_Action(int index);

    // ---- Margin table
    void read_margins_Action();
    void get_margins();
    void copy_margins_Action();
    void clear_margins_Action();
    void reset_margins_Action();
    void save_data_Action();
    void load_data_Action();
    void get_range_Action();
    void PushButton1_Action();
    bool margin_box_CellClick(int row, int column);
    // A press on a range field: selects the rows whose cell in the field's
    // column reads as the field's text.
    bool range_field_MouseDown(QLineEdit* field);

    // ---- State
    bool viewing = false;
    QString view_pdf;
    viewer::ViewState view; // pdf_page, z_value, pc_x/pc_y, pic_x/pic_y, fitted size
    double cmax_w = 0, cmax_h = 0;
    double pcw = 0, pch = 0, pres = 0;
    double snapm = 0;
    qint64 c_point = 0;
    qint64 o_x = 0, o_y = 0, prev_x = 0, prev_y = 0, drect_width = 0, drect_height = 0;
    QString splitsign;
    double lastpart_x = 0, lastpart_y = 0;
    int shownPage = 0;      // page of the picture, 0 before the first
    QString shownRes;       // view_res text the picture was rendered at
    QColor swatch = Qt::white;
    int pageSet = 2;        // o_e choice
    QPointF pressed_pic;    // picture position of the last point-1 press: where scans start

    // ---- Controls
    QSlider* zoom = nullptr;
    QCheckBox* live = nullptr;
    QLineEdit *px_0 = nullptr, *py_0 = nullptr, *px_1 = nullptr, *py_1 = nullptr;
    QLineEdit *px_2 = nullptr, *py_2 = nullptr, *px_3 = nullptr, *py_3 = nullptr;
    QLabel *p1_label = nullptr, *p2_label = nullptr, *Label6 = nullptr;
    QPushButton* clear_button = nullptr;
    QScrollBar *hor = nullptr, *ver = nullptr;
    QLineEdit* view_res = nullptr;
    QLineEdit* pdf_file1 = nullptr;
    QLineEdit* page_field = nullptr;
    QPushButton *Prev_button = nullptr, *first_button = nullptr, *next_button = nullptr;
    QPushButton *last_button = nullptr, *go_button = nullptr;
    QLabel* unit_label = nullptr;
    viewer::PageCanvas* pdf_canvas = nullptr;
    QPushButton* pdf_view_button = nullptr;
    QCheckBox* successive = nullptr;
    QComboBox* measure_mode = nullptr;
    QComboBox* anchor = nullptr;
    ui::ControlSet<QFrame> Frame;
    QCheckBox* all_pages = nullptr;
    QPushButton* copy_margins = nullptr;
    QCheckBox* bounding = nullptr;
    QPushButton* clear_margins = nullptr;
    QPushButton* read_margins = nullptr;
    QComboBox* align_menu = nullptr;
    QCheckBox* snap_edge = nullptr;
    QCheckBox* copy_color = nullptr;
    QLabel* copied_color = nullptr;
    QPushButton* reset_margins = nullptr;
    QComboBox* ssign = nullptr;
    QPushButton* last_part = nullptr;
    ui::CellList* margin_box = nullptr;
    QLineEdit *min_lm = nullptr, *min_rm = nullptr, *min_tm = nullptr, *min_bm = nullptr;
    QLineEdit *max_lm = nullptr, *max_rm = nullptr, *max_tm = nullptr, *max_bm = nullptr;
    QPushButton* get_range = nullptr;
    ui::ControlSet<QRadioButton> o_e;
    QPushButton* PushButton1 = nullptr;
    QComboBox* align_change = nullptr;
    QPushButton* save_data = nullptr;
    QPushButton* load_data = nullptr;

    static constexpr int kCanvasLeft = 11, kCanvasTop = 12; // on the tab page

protected:
    void Event_Close() override;

private:
    void build();
    void connectHandlers();
    void setPageField(const QString& text);
    void releaseDocument();
    void setSwatch(const QColor& c);
    void record(); // successive parts
    void showSpan(double spanX, double spanY); // a scan's widths into px_3, py_3
    QList<QLineEdit*> pointFields() const;
    QList<QLineEdit*> rangeFields() const;
    void clearRange();
    // Table rows Copy and Clear act on; empty, after a message, when the
    // page field or the table names no row held in step by the lists.
    QList<int> marginRows(bool all);
    bool tableInStep() const;
    void setMarginRow(int row, const QStringList& margins);
    int addMarginRow(const QStringList& cells); // margin cells right-aligned
    static void clearHandOverLists();
};
