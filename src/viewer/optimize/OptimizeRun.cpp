#include "viewer/optimize/OptimizeRun.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "window_kit/PdfIntake.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace optimize {

namespace {

int whole(const QString& text)
{
    const double v = std::trunc(num::val(text));
    return v > 2.0e9 || v < -2.0e9 ? 0 : int(v);
}

} // namespace

uint32_t flagWord(const Options& o)
{
    uint32_t flags = o.gray ? 0x20000u : 0u;
    if (o.outlines)
        flags += 0x400000u;
    if (o.lowRes)
        flags += 8u + 128u + 256u + 512u;
    return flags;
}

OptimizeParams params(const Options& o)
{
    OptimizeParams p;
    if (o.lowRes) {
        p.MinColorRes = whole(o.imageRes);
        p.ResColorImages = p.MinColorRes;
        p.JP2KQuality = whole(o.jpegQuality);
        p.JPEGQuality = p.JP2KQuality;
    }
    return p;
}

QString outputName(const QString& input)
{
    const QFileInfo f(input);
    return f.dir().filePath(f.completeBaseName() + QStringLiteral("_Optimized.pdf"));
}

Outcome optimize_pages(PdfEngine& e, const QString& input, const QString& output, const Options& o)
{
    Outcome r;
    if (input.isEmpty())
        return r;
    e.TakeNotes(); // notes of earlier work are not this run's
    if (window_kit::openPages(e, input, r.why) == 0)
        return r;
    bool ok = e.CreateNewPDF(output);
    ok = ok && e.ImportPDFFile(1, 1.0, 1.0) >= 0 && e.GetPageCount() > 0;
    if (ok && o.flatten)
        ok = e.FlattenAnnots(0) && e.FlattenForm();
    ok = ok && e.Optimize(flagWord(o), params(o));
    // Only a complete document is written; otherwise the earlier output stays.
    if (ok)
        ok = e.CloseFile();
    if (!ok)
        r.why = e.LastError().text;
    e.FreePDF();
    if (!ok) {
        e.CloseImportFile();
        return r;
    }
    r.written = true;
    r.notes = e.TakeNotes();
    return r;
}

} // namespace optimize
