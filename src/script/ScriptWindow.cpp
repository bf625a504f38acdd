#include "ScriptWindow.h"

#include "controls/HelpWindow.h"

#include "platform/ui/CellList.h"
#include "app/Module1.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace script {

namespace {
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int l, int t,
                    int w, int h, bool bold = false)
{
    auto* b = ui::place<QPushButton>(parent, name, caption, l, t, w, h);
    b->setAutoDefault(false);
    if (bold)
        ui::setCaptionBold(b, true);
    return b;
}
} // namespace

ScriptWindow::ScriptWindow(QWidget* parent) : ui::Window(QStringLiteral("script"), parent)
{
    buildLayout();
    connectHandlers();
}

void ScriptWindow::buildLayout()
{
    setWindowTitle(QStringLiteral("SCRIPTS"));
    setFixedSize(900, 600);

    TabPanel1 = ui::place<QTabWidget>(this, "TabPanel1", {}, 55, 20, 800, 525);
    auto* page = new QWidget;
    ui::addTab(TabPanel1, page, QStringLiteral("SCRIPTS"));
    auto* tab = new QWidget(this);
    tab->setObjectName("tabContent");
    tab->setGeometry(0, 0, 900, 600);
    // The tab's controls lie in window coordinates on a transparent layer over it.
    QWidget* p = tab;

    auto* canvas = ui::place<QWidget>(p, "Canvas1", {}, 790, 51, 50, 50);
    canvas->setFocusPolicy(Qt::NoFocus);
    scripts = ui::place<QComboBox>(p, "scripts", {}, 85, 113, 182, 20);
    add_button = button(p, "add_button", "Add Script", 279, 81, 80, 20);
    new_script = ui::place<QLineEdit>(p, "new_script", {}, 85, 80, 182, 22);
    sequence = new CellList(p, {QStringLiteral("Script Sequence")});
    sequence->setObjectName("sequence");
    sequence->setGeometry(85, 152, 182, 195);
    execute_button = button(p, "execute_button", "Execute Script", 538, 370, 268, 20, true);
    delete_button = button(p, "delete_button", "Delete", 279, 113, 80, 20);
    record_button = button(p, "record_button", "Record Script", 85, 362, 182, 40, true);
    ui::setCaptionColor(record_button, kRed);
    file_list = new CellList(p, {QStringLiteral("Files to Process"), QString()});
    file_list->setObjectName("file_list");
    file_list->setGeometry(538, 184, 267, 163);
    file_list->setColumnWidth(0, 250);
    file_list->setLastColumnFills();
    file_list->setDropExtensions({"pdf", "jfif", "jpe", "jpeg", "jpg"});
    PushButton4 = button(p, "PushButton4", "Select files to Process", 538, 152, 267, 20);
    PushButton3 = button(p, "PushButton3", "v", 813, 259, 30, 20);
    PushButton2 = button(p, "PushButton2", "^", 813, 227, 30, 20);
    PushButton1 = button(p, "PushButton1", "-", 813, 195, 30, 20);
    PushButton5 = button(p, "PushButton5", "C", 813, 151, 30, 20);
    params = new CellList(p, {QStringLiteral("Parameter"), QStringLiteral("Values")});
    params->setObjectName("params");
    params->setGeometry(271, 152, 250, 195);
    params->setColumnWidth(0, 75);
    params->horizontalHeader()->setStretchLastSection(false);
    params->setColumnWidth(1, 175);
    params->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    params->setEditableColumn(1);
    write_script = button(p, "write_script", "Export Script", 85, 462, 182, 38, true);
    write_script->setAcceptDrops(false);
    import_button = button(p, "import_button", "Import", 371, 81, 80, 20);
    PushButton6 = button(p, "PushButton6", "X", 58, 173, 25, 20);
    setCancelButton(PushButton6); // Escape presses "X"
    modify_script = button(p, "modify_script", "Modify Existing Script", 85, 414, 182, 40, true);
    ui::setCaptionColor(modify_script, kRed);
    PushButton8 = button(p, "PushButton8", "^", 58, 208, 25, 20);
    PushButton7 = button(p, "PushButton7", "v", 58, 233, 25, 20);
    no_files_label = ui::place<QLabel>(p, "no_files_label", "files at a time", 725, 424, 88, 20);
    no_files = ui::place<QLineEdit>(p, "no_files", {}, 685, 424, 28, 22);
    c_script_label = ui::place<QLabel>(p, "c_script_label", "Continue with", 563, 402, 90, 20);
    c_script = ui::place<QLineEdit>(p, "c_script", {}, 537, 424, 141, 22);
    PushButton9 = button(p, "PushButton9", "Delete all Scripts", 371, 113, 156, 20);
    mod_params = button(p, "mod_params", "Modify Params", 271, 362, 250, 40, true);
    description = ui::place<QTextEdit>(p, "description", {}, 271, 152, 250, 197);
    description->setAcceptRichText(false);
    description->setTabChangesFocus(true);
    description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    var_list = new CellList(p, {QStringLiteral("Key"), QStringLiteral("Value")});
    var_list->setObjectName("var_list");
    var_list->setGeometry(271, 414, 250, 114);
    var_list->setColumnWidth(0, 80);
    var_list->setEditableColumn(1);
    PushButton10 = button(p, "PushButton10", "Enable Hot Folders", 584, 113, 164, 20);
    help_button = button(this, "help_button", "HELP", 785, 19, 50, 20);
    copyright_label = ui::place<QLabel>(this, "copyright_label", {}, 705, 560, 141, 20);
    copyright_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    check_input = new QTimer(this);
    check_input->setObjectName("check_input");
    check_input->setInterval(1000);
}

void ScriptWindow::connectHandlers()
{
    connect(scripts, &QComboBox::currentIndexChanged, this, [this] { scripts_Change(); });
    connect(new_script, &QLineEdit::textChanged, this, [this] { new_script_TextChange(); });
    connect(add_button, &QPushButton::clicked, this, [this] { add_button_Action(); });
    connect(import_button, &QPushButton::clicked, this, [this] { import_button_Action(); });
    connect(delete_button, &QPushButton::clicked, this, [this] { delete_button_Action(); });
    connect(PushButton9, &QPushButton::clicked, this, [this] { PushButton9_Action(); });
    connect(write_script, &QPushButton::clicked, this, [this] { write_script_Action(); });
    connect(execute_button, &QPushButton::clicked, this, [this] { execute_button_Action(); });
    connect(PushButton4, &QPushButton::clicked, this, [this] { PushButton4_Action(); });
    connect(PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton5, &QPushButton::clicked, this, [this] { PushButton5_Action(); });
    connect(file_list, &QTableWidget::itemSelectionChanged, this, [this] { file_list_Change(); });
    file_list->cellClick = [this](int r, int c) { return file_list_CellClick(r, c); };
    file_list->filesDropped = [this](const QStringList& f) { file_list_DropObject(f); };
    connect(no_files, &QLineEdit::textChanged, this, [this] { no_files_TextChange(); });
    connect(record_button, &QPushButton::clicked, this, [this] { record_button_Action(); });
    connect(description, &QTextEdit::textChanged, this, [this] { description_TextChange(); });
    sequence->cellClick = [this](int r, int c) { return sequence_CellClick(r, c); };
    sequence->headerPressed = [this](int c) { return sequence_HeaderPressed(c); };
    params->cellClick = [this](int r, int c) { return params_CellClick(r, c); };
    params->cellTextChange = [this](int r, int c) { params_CellTextChange(r, c); };
    var_list->cellClick = [this](int r, int c) { return var_list_CellClick(r, c); };
    connect(PushButton6, &QPushButton::clicked, this, [this] { PushButton6_Action(); });
    connect(PushButton8, &QPushButton::clicked, this, [this] { PushButton8_Action(); });
    connect(PushButton7, &QPushButton::clicked, this, [this] { PushButton7_Action(); });
    connect(mod_params, &QPushButton::clicked, this, [this] { mod_params_Action(); });
    connect(modify_script, &QPushButton::clicked, this, [this] { modify_script_Action(); });
    connect(PushButton10, &QPushButton::clicked, this, [this] { PushButton10_Action(); });
    connect(check_input, &QTimer::timeout, this, [this] { check_input_Action(); });
    connect(help_button, &QPushButton::clicked, this, [this] { help_button_Action(); });
}

void ScriptWindow::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    for (QWidget* w : std::initializer_list<QWidget*>{execute_button, modify_script, c_script_label,
                                                      c_script, no_files, no_files_label})
        w->setEnabled(false);
    get_scripts();
    params->hide();
    description->hide();
    old_sequence = -1;
    write_script->show();
    add_button->setEnabled(false);
    import_button->setEnabled(false);
    mod_params->setEnabled(false);
    ui::setCaptionColor(mod_params, kBlack);
    check_input->stop();
    const QDir hot(QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))
                       .filePath(QStringLiteral("hot folders")));
    hot_input = hot.filePath(QStringLiteral("hot1_in"));
    hot_temp = hot.filePath(QStringLiteral("hot_temp"));
    hot_output = hot.filePath(QStringLiteral("hot1_out"));
    hot_ok = hot.filePath(QStringLiteral("hot1_ok"));
}

void ScriptWindow::Event_Close()
{
    check_input->stop();
    for (qsizetype k = 0; k < Module1::openwindows.size(); ++k)
        if (Module1::openwindows[k].compare(QStringLiteral("script"), Qt::CaseInsensitive) == 0) {
            Module1::openwindows.removeAt(k);
            break;
        }
    help::closeHelp(QStringLiteral("script"));
}


void ScriptWindow::help_button_Action()
{
    help::showHelp(QStringLiteral("script"));
}

QString ScriptWindow::selectedScriptName() const
{
    return scripts->currentIndex() > 0 ? scripts->currentText() : QString();
}

} // namespace script

void registerScriptWindows()
{
    ui::registerWindow(QStringLiteral("script"), [] {
        auto* w = new script::ScriptWindow;
        w->Event_Open();
        return w;
    });
}
