#include "App.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

Randomizer::Randomizer() : m_gen(QRandomGenerator::securelySeeded()) {}

int Randomizer::InRange(int lo, int hi)
{
    if (hi < lo)
        std::swap(lo, hi);
    QMutexLocker lock(&m_mutex);
    return int(m_gen.bounded(qint64(lo), qint64(hi) + 1));
}

double Randomizer::Number()
{
    QMutexLocker lock(&m_mutex);
    return m_gen.generateDouble();
}

void Randomizer::seed(quint32 s)
{
    QMutexLocker lock(&m_mutex);
    m_gen.seed(s);
}

Application::Application() = default;
Application::~Application() = default;

void Application::Event_Open() { m_randomizer = std::make_unique<Randomizer>(); }

bool Application::IsEventImplemented(const QString& eventName) const
{
    return eventName.compare("Open", Qt::CaseInsensitive) == 0;
}

Randomizer& Application::randomizer()
{
    if (!m_randomizer)
        Event_Open();
    return *m_randomizer;
}

QString Application::versionText() const
{
    return QString("%1.%2.%3").arg(MajorVersion).arg(MinorVersion).arg(BugVersion);
}

Application& App()
{
    static Application app;
    return app;
}

namespace {

// The standard editing commands on whichever text control has the focus.
enum class Edit { Undo, Cut, Copy, Paste, Clear, SelectAll };

bool canDo(Edit cmd)
{
    QWidget* f = QApplication::focusWidget();
    const bool clip = QApplication::clipboard() && !QApplication::clipboard()->text().isEmpty();
    if (auto* e = qobject_cast<QLineEdit*>(f)) {
        const bool editable = !e->isReadOnly();
        switch (cmd) {
        case Edit::Undo: return editable && e->isUndoAvailable();
        case Edit::Cut: return editable && e->hasSelectedText() && e->echoMode() == QLineEdit::Normal;
        case Edit::Copy: return e->hasSelectedText() && e->echoMode() == QLineEdit::Normal;
        case Edit::Paste: return editable && clip;
        case Edit::Clear: return editable && e->hasSelectedText();
        case Edit::SelectAll: return !e->text().isEmpty();
        }
    }
    auto areaState = [&](bool readOnly, bool undo, bool selected, bool empty) {
        switch (cmd) {
        case Edit::Undo: return !readOnly && undo;
        case Edit::Cut: return !readOnly && selected;
        case Edit::Copy: return selected;
        case Edit::Paste: return !readOnly && clip;
        case Edit::Clear: return !readOnly && selected;
        case Edit::SelectAll: return !empty;
        }
        return false;
    };
    if (auto* t = qobject_cast<QTextEdit*>(f))
        return areaState(t->isReadOnly(), t->document()->isUndoAvailable(),
                         t->textCursor().hasSelection(), t->document()->isEmpty());
    if (auto* t = qobject_cast<QPlainTextEdit*>(f))
        return areaState(t->isReadOnly(), t->document()->isUndoAvailable(),
                         t->textCursor().hasSelection(), t->document()->isEmpty());
    return false;
}

void doEdit(Edit cmd)
{
    if (!canDo(cmd))
        return;
    QWidget* f = QApplication::focusWidget();
    if (auto* e = qobject_cast<QLineEdit*>(f)) {
        switch (cmd) {
        case Edit::Undo: e->undo(); break;
        case Edit::Cut: e->cut(); break;
        case Edit::Copy: e->copy(); break;
        case Edit::Paste: e->paste(); break;
        case Edit::Clear: e->del(); break;
        case Edit::SelectAll: e->selectAll(); break;
        }
        return;
    }
    auto onArea = [cmd](auto* t) {
        switch (cmd) {
        case Edit::Undo: t->undo(); break;
        case Edit::Cut: t->cut(); break;
        case Edit::Copy: t->copy(); break;
        case Edit::Paste: t->paste(); break;
        case Edit::Clear: t->textCursor().removeSelectedText(); break;
        case Edit::SelectAll: t->selectAll(); break;
        }
    };
    if (auto* t = qobject_cast<QTextEdit*>(f))
        onArea(t);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(f))
        onArea(t);
}

QMenuBar* buildMenuBar()
{
    auto* bar = new QMenuBar;
    bar->setObjectName("MenuBar1");
    QMenu* edit = bar->addMenu(QObject::tr("&Edit"));
    edit->setObjectName("EditMenu");
    edit->menuAction()->setObjectName("EditMenu");

    struct Item
    {
        const char* name;
        const char* text;
        QKeySequence key;
        Edit cmd;
    };
    const Item items[] = {
        {"EditUndo", "&Undo", QKeySequence::Undo, Edit::Undo},
        {"UntitledMenu1", "-", {}, Edit::Undo},
        {"EditCut", "Cu&t", QKeySequence::Cut, Edit::Cut},
        {"EditCopy", "&Copy", QKeySequence::Copy, Edit::Copy},
        {"EditPaste", "&Paste", QKeySequence::Paste, Edit::Paste},
        {"EditClear", "&Delete", {}, Edit::Clear},
        {"UntitledMenu0", "-", {}, Edit::Undo},
        {"EditSelectAll", "Select &All", QKeySequence::SelectAll, Edit::SelectAll},
    };
    QList<std::pair<QAction*, Edit>> commands;
    for (const Item& it : items) {
        QAction* a = QLatin1String(it.text) == QLatin1String("-") ? edit->addSeparator()
                                                                  : edit->addAction(QObject::tr(it.text));
        a->setObjectName(it.name);
        if (a->isSeparator())
            continue;
        a->setShortcut(it.key);
        // The focused control handles its own keys first; the menu's shortcut
        // only acts where it does not.
        a->setShortcutContext(Qt::WindowShortcut);
        const Edit cmd = it.cmd;
        QObject::connect(a, &QAction::triggered, a, [cmd] { doEdit(cmd); });
        commands.append({a, cmd});
    }
    auto refresh = [commands] {
        for (const auto& [a, cmd] : commands)
            a->setEnabled(canDo(cmd));
    };
    QObject::connect(edit, &QMenu::aboutToShow, edit, refresh);
    QObject::connect(qApp, &QApplication::focusChanged, edit, refresh);
    refresh();
    return bar;
}

} // namespace

QMenuBar* MenuBar1()
{
    static QPointer<QMenuBar> bar;
    if (!bar)
        bar = buildMenuBar();
    return bar;
}
