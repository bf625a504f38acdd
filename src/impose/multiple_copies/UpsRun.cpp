#include "impose/multiple_copies/UpsRun.h"

#include "app/Module1.h"
#include "app/Numbers.h"
#include "platform/ui/DialogService.h"
#include "platform/pdf/PdfEngine.h"

#include <QFileInfo>

namespace impose {

namespace {

UpsWriterFn& turnWriter()
{
    static UpsWriterFn w;
    return w;
}

UpsWriterFn& tumbleWriter()
{
    static UpsWriterFn w;
    return w;
}

bool isReplay(const QString& runMode)
{
    return runMode.compare(QLatin1String("r"), Qt::CaseInsensitive) == 0;
}

} // namespace

void set_turn_writer(UpsWriterFn writer)
{
    turnWriter() = std::move(writer);
}

void set_tumble_writer(UpsWriterFn writer)
{
    tumbleWriter() = std::move(writer);
}

UpsWriterFn ups_writer_for(const UpsOptions& opt)
{
    if (opt.turn)
        return turnWriter();
    if (opt.tumble)
        return tumbleWriter();
    return [](const UpsOptions& o, PdfEngine& e, const QString& in, const UpsHooks& h) {
        return write_ups(o, e, in, h);
    };
}

QString check_ups_form(const UpsOptions& opt)
{
    if (!opt.auto_sheet) {
        const double sw = num::val(opt.sh_wd), sh = num::val(opt.sh_ht);
        const double pw = num::val(opt.prt_wd), ph = num::val(opt.prt_ht);
        if (sw == 0 || sh == 0 || pw == 0 || ph == 0)
            return QStringLiteral("Please specify Sheet size and Print area");
        if (pw > sw || ph > sh)
            return QStringLiteral("Improper Print area");
        return QString();
    }
    if (num::val(opt.rows) == 0 || num::val(opt.columns) == 0)
        return QStringLiteral("Auto Page Size requires both rows and columns to be specified.");
    return QString();
}

QString ups_report(const UpsOptions& opt, int entries, int written, const UpsResult& last)
{
    if (entries > 1)
        return QString::number(written) + QStringLiteral(" files imposed.");
    if (written < 1)
        return QString();
    const QString name = QFileInfo(last.pdf_out).fileName();
    if (opt.mixed)
        return name + QStringLiteral(" file created with ") + QString::number(last.total) +
               QStringLiteral(" cards.");
    return name + QStringLiteral(" file created with ") + QString::number(last.ocol) +
           QStringLiteral(" columns and ") + QString::number(last.orow) + QStringLiteral(" rows.");
}

UpsRunOutcome run_ups(const UpsOptions& opt, PdfEngine& engine, QStringList& files,
                      const QString& runMode, const UpsRunHooks& hooks)
{
    UpsRunOutcome out;
    auto say = [&](const QString& text) {
        if (hooks.message && !text.isEmpty())
            hooks.message(text);
    };
    const UpsWriterFn writer = ups_writer_for(opt);
    if (!writer) {
        say(opt.turn ? QStringLiteral("Work & Turn is not available yet.")
                     : QStringLiteral("Work & Tumble is not available yet."));
        return out;
    }
    UpsResult last;
    for (int i = 0; i < files.size(); ++i) {
        const QString in = files[i];
        if (in.isEmpty())
            return out;
        if (hooks.fileStarted)
            hooks.fileStarted(i, in);
        const UpsResult r = writer(opt, engine, in, hooks.writer);
        engine.CloseImportFile();
        if (!r.imposed && !r.unreadable) {
            say(r.message);
            out.failed = true;
            return out;
        }
        if (r.unreadable) {
            say(r.message);
        } else {
            ++out.written;
            out.lastOut = r.pdf_out;
            last = r;
            say(r.warnings.join(QLatin1Char('\n')));
            if (!runMode.isEmpty())
                files[i] = r.pdf_out;
        }
        if (hooks.fileDone)
            hooks.fileDone(i, r);
    }
    out.completed = true;
    if (!isReplay(runMode)) {
        out.report = ups_report(opt, int(files.size()), out.written, last);
        say(out.report);
    }
    return out;
}

UpsRunHooks windowHooks(const UpsRunWindow& w, const QString& runMode)
{
    UpsRunHooks hooks;
    hooks.writer.progress = w.caption;
    hooks.writer.page = w.progress;
    hooks.writer.yield = w.yield;
    hooks.message = [](const QString& text) { ui::dialogs().message(text); };
    hooks.fileStarted = [show = w.showFile](int, const QString& file) {
        if (show) {
            show(QString());
            show(QFileInfo(file).fileName());
        }
    };
    hooks.fileDone = [reset = w.resetButton, runMode](int, const UpsResult&) {
        if (runMode.isEmpty() && reset)
            reset();
    };
    return hooks;
}

UpsRunOutcome do_ups_run(const UpsOptions& opt, PdfEngine& engine, const UpsRunWindow& w)
{
    const QString problem = check_ups_form(opt);
    if (!problem.isEmpty()) {
        ui::dialogs().message(problem);
        return {};
    }
    const QString mode = Module1::run_mode;
    const UpsRunHooks hooks = windowHooks(w, mode);
    const UpsRunOutcome out = run_ups(opt, engine, Module1::files, mode, hooks);
    if (!out.completed) {
        if (out.failed && w.resetButton)
            w.resetButton();
        return out;
    }
    window_kit::endOfRun(w, out.lastOut);
    if (mode.compare(QLatin1String("n"), Qt::CaseInsensitive) == 0 && w.resetButton)
        w.resetButton();
    return out;
}

} // namespace impose
