// The run button, the drop on it, the replayed step, do_action and the status
// timer of the variable-data window.
#include "app/App.h"
#include "app/Module1.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/JobRegistry.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/OutputFiles.h"
#include "vardata/run/RunChecks.h"
#include "vardata/run/RunJob.h"
#include "vardata/window/VariableDataWindow.h"
#include "vardata/window/VariableDataWindow_template.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <climits>

using namespace vardata;

namespace {

// A seed for the run's own random source, drawn from the program's generator.
uint64_t runSeed()
{
    Randomizer& r = App().randomizer();
    return (uint64_t(uint32_t(r.InRange(0, INT_MAX))) << 31) ^ uint64_t(uint32_t(r.InRange(0, INT_MAX)));
}

} // namespace

bool VariableDataWindow::refuseWhileRunning()
{
    if (!ui::jobRunning(QString::fromLatin1(run::kRunJobKind)))
        return false;
    if (script::replaying())
        script::noteReplayProblem(run::runInProgressText());
    else
        ui::dialogs().message(run::runInProgressText());
    return true;
}

void VariableDataWindow::script_button_Action()
{
    if (Module1::files.isEmpty())
        return;
    if (Module1::wait) {
        ui::setCaption(action_button, QStringLiteral("RESUME"));
        return;
    }
    const std::shared_ptr<ui::Job> before = job;
    do_action();
    if (job != before)
        waitForReplayedRun();
    close();
}

void VariableDataWindow::action_button_Action()
{
    if (refuseWhileRunning())
        return;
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
    if (refuseWhileRunning())
        return;
    Module1::files = paths;
    do_action();
}

void VariableDataWindow::do_action()
{
    if (refuseWhileRunning())
        return;
    auto text = [this](const char* field) { return control<QLineEdit>(field)->text(); };
    QString problem = run::orientationProblem(control<QCheckBox>("layout")->isChecked(),
                                              control<ui::CellList>("orientation")->rowCount(),
                                              text("cols"), text("rows"));
    if (problem.isEmpty())
        problem = run::qtyPerFileProblem(text("qty_per_file"), text("pg_set"), text("cols"), text("rows"));
    if (problem.isEmpty() && Module1::files.isEmpty())
        problem = QStringLiteral("No template PDF was chosen.");
    if (!problem.isEmpty()) {
        ui::dialogs().message(problem);
        return;
    }
    const RunSettings snapshot = load_memory();
    closeTemplatePreview(*this);
    f.v_start = snapshot->m_var_start;
    f.v_end = snapshot->m_var_end;
    if (!run::check_data(*snapshot, [](const QString& q) { return ui::dialogs().confirm(q); }))
        return;
    progress->setMaximum(int(std::clamp<int64_t>(wholeOf(snapshot->m_pg_qty), 0, INT_MAX)));
    progress->setValue(0);
    progress->setVisible(true);
    run::RunInput input;
    input.settings = snapshot;
    input.seed = runSeed();
    QString refusal;
    job = run::startVariableDataRun(std::move(input), &refusal);
    if (!job) {
        resetProgress();
        ui::dialogs().message(refusal);
        return;
    }
    m_errorLog = run::errorLogFile(snapshot->template_path);
    thread_timer->start();
    // A resumed replayed step ends the step as a replayed run does.
    if (script::replaying() && Module1::wait) {
        waitForReplayedRun();
        Module1::wait = false;
        close();
    }
}

void VariableDataWindow::resetProgress()
{
    progress->setValue(0);
    progress->setVisible(false);
}

void VariableDataWindow::showRunEnd(const run::RunStatus& r, bool quiet)
{
    const QString& log = m_errorLog;
    if (r.job_status == QLatin1String(ui::JobStatus::kEnd) && r.error_count == 0 && !log.isEmpty())
        QFile::remove(log);
    resetProgress();
    if (quiet)
        return;
    if (r.job_status == QLatin1String(ui::JobStatus::kError))
        ui::dialogs().message(r.m_message);
    else if (r.job_status == QLatin1String(ui::JobStatus::kEnd))
        ui::dialogs().message(run::endMessage(r, QFileInfo(log).fileName()));
}

void VariableDataWindow::thread_timer_Action()
{
    const run::RunStatus r = job ? run::readRunStatus(job->status()) : run::RunStatus{};
    if (r.job_status == QLatin1String(ui::JobStatus::kStart) || m_replayWait) {
        progress->setValue(int(std::min<int64_t>(r.cv, progress->maximum())));
        return;
    }
    if (r.job_status == QLatin1String(ui::JobStatus::kEnd))
        progress->setValue(int(std::min<int64_t>(r.cv, progress->maximum())));
    if (r.job_status == QLatin1String(ui::JobStatus::kEnd) || r.job_status == QLatin1String(ui::JobStatus::kError)) {
        thread_timer->stop();
        showRunEnd(r, false);
        return;
    }
    resetProgress();
}

void VariableDataWindow::waitForReplayedRun()
{
    if (!job)
        return;
    m_replayWait = true;
    job->wait();
    m_replayWait = false;
    const run::RunStatus r = run::readRunStatus(job->status());
    thread_timer->stop();
    showRunEnd(r, true);
    if (r.job_status == QLatin1String(ui::JobStatus::kError))
        script::noteReplayProblem(r.m_message);
    else if (r.error_count > 0)
        script::noteReplayProblem(run::endMessage(r));
}
