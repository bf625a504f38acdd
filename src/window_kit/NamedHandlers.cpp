#include "window_kit/NamedHandlers.h"

#include "platform/ui/CellList.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/MouseDown.h"
#include "platform/ui/UpDownArrows.h"
#include "window_kit/HandlerWiring.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include <stdexcept>

namespace window_kit {

void NamedHandlers::setHandler(const QString& name, Handler h) { m_handlers[name] = std::move(h); }

void NamedHandlers::fire(const QString& name, const QVariant& arg)
{
    const auto it = m_handlers.constFind(name);
    if (it != m_handlers.constEnd() && *it)
        (*it)(arg);
}

QStringList NamedHandlers::boundHandlers() const
{
    QStringList out;
    for (const Binding& b : m_table)
        out << QString::fromLatin1(b.handler);
    return out;
}

namespace {

using Run = std::function<void(const QVariant& arg)>;

// Binds the rows one control at a time; drag events gather per control and
// are installed together at the end.
class Binder
{
public:
    Binder(QWidget* window, NamedHandlers::Presses presses) : m_window(window), m_presses(presses) {}

    void bind(QObject* control, const QString& event, const Run& run)
    {
        m_control = control;
        m_event = event;
        if (!(bindValue(run) || bindCells(run) || bindDrag(run) || bindEvent(run)))
            fail(QStringLiteral("unknown event"));
    }

    void installDrops()
    {
        for (auto it = m_drops.cbegin(); it != m_drops.cend(); ++it)
            ui::installFileDrop(it.key(), it.value());
    }

private:
    [[noreturn]] void fail(const QString& why) const
    {
        throw std::logic_error(
            (why + ": " + m_control->objectName() + " " + m_event + " in " + m_window->objectName()).toStdString());
    }

    template <class T> T* as() const
    {
        if (auto* t = qobject_cast<T*>(m_control))
            return t;
        fail(QStringLiteral("not a ") + QString::fromLatin1(T::staticMetaObject.className()));
    }

    bool is(const char* event) const { return m_event == QLatin1String(event); }

    bool bindValue(const Run& run)
    {
        QObject* w = m_window;
        if (is("Action")) {
            if (auto* radio = qobject_cast<QRadioButton*>(m_control)) {
                const int index = radio->property("tvIndex").toInt();
                QObject::connect(radio, &QRadioButton::toggled, w, [run, index](bool on) {
                    if (on)
                        run(index);
                });
            } else if (auto* check = qobject_cast<QCheckBox*>(m_control)) {
                QObject::connect(check, &QCheckBox::toggled, w, [run] { run({}); });
            } else {
                QObject::connect(as<QAbstractButton>(), &QAbstractButton::clicked, w, [run] { run({}); });
            }
        } else if (is("Change")) {
            QObject::connect(as<QComboBox>(), &QComboBox::currentIndexChanged, w, [run] { run({}); });
        } else if (is("TextChange")) {
            QObject::connect(as<QLineEdit>(), &QLineEdit::textChanged, w, [run] { run({}); });
        } else if (is("SelChange")) {
            auto* field = as<QLineEdit>();
            QObject::connect(field, &QLineEdit::textChanged, w, [run] { run({}); });
            QObject::connect(field, &QLineEdit::cursorPositionChanged, w, [run] { run({}); });
            QObject::connect(field, &QLineEdit::selectionChanged, w, [run] { run({}); });
        } else if (is("ValueChanged")) {
            QObject::connect(as<QAbstractSlider>(), &QAbstractSlider::valueChanged, w, [run](int v) { run(v); });
        } else if (is("Up")) {
            QObject::connect(as<ui::UpDownArrows>(), &ui::UpDownArrows::up, w, [run] { run({}); });
        } else if (is("Down")) {
            QObject::connect(as<ui::UpDownArrows>(), &ui::UpDownArrows::down, w, [run] { run({}); });
        } else {
            return false;
        }
        return true;
    }

    bool bindCells(const Run& run)
    {
        if (is("CellClick")) {
            as<ui::CellList>()->cellClick = [run](int r, int c) {
                run(QPoint(c, r));
                return false;
            };
        } else if (is("CellTextChange")) {
            as<ui::CellList>()->cellTextChange = [run](int r, int c) { run(QPoint(c, r)); };
        } else if (is("CellBackgroundPaint")) {
            as<ui::CellList>()->cellTextPaint = [run](QPainter& g, int r, int c, const QRect& cell) {
                ui::CellList::drawCellGrid(g, cell);
                run(QPoint(c, r));
                return false;
            };
        } else if (is("HeaderPressed")) {
            as<ui::CellList>()->headerPressed = [run](int c) {
                run(c);
                return true;
            };
        } else if (is("CellKeyDown")) {
            onEditorKeys(as<ui::CellList>(), run);
        } else {
            return false;
        }
        return true;
    }

    // A cell's editor is made on the list's viewport when editing starts;
    // its key presses are watched from then on (at ChildAdded only its
    // widget part is built yet).
    static void onEditorKeys(ui::CellList* list, const Run& run)
    {
        wiring::onEvent(list->viewport(), QEvent::ChildAdded, [list, run](QEvent* e) {
            QObject* editor = static_cast<QChildEvent*>(e)->child();
            if (!editor->isWidgetType())
                return;
            wiring::onEvent(static_cast<QWidget*>(editor), QEvent::KeyPress, [list, run](QEvent* key) {
                run(QVariantList{list->currentRow(), list->currentColumn(), static_cast<QKeyEvent*>(key)->key()});
            });
        });
    }

    bool bindDrag(const Run& run)
    {
        if (is("DropObject")) {
            if (auto* cells = qobject_cast<ui::CellList*>(m_control))
                cells->filesDropped = [run](const QStringList& paths) { run(paths); };
            else
                m_drops[as<QWidget>()].drop = [run](const QStringList& paths) { run(paths); };
        } else if (is("DragEnter") || is("DragOver")) {
            m_drops[as<QWidget>()].enter = [run](const QStringList& paths) { run(paths); };
        } else if (is("DragExit")) {
            m_drops[as<QWidget>()].leave = [run] { run({}); };
        } else {
            return false;
        }
        return true;
    }

    bool bindEvent(const Run& run)
    {
        if (is("GotFocus")) {
            wiring::onEvent(as<QWidget>(), QEvent::FocusIn, [run](QEvent*) { run({}); });
        } else if (is("KeyUp")) {
            wiring::onEvent(as<QWidget>(), QEvent::KeyRelease,
                            [run](QEvent* e) { run(static_cast<QKeyEvent*>(e)->key()); });
        } else if (is("MouseDown") && m_presses == NamedHandlers::Presses::Stop) {
            ui::onMouseDown(as<QWidget>(), [run](int x, int y) { run(QPoint(x, y)); });
        } else if (is("MouseDown")) {
            wiring::onEvent(as<QWidget>(), QEvent::MouseButtonPress,
                            [run](QEvent* e) { run(static_cast<QMouseEvent*>(e)->position().toPoint()); });
        } else if (is("Paint")) {
            wiring::onEvent(as<QWidget>(), QEvent::Paint, [run](QEvent*) { run({}); });
        } else {
            return false;
        }
        return true;
    }

    QWidget* m_window;
    NamedHandlers::Presses m_presses;
    QHash<QWidget*, ui::FileDropHandlers> m_drops;
    QObject* m_control = nullptr;
    QString m_event;
};

} // namespace

void NamedHandlers::bindHandlers(QWidget* window, Presses presses)
{
    Binder binder(window, presses);
    for (const Binding& b : m_table) {
        const QString control = QString::fromLatin1(b.control);
        const QList<QObject*> members = window->findChildren<QObject*>(control);
        if (members.isEmpty())
            throw std::logic_error(("no control " + control + " in " + window->objectName()).toStdString());
        const QString handler = QString::fromLatin1(b.handler);
        const Run run = [this, handler](const QVariant& arg) { fire(handler, arg); };
        for (QObject* o : members)
            binder.bind(o, QString::fromLatin1(b.event), run);
    }
    binder.installDrops();
}

} // namespace window_kit
