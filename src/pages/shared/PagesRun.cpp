#include "pages/shared/PagesRun.h"

#include "pages/shared/PageOutput.h"

#include "app/Module1.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "script/StepProtocol.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QUrl>
#include <QWidget>

namespace pages {

namespace {
template <class F, class... A> void call(const F& f, A&&... args)
{
    if (f)
        f(std::forward<A>(args)...);
}
} // namespace

RunOutcome runFiles(PdfEngine& engine, const RunWindow& w,
                    const std::function<DocOutcome(int, const QString&)>& each)
{
    RunOutcome out;
    const bool interactive = Module1::run_mode.isEmpty();
    for (int i = 0; i < Module1::files.size(); ++i) {
        const QString in = Module1::files[i];
        call(w.showFile, QString());
        if (in.isEmpty())
            return out;
        call(w.showFile, QFileInfo(in).fileName());
        engine.TakeNotes(); // notes of earlier work are not this document's
        const DocOutcome r = each(i, in);
        engine.CloseImportFile();
        // What the engine did differently from the file's word (pages copied
        // with damaged content, a repaired file, an annotation it could not
        // draw), named as warnings.
        if (const QStringList notes = engine.TakeNotes(); !notes.isEmpty())
            ui::dialogs().message(notes.join(QLatin1Char('\n')));
        if (r.stop)
            return out;
        if (r.ok) {
            ++out.succeeded;
            if (!r.out.isEmpty()) {
                out.lastOut = r.out;
                if (!interactive && i < Module1::files.size())
                    Module1::files[i] = r.out;
            }
        }
        if (interactive)
            call(w.resetButton);
    }
    out.completed = true;
    call(w.report, out);
    if (interactive)
        call(w.showFile, QString());
    if (script::replaying() && Module1::wait) {
        call(w.closeWindow);
        Module1::wait = false;
    }
    if (script::recording())
        call(w.writeScript);
    if (Module1::view_imposed && !out.lastOut.isEmpty() && QFileInfo::exists(out.lastOut))
        call(w.openOutput, out.lastOut);
    return out;
}

RunWindow standardRun(QWidget* window, QLineEdit* pdfFile, QAbstractButton* runButton,
                      QProgressBar* progress, const std::function<QString()>& resting)
{
    RunWindow w;
    w.showFile = [pdfFile](const QString& name) {
        pdfFile->setText(name);
        pdfFile->repaint();
    };
    w.resetButton = [runButton, progress, resting] {
        runButton->setText(resting());
        runButton->repaint();
        progress->setValue(0);
        progress->setVisible(false);
    };
    w.closeWindow = [window] { window->close(); };
    w.openOutput = [](const QString& file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    return w;
}

WriterHooks buttonHooks(QAbstractButton* runButton, QProgressBar* progress)
{
    WriterHooks h;
    h.caption = [runButton](const QString& caption) {
        runButton->setText(caption);
        runButton->repaint();
    };
    h.warning = [](const QString& text) { ui::dialogs().message(text); };
    if (progress)
        h.progress = [progress](int page, int count) {
            progress->setMaximum(count);
            progress->setValue(page);
            progress->setVisible(true);
            progress->repaint();
        };
    return h;
}

bool engineReady()
{
    if (Module1::pdfo)
        return true;
    ui::dialogs().message(QStringLiteral("The PDF engine is not available."));
    return false;
}

} // namespace pages
