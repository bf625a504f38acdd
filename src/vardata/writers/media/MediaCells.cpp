#include "vardata/writers/media/MediaCells.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/JobRegistry.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/shared/ColourForm.h"
#include "vardata/writers/shared/Frame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <algorithm>

namespace vardata::writers::media {

double signedPoints(const run::WriterContext& ctx, const QString& cell) { return ctx.lengthPoints(cell); }

double unsignedPoints(const run::WriterContext& ctx, const QString& cell)
{
    return num::val(ctx.points(numberOf(cell)));
}

double anchorAlong(const run::WriterContext& ctx, const QString& text, double extent, FarEdge rule)
{
    if (rule == FarEdge::NegativeOrMinus || text.isEmpty())
        return anchorCoordinate(ctx, text, extent);
    const double v = signedPoints(ctx, text);
    const bool far = rule == FarEdge::Minus ? text.startsWith(QLatin1Char('-')) : v < 0;
    return far ? extent + v : v;
}

Shift alignShift(const QString& code, double w, double h, VerticalLetter vertical)
{
    const QString c = code.toUpper();
    Shift s;
    const QChar across = c.isEmpty() ? QChar() : c.front();
    if (across == QLatin1Char('C'))
        s.x = -w / 2;
    else if (across == QLatin1Char('R'))
        s.x = -w;
    QChar up;
    if (vertical == VerticalLetter::Last)
        up = c.isEmpty() ? QChar() : c.back();
    else
        up = c.size() < 2 ? QChar() : c.at(1);
    if (up == QLatin1Char('C'))
        s.y = -h / 2;
    else if (up == QLatin1Char('T'))
        s.y = -h;
    return s;
}

void proportionalSize(double& w, double& h, double W, double H, bool fit)
{
    if (!(W > 0 && H > 0))
        return;
    if (w == 0)
        w = h / H * W;
    const double follow = w / W * H;
    if (h == 0)
        h = follow;
    if (fit && w > 0 && h > 0) {
        if (follow <= h)
            h = follow;
        else
            w = h / H * W;
    }
}

void placeTurnedCopies(run::WriterContext& ctx, double w, double h,
                       const std::function<void(double x, double y)>& copy)
{
    ElementFrame frame = readFrame(ctx, StepSign::Dropped);
    const double x = anchorAlong(ctx, ctx.cell(1).section(QLatin1Char('+'), 0, 0), ctx.state.pw, FarEdge::Minus);
    const double y = anchorAlong(ctx, ctx.cell(2), ctx.state.ph, FarEdge::Minus);
    PdfEngine& e = ctx.engine;
    e.SaveGraphicState();
    e.TranslateCoords(x, y);
    e.RotateCoords(numberOf(ctx.cell(4)), 0, 0);
    const Shift shift = alignShift(ctx.cell(3), w, h, VerticalLetter::Last);
    frame.x = shift.x;
    frame.y = shift.y;
    forEachCopy(ctx, frame, copy);
    e.RestoreGraphicState();
}

bool paints(run::WriterContext& ctx, const QString& field) { return !isNoColour(field) && !missingSpot(ctx, field); }

void setTransparency(run::WriterContext& ctx, const QString& colourCell, bool overprint)
{
    const QStringList f = colourCell.split(QLatin1Char(','));
    ExtGState gs;
    // Below 0 is no opacity (and never the record's "unset").
    gs.FillAlpha = std::max(0.0, numberOf(f.value(3)) / 100);
    gs.StrokeAlpha = std::max(0.0, numberOf(f.value(4)) / 100);
    if (overprint) {
        const bool on = f.value(5) == QLatin1String("1");
        gs.OverPrintFill = on ? 1 : 0;
        gs.OverPrintStroke = on ? 1 : 0;
        gs.OverPrintMode = on ? 1 : 0;
    }
    ctx.engine.SetExtGState(ctx.engine.CreateExtGState(gs));
}

QString fileInTemplateFolder(const run::WriterContext& ctx, const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')) || name.contains(QChar(0)) || QDir::isAbsolutePath(name))
        return {};
    const QString folder = QFileInfo(ctx.settings->template_path).absolutePath();
    if (ctx.settings->template_path.isEmpty())
        return {};
    const QFileInfo file(QDir(folder).filePath(name));
    if (!file.isFile())
        return {};
    // A link may name a file elsewhere: the file itself must lie in the folder.
    const QString real = file.canonicalFilePath();
    if (real.isEmpty() || QFileInfo(real).absolutePath() != QFileInfo(folder).canonicalFilePath())
        return {};
    return file.absoluteFilePath();
}

bool namesNoFile(const QString& name)
{
    return name.section(QLatin1Char('.'), 0, 0).isEmpty() && !name.contains(QLatin1Char('/'))
           && !name.contains(QLatin1Char('\\'));
}

void showMessage(const QString& text)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        ui::dialogs().message(text);
        return;
    }
    ui::callOnUiThread([&text] { ui::dialogs().message(text); });
}

} // namespace vardata::writers::media
