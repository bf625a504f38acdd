// The album window "image_pdf" ("IMAGE to PDF") and its JPEG-only twin
// "jpeg_pdf" ("JPEG to PDF"): the frame, the five tabs with every control,
// the window's state, the writer threads' handshake and the timers.
//
// Every control event goes to the handler named after the control and the
// event (bindings() in AlbumLayout.h; NamedHandlers: a mouse press stops at
// its handler). A handler not provided does nothing; the album's handlers are
// installed by name (setHandler) as they come. Values set from code run a
// handler only when they change.
//
// The frame, the shared controls and the closing are the module window's;
// the run button, the replayed step and HELP have the album's own rules
// (RunHandlers.h; HELP does nothing: the album module has no help window).
//
// A job: startJob() runs the writer of the chosen direction ("album_hor" for
// "Hor", else "album_ver") on a worker of the job registry at the priority
// "Update Frequency" asks ("HIGH": the writer gets fewer turns, so the window
// updates often). The one-second thread_timer puts the writer's questions to
// the user, shows its progress in the bar inside the run button and, at the
// end, its message. One job at a time per window. Closing the window while a
// job runs cancels the job and answers its questions "NO"; the window stays,
// its timer still ticking, and closes by itself when the worker has ended.
//
// Opening (Event_Open, AlbumWindow_open.cpp) sets the opening values, reads
// the album settings and the built-in job values, fills the fonts and, during
// a replay, reads the step; the replay's files are kept through it. Closing
// takes the window's first entry out of Module1::openwindows.
//
// Controls are reached by name with their one class (control<T>); a name
// that is not there, or a control of another class, is a std::logic_error
// naming the control. The sets unit_label (0-12), opa_cnc (0-3) and output
// (0-2) give nullptr past their last index.
//
// Dropped files: file_list takes the variant's image types (AlbumVariant),
// reports every other dropped file "Ignoring file <name>" and hands the rest,
// in drop order, to file_list_DropObject; bg_name takes JPEG files;
// file_list_single takes none.
#pragma once

#include "albums/run/AlbumWriters.h"
#include "albums/window/AlbumState.h"
#include "albums/window/AlbumVariant.h"
#include "platform/ui/ControlSet.h"
#include "platform/ui/JobStatus.h"
#include "window_kit/ModuleWindow.h"
#include "window_kit/NamedHandlers.h"

#include <QHash>

#include <memory>

class QLabel;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace ui {
class Job;
}

namespace albums {

inline constexpr const char* kJobRunning = "An album job is already running.";

class AlbumWindow : public window_kit::ModuleWindow, public window_kit::NamedHandlers
{
    Q_OBJECT
public:
    // `name`: "image_pdf", or "jpeg_pdf" for the twin.
    explicit AlbumWindow(const QString& name = QStringLiteral("image_pdf"));
    ~AlbumWindow() override;

    void Event_Open();

    // The writer threads, by name ("album_hor": writeHorizontal, "album_ver":
    // writeVertical unless replaced).
    void setWriter(const QString& thread, AlbumWriter writer);
    // Starts a job on `job` (albums/run/BuildJob.h): the bar set up for its
    // pages, the writer on its worker, the timer on. False (with a message)
    // when no writer exists or a job of this window still runs.
    bool startJob(const AlbumJob& job);
    bool jobRunning() const;
    // The handshake of the running or last job (empty before the first).
    ui::JobReport handshake() const;
    std::shared_ptr<ui::Job> currentJob() const { return m_job; }

    // The frame's handlers; the run button's, the replayed step's and
    // do_action are the album's (RunHandlers.h).
    void help_button_Action() override {}
    void action_button_Action() override;
    void script_button_Action() override;
    void do_action() override;
    void PushButton23_Action();
    void thread_timer_Action();

    AlbumState st;

    QTabWidget* TabPanel1 = nullptr;
    QTimer* thread_timer = nullptr;
    ui::ControlSet<QLabel> unit_label;
    ui::ControlSet<QRadioButton> opa_cnc;
    ui::ControlSet<QRadioButton> output;

    template <class T> T* control(const char* name) const;

    // What differs between the album window and its JPEG-only twin.
    const AlbumVariant& variant() const { return albumVariant(name()); }
    // Closes the window now, or, while a job runs, once its worker has ended
    // (the job goes on; its questions and end message are still shown).
    void closeWhenJobEnds();

protected:
    void Event_Close() override;
    // Refuses to close while a job runs: the job is cancelled and the window
    // closes when the worker has ended.
    bool CancelClose() override;

private:
    void clearProgress();

    QHash<QString, AlbumWriter> m_writers;
    std::shared_ptr<ui::Job> m_job;
    AlbumJob m_jobOptions; // the job m_job runs
    // A close waiting for the worker: the job goes on, or it was cancelled.
    enum class Closing { None, AfterJob, Cancelled };
    Closing m_closing = Closing::None;
    void closeAfterEnd();
};

// The opening's own handlers (drops on file_list), and the twin's "Default"
// button (PushButton22_Action; nothing in the album window).
void installOpeningHandlers(AlbumWindow& w);
void installTwinHandlers(AlbumWindow& w);

// A control of `window` named `name` that is not a `wanted`: the lookup error
// ("no control") or the type-cast error, both naming the control.
[[noreturn]] void controlError(const QWidget* window, const QString& name, const char* wanted);

} // namespace albums

#include "platform/ui/Layout.h"

template <class T> T* albums::AlbumWindow::control(const char* name) const
{
    const QString n = QString::fromLatin1(name);
    if (T* c = findChild<T*>(n))
        return c;
    controlError(this, n, T::staticMetaObject.className());
}
