#include "FileDrag.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace filedrag {

namespace {

void setFiles(QMimeData& mime, const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    mime.setUrls(urls);
}

} // namespace

bool enter(QWidget* target, const QStringList& paths, QPoint at)
{
    QMimeData mime;
    setFiles(mime, paths);
    QDragEnterEvent e(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
    return e.isAccepted();
}

void leave(QWidget* target)
{
    QDragLeaveEvent e;
    QApplication::sendEvent(target, &e);
}

bool drop(QWidget* target, const QStringList& paths, QPoint at)
{
    // A drop reaches the control whose drag entry was taken.
    if (!enter(target, paths, at))
        return false;
    QMimeData mime;
    setFiles(mime, paths);
    QDropEvent e(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
    return true;
}

} // namespace filedrag
