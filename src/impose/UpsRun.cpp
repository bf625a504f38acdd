#include "impose/UpsRun.h"

#include "app/Numbers.h"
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

} // namespace impose
