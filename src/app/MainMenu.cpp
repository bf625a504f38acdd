#include "MainMenu.h"

#include "App.h"
#include "FileTypes1.h"
#include "Module1.h"
#include "Module1_presets.h"
#include "Module1_questions.h"
#include "Numbers.h"
#include "ScriptMethodText.h"
#include "Startup.h"

#include "platform/ui/BaseFont.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextStreams.h"
#include "platform/ui/Values.h"
#include "platform/ui/WholeFile.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

struct ModuleButton
{
    int index;
    const char* caption;
    const char* window;
    int left, top;
    bool shown; // when created; the open event shows them all
};

// The module buttons as designed; do_variant moves the grid buttons.
const ModuleButton kModuleButtons[] = {
    {101, "SET DEFAULTS", "defaults", 535, 480, true},
    {102, "MULTIPLE COPIES", "ups", 85, 150, true},
    {103, "CENTRE PIN", "centre_pin", 235, 150, true},
    {104, "SINGLE COPY", "single_copy", 385, 150, true},
    {105, "GANG", "gang", 535, 150, true},
    {106, "COMBINE", "combine", 385, 205, true},
    {107, "SPLIT", "split", 535, 205, true},
    {108, "JOIN", "join", 685, 205, true},
    {109, "TILE", "tile", 235, 315, true},
    {110, "ADD TEXT", "add_text", 85, 205, true},
    {111, "SCALE", "scale", 85, 260, true},
    {112, "RESIZE", "resize", 235, 260, true},
    {113, "PAGES", "page", 535, 260, true},
    {114, "BLANKS", "blank_page", 235, 205, true},
    {115, "PDF INFO", "pdf_info", 685, 480, true},
    {116, "ANALYZE PDF", "pdf_analyzer", 535, 95, false},
    {117, "DUPLICATE", "duplicate", 85, 315, true},
    {118, "ROTATE / FLIP", "rotate", 385, 260, true},
    {119, "SIGNATURE", "signature", 685, 150, true},
    {120, "SS - PERFECT", "ss_perfect", 685, 260, true},
    {123, "SHAPES", "shapes", 85, 370, false},
    {125, "IMAGE TO PDF", "image_pdf", 385, 370, false},
    {126, "OPACITY", "opacity", 685, 367, false},
    {127, "VARIABLE DATA", "variable_data", 85, 425, false},
    {128, "BLANK PDF", "blank_pdf", 235, 425, false},
    {129, "OPA", "opa_marks", 385, 425, false},
    {130, "DATA GENERATOR", "data_generator", 535, 425, false},
    {131, "MANUAL", "manual", 235, 480, false},
    {132, "PDF TO JPEG", "pdf_jpeg", 535, 370, false},
    {133, "LIST PDF", "list_pdf", 685, 425, false},
    {134, "OPTIMIZE PDF", "optimize_pdf", 85, 480, false},
    {135, "LABELS", "labels", 235, 370, false},
    {199, "SCRIPT", "script", 385, 480, true},
    {200, "PDF VIEW", "pdf_view", 685, 95, true},
};

// Reading order of the button grid, row by row.
const char* const kGridList = "102,103,104,105,119,109,131,110,114,106,111,112,107,108,118,113,117,"
                              "120,123,128,126,125,132,129,127,130,134,135,133";

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

bool isMode(const char* mode) { return Module1::run_mode.compare(QLatin1String(mode), Qt::CaseInsensitive) == 0; }

// The row of a unit in unit_array (case ignored), -1 when absent.
int unitRow(const QString& unit)
{
    for (qsizetype i = 0; i < Module1::unit_array.size(); ++i)
        if (Module1::unit_array[i].compare(unit, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// The logo canvas: draws its backdrop picture.
class Canvas : public QWidget
{
public:
    using QWidget::QWidget;
    void setBackdrop(const QPixmap& p)
    {
        m_backdrop = p;
        update();
    }
    const QPixmap& backdrop() const { return m_backdrop; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_backdrop.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), m_backdrop);
    }

private:
    QPixmap m_backdrop;
};

QPointer<MainMenu>& instance()
{
    static QPointer<MainMenu> w;
    return w;
}

} // namespace

const QPixmap& TorvanePDFPROSmall()
{
    static const QPixmap logo = [] {
        QPixmap p(QStringLiteral(":/TorvanePDFPROSmall.png"));
        if (!p.isNull())
            return p;
        // No picture among the resources: draw the mark.
        QPixmap m(100, 100);
        m.fill(Qt::transparent);
        QPainter g(&m);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0, 120, 190));
        g.drawRoundedRect(QRectF(4, 4, 92, 92), 18, 18);
        g.setBrush(QColor(230, 0, 126));
        g.drawEllipse(QRectF(58, 58, 28, 28));
        QFont f;
        f.setBold(true);
        f.setPixelSize(64);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(QRectF(4, 0, 80, 92), Qt::AlignCenter, "T");
        return m;
    }();
    return logo;
}

MainMenu* existing_main_menu() { return instance().data(); }

MainMenu* main_menu()
{
    if (!instance()) {
        instance() = new MainMenu;
        instance()->Event_Open();
    }
    return instance().data();
}

QString MainMenu::moduleWindowName(int index)
{
    for (const ModuleButton& b : kModuleButtons)
        if (b.index == index)
            return QString::fromLatin1(b.window);
    return {};
}

QList<int> MainMenu::moduleIndexes()
{
    QList<int> out;
    for (const ModuleButton& b : kModuleButtons)
        out << b.index;
    std::sort(out.begin(), out.end());
    return out;
}

MainMenu::MainMenu()
{
    setObjectName("main_menu");
    setAttribute(Qt::WA_DeleteOnClose);
    // _Layout: the menu bar first, then the window's own properties.
    setMenuBar(MenuBar1());
    setWindowTitle("Torvane PDF PRO Utilities");
    setWindowFlags(ui::windowFlags(ui::Window::Kind::Document));
    ui::useBaseFont(this);
    CreateControls();
    // The window keeps the size of its menu bar and 900 x 600 content: it
    // cannot be resized or maximised.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui::orderTabsByPlace(this);
    connectHandlers();
}

MainMenu::~MainMenu() = default;

void MainMenu::CreateControls()
{
    auto* content = new QWidget(this);
    content->setObjectName("main_menu_content");
    content->setFixedSize(900, 600);
    setCentralWidget(content);

    // The panel first: every other control lies above it.
    m_panel = ui::place<QTabWidget>(content, "menu_panel", {}, 47, 46, 800, 508);
    auto* tab = new QWidget;
    tab->setObjectName("menu_panel_tab");
    ui::addTab(m_panel, tab, "Torvane PDF PRO Utilities");

    for (const ModuleButton& b : kModuleButtons) {
        auto* btn = ui::place<QPushButton>(content, "menu", QString::fromLatin1(b.caption), b.left,
                                           b.top, 125, 40);
        btn->setProperty("index", b.index);
        btn->setFocusPolicy(b.index == 200 ? Qt::StrongFocus : Qt::NoFocus);
        btn->setAutoDefault(false);
        btn->setVisible(b.shown);
        m_menu.add(b.index, btn);
    }
    ui::setCaptionColor(m_menu.at(199), kBlue);
    ui::setCaptionBold(m_menu.at(199), true);

    auto* canvas = ui::place<Canvas>(content, "Canvas1", {}, 425, 85, 50, 50);
    canvas->setAttribute(Qt::WA_TranslucentBackground);
    m_canvas = canvas;

    auto recording = [&](const char* name, const char* caption, int left, int width) {
        auto* b = ui::place<QPushButton>(content, name, caption, left, 526, width, 20);
        b->setAutoDefault(false);
        return b;
    };
    m_info = recording("info_button", "INFO", 257, 60);
    m_wait = recording("wait_button", "WAIT", 322, 60);
    m_save = recording("save_button", "SAVE", 386, 60);
    m_recall = recording("recall_button", "RECALL", 450, 63);
    m_base = recording("base_button", "BASE", 516, 60);
    m_new = recording("new_button", "NEW", 581, 60);

    m_label1 = ui::place<QLabel>(content, "Label1", "Units", 76, 106, 39, 20);
    m_label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_unitMenu = ui::place<QComboBox>(content, "unit_menu", {}, 122, 106, 63, 20);
    {
        const QSignalBlocker block(m_unitMenu);
        m_unitMenu->addItems({"mm", "in", "cm"});
        m_unitMenu->setCurrentIndex(0);
    }
    m_label2 = ui::place<QLabel>(content, "Label2", "Size Tolerance", 188, 106, 96, 20);
    m_label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_tolerance = ui::place<QLineEdit>(content, "tolerance", "0", 287, 106, 36, 22);
    m_tolerance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_tolerance->setFocusPolicy(Qt::ClickFocus);
    m_label3 = ui::place<QLabel>(content, "Label3", "points", 328, 106, 44, 20);
    m_label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_quit = ui::place<QPushButton>(content, "PushButton1", "QUIT", 748, 22, 100, 20);
    ui::setCaptionBold(m_quit, true);
    m_quit->setAutoDefault(false);
    m_copyright = ui::place<QLabel>(content, "copyright_label", {}, 705, 560, 141, 20);
    m_copyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_view = ui::place<QCheckBox>(content, "view_imposed_pdf", "View Imposed PDF", 47, 566, 147, 20);
    m_write = ui::place<QPushButton>(content, "PushButton3", "Write", 297, 566, 80, 20);
    m_load = ui::place<QPushButton>(content, "PushButton4", "Load", 389, 566, 80, 20);
    m_write->setAutoDefault(false);
    m_load->setAutoDefault(false);
}

void MainMenu::connectHandlers()
{
    for (const auto& [index, btn] : m_menu) {
        const int i = index;
        connect(btn, &QPushButton::clicked, this, [this, i] { menu_Action(i); });
    }
    connect(m_info, &QPushButton::clicked, this, &MainMenu::info_button_Action);
    connect(m_wait, &QPushButton::clicked, this, &MainMenu::wait_button_Action);
    connect(m_save, &QPushButton::clicked, this, &MainMenu::save_button_Action);
    connect(m_recall, &QPushButton::clicked, this, &MainMenu::recall_button_Action);
    connect(m_base, &QPushButton::clicked, this, &MainMenu::base_button_Action);
    connect(m_new, &QPushButton::clicked, this, &MainMenu::new_button_Action);
    connect(m_unitMenu, &QComboBox::currentIndexChanged, this, &MainMenu::unit_menu_Change);
    connect(m_tolerance, &QLineEdit::textChanged, this, &MainMenu::tolerance_TextChange);
    connect(m_view, &QCheckBox::toggled, this, &MainMenu::view_imposed_pdf_Action);
    connect(m_quit, &QPushButton::clicked, this, &MainMenu::PushButton1_Action);
    connect(m_write, &QPushButton::clicked, this, &MainMenu::PushButton3_Action);
    connect(m_load, &QPushButton::clicked, this, &MainMenu::PushButton4_Action);
}

// ---------------------------------------------------------------- start-up

bool MainMenu::Event_Open()
{
    using namespace Module1;
    copyright = QString::fromUtf8(startup::kNotice);
    m_copyright->setText(copyright);
    build_type = QString::fromUtf8(startup::kBuildType);
    actual_product_name = QString::fromUtf8(startup::kProductName);

    actual_product_version = App().versionText();
    const QString title = actual_product_name
        + (App().FinalStage ? " Utilities - Version : " : " Utilities - Beta Version : ")
        + actual_product_version + build_type;
    setWindowTitle(title);
    m_panel->setTabText(0, title);

    if (!startup::prepareSettingsFolder()) {
        ui::dialogs().message("Unable to install application.");
        close();
        return false;
    }

    openwindows.clear();
    scan_defaults();
    Thread1_Run();
    readPreferences();

    unit_array = QStringList{"mm", "in", "cm", "pt"};
    {
        const QSignalBlocker block(m_unitMenu);
        m_unitMenu->clear();
        m_unitMenu->addItems(unit_array);
        m_unitMenu->setCurrentIndex(-1);
    }
    ui::setIndex(m_unitMenu, unitRow(pref_unit));

    filters = QStringList{"FlateDecode", "ASCIIHexDecode", "ASCII85Decode", "LZWDecode"};
    do_variant();
    run_mode.clear();

    fonts.clear();
    font_types.clear();
    sysfonts = pdfo ? pdfo->GetSysFontInfos() : std::vector<SysFontInfo>{};
    default_font.clear();
    const startup::FontList fl = startup::buildFontList(sysfonts);
    fonts = fl.fonts;
    default_font = fl.defaultFont;
    font_types = QStringList{"Normal", "Bold", "Italic", "BoldItalic"};

    pdf_left.clear();
    pdf_right.clear();
    pdf_top.clear();
    pdf_bottom.clear();
    pdf_name.clear();
    ali_array = QStringList{"TOP LEFT",    "TOP CENTRE",    "TOP RIGHT",    "CENTRE LEFT", "CENTRE CENTRE",
                            "CENTRE RIGHT", "BOTTOM LEFT", "BOTTOM CENTRE", "BOTTOM RIGHT", "NONE"};
    split_x.clear();
    split_y.clear();

    const std::array<QString, 3> marks = startup::readOpaPrefs(opa_pref_folder);
    opa_pref = marks[0];
    cnc_pref = marks[1];
    plus_pref = marks[2];
    m_started = true;
    return true;
}

void MainMenu::Thread1_Run()
{
    // The engine is made here, before anything asks it for fonts; the import
    // result is not needed (a missing start file still leaves a usable engine).
    Module1::pdfo = std::make_shared<PdfEngine>();
    Module1::pdfo->OpenImportFile(Module1::start_pdf_folder, 0, QString());
}

void MainMenu::readPreferences()
{
    using namespace Module1;
    if (!QFileInfo::exists(pref_folder)) {
        ui::setChecked(m_view, false);
        view_imposed = false;
        start_view_imposed = false;
        pref_unit = "mm";
        start_units.clear();
        size_tol = 0;
        start_tol = 0;
        return;
    }
    pref_unit = "mm";
    ui::setChecked(m_view, false);
    ui::TextInputStream in;
    in.open(pref_folder);
    const startup::PrefItems items = startup::parsePrefLine(in.readLine());
    in.close();
    if (items.view)
        ui::setChecked(m_view, *items.view);
    if (items.unit)
        pref_unit = *items.unit;
    if (items.tolerance) {
        size_tol = num::val(*items.tolerance);
        ui::setText(m_tolerance, *items.tolerance);
    }
    start_units = pref_unit;
    start_view_imposed = view_imposed;
    start_tol = size_tol;
}

void MainMenu::do_variant()
{
    static_cast<Canvas*>(m_canvas)->setBackdrop(TorvanePDFPROSmall());
    int x = 85, y = 150;
    for (const QString& entry : QString::fromLatin1(kGridList).split(',')) {
        if (QPushButton* b = m_menu.at(int(num::val(entry)))) {
            b->setVisible(true);
            b->move(x, y);
        }
        if (x + 150 > 700) {
            x = 85;
            y += 55;
        } else {
            x += 150;
        }
    }
    m_menu.at(101)->setVisible(true);
    m_menu.at(101)->move(535, 480);
    m_menu.at(116)->setVisible(true);
    m_menu.at(115)->setVisible(true);
    m_menu.at(115)->move(685, 480);
    setRecordingButtonsVisible(false);
}

// ---------------------------------------------------------------- launcher

void MainMenu::menu_Action(int index)
{
    Module1::filter_warning = false;
    QPushButton* button = m_menu.at(index);
    if (!button)
        return;
    if (index == 199 && button->text().compare("SCRIPT", Qt::CaseInsensitive) != 0) {
        stopRecording();
        return;
    }
    const QString name = moduleWindowName(index);
    if (name.isEmpty() || Module1::openwindows.contains(name, Qt::CaseInsensitive))
        return;
    // A module whose window is not part of this build: its button does nothing.
    if (!ui::windowAvailable(name))
        return;

    Module1::openwindows.append(name);
    auto unregister = [&name] {
        const qsizetype i = Module1::openwindows.indexOf(name);
        if (i >= 0)
            Module1::openwindows.removeAt(i);
    };
    QPointer<QWidget> w;
    try {
        w = ui::window(name);
    } catch (const std::exception& ex) {
        unregister();
        ui::dialogs().message("The window " + name + " could not be opened: " + QString::fromUtf8(ex.what()));
        return;
    }
    if (!w) {
        unregister();
        return;
    }
    ui::runModal(w);
    // The window's close takes its name out; a window that is gone without
    // doing so must not block its button for the rest of the run.
    if (!w || !w->isVisible())
        unregister();
}

bool record_script_lines(const QStringList& lines)
{
    using namespace Module1;
    if (script_file_out.writeLines(lines))
        return true;
    const QString why = script_file_out.errorString();
    const QString path = QDir::toNativeSeparators(script_file_out.path());
    if (MainMenu* m = existing_main_menu()) {
        m->stopRecording();
    } else {
        run_mode.clear();
        script_file_out.close();
    }
    ui::dialogs().message(QStringLiteral("Unable to write to the script ") + path +
                          QStringLiteral(": ") + why + QStringLiteral(". Recording has stopped."));
    return false;
}

void MainMenu::stopRecording()
{
    Module1::run_mode.clear();
    Module1::script_file_out.close();
    setRecordingButtonsVisible(false);
    QPushButton* b = m_menu.at(199);
    b->setText("SCRIPT");
    ui::setCaptionColor(b, kBlue);
}

void MainMenu::showRecordingState()
{
    QPushButton* b = m_menu.at(199);
    b->setText("STOP SCRIPT");
    ui::setCaptionColor(b, kRed);
    setRecordingButtonsVisible(true);
}

QList<QPushButton*> MainMenu::recordingButtons() const
{
    return {m_info, m_wait, m_save, m_recall, m_base, m_new};
}

void MainMenu::setRecordingButtonsVisible(bool visible)
{
    for (QPushButton* b : recordingButtons())
        b->setVisible(visible);
}

void MainMenu::unit_menu_Change()
{
    using namespace Module1;
    if (m_unitMenu->currentIndex() < 0)
        return;
    const QString text = m_unitMenu->currentText();
    if (text.compare(pref_unit, Qt::CaseInsensitive) == 0 || openwindows.isEmpty()) {
        pref_unit = text;
        return;
    }
    ui::dialogs().message("Please close all open windows before changing units.");
    ui::setIndex(m_unitMenu, unitRow(pref_unit));
}

void MainMenu::tolerance_TextChange() { Module1::size_tol = num::val(m_tolerance->text()); }

void MainMenu::view_imposed_pdf_Action() { Module1::view_imposed = m_view->isChecked(); }

void MainMenu::PushButton1_Action()
{
    if (close_app())
        return;
    close();
}

// ---------------------------------------------------------------- closing

bool MainMenu::close_app()
{
    QStringList& open = Module1::openwindows;
    if (open.isEmpty())
        return false;
    if (!Module1::clarification("There are Open Windows. Do you wish to close them and logout?"))
        return true;
    // Last opened first; each window's close takes its own name out, so the
    // positions not visited yet stay where they are.
    for (qsizetype i = open.size() - 1; i >= 0; --i) {
        if (i >= open.size())
            continue;
        const QString name = open[i];
        if (QWidget* w = ui::existingWindow(name))
            w->close();
        else
            open.removeAt(i); // no such window left: nothing to close
    }
    return false;
}

void MainMenu::closeEvent(QCloseEvent* e)
{
    if (m_closed || !m_started) {
        m_closed = true;
        e->accept();
        return;
    }
    if (close_app()) {
        e->ignore();
        return;
    }
    m_closed = true;
    Event_Close();
    e->accept();
}

void MainMenu::Event_Close()
{
    using namespace Module1;
    pref_change = false;
    const bool changed = pref_unit.compare(start_units, Qt::CaseInsensitive) != 0
        || m_view->isChecked() != start_view_imposed || size_tol != start_tol;
    if (changed && confirm("Save Preferences ?"))
        pref_change = true;
    if (pref_change) {
        // The new file replaces the old one only once it is written whole.
        const QByteArray line =
            (startup::prefLine(pref_unit, m_tolerance->text(), view_imposed) + "\r").toUtf8();
        if (QString why; !ui::writeWholeFile(pref_folder, line, &why))
            ui::dialogs().message(QStringLiteral("Unable to save preferences in ") +
                                  QDir::toNativeSeparators(pref_folder) + QStringLiteral(": ") + why);
    }
}

// ---------------------------------------------------------------- recording buttons

void MainMenu::writeRecordedMessage(const QString& command)
{
    using namespace Module1;
    const QVariantMap out = ui::dialogs().runDialog("get_user_input", {{"user_input", user_input}});
    if (out.contains("user_input"))
        user_input = out.value("user_input").toString();
    user_input = startup::escapeMessage(user_input);
    record_script_lines({command, user_input});
}

void MainMenu::askForWait()
{
    if (Module1::confirm("Wait for user input ?"))
        m_wait->click();
}

void MainMenu::wait_button_Action()
{
    if (isMode("r"))
        Module1::wait = true;
    else if (isMode("n"))
        writeRecordedMessage("wait");
}

void MainMenu::info_button_Action()
{
    // Replaying: the runner has already shown the message.
    if (isMode("n"))
        writeRecordedMessage("info");
}

void MainMenu::save_button_Action()
{
    using namespace Module1;
    if (isMode("r")) {
        script_temp.append(files);
        files.clear();
    } else if (isMode("n")) {
        if (!record_script_lines({"save"}))
            return;
        askForWait();
    }
}

void MainMenu::recall_button_Action()
{
    using namespace Module1;
    if (isMode("r")) {
        files = script_temp + files;
        script_temp.clear();
        wait = false;
    } else if (isMode("n")) {
        if (!record_script_lines({"recall"}))
            return;
        askForWait();
    }
}

void MainMenu::base_button_Action()
{
    using namespace Module1;
    if (isMode("r")) {
        // No base document yet: nothing to put back (never an empty entry).
        if (!base_file.isEmpty())
            files.prepend(base_file);
        wait = false;
    } else if (isMode("n")) {
        if (!record_script_lines({"base"}))
            return;
        askForWait();
    }
}

void MainMenu::new_button_Action()
{
    using namespace Module1;
    if (isMode("r")) {
        // With no document the base stays as it was.
        if (!files.isEmpty())
            base_file = files.first();
        wait = false;
    } else if (isMode("n")) {
        if (!record_script_lines({"new"}))
            return;
    }
}

// ---------------------------------------------------------------- Write / Load

void MainMenu::PushButton3_Action() { writeScriptMethods(false); }
void MainMenu::PushButton4_Action() { writeScriptMethods(true); }

void MainMenu::writeScriptMethods(bool reader)
{
    // The window behind the main window.
    QWidget* source = nullptr;
    for (QWidget* w : ui::windowsFrontToBack())
        if (w != this && w->isVisible()) {
            source = w;
            break;
        }
    if (!source)
        return;
    const QString proposed = source->windowTitle() + (reader ? "_loadscript" : "_writescript");
    const QString path = ui::dialogs().saveFile(
        "Save As", {}, proposed, FileTypes1::Text().filter(),
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (path.isEmpty())
        return;
    const QStringList lines = reader ? scripttext::readerLines(source) : scripttext::writerLines(source);
    QByteArray text;
    for (const QString& line : lines)
        text += (line + "\n").toUtf8();
    if (!ui::writeWholeFile(path, text))
        ui::dialogs().message("The file " + QFileInfo(path).fileName() + " could not be written.");
}
