// Base of the module windows: the controls and the glue every one of them
// shares, written once and bound to the controls by their given names, so that
// a module window declares only its own handlers.
//
// SHARED CONTROLS
// After building its layout a window calls bindShared, which finds the
// controls `help_button`, `copyright_label`, `script_button`,
// `action_button`, `progress` and `pdf_file` by name (a member stays nullptr
// when the layout has no such control), makes the replay timer `Timer1`
// (script::makeTimer1) and connects:
//   help_button pressed      -> help_button_Action
//   script_button pressed    -> script_button_Action
//   action_button pressed    -> action_button_Action
//   files dragged onto, off and dropped on action_button (Intake::drops)
//                            -> action_button_DragEnter, _DragExit, _DropObject
//
// THE GLUE
// Each handler below does what most module windows do under that name; a
// window with rules of its own for a handler overrides it.
//
// CLOSING STOPS THE RUN
// The glue starts do_action through run(): while it runs, every yield pass
// (Module1::yield_pass: each move of the run button's bar, the writers' own
// passes) lets a close of the window through, and the run stops at the next
// one. The engine's unwritten document is dropped (an earlier output stays
// as it was, no temporary file is left) and nothing more is shown: no message,
// no step recorded, no output opened.
//
// OPENING AND THE RUN
// beginOpening and openStep are the usual start and end of an opening.
// standardRun and runDocuments hand the window's controls to the run over
// Module1::files shared by the page tools and the mark writers
// (DocumentRun.h); endRun ends a run of the window's own the same way;
// captionHook and progressHook show a writer's stage and page in the run
// button.
#pragma once

#include "platform/ui/Layout.h"
#include "platform/ui/Window.h"
#include "window_kit/DocumentRun.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

// Binds the member `member` to the window's control of the same name
// (ui::control: throws std::logic_error when the layout has none of that kind).
#define TV_BIND(member) ::window_kit::bindControl(this, member, #member)

namespace window_kit {

template <class T> void bindControl(const QWidget* window, T*& member, const char* name)
{
    member = ui::control<T>(window, QString::fromLatin1(name));
}

class ModuleWindow : public ui::Window
{
    Q_OBJECT
public:
    // How the run button takes documents.
    struct Intake
    {
        // The open dialog's title (several PDF files, starting at the desktop);
        // empty: pressing the button runs do_action at once.
        QString title;
        // Files dropped on the button are taken and run.
        bool drops = true;
        // Documents must pass the PDF check (run_button::takeDocuments) before
        // they replace Module1::files; false takes them as they are.
        bool checked = true;

        // A run button that only runs: no dialog, no drops.
        static Intake runOnly() { return {QString(), false}; }
    };

    // A document window of the module windows' fixed size, 900 x 600.
    ModuleWindow(const QString& name, const QString& title);

    // ---- The window's own run and script step (the glue calls them)
    virtual void do_action() {}
    // The step's parameter line as write_script writes it; applied as
    // load_script applies it.
    virtual QString scriptLine() const { return {}; }
    virtual void applyScriptLine(const QString&) {}
    // The step recorded: the window's name, then scriptLine(), as two lines of
    // Module1::script_file_out (record_script_lines: a failed write stops the
    // recording with a message).
    virtual void write_script();
    // The step replayed: applyScriptLine on the step's line (script::readStepLine).
    virtual void load_script();

    // do_action as a run that a close of the window stops (above).
    void run();

    // ---- Glue
    // The window's help window (help::showHelp under the window's name).
    virtual void help_button_Action();
    // Without an intake title: do_action. Otherwise, when sizesGiven allows:
    // while a script waits, do_action on the documents it has; else the open
    // dialog, and do_action on the documents chosen once they are taken.
    virtual void action_button_Action();
    // The caption turns green for a first file named ".pdf", red otherwise.
    void action_button_DragEnter(const QStringList& paths);
    // The caption turns black again.
    void action_button_DragExit();
    // The caption turns black; then, when sizesGiven allows and files were
    // dropped, do_action on them once they are taken. A drop never looks at
    // Module1::wait.
    virtual void action_button_DropObject(const QStringList& paths);
    // The replayed step (run_button::replayStep): nothing without documents;
    // "RESUME" while the script waits; otherwise do_action, and the window closes.
    virtual void script_button_Action();

    // ---- Shared controls (nullptr where the layout has none)
    QPushButton* help_button = nullptr;
    QLabel* copyright_label = nullptr;
    QPushButton* script_button = nullptr;
    QTimer* Timer1 = nullptr; // single shot, 100 ms: presses script_button in a replay
    QPushButton* action_button = nullptr;
    QProgressBar* progress = nullptr;
    QLineEdit* pdf_file = nullptr;

protected:
    // Finds and connects the shared controls (see above); once, after the layout.
    void bindShared(Intake intake);
    // The check before the run button takes documents (a message and false
    // stop it); true unless a window has a check of its own.
    virtual bool sizesGiven() { return true; }
    // Module1::openwindows and the help window let go of the window.
    void Event_Close() override;

    // The start of an opening as most module windows have it: the notice in
    // copyright_label, the text delimiters of Module1::delimiter, and the run
    // button taking drops.
    void beginOpening();
    // The end of an opening: the step's settings applied while a script
    // replays (load_script), then Timer1 started.
    void openStep();

    // The shared run's hooks for this window (standardRun in DocumentRun.h)
    // with write_script as its step; `report` is the window's closing message.
    RunWindow standardRun(const std::function<QString()>& resting);
    // runFiles on Module1::pdfo with standardRun(resting) and `report`.
    RunOutcome runDocuments(const std::function<QString()>& resting,
                            std::function<void(const RunOutcome&)> report,
                            const std::function<DocOutcome(int index, const QString& file)>& each);
    // endOfRun (DocumentRun.h) for a run of the window's own.
    void endRun(const QString& lastOut);
    // A writer's stage as the run button's caption, its page in the progress bar.
    std::function<void(const QString&)> captionHook() const;
    std::function<void(int page, int count)> progressHook(bool zeroHides = false) const;

private:
    // Makes `paths` the run's documents as the intake says; false when refused.
    bool take(const QStringList& paths) const;

    Intake m_intake;
};

} // namespace window_kit
