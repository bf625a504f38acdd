#include "vardata/window/VariableDataWindow.h"

#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "controls/color_picker.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "script/StepProtocol.h"
#include "vardata/sql/get_sql.h"
#include "vardata/window/VariableDataLayout.h"
#include "vardata/window/VariableDataWindow_layout.h"
#include "vardata/window/VariableDataWindow_setting.h"
#include "vardata/window/VariableDataWindow_template.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

using namespace vardata;

namespace {

bool isPdfName(const QString& path) { return FileTypes1::Pdf().accepts(path); }

} // namespace

VariableDataWindow::VariableDataWindow()
    : ModuleWindow(QStringLiteral("variable_data"), QStringLiteral("Variable Data")), NamedHandlers(bindings())
{
    TabPanel1 = buildLayout(this);
    // The shared controls; their events are bound by name below.
    TV_BIND(action_button);
    TV_BIND(script_button);
    TV_BIND(progress);
    action_button->setFocusPolicy(Qt::NoFocus);
    control<QPushButton>("pdf_view_button")->setFocusPolicy(Qt::NoFocus);

    auto* types = control<QComboBox>("variable_type");
    types->addItems(elementTypes());
    types->setCurrentIndex(0);
    auto* functions = control<QComboBox>("function_names");
    functions->addItems(functionTemplates());
    functions->setCurrentIndex(0);
    control<QComboBox>("system_variables")->addItems(systemVariables());
    control<QComboBox>("text_styles")->addItems(textStyles());
    // Digits only, thirteen at most.
    control<QLineEdit>("num_start")
        ->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,13}"), this));
    for (const char* ro : {"px_0", "py_0", "px_1", "py_1", "px_2", "py_2", "px_3", "py_3"})
        control<QLineEdit>(ro)->setReadOnly(true);
    {
        auto* mode = control<QComboBox>("measure_mode");
        const QSignalBlocker block(mode);
        mode->setCurrentIndex(1);
        auto* anchor = control<QComboBox>("anchor");
        const QSignalBlocker blockAnchor(anchor);
        anchor->setCurrentIndex(2);
    }
    for (const char* clickable : {"p1_label", "p2_label"})
        control<QLabel>(clickable)->setCursor(Qt::PointingHandCursor);

    Timer1 = script::makeTimer1(this, script_button);
    thread_timer = new QTimer(this);
    thread_timer->setObjectName(QStringLiteral("thread_timer"));
    thread_timer->setInterval(1000);
    thread_timer->setSingleShot(false);
    connect(thread_timer, &QTimer::timeout, this, [this] { fire("thread_timer_Action"); });
    setHandler("thread_timer_Action", [this](const QVariant&) { thread_timer_Action(); });

    setHandler("help_button_Action", [this](const QVariant&) { help_button_Action(); });
    setHandler("save_settings_Action", [this](const QVariant&) { save_settings_Action(); });
    setHandler("load_settings_Action", [this](const QVariant&) { load_settings_Action(); });
    setHandler("measure_mode_Change", [this](const QVariant&) { measure_mode_Change(); });
    setHandler("enable_nav", [this](const QVariant&) { enable_nav(); });
    setHandler("disable_nav", [this](const QVariant&) { disable_nav(); });
    setHandler("PushButton12_Action", [](const QVariant&) { vardata::openSqlToTsv(); });
    setHandler("script_button_Action", [this](const QVariant&) { script_button_Action(); });
    setHandler("action_button_Action", [this](const QVariant&) { action_button_Action(); });
    setHandler("action_button_DropObject",
               [this](const QVariant& v) { action_button_DropObject(v.toStringList()); });
    setHandler("action_button_DragEnter",
               [this](const QVariant& v) { action_button_DragEnter(v.toStringList()); });
    setHandler("action_button_DragExit", [this](const QVariant&) { action_button_DragExit(); });
    setHandler("pdf_view_button_DropObject", [this](const QVariant& v) {
        templateDrop(v.toStringList(), QStringLiteral("pdf_view_button_Load"));
    });
    setHandler("pdf_canvas_DropObject", [this](const QVariant& v) {
        templateDrop(v.toStringList(), QStringLiteral("pdf_canvas_Load"));
    });
    auto cellGrid = [](const QVariant&) {}; // the lists draw their grid themselves
    for (const char* paint : {"variable_box_CellBackgroundPaint", "gradient_box_CellBackgroundPaint",
                              "orientation_CellBackgroundPaint", "data_list_CellBackgroundPaint",
                              "konstants_CellBackgroundPaint"})
        setHandler(paint, cellGrid);
    installDataHandlers();
    bindHandlers(this, Presses::GoOn);
    bindSettingTab(*this);
    bindTemplateTab(*this);
    bindLayoutTab(*this);
}

// The opening steps in their order; a value set here runs its control's
// handler when it changes the value.
void VariableDataWindow::Event_Open()
{
    const QString unit = Module1::pref_unit;
    control<QWidget>("pdf_canvas")->setAcceptDrops(true);
    control<QWidget>("pdf_view_button")->setAcceptDrops(true);
    control<QWidget>("template_button")->setAcceptDrops(true);
    f.viewing = false;
    f.cmax_w = 320;
    f.cmax_h = 460;
    control<QLabel>("copyright_label")->setText(Module1::copyright);
    init_defaults();
    ui::setChecked(control<QCheckBox>("layout"), false);
    ui::setText(control<QLineEdit>("var_start"), QStringLiteral("["));
    ui::setText(control<QLineEdit>("var_end"), QStringLiteral("]"));
    f.v_start = QStringLiteral("[");
    f.v_end = QStringLiteral("]");
    control<QLabel>("text_label")->setText(QStringLiteral("e.g. ABC [Var. Field]"));
    action_button->setAcceptDrops(true);
    progress->setVisible(false);
    control<QLineEdit>("num_start")->setFocus();
    f.datacount = 0;
    f.next_page = 2;
    f.filedata.clear();
    f.head.clear();
    auto* fonts = control<QComboBox>("font_name");
    {
        const QSignalBlocker refill(fonts);
        fonts->clear();
        fonts->addItems(Module1::fonts);
        fonts->setCurrentIndex(-1);
    }
    ui::setIndex(fonts, int(Module1::fonts.indexOf(Module1::default_font)));
    auto* styles = control<QComboBox>("font_type");
    {
        const QSignalBlocker refill(styles);
        styles->clear();
        styles->addItems(Module1::font_types);
        styles->setCurrentIndex(-1);
    }
    ui::setIndex(styles, Module1::font_types.isEmpty() ? -1 : 0);
    control<color_picker>("text_color_picker")->set_color(QStringLiteral("Black"));
    control<color_picker>("stroke_color_picker")->set_color(QStringLiteral("None"));
    ui::setChecked(control<QCheckBox>("use_as_template"), true);
    f.old_pref_unit = Module1::pref_unit;
    f.crow = -1;
    ui::setIndex(control<QComboBox>("anchor"), 2);
    ui::setChecked(control<QCheckBox>("live"), true);
    f.z_value = 1.0;
    auto* types = control<QComboBox>("variable_type");
    ui::setIndex(types, 3);
    ui::setText(control<QLineEdit>("qty_field_name"), QString());
    ui::setText(control<QLineEdit>("multiples"), QStringLiteral("1"));
    for (const char* l : {"lunits1", "lunits2", "lunits3"})
        control<QLabel>(l)->setText(unit);
    control<QLabel>("unit_label")->setText(QStringLiteral("Units : ") + unit);
    // Columns 1 to 6 right-aligned; Qt's item margin gives the 2-pixel inset.
    auto* box = control<ui::CellList>("variable_box");
    box->setColumnAlignment({1, 2, 3, 4, 5, 6}, Qt::AlignRight | Qt::AlignVCenter);
    control<QComboBox>("field_names")->setEnabled(false);
    auto* data = control<QPushButton>("data_button");
    ui::setCaption(data, QStringLiteral("Select Data File"));
    data->setEnabled(true);
    {
        const QSignalBlocker append(types);
        types->addItems(addedElementTypes());
    }
    box->setHorizontalHeaderLabels(elementHeadings(unit, QStringLiteral("Max.Wd")));
    box->removeAllRows();
    control<QComboBox>("vtext_align")->setVisible(false);
    clear_gradient();
    f.data_file.clear();
    ui::setIndex(control<QComboBox>("measure_mode"), 0);
    if (script::replaying())
        load_script();
    TabPanel1->setCurrentIndex(0);
    Timer1->start();
}

void VariableDataWindow::Event_Close()
{
    thread_timer->stop();
    Module1::pref_unit = f.old_pref_unit;
    closeTemplatePreview(*this);
    ModuleWindow::Event_Close();
}


void VariableDataWindow::templateDrop(const QStringList& paths, const QString& handler)
{
    if (paths.isEmpty())
        return;
    if (!isPdfName(paths.first())) {
        ui::dialogs().message(QStringLiteral("Template is not a PDF file."));
        return;
    }
    fire(handler, paths);
}

void VariableDataWindow::clear_gradient()
{
    control<ui::CellList>("gradient_box")->removeAllRows();
    for (const char* name : {"linear", "Radial"}) {
        auto* b = control<QCheckBox>(name);
        ui::setChecked(b, false);
        b->setEnabled(false);
    }
    auto* angles = control<QComboBox>("ang_menu");
    angles->setCurrentIndex(0);
    angles->setVisible(false);
    auto* ang = control<QLineEdit>("ang_rad");
    ui::setText(ang, QString());
    ang->setVisible(false);
    control<QLabel>("ang_rad_label")->setVisible(false);
}

namespace {

struct MeasureTexts
{
    const char* result; // Label6
    const char* enterY;
    const char* enterA;
};

// The captions of the four measuring modes.
const MeasureTexts kMeasureTexts[] = {
    {"Point", "Enter Hor. Dist", "Enter Ver. Dist"},
    {"Centre Point", "Enter Hor. Dist", "Enter Ver. Dist"},
    {"Hor & Ver Dist.", "Enter Hor. Dist", "Enter Ver. Dist"},
    {"Angle & Distance", "Enter Distance", "Enter Angle"},
};

} // namespace

// Applies the measuring mode: points cleared, point 1 current, the entry
// boxes unchecked and disabled under the mode's captions, then opened again
// while an element row is edited.
void VariableDataWindow::measure_mode_Change()
{
    for (const char* p : {"px_1", "py_1", "px_2", "py_2", "px_3", "py_3"})
        ui::setText(control<QLineEdit>(p), QString());
    f.c_point = 1;
    ui::setCaptionColor(control<QLabel>("p1_label"), QColor(0, 0, 0));
    ui::setCaptionColor(control<QLabel>("p2_label"), QColor(160, 160, 160));
    control<QLabel>("p1_label")->setText(QStringLiteral("Point 1"));
    control<QLabel>("p2_label")->setText(QStringLiteral("Point 2"));
    const int mode = std::clamp(control<QComboBox>("measure_mode")->currentIndex(), 0, 3);
    const MeasureTexts& t = kMeasureTexts[mode];
    control<QLabel>("Label6")->setText(QString::fromLatin1(t.result));
    auto* enterX = control<QCheckBox>("enter_x");
    auto* enterY = control<QCheckBox>("enter_y");
    auto* enterA = control<QCheckBox>("enter_a");
    ui::setCaption(enterX, QStringLiteral("Enter X,Y"));
    ui::setCaption(enterY, QString::fromLatin1(t.enterY));
    ui::setCaption(enterA, QString::fromLatin1(t.enterA));
    for (QCheckBox* b : {enterX, enterY, enterA}) {
        ui::setChecked(b, false);
        b->setEnabled(false);
    }
    if (control<ui::CellList>("variable_box")->rowCount() > 0 && f.crow >= 0) {
        ui::setChecked(enterX, true);
        enterX->setEnabled(true);
        ui::setChecked(enterY, mode != 0);
        enterY->setEnabled(true);
        enterA->setEnabled(true);
    }
}

void VariableDataWindow::enable_nav() { setNavEnabled(true); }

void VariableDataWindow::disable_nav() { setNavEnabled(false); }

void VariableDataWindow::setNavEnabled(bool enabled)
{
    for (const char* n : {"first_button", "Prev_button", "next_button", "last_button", "go_button",
                          "page_field"})
        control<QWidget>(n)->setEnabled(enabled);
}

void VariableDataWindow::init_defaults()
{
    auto* sets = control<QComboBox>("set_names");
    {
        const QSignalBlocker refill(sets);
        sets->clear();
        sets->addItem(QStringLiteral("Custom"));
        sets->addItems(Module1::default_group_name);
        sets->setCurrentIndex(-1);
    }
    ui::setIndex(sets, Module1::default_group_name.isEmpty() ? 0 : 1);
}

VariableDataWindow* variable_data()
{
    return ui::window<VariableDataWindow>(QStringLiteral("variable_data"));
}
