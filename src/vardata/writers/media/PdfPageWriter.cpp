#include "vardata/writers/media/PdfPageWriter.h"

#include "platform/pdf/PdfEngine.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/media/MediaCells.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace vardata::writers::media {

namespace {

// name(n): the file name and the page number (1 when not above 0).
struct PageName
{
    QString file;
    int page = 1;
};
PageName pageName(const QString& text)
{
    PageName p;
    p.file = text.section(QLatin1Char('('), 0, 0);
    const int open = text.indexOf(QLatin1Char('('));
    if (open >= 0) {
        const QString inside = text.mid(open + 1).section(QLatin1Char(')'), 0, 0);
        const int64_t n = wholeOf(inside);
        p.page = n > 0 && n <= INT32_MAX ? int(n) : 1;
    }
    return p;
}

void notFound(run::WriterContext& ctx, const QString& name)
{
    ctx.log.card(ctx.state.cv, QStringLiteral("PDF %1 not found").arg(name));
}

void pageNotFound(run::WriterContext& ctx, const PageName& p)
{
    ctx.log.card(ctx.state.cv, QStringLiteral("PDF %1 page %2 not found").arg(p.file).arg(p.page));
}

// The size of import page p as displayed: crop box (media box when narrower
// than 1 point or missing), exchanged for a quarter turn.
void pageSize(const PdfEngine& e, int p, double& W, double& H)
{
    std::optional<PdfRect> box = e.GetInBBox(p, 2);
    if (!box || box->Right - box->Left < 1)
        box = e.GetInBBox(p, 4);
    W = box ? box->Right - box->Left : 0;
    H = box ? box->Top - box->Bottom : 0;
    const int turn = e.GetInOrientation(p);
    if (turn == 90 || turn == 270)
        std::swap(W, H);
}

void place(run::WriterContext& ctx, int templ, double w, double h)
{
    placeTurnedCopies(ctx, w, h, [&](double x, double y) { ctx.engine.PlaceTemplateEx(templ, x, y, w, h); });
}

} // namespace

void write_var_pdf(run::WriterContext& ctx)
{
    QString text = ctx.get_text(ctx.cell(7));
    if (namesNoFile(text))
        return;
    if (text.contains(QLatin1String("@@")))
        text = ctx.call_function(text);
    const PageName p = pageName(text);
    const QString file = fileInTemplateFolder(ctx, p.file);
    if (file.isEmpty()) {
        notFound(ctx, p.file);
        return;
    }
    PdfEngine& e = ctx.engine;
    if (e.OpenImportFile(file, 0, QString()) < 0 || p.page > e.GetInPageCount()) {
        pageNotFound(ctx, p);
        return;
    }
    const int templ = e.ImportPage(p.page);
    if (templ < 0) {
        pageNotFound(ctx, p);
        return;
    }
    double W = 0, H = 0;
    pageSize(e, p.page, W, H);
    double w = unsignedPoints(ctx, ctx.cell(5));
    double h = unsignedPoints(ctx, ctx.cell(6));
    proportionalSize(w, h, W, H, ctx.cell(8).compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0);
    place(ctx, templ, w, h);
}

void write_var_fpdf(run::WriterContext& ctx)
{
    const PageName named = pageName(ctx.get_text(ctx.cell(7)));
    if (fileInTemplateFolder(ctx, named.file).isEmpty()) {
        notFound(ctx, named.file);
        return;
    }
    const run::PdfFunctionPage* cached = ctx.pdfFunctions.find(ctx.cell(7));
    if (!cached || cached->templ < 0) {
        pageNotFound(ctx, pageName(ctx.cell(7)));
        return;
    }
    double w = unsignedPoints(ctx, ctx.cell(5));
    double h = unsignedPoints(ctx, ctx.cell(6));
    proportionalSize(w, h, cached->width, cached->height, false);
    place(ctx, cached->templ, w, h);
}

} // namespace vardata::writers::media
