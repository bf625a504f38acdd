#include "vardata/writers/media/ImageWriter.h"

#include "platform/image/ImageProbe.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/media/MediaCells.h"
#include "vardata/writers/shared/ColourForm.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

namespace vardata::writers::media {

namespace {

// The engine's colour space for a JPEG's or TIFF's colour components (1 grey,
// 3 RGB, 4 CMYK, another count 4); RGB for other files and unreadable ones.
int colourSpaceOf(const QString& file)
{
    const QString ext = QFileInfo(file).suffix().toLower();
    int components = 0;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        components = img::JpegComponents(file);
    else if (ext == QLatin1String("tif") || ext == QLatin1String("tiff"))
        components = img::TiffSamplesPerPixel(file);
    switch (components) {
    case 0: return 0;
    case 1: return 2;
    case 3: return 0;
    case 4: return 1;
    default: return 4;
    }
}

// A picture that cannot be read: one message per file and run, a counted line
// for every card.
void unreadable(run::WriterContext& ctx, const QString& name, const QString& file)
{
    const QString line = QStringLiteral("Image %1 could not be read").arg(name);
    if (!ctx.log.rowOnce(QStringLiteral("unreadable image:") + file, ctx.state.cv, ctx.state.cr, line)) {
        ctx.rowError(line);
        return;
    }
    showMessage(QStringLiteral("Failed to import image : ") + name);
}

} // namespace

void write_var_image(run::WriterContext& ctx)
{
    QString name = ctx.get_text(ctx.cell(7));
    if (namesNoFile(name))
        return;
    if (name.contains(QLatin1String("@@")))
        name = ctx.call_function(name);
    const QString file = fileInTemplateFolder(ctx, name);
    if (file.isEmpty()) {
        ctx.rowError(QStringLiteral("Image %1 not found").arg(name));
        return;
    }
    // The pixel size from the file's header; only the proportions count.
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QSize pixels = reader.size();
    if (pixels.width() <= 0 || pixels.height() <= 0) {
        unreadable(ctx, name, file);
        return;
    }
    double w = signedPoints(ctx, ctx.cell(5));
    double h = signedPoints(ctx, ctx.cell(6));
    const bool fit = ctx.cell(8).compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
    proportionalSize(w, h, pixels.width(), pixels.height(), fit);

    const bool ellipse = ctx.cell(9).compare(QLatin1String("C"), Qt::CaseInsensitive) == 0;
    const double radius = ellipse ? 0 : signedPoints(ctx, ctx.cell(9));
    const QString colours = ctx.cell(10);
    const QString outlineColour = colourField(colours, Paint::Stroke);
    const bool outline = paints(ctx, outlineColour);
    const double lineWidth = numberOf(colours.section(QLatin1Char(','), 2, 2));
    const int space = colourSpaceOf(file);
    PdfEngine& e = ctx.engine;
    e.SetSaveNewImageFormat(false);
    e.SetJPEGQuality(100);

    bool failed = false;
    placeTurnedCopies(ctx, w, h, [&](double x, double y) {
        if (failed)
            return;
        auto shape = [&](int mode) {
            if (ellipse)
                e.DrawChord(x + w / 2, y + h / 2, w, h, 0, 360, mode);
            else if (radius > 0)
                e.RoundRect(x, y, w, h, radius, mode);
            else
                e.Rectangle(x, y, w, h, mode);
        };
        e.SetColorSpace(space);
        if (ellipse || radius > 0) {
            shape(10);
            e.ClipPath(1, 10);
        }
        setTransparency(ctx, colours, false);
        if (e.InsertImageEx(x, y, w, h, file, 1) < 0) {
            failed = true;
            unreadable(ctx, name, file);
            return;
        }
        e.SetColorSpace(1);
        if (outline) {
            applyColour(ctx, outlineColour, Paint::Stroke, ctx.random());
            e.SetLineWidth(lineWidth);
            shape(4);
        }
    });
}

} // namespace vardata::writers::media
