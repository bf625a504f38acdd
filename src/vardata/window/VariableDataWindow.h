// The variable-data window "variable_data": frame, four tabs, every control
// and the shared fields. Each control event goes to the handler named after
// the control and the event (NamedHandlers; a mouse press goes on to the
// control); a handler not yet provided does nothing.
#pragma once

#include "vardata/data/RunSettings.h"
#include "vardata/run/RunStatus.h"
#include "vardata/settings/RecordWriter.h"
#include "window_kit/ModuleWindow.h"
#include "window_kit/NamedHandlers.h"
#include "vardata/window/VariableDataFields.h"

#include <memory>

namespace ui {
class Job;
}

class QAbstractButton;
class QTabWidget;
class QTimer;

class VariableDataWindow : public window_kit::ModuleWindow, public window_kit::NamedHandlers
{
    Q_OBJECT
public:
    VariableDataWindow();

    void Event_Open();

    // The run (VariableDataWindow_run.cpp). do_action checks the orientation
    // list and the quantity per file, takes the snapshot, closes the preview,
    // asks check_data's one question and starts the run as a job of the
    // registry; one run at a time. The one-second thread_timer shows its
    // progress and its end. A replayed step waits for the run's end (the bar
    // moving) and then closes the window; an error or counted errors go into
    // the replay's summary instead of a message. Help and drag feedback are
    // the module window's.
    void script_button_Action() override;
    void action_button_Action() override;
    void action_button_DropObject(const QStringList& paths) override;
    void do_action() override;
    void thread_timer_Action();
    // The run this window started last (it may outlive the window).
    std::shared_ptr<ui::Job> job;
    void clear_gradient();
    void init_defaults();
    void measure_mode_Change();
    void enable_nav();
    void disable_nav();

    // Settings record (VariableDataWindow_settings.cpp). Readers set
    // `var_add` for the length of a read and leave `crow` as it was.
    vardata::settings::SettingsRecord collect_settings() const;
    // The record of the window, or the refusal naming what it cannot hold.
    vardata::settings::WriteResult write_script() const;
    // Replay: the step's item line, one line of Module1::script_file.
    void load_script();
    void load_script_line(const QString& line);
    void load_script_old(const QString& line);
    // Adds the record's element rows after the list's own.
    void append_script(const QString& line);
    void save_settings_Action();
    void load_settings_Action();

    // The SELECT / VIEW DATA tab (VariableDataWindow_data.cpp): installs the
    // tab's handlers; `load_memory` takes the run snapshot of the window.
    void installDataHandlers();
    vardata::RunSettings load_memory() const;

    vardata::Fields f;

    QTabWidget* TabPanel1 = nullptr;
    QTimer* thread_timer = nullptr;

    template <class T> T* control(const char* name) const;

protected:
    void Event_Close() override;

private:
    // The run's refusal while one runs (message, or a replay note); true then.
    bool refuseWhileRunning();
    // The end of a run: error.txt removed when it counted no error, the bar
    // reset; the closing message shown unless `quiet`.
    void showRunEnd(const vardata::run::RunStatus& r, bool quiet);
    void resetProgress();
    // A replayed run: waits for the job with the event loop running and
    // notes an error or counted errors for the replay's summary.
    void waitForReplayedRun();
    QString m_errorLog; // "error.txt" of the run started last
    bool m_replayWait = false; // a replayed step waits for its run: the timer shows progress only

    // The preview's page navigation: first, previous, next, last, GO and the page field.
    void setNavEnabled(bool enabled);
    void applyRecord(const QList<vardata::settings::Item>& items);
    void applyItem(const vardata::settings::Item& item);
    void showTextColourRow();
    // Templates dropped on the preview: only PDF files.
    void templateDrop(const QStringList& paths, const QString& handler);
};

// The open variable-data window, or a new one (nullptr before registration).
VariableDataWindow* variable_data();

#include "platform/ui/Layout.h"

template <class T> T* VariableDataWindow::control(const char* name) const
{
    return ui::control<T>(this, QString::fromLatin1(name));
}
