#include "window_kit/DocumentRun.h"

#include "window_kit/RunButton.h"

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

namespace window_kit {

namespace {
template <class F, class... A> void call(const F& f, A&&... args)
{
    if (f)
        f(std::forward<A>(args)...);
}
} // namespace

DocOutcome writerOutcome(bool written, const QString& out, const QString& refusal,
                         const QStringList& notes)
{
    if (!written) {
        if (!refusal.isEmpty())
            ui::dialogs().message(refusal);
        return {};
    }
    DocOutcome d{true, out};
    d.notes = notes;
    return d;
}

RunOutcome runFiles(PdfEngine& engine, const RunWindow& w,
                    const std::function<DocOutcome(int, const QString&)>& each)
{
    RunOutcome out;
    const bool interactive = Module1::run_mode.isEmpty();
    for (int i = 0; i < Module1::files.size(); ++i) {
        const QString in = Module1::files[i];
        call(w.showFile, QString());
        if (in.isEmpty()) {
            if (w.skipEmpty)
                continue;
            return out;
        }
        call(w.showFile, QFileInfo(in).fileName());
        engine.TakeNotes(); // notes of earlier work are not this document's
        const DocOutcome r = each(i, in);
        // What the engine did differently from the file's word (pages copied
        // with damaged content, a repaired file, an annotation it could not
        // draw): the writer's notes and any it left with the engine, in one
        // message.
        showNotes(r.notes + engine.TakeNotes());
        engine.CloseImportFile();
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
    endOfRun(w, out.lastOut);
    return out;
}

void endOfRun(const RunWindow& w, const QString& lastOut)
{
    const QString& mode = Module1::run_mode;
    if (mode.isEmpty())
        call(w.showFile, QString());
    if (mode.compare(QLatin1String("r"), Qt::CaseInsensitive) == 0 && Module1::wait) {
        call(w.closeWindow);
        Module1::wait = false;
    }
    if (mode.compare(QLatin1String("n"), Qt::CaseInsensitive) == 0)
        call(w.writeScript);
    if (Module1::view_imposed && !lastOut.isEmpty() && QFileInfo::exists(lastOut))
        call(w.openOutput, lastOut);
}

std::function<void(const RunOutcome&)> closingMessage(Single rule, RunText one, RunText many)
{
    return [rule, one = std::move(one), many = std::move(many)](const RunOutcome& out) {
        if (script::replaying() || out.succeeded == 0)
            return;
        const bool single =
            rule == Single::Document ? Module1::files.size() == 1 : out.succeeded == 1;
        ui::dialogs().message(single ? one(out) : many(out));
    };
}

RunWindow standardRun(QWidget* window, QLineEdit* pdfFile, QAbstractButton* runButton,
                      QProgressBar* progress, const std::function<QString()>& resting)
{
    RunWindow w;
    if (pdfFile)
        w.showFile = [pdfFile](const QString& name) {
            pdfFile->setText(name);
            pdfFile->repaint();
        };
    if (runButton && progress)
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

std::function<void(const QString&)> captionHook(QAbstractButton* runButton)
{
    return [runButton](const QString& caption) {
        runButton->setText(caption);
        runButton->repaint();
    };
}

std::function<void(int, int)> progressHook(QProgressBar* progress, bool zeroHides)
{
    return [progress, zeroHides](int page, int count) {
        run_button::showProgress(progress, page, zeroHides && count == 0 ? -1 : count);
    };
}

void showNotes(const QStringList& notes)
{
    if (!notes.isEmpty())
        ui::dialogs().message(notes.join(QLatin1Char('\n')));
}

std::function<void(const QString&)> warningHook()
{
    return [](const QString& text) { ui::dialogs().message(text); };
}

bool engineReady()
{
    if (Module1::pdfo)
        return true;
    ui::dialogs().message(QStringLiteral("The PDF engine is not available."));
    return false;
}

} // namespace window_kit
