#include "albums/window/AlbumWindow.h"

#include "albums/run/AlbumRunner.h"
#include "albums/run/JobTick.h"
#include "albums/run/RunHandlers.h"
#include "albums/window/AlbumLayout.h"
#include "albums/window/AlbumWindow_list.h"
#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "platform/ui/CellList.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/JobRegistry.h"
#include "platform/ui/MouseDown.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"
#include "window_kit/RunButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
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

AlbumWindow::AlbumWindow(const QString& name) : ui::Window(name)
{
    setWindowTitle(variant().title);
    setFixedSize(900, 600);
    TabPanel1 = buildLayout(this);
    applyVariantLayout(this, variant());
    action_button = control<QPushButton>("action_button");
    script_button = control<QPushButton>("script_button");
    progress = control<QProgressBar>("progress");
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
    setHandler("script_button_Action", [this](const QVariant&) { script_button_Action(); });
    setHandler("PushButton23_Action", [this](const QVariant&) { PushButton23_Action(); });
    setHandler("thread_timer_Action", [this](const QVariant&) { thread_timer_Action(); });
    setWriter(QStringLiteral("album_hor"), writeHorizontal);
    setWriter(QStringLiteral("album_ver"), writeVertical);
    installListHandlers(*this);
    installRunHandlers(*this);
    bindHandlers();
    installOpeningHandlers(*this);
}

AlbumWindow::~AlbumWindow()
{
    if (m_job && m_job->isRunning())
        m_job->status().abandon();
}

void AlbumWindow::setHandler(const QString& name, Handler h) { m_handlers[name] = std::move(h); }

void AlbumWindow::fire(const QString& name, const QVariant& arg)
{
    const auto it = m_handlers.constFind(name);
    if (it != m_handlers.constEnd() && *it)
        (*it)(arg);
}

QStringList AlbumWindow::boundHandlers() const
{
    QStringList out;
    for (const Binding& b : bindings())
        out << QString::fromLatin1(b.handler);
    return out;
}

void AlbumWindow::bindHandlers()
{
    for (const Binding& b : bindings()) {
        const QString name = QString::fromLatin1(b.control);
        const QList<QObject*> members = findChildren<QObject*>(name);
        if (members.isEmpty())
            throw std::logic_error(("no control " + name).toStdString());
        for (QObject* o : members)
            bindEvent(o, QString::fromLatin1(b.event), QString::fromLatin1(b.handler));
    }
}

void AlbumWindow::bindEvent(QObject* o, const QString& event, const QString& handler)
{
    auto run = [this, handler](const QVariant& v = {}) { fire(handler, v); };
    auto* cells = qobject_cast<ui::CellList*>(o);
    if (event == QLatin1String("Action")) {
        if (auto* radio = qobject_cast<QRadioButton*>(o)) {
            const int index = radio->property("tvIndex").toInt();
            connect(radio, &QRadioButton::toggled, this, [run, index](bool on) {
                if (on)
                    run(index);
            });
        } else if (auto* check = qobject_cast<QCheckBox*>(o)) {
            connect(check, &QCheckBox::toggled, this, [run] { run(); });
        } else {
            connect(qobject_cast<QAbstractButton*>(o), &QAbstractButton::clicked, this, [run] { run(); });
        }
    } else if (event == QLatin1String("Change")) {
        connect(qobject_cast<QComboBox*>(o), &QComboBox::currentIndexChanged, this, [run] { run(); });
    } else if (event == QLatin1String("TextChange")) {
        connect(qobject_cast<QLineEdit*>(o), &QLineEdit::textChanged, this, [run] { run(); });
    } else if (event == QLatin1String("Up")) {
        connect(qobject_cast<ui::UpDownArrows*>(o), &ui::UpDownArrows::up, this, [run] { run(); });
    } else if (event == QLatin1String("Down")) {
        connect(qobject_cast<ui::UpDownArrows*>(o), &ui::UpDownArrows::down, this, [run] { run(); });
    } else if (event == QLatin1String("MouseDown")) {
        ui::onMouseDown(qobject_cast<QWidget*>(o), [run](int x, int y) { run(QPoint(x, y)); });
    } else if (event == QLatin1String("DropObject") && cells) {
        cells->filesDropped = [run](const QStringList& paths) { run(paths); };
    } else if (event == QLatin1String("DropObject")) {
        ui::installFileDrop(qobject_cast<QWidget*>(o), {{}, {}, [run](const QStringList& p) { run(p); }});
    } else if (event == QLatin1String("CellClick")) {
        cells->cellClick = [run](int r, int c) {
            run(QPoint(c, r));
            return false;
        };
    } else if (event == QLatin1String("CellTextChange")) {
        cells->cellTextChange = [run](int r, int c) { run(QPoint(c, r)); };
    } else if (event == QLatin1String("HeaderPressed")) {
        cells->headerPressed = [run](int c) {
            run(c);
            return true; // pressing a heading never sorts
        };
    } else if (event == QLatin1String("CellBackgroundPaint")) {
        // The lists' grid: black lines of 0.25 along each cell's left and top edges.
        cells->cellTextPaint = [run](QPainter& g, int r, int c, const QRect& cell) {
            ui::CellList::drawCellGrid(g, cell);
            run(QPoint(c, r));
            return false;
        };
    } else if (event == QLatin1String("CellKeyDown")) {
        // Keys typed in a cell's editor: the editors live on the viewport.
        cells->viewport()->installEventFilter(this);
        m_filtered.insert(cells->viewport(), {event, handler});
    } else {
        // GotFocus, Paint
        o->installEventFilter(this);
        m_filtered.insert(o, {event, handler});
    }
}

bool AlbumWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto hooks = m_filtered.values(watched);
    for (const auto& [kind, handler] : hooks) {
        if (kind == QLatin1String("GotFocus") && event->type() == QEvent::FocusIn) {
            fire(handler);
        } else if (kind == QLatin1String("Paint") && event->type() == QEvent::Paint) {
            fire(handler);
        } else if (kind == QLatin1String("CellKeyDown") && event->type() == QEvent::ChildAdded) {
            // The editor is still being built here: only its widget part can be known.
            if (QObject* editor = static_cast<QChildEvent*>(event)->child(); editor->isWidgetType()) {
                editor->installEventFilter(this);
                m_filtered.insert(editor, {QStringLiteral("EditorKey"), handler});
            }
        } else if (kind == QLatin1String("EditorKey") && event->type() == QEvent::KeyPress) {
            auto* list = qobject_cast<ui::CellList*>(watched->parent() ? watched->parent()->parent() : nullptr);
            const int key = static_cast<QKeyEvent*>(event)->key();
            fire(handler, QVariantList{list ? list->currentRow() : -1, list ? list->currentColumn() : -1, key});
        }
    }
    if (event->type() == QEvent::Destroy)
        m_filtered.remove(watched);
    return ui::Window::eventFilter(watched, event);
}

void AlbumWindow::help_button_Action() {}

// While the writers are not part of the program a replayed step is noted for
// the replay's summary and the window closes, so the script goes on.
void AlbumWindow::script_button_Action()
{
    if (script::replaying()) {
        script::noteReplayProblem(QString::fromLatin1(kRunNotAvailable));
        close();
    }
}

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
