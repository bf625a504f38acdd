// Running an album writer in a test: the hooks answer from a list, count
// progress and cancel on request; what the writer asked and wrote is kept.
#pragma once

#include "SheetFixture.h"
#include "TestEnv.h"
#include "albums/run/AlbumWriters.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>

#include <qpdf/QPDF.hh>

#include <functional>

namespace albumfix {

struct WriterRun
{
    albums::AlbumResult result;
    QStringList questions;
    bool declined = false;
    int openPagesAfter = 0; // pages of a document the writer left on the engine
};

struct Answers
{
    QList<bool> yes;              // answers in turn; "OK" once they run out
    int cancelAfterProgress = -1; // CANCEL once this many cells were visited
};

inline WriterRun runWriter(const albums::AlbumWriter& writer, const albums::AlbumJob& job, Answers answers = {})
{
    WriterRun run;
    int progress = 0;
    albums::JobHooks::Wiring w;
    w.ask = [&](const QString& q) {
        run.questions << q;
        return answers.yes.isEmpty() ? true : answers.yes.takeFirst();
    };
    w.progress = [&](qint64 delta) { progress = delta == 0 ? progress : progress + int(delta); };
    w.cancelled = [&] { return answers.cancelAfterProgress >= 0 && progress >= answers.cancelAfterProgress; };
    albums::JobHooks hooks(w);
    PdfEngine e;
    run.result = writer(job, e, hooks);
    run.declined = hooks.declined();
    run.openPagesAfter = e.GetPageCount();
    return run;
}

// The file names in a folder, sorted.
inline QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The image XObjects of a written file.
inline int imageObjects(const QString& file)
{
    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    int n = 0;
    for (auto& o : pdf.getAllObjects())
        if (o.isStream() && o.getDict().getKey("/Subtype").isNameAndEquals("/Image"))
            ++n;
    return n;
}

} // namespace albumfix
