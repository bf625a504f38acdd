// Running an album writer in a test: the hooks answer from a list, count
// progress and cancel on request; what the writer asked and wrote is kept.
#pragma once

#include "SheetFixture.h"
#include "TestEnv.h"
#include "albums/run/AlbumWriters.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>

#include <gtest/gtest.h>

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

// A writer test: an output folder and a folder of images, fresh for each test.
class WriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = testenv::freshFolder("album-out");
        images = testenv::freshFolder("album-images");
    }
    QString out(const QString& name) const { return folder + "/" + name; }

    QString folder, images;
};

// How cut parts of an image look placed: a page of w x h points per part,
// its crop of `image` encoded and placed into its box, written to `file`.
struct CutPart
{
    img::Geometry crop;
    double x = 0, y = 0, w = 0, h = 0;
};
inline void writeCutParts(const QString& file, const QString& image, double w, double h,
                          const std::vector<CutPart>& parts)
{
    PdfEngine e;
    e.CreateNewPDF(file);
    const img::Image whole(image);
    for (const CutPart& p : parts) {
        e.Append();
        e.SetPageWidth(w);
        e.SetPageHeight(h);
        img::Image part(whole);
        part.quality(95);
        part.crop(p.crop);
        img::Blob blob;
        part.write(blob);
        e.InsertImageFromBuffer(p.x, p.y, p.w, p.h, blob.CopyString(), 1);
    }
    e.CloseFile();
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
