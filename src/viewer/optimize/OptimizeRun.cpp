#include "viewer/optimize/OptimizeRun.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"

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

bool optimize_pages(PdfEngine& e, const QString& input, const QString& output, const Options& o)
{
    if (input.isEmpty())
        return false;
    const int handle = e.OpenImportFile(input, 0, QString());
    if (handle < 0 || e.GetInPageCount() < 1) {
        if (handle >= 0)
            e.CloseImportFile();
        return false;
    }
    bool ok = e.CreateNewPDF(output);
    ok = ok && e.ImportPDFFile(1, 1.0, 1.0) >= 0 && e.GetPageCount() > 0;
    if (ok && o.flatten)
        ok = e.FlattenAnnots(0) && e.FlattenForm();
    ok = ok && e.Optimize(flagWord(o), params(o));
    // Only a complete document is written; otherwise the earlier output stays.
    if (ok)
        ok = e.CloseFile();
    e.FreePDF();
    if (!ok)
        e.CloseImportFile();
    return ok;
}

} // namespace optimize
