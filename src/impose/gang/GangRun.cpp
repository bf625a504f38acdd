#include "impose/gang/GangRun.h"

#include "impose/gang/GangWriter.h"
#include "app/Module1.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"

#include <QFileInfo>

namespace impose {

namespace {

bool isMode(const QString& runMode, const char* mode)
{
    return runMode.compare(QLatin1String(mode), Qt::CaseInsensitive) == 0;
}

} // namespace

QString gang_report(int entries, int written, const QString& lastOut)
{
    if (entries == 1 || written == 1)
        return QStringLiteral("Imposed PDF ") + QFileInfo(lastOut).fileName() +
               QStringLiteral(" created.");
    return QString::number(written) + QStringLiteral(" files imposed for gang printing.");
}

GangRunOutcome run_gang(const GangOptions& opt, PdfEngine& engine, QStringList& files,
                        const QString& runMode, const UpsRunHooks& hooks)
{
    GangRunOutcome out;
    auto say = [&](const QString& text) {
        if (hooks.message && !text.isEmpty())
            hooks.message(text);
    };
    const GangAxis axis = gang_axis(opt);
    for (int i = 0; i < files.size(); ++i) {
        const QString in = files[i];
        if (in.isEmpty())
            return out;
        if (hooks.fileStarted)
            hooks.fileStarted(i, in);
        const UpsResult r = write_gang(opt, axis, engine, in, hooks.writer);
        engine.CloseImportFile();
        out.lastWritten = r.imposed;
        if (r.imposed) {
            ++out.written;
            out.lastOut = r.pdf_out;
            say(r.warnings.join(QLatin1Char('\n')));
            if (!runMode.isEmpty())
                files[i] = r.pdf_out;
        } else {
            say(r.message);
        }
        if (hooks.fileDone)
            hooks.fileDone(i, r);
    }
    out.completed = true;
    if (out.lastWritten && !isMode(runMode, "r")) {
        out.report = gang_report(int(files.size()), out.written, out.lastOut);
        say(out.report);
    }
    return out;
}

GangRunOutcome do_gang_run(const GangOptions& opt, PdfEngine& engine, const UpsRunWindow& w)
{
    const QString problem = check_ups_form(opt);
    if (!problem.isEmpty()) {
        ui::dialogs().message(problem);
        return {};
    }
    const QString mode = Module1::run_mode;
    UpsRunHooks hooks = windowHooks(w, mode);
    // A recorded or replayed run hides the bar after each document.
    hooks.fileDone = [reset = hooks.fileDone, bar = w.progress, mode](int i, const UpsResult& r) {
        reset(i, r);
        if (!mode.isEmpty() && bar)
            bar(0, 0);
    };
    const GangRunOutcome out = run_gang(opt, engine, Module1::files, mode, hooks);
    if (!out.completed)
        return out;
    window_kit::endOfRun(w, out.lastWritten ? out.lastOut : QString());
    return out;
}

} // namespace impose
