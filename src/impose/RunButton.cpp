#include "RunButton.h"

#include "PdfIntake.h"
#include "app/Module1.h"
#include "app/Numbers.h"
#include "controls/HelpWindow.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardPaths>

namespace run_button {

bool sheetSizesGiven(const QCheckBox* autoSheet, const QList<const QLineEdit*>& sizes)
{
    if (autoSheet->isChecked())
        return true;
    for (const QLineEdit* f : sizes)
        if (num::val(f->text()) == 0) {
            ui::dialogs().message(QStringLiteral("Please specify Sheet size and Print area"));
            return false;
        }
    return true;
}

QStringList chooseDocuments(const QString& title)
{
    return ui::dialogs().openFiles(title,
                                   QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                   QStringLiteral("PDF (*.pdf)"), true);
}

bool takeDocuments(const QStringList& paths)
{
    for (const QString& p : paths)
        if (const QString problem = impose::pdfProblem(p); !problem.isEmpty()) {
            ui::dialogs().message(problem);
            return false;
        }
    Module1::files = paths;
    return true;
}

namespace {
QStringList localFiles(const QMimeData* m)
{
    QStringList out;
    if (m && m->hasUrls())
        for (const QUrl& u : m->urls())
            if (u.isLocalFile())
                out << u.toLocalFile();
    return out;
}
} // namespace

bool handleDrag(QEvent* event, const DragHandlers& h)
{
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* e = static_cast<QDragEnterEvent*>(event);
        h.enter(localFiles(e->mimeData()));
        e->acceptProposedAction();
        return true;
    }
    case QEvent::DragMove:
        static_cast<QDragMoveEvent*>(event)->acceptProposedAction();
        return true;
    case QEvent::DragLeave:
        h.exit();
        return true;
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        e->acceptProposedAction();
        h.drop(localFiles(e->mimeData()));
        return true;
    }
    default:
        return false;
    }
}

void showDragKind(QWidget* button, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    const bool pdf =
        QFileInfo(paths.first()).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    ui::setCaptionColor(button, pdf ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0x00, 0x00));
}

void restCaption(QWidget* button) { ui::setCaptionColor(button, QColor(0, 0, 0)); }

bool replayStep(QWidget* runButton, const std::function<void()>& run)
{
    if (Module1::files.isEmpty())
        return false;
    if (Module1::wait) {
        ui::setCaption(runButton, QStringLiteral("RESUME"));
        return false;
    }
    run();
    return true;
}

void moduleWindowClosed(const QString& name)
{
    for (qsizetype i = 0; i < Module1::openwindows.size(); ++i)
        if (Module1::openwindows[i].compare(name, Qt::CaseInsensitive) == 0) {
            Module1::openwindows.removeAt(i);
            break;
        }
    help::closeHelp(name);
}

} // namespace run_button
