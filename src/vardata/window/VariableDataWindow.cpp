#include "vardata/window/VariableDataWindow.h"

#include "app/Module1.h"
#include "controls/color_picker.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "script/StepProtocol.h"
#include "vardata/window/VariableDataLayout.h"
#include "window_kit/HandlerWiring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

using namespace vardata;

namespace {

bool isPdfName(const QString& path) { return path.toLower().endsWith(QLatin1String("pdf")); }

} // namespace

VariableDataWindow::VariableDataWindow()
    : ModuleWindow(QStringLiteral("variable_data"), QStringLiteral("Variable Data"))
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

    setHandler("help_button_Action", [this](const QVariant&) { help_button_Action(); });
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
                              "orientation_CellBackgroundPaint", "data_list_CellBackgroundPaint"})
        setHandler(paint, cellGrid);
    bindHandlers();
}

void VariableDataWindow::setHandler(const QString& name, Handler h) { m_handlers[name] = std::move(h); }

void VariableDataWindow::fire(const QString& name, const QVariant& arg)
{
    const auto it = m_handlers.constFind(name);
    if (it != m_handlers.constEnd() && *it)
        (*it)(arg);
}

QStringList VariableDataWindow::boundHandlers() const
{
    QStringList out;
    for (const Binding& b : bindings())
        out << QString::fromLatin1(b.handler);
    return out;
}

void VariableDataWindow::bindHandlers()
{
    QHash<QString, ui::FileDropHandlers> drops;
    for (const Binding& b : bindings()) {
        const QString control = QString::fromLatin1(b.control);
        const QString event = QString::fromLatin1(b.event);
        const QString handler = QString::fromLatin1(b.handler);
        QObject* o = findChild<QObject*>(control);
        if (!o)
            throw std::logic_error(("no control " + control).toStdString());
        auto run = [this, handler](const QVariant& v = {}) { fire(handler, v); };
        if (event == QLatin1String("Action")) {
            if (auto* check = qobject_cast<QCheckBox*>(o))
                connect(check, &QCheckBox::toggled, this, [run] { run(); });
            else
                connect(qobject_cast<QAbstractButton*>(o), &QAbstractButton::clicked, this,
                        [run] { run(); });
        } else if (event == QLatin1String("Change")) {
            connect(qobject_cast<QComboBox*>(o), &QComboBox::currentIndexChanged, this,
                    [run] { run(); });
        } else if (event == QLatin1String("TextChange")) {
            connect(qobject_cast<QLineEdit*>(o), &QLineEdit::textChanged, this, [run] { run(); });
        } else if (event == QLatin1String("ValueChanged")) {
            connect(qobject_cast<QAbstractSlider*>(o), &QAbstractSlider::valueChanged, this,
                    [run](int v) { run(v); });
        } else if (event == QLatin1String("Up") || event == QLatin1String("Down")) {
            auto* arrows = qobject_cast<ui::UpDownArrows*>(o);
            if (event == QLatin1String("Up"))
                connect(arrows, &ui::UpDownArrows::up, this, [run] { run(); });
            else
                connect(arrows, &ui::UpDownArrows::down, this, [run] { run(); });
        } else if (event == QLatin1String("CellClick")) {
            qobject_cast<ui::CellList*>(o)->cellClick = [run](int r, int c) {
                run(QPoint(c, r));
                return false;
            };
        } else if (event == QLatin1String("CellTextChange")) {
            qobject_cast<ui::CellList*>(o)->cellTextChange = [run](int r, int c) { run(QPoint(c, r)); };
        } else if (event == QLatin1String("CellBackgroundPaint")) {
            // The shared list box's grid: black lines of 0.25 along each
            // cell's left and top edges, under the text.
            qobject_cast<ui::CellList*>(o)->cellTextPaint = [run](QPainter& g, int r, int c,
                                                                  const QRect& cell) {
                ui::CellList::drawCellGrid(g, cell);
                run(QPoint(c, r));
                return false;
            };
        } else if (event == QLatin1String("DropObject")) {
            drops[control].drop = [run](const QStringList& p) { run(p); };
        } else if (event == QLatin1String("DragEnter") || event == QLatin1String("DragOver")) {
            drops[control].enter = [run](const QStringList& p) { run(p); };
        } else if (event == QLatin1String("DragExit")) {
            drops[control].leave = [run] { run(); };
        } else {
            // GotFocus, KeyUp, MouseDown, Paint: the event goes on to the control.
            auto* w = qobject_cast<QWidget*>(o);
            if (event == QLatin1String("GotFocus"))
                wiring::onEvent(w, QEvent::FocusIn, [run](QEvent*) { run(); });
            else if (event == QLatin1String("KeyUp"))
                wiring::onEvent(w, QEvent::KeyRelease,
                                [run](QEvent* e) { run(static_cast<QKeyEvent*>(e)->key()); });
            else if (event == QLatin1String("MouseDown"))
                wiring::onEvent(w, QEvent::MouseButtonPress, [run](QEvent* e) {
                    run(static_cast<QMouseEvent*>(e)->position().toPoint());
                });
            else if (event == QLatin1String("Paint"))
                wiring::onEvent(w, QEvent::Paint, [run](QEvent*) { run(); });
        }
    }
    for (auto it = drops.cbegin(); it != drops.cend(); ++it)
        ui::installFileDrop(findChild<QWidget*>(it.key()), it.value());
}

void VariableDataWindow::Event_Open()
{
    control<QLabel>("copyright_label")->setText(Module1::copyright);
    f.crow = -1;
    f.datacount = 0;
    f.next_page = 2;
    f.filedata.clear();
    f.head.clear();
    f.spot.clear();
    f.old_pref_unit = Module1::pref_unit;
    f.z_value = 1.0;
    f.cmax_w = 320;
    f.cmax_h = 460;
    f.viewing = false;
    f.data_file.clear();
    f.v_start = QStringLiteral("[");
    f.v_end = QStringLiteral("]");
    const QString unit = Module1::pref_unit;

    // VARIABLE SETTING
    action_button->setAcceptDrops(true);
    progress->setVisible(false);
    control<QLineEdit>("num_start")->setFocus();
    control<QLabel>("text_label")->setText(QStringLiteral("e.g. ABC [Var. Field]"));
    auto* fonts = control<QComboBox>("font_name");
    fonts->clear();
    fonts->addItems(Module1::fonts);
    fonts->setCurrentIndex(int(Module1::fonts.indexOf(Module1::default_font)));
    auto* styles = control<QComboBox>("font_type");
    styles->clear();
    styles->addItems(Module1::font_types);
    styles->setCurrentIndex(Module1::font_types.isEmpty() ? -1 : 0);
    control<color_picker>("text_color_picker")->set_color(QStringLiteral("Black"));
    control<color_picker>("stroke_color_picker")->set_color(QStringLiteral("None"));
    ui::setChecked(control<QCheckBox>("use_as_template"), true);
    auto* types = control<QComboBox>("variable_type");
    types->setCurrentIndex(3);
    auto* box = control<ui::CellList>("variable_box");
    box->setProperty("tvRightColumns", QVariantList{1, 2, 3, 4, 5, 6});
    control<QComboBox>("field_names")->setEnabled(false);
    types->addItems(addedElementTypes());
    box->setHorizontalHeaderLabels(elementHeadings(unit, QStringLiteral("Max.Wd")));
    box->removeAllRows();
    control<QComboBox>("vtext_align")->setVisible(false);
    clear_gradient();

    // VIEW TEMPLATE
    control<QWidget>("pdf_canvas")->setAcceptDrops(true);
    control<QWidget>("pdf_view_button")->setAcceptDrops(true);
    control<QComboBox>("anchor")->setCurrentIndex(2);
    ui::setChecked(control<QCheckBox>("live"), true);
    control<QComboBox>("measure_mode")->setCurrentIndex(0);
    control<QLabel>("unit_label")->setText(QStringLiteral("Units : ") + unit);

    // PRINT LAYOUT
    control<QWidget>("template_button")->setAcceptDrops(true);
    ui::setChecked(control<QCheckBox>("layout"), false);
    init_defaults();
    for (const char* l : {"lunits1", "lunits2", "lunits3"})
        control<QLabel>(l)->setText(unit);

    if (script::replaying()) {
        // The step's parameter line is read so the replay stays in step.
        script::readStepLine();
    }
    TabPanel1->setCurrentIndex(0);
    Timer1->start();
}

void VariableDataWindow::Event_Close()
{
    thread_timer->stop();
    Module1::pref_unit = f.old_pref_unit;
    if (f.viewing && Module1::pdfo)
        Module1::pdfo->FreePDF();
    f.viewing = false;
    fire(QStringLiteral("disable_nav"));
    ModuleWindow::Event_Close();
}

// While the run is not part of the program a replayed step is noted for the
// replay's summary and the window closes, so the script goes on.
void VariableDataWindow::script_button_Action()
{
    if (!script::replaying()) {
        ModuleWindow::script_button_Action();
        return;
    }
    script::noteReplayProblem(QString::fromLatin1(kRunNotAvailable));
    close();
}

void VariableDataWindow::action_button_Action()
{
    if (Module1::wait) {
        do_action();
        return;
    }
    const QStringList chosen =
        ui::dialogs().openFiles(QStringLiteral("Select Template PDF file"), {},
                                QStringLiteral("PDF (*.pdf)"), true);
    if (chosen.isEmpty())
        return;
    Module1::files = chosen;
    do_action();
}

void VariableDataWindow::action_button_DropObject(const QStringList& paths)
{
    ui::clearDragFeedback(action_button);
    if (paths.isEmpty())
        return;
    if (QFileInfo(paths.first()).suffix().toLower() != QLatin1String("pdf")) {
        ui::dialogs().message(QStringLiteral("Template is not a PDF file."));
        return;
    }
    Module1::files = paths;
    do_action();
}

void VariableDataWindow::do_action()
{
    if (hasHandler(QStringLiteral("do_action"))) {
        fire(QStringLiteral("do_action"));
        return;
    }
    if (script::replaying())
        script::noteReplayProblem(QString::fromLatin1(kRunNotAvailable));
    else
        ui::dialogs().message(QString::fromLatin1(kRunNotAvailable));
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

void VariableDataWindow::init_defaults()
{
    auto* sets = control<QComboBox>("set_names");
    sets->clear();
    sets->addItem(QStringLiteral("Custom"));
    sets->addItems(Module1::default_group_name);
    sets->setCurrentIndex(Module1::default_group_name.isEmpty() ? 0 : 1);
}

VariableDataWindow* variable_data()
{
    return ui::window<VariableDataWindow>(QStringLiteral("variable_data"));
}
