// The album window "image_pdf" ("IMAGE to PDF") and its JPEG-only twin
// "jpeg_pdf" ("JPEG to PDF"): the frame, the five tabs with every control,
// the window's state, the writer threads' handshake and the timers.
//
// Every control event goes to the handler named after the control and the
// event (bindings() in AlbumLayout.h). A handler not provided does nothing;
// the album's handlers are installed by name (setHandler) as they come.
// Values set from code run a handler only when they change.
//
// A job: startJob() runs the writer of the chosen direction ("album_hor" for
// "Hor", else "album_ver") on a worker of the job registry at the priority
// "Update Frequency" asks ("HIGH": the writer gets fewer turns, so the window
// updates often). The one-second thread_timer puts the writer's questions to
// the user, shows its progress in the bar inside the run button and, at the
// end, its message. One job at a time per window. Closing the window while a
// job runs cancels the job and answers its questions "NO"; the worker ends on
// its own.
#pragma once

#include "albums/window/AlbumHandshake.h"
#include "albums/window/AlbumState.h"
#include "platform/ui/ControlSet.h"
#include "platform/ui/JobStatus.h"
#include "platform/ui/Window.h"

#include <QHash>
#include <QMultiHash>
#include <QVariant>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace ui {
class Job;
}

namespace albums {

// Until the writers are part of the program, the run button says so.
inline constexpr const char* kWriterNotAvailable = "The album writer is not available yet.";
inline constexpr const char* kJobRunning = "An album job is still running.";

class AlbumWindow : public ui::Window
{
    Q_OBJECT
public:
    // `name`: "image_pdf", or "jpeg_pdf" for the twin.
    explicit AlbumWindow(const QString& name = QStringLiteral("image_pdf"));
    ~AlbumWindow() override;

    void Event_Open();

    // Handlers by name; the argument is the event's own: a member's index, a
    // cell as QPoint(column, row), dropped paths, a key code, a point.
    using Handler = std::function<void(const QVariant&)>;
    void setHandler(const QString& name, Handler h);
    bool hasHandler(const QString& name) const { return m_handlers.contains(name); }
    void fire(const QString& name, const QVariant& arg = {});
    QStringList boundHandlers() const;

    // The writer threads, by name ("album_hor", "album_ver").
    void setWriter(const QString& thread, AlbumWriter writer);
    // The job options as they stand: the snapshot a job takes when it starts.
    AlbumJob snapshot() const;
    // Starts a job on `job`; false (with a message) when no writer exists or
    // a job of this window still runs.
    bool startJob(const AlbumJob& job);
    bool jobRunning() const;
    // The handshake of the running or last job (empty before the first).
    ui::JobReport handshake() const;
    std::shared_ptr<ui::Job> currentJob() const { return m_job; }

    // The frame's handlers.
    void help_button_Action();
    void script_button_Action();
    void action_button_Action();
    void PushButton23_Action();
    void thread_timer_Action();

    AlbumState st;

    QTabWidget* TabPanel1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* thread_timer = nullptr;
    QPushButton* action_button = nullptr;
    QPushButton* script_button = nullptr;
    QProgressBar* progress = nullptr;
    ui::ControlSet<QLabel> unit_label;
    ui::ControlSet<QRadioButton> opa_cnc;
    ui::ControlSet<QRadioButton> output;

    template <class T> T* control(const char* name) const;

protected:
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindHandlers();
    void bindEvent(QObject* o, const QString& event, const QString& handler);
    void clearProgress();

    QHash<QString, Handler> m_handlers;
    // control -> (event, handler) for events caught by the event filter
    QMultiHash<QObject*, QPair<QString, QString>> m_filtered;
    QHash<QString, AlbumWriter> m_writers;
    std::shared_ptr<ui::Job> m_job;
};

} // namespace albums

#include "platform/ui/Layout.h"

template <class T> T* albums::AlbumWindow::control(const char* name) const
{
    return ui::control<T>(this, QString::fromLatin1(name));
}
