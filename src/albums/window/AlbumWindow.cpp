#include "albums/window/AlbumWindow.h"

#include "albums/run/AlbumRunner.h"
#include "albums/run/JobTick.h"
#include "albums/run/RunHandlers.h"
#include "albums/window/AlbumLayout.h"
#include "albums/window/AlbumWindow_list.h"
#include "albums/window/AlbumSettingsHandlers.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/JobRegistry.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"
#include "window_kit/RunButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace albums {

namespace {

const QColor kDarkBlue(0, 0, 130);
const QColor kRed(255, 0, 0);

} // namespace

AlbumWindow::AlbumWindow(const QString& name)
    : ModuleWindow(name, albumVariant(name).title), NamedHandlers(bindings())
{
    TabPanel1 = buildLayout(this);
    applyVariantLayout(this, variant());
    TV_BIND(action_button);
    TV_BIND(script_button);
    TV_BIND(progress);
    TV_BIND(help_button);
    TV_BIND(copyright_label);
    action_button->setFocusPolicy(Qt::NoFocus);
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("unit_label")))
        unit_label.add(l->property("tvIndex").toInt(), l);
    for (QRadioButton* b : findChildren<QRadioButton*>(QStringLiteral("opa_cnc")))
        opa_cnc.add(b->property("tvIndex").toInt(), b);
    for (QRadioButton* b : findChildren<QRadioButton*>(QStringLiteral("output")))
        output.add(b->property("tvIndex").toInt(), b);

    // Designed looks the table cannot hold.
    ui::setCaptionBold(control<QCheckBox>("name_sort"), true);
    for (const char* bold : {"PushButton20", "PushButton21"})
        ui::setCaptionBold(control<QPushButton>(bold), true);
    ui::setCaptionBold(control<QLabel>("total"), true);
    for (const char* red : {"Label42", "max_res"})
        ui::setCaptionColor(control<QWidget>(red), kRed);
    ui::setCaptionColor(control<QLabel>("Label44"), QColor(0, 107, 49));
    ui::setCaptionColor(control<QLineEdit>("max_quality"), QColor(0, 106, 48));
    for (const char* blue : {"opalabel6", "opalabel1"})
        ui::setCaptionColor(control<QLabel>(blue), kDarkBlue);
    for (const char* green : {"olap_label3", "olap_label4"})
        ui::setCaptionColor(control<QLabel>(green), QColor(0, 138, 57));
    for (const char* ro : {"output_folder_name", "print_folder_name", "bg_name"})
        control<QLineEdit>(ro)->setReadOnly(true);
    for (const char* text : {"dp_textf", "dp_textb"}) {
        auto* f = control<QLineEdit>(text);
        const QSignalBlocker block(f);
        f->setText(sampleDefaultText());
        f->setCursorPosition(0);
    }
    setCancelButton(control<QPushButton>("save_template"));

    Timer1 = script::makeTimer1(this, script_button);
    thread_timer = new QTimer(this);
    thread_timer->setObjectName(QStringLiteral("thread_timer"));
    thread_timer->setInterval(1000);
    thread_timer->setSingleShot(false);
    thread_timer->start(); // built running; the opening switches it off
    connect(thread_timer, &QTimer::timeout, this, [this] { fire(QStringLiteral("thread_timer_Action")); });

    setHandler("help_button_Action", [this](const QVariant&) { help_button_Action(); });
    setHandler("action_button_Action", [this](const QVariant&) { action_button_Action(); });
    setHandler("script_button_Action", [this](const QVariant&) { script_button_Action(); });
    setHandler("do_action", [this](const QVariant&) { do_action(); });
    setHandler("PushButton23_Action", [this](const QVariant&) { PushButton23_Action(); });
    setHandler("thread_timer_Action", [this](const QVariant&) { thread_timer_Action(); });
    setWriter(QStringLiteral("album_hor"), writeHorizontal);
    setWriter(QStringLiteral("album_ver"), writeVertical);
    installListHandlers(*this);
    installSettingsHandlers(*this);
    installRunHandlers(*this);
    bindHandlers(this, Presses::Stop);
    installOpeningHandlers(*this);
}

AlbumWindow::~AlbumWindow()
{
    if (m_job && m_job->isRunning())
        m_job->status().abandon();
}

void AlbumWindow::action_button_Action() { albums::action_button_Action(*this); }

void AlbumWindow::script_button_Action() { albums::script_button_Action(*this); }

void AlbumWindow::do_action() { albums::do_action(*this); }

void AlbumWindow::PushButton23_Action()
{
    if (m_job)
        m_job->status().cancel();
}

void AlbumWindow::setWriter(const QString& thread, AlbumWriter writer) { m_writers[thread] = std::move(writer); }

bool AlbumWindow::jobRunning() const { return m_job && !m_job->status().ended(); }

ui::JobReport AlbumWindow::handshake() const { return m_job ? m_job->status().read() : ui::JobReport{}; }

bool AlbumWindow::startJob(const AlbumJob& job)
{
    if (jobRunning()) {
        ui::dialogs().message(QString::fromLatin1(kJobRunning));
        return false;
    }
    const QString thread = job.m_hor_ver == QLatin1String("Hor") ? QStringLiteral("album_hor")
                                                                 : QStringLiteral("album_ver");
    const AlbumWriter writer = m_writers.value(thread);
    if (!writer) {
        ui::dialogs().message(QString::fromLatin1(kWriterNotAvailable));
        return false;
    }
    run_button::showProgress(progress, 0, int(job.total_pages));
    m_jobOptions = job;
    // Priority 1 ("HIGH") gives the writer the fewest turns, so the window updates often.
    const bool high = control<QComboBox>("update_frequency")->currentText() == QLatin1String("HIGH");
    m_job = ui::startJob(thread, [writer, job](ui::JobStatus& s) { runAlbumWriter(writer, job, s); },
                         high ? QThread::LowPriority : QThread::NormalPriority);
    thread_timer->start();
    return true;
}

void AlbumWindow::clearProgress()
{
    if (m_job)
        m_job->status().setProgress(0);
    run_button::showProgress(progress, 0, -1);
}

void AlbumWindow::thread_timer_Action()
{
    if (!m_job)
        return;
    ui::JobStatus& status = m_job->status();
    if (m_closing == Closing::Cancelled) {
        // Closed by the user: the job was cancelled; the window goes once the
        // worker has ended, saying nothing more.
        if (status.ended())
            closeAfterEnd();
        return;
    }
    TickView view;
    view.timer = [this](bool on) {
        if (on)
            thread_timer->start();
        else
            thread_timer->stop();
    };
    view.bar = [this](qint64 pv) { progress->setValue(int(pv)); };
    view.hideBar = [this] { run_button::showProgress(progress, 0, -1); };
    view.ended = [this](const AlbumResult& result) {
        st.pdf_out = result.pdf_out;
        st.pdf_pages = result.pdf_pages;
        st.out_files = result.out_files;
        st.album = result.album;
        st.pdf_pages_saved += result.pagesRecorded;
    };
    const TickOutcome outcome = jobTick(status, m_jobOptions, view);
    if ((outcome == TickOutcome::End || outcome == TickOutcome::Error) && m_closing == Closing::AfterJob)
        closeAfterEnd();
}

} // namespace albums
