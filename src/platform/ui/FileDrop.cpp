#include "FileDrop.h"

#include "Layout.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace ui {

namespace {

const char* const kExtensions = "tvDropExtensions";

// The dropped local files that `target` takes, in drop order.
QStringList localPaths(const QObject* target, const QMimeData* m)
{
    const QStringList taken = target->property(kExtensions).toStringList();
    QStringList out;
    if (m && m->hasUrls())
        for (const QUrl& u : m->urls())
            if (u.isLocalFile()
                && (taken.isEmpty() || taken.contains(QFileInfo(u.toLocalFile()).suffix().toLower())))
                out << u.toLocalFile();
    return out;
}

bool narrowed(const QObject* target) { return !target->property(kExtensions).toStringList().isEmpty(); }

class FileDropFilter : public QObject
{
public:
    FileDropFilter(QWidget* target, FileDropHandlers h) : QObject(target), m_h(std::move(h)) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(event);
            const QStringList paths = localPaths(target, e->mimeData());
            if (narrowed(target) && paths.isEmpty()) {
                e->ignore();
                return true;
            }
            if (m_h.enter)
                m_h.enter(paths);
            e->acceptProposedAction();
            return true;
        }
        case QEvent::DragLeave:
            if (m_h.leave)
                m_h.leave();
            return true;
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            const QStringList paths = localPaths(target, e->mimeData());
            if (narrowed(target) && paths.isEmpty()) {
                e->ignore();
                return true;
            }
            e->acceptProposedAction();
            if (m_h.drop)
                m_h.drop(paths);
            return true;
        }
        default:
            return false;
        }
    }

private:
    FileDropHandlers m_h;
};

} // namespace

void installFileDrop(QWidget* target, FileDropHandlers handlers)
{
    target->setAcceptDrops(true);
    target->installEventFilter(new FileDropFilter(target, std::move(handlers)));
}

void setDropExtensions(QWidget* target, const QStringList& lowerCaseExtensions)
{
    target->setProperty(kExtensions, lowerCaseExtensions);
}

void showDragFeedback(QWidget* target, const QStringList& files, const QStringList& extensions)
{
    if (files.isEmpty())
        return;
    const QString ext = QFileInfo(files.first()).suffix();
    bool known = false;
    for (const QString& e : extensions)
        known = known || ext.compare(e, Qt::CaseInsensitive) == 0;
    setCaptionColor(target, known ? QColor(0, 255, 0) : QColor(255, 0, 0));
}

void clearDragFeedback(QWidget* target) { setCaptionColor(target, QColor(0, 0, 0)); }

} // namespace ui
