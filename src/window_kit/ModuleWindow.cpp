#include "window_kit/ModuleWindow.h"

#include "app/MainMenu.h"
#include "app/Module1.h"
#include "app/Module1_yield.h"
#include "platform/pdf/PdfEngine.h"
#include "controls/HelpWindow.h"
#include "platform/ui/FileDrop.h"
#include "script/StepProtocol.h"
#include "window_kit/RunButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace window_kit {

ModuleWindow::ModuleWindow(const QString& name, const QString& title) : ui::Window(name)
{
    setWindowTitle(title);
    setFixedSize(900, 600);
}

void ModuleWindow::bindShared(Intake intake)
{
    m_intake = std::move(intake);
    auto find = [this]<class T>(T*& member, const char* name) {
        member = findChild<T*>(QLatin1String(name));
    };
    find(help_button, "help_button");
    find(copyright_label, "copyright_label");
    find(script_button, "script_button");
    find(action_button, "action_button");
    find(progress, "progress");
    find(pdf_file, "pdf_file");
    if (help_button)
        connect(help_button, &QPushButton::clicked, this, [this] { help_button_Action(); });
    if (script_button) {
        Timer1 = script::makeTimer1(this, script_button);
        connect(script_button, &QPushButton::clicked, this, [this] { script_button_Action(); });
    }
    if (!action_button)
        return;
    connect(action_button, &QPushButton::clicked, this, [this] { action_button_Action(); });
    if (m_intake.drops)
        ui::installFileDrop(action_button,
                            {[this](const QStringList& p) { action_button_DragEnter(p); },
                             [this] { action_button_DragExit(); },
                             [this](const QStringList& p) { action_button_DropObject(p); }});
}

// ---- The run

namespace {
// Thrown by the yield check of a run whose window was closed; caught by run().
struct RunStopped
{};

// For the length of a run: the window outlives its close until the run has
// unwound, and the run's yield passes check for the close.
class RunScope
{
public:
    explicit RunScope(QWidget* window)
        : m_window(window), m_deleteOnClose(window->testAttribute(Qt::WA_DeleteOnClose))
    {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_outer = Module1::set_yield_check([window] {
            if (window->property("tvClosed").toBool())
                throw RunStopped();
        });
    }
    ~RunScope()
    {
        Module1::set_yield_check(m_outer);
        m_window->setAttribute(Qt::WA_DeleteOnClose, m_deleteOnClose);
        if (m_deleteOnClose && m_window->property("tvClosed").toBool())
            m_window->deleteLater();
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    QWidget* m_window;
    bool m_deleteOnClose;
    std::function<void()> m_outer;
};
} // namespace

void ModuleWindow::run()
{
    const RunScope scope(this);
    try {
        do_action();
    } catch (const RunStopped&) {
        // The unwritten document goes; an earlier output stays as it was.
        if (Module1::pdfo) {
            Module1::pdfo->FreePDF();
            Module1::pdfo->CloseImportFile();
        }
    }
}

// ---- Glue

void ModuleWindow::help_button_Action() { help::showHelp(name()); }

bool ModuleWindow::take(const QStringList& paths) const
{
    if (m_intake.checked)
        return run_button::takeDocuments(paths);
    Module1::files = paths;
    return true;
}

void ModuleWindow::action_button_Action()
{
    if (m_intake.title.isEmpty()) {
        run();
        return;
    }
    if (!sizesGiven())
        return;
    if (Module1::wait) {
        run();
        return;
    }
    const QStringList chosen = run_button::chooseDocuments(m_intake.title);
    if (!chosen.isEmpty() && take(chosen))
        run();
}

void ModuleWindow::action_button_DragEnter(const QStringList& paths)
{
    ui::showDragFeedback(action_button, paths, {QStringLiteral("pdf")});
}

void ModuleWindow::action_button_DragExit() { ui::clearDragFeedback(action_button); }

void ModuleWindow::action_button_DropObject(const QStringList& paths)
{
    ui::clearDragFeedback(action_button);
    if (!sizesGiven() || paths.isEmpty())
        return;
    if (take(paths))
        run();
}

void ModuleWindow::script_button_Action()
{
    if (run_button::replayStep(action_button, [this] { run(); }))
        close();
}

// ---- Script step

void ModuleWindow::write_script() { record_script_lines({name(), scriptLine()}); }

void ModuleWindow::load_script() { applyScriptLine(script::readStepLine()); }

// ---- Opening and closing

void ModuleWindow::Event_Close() { run_button::moduleWindowClosed(name()); }

void ModuleWindow::beginOpening()
{
    copyright_label->setText(Module1::copyright);
    Module1::delimiter = QStringLiteral("</> \n\r");
    action_button->setAcceptDrops(true);
}

void ModuleWindow::openStep()
{
    if (script::replaying())
        load_script();
    Timer1->start();
}

// ---- Run

RunWindow ModuleWindow::standardRun(const std::function<QString()>& resting)
{
    RunWindow w = window_kit::standardRun(this, pdf_file, action_button, progress, resting);
    w.writeScript = [this] { write_script(); };
    return w;
}

RunOutcome ModuleWindow::runDocuments(const std::function<QString()>& resting,
                                      std::function<void(const RunOutcome&)> report,
                                      const std::function<DocOutcome(int, const QString&)>& each)
{
    RunWindow w = standardRun(resting);
    w.report = std::move(report);
    return runFiles(*Module1::pdfo, w, each);
}

void ModuleWindow::endRun(const QString& lastOut) { endOfRun(standardRun({}), lastOut); }

std::function<void(const QString&)> ModuleWindow::captionHook() const
{
    return window_kit::captionHook(action_button);
}

std::function<void(int, int)> ModuleWindow::progressHook(bool zeroHides) const
{
    return window_kit::progressHook(progress, zeroHides);
}

} // namespace window_kit
