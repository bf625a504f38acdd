#include "pages/tile/TileWriter.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pdf_tile {

namespace {

double pointsOf(const QString& field) { return num::val(Module1::points(num::val(field))); }

// How a page is tiled on the sheet: the tile width, the grid counts, and
// whether it fits as it is.
struct Layout
{
    double T = 0;
    int C = 0, N = 0;
    bool fits = false;
};

// The steps of a tiling walk over `extent` (0, -step, -2 step ... while
// within it), counted the way the writer walks; `cap` + 1 at most.
long long walkSteps(double extent, double step, long long cap)
{
    long long n = 0;
    for (double v = 0; std::abs(v) <= extent && n <= cap; v -= step)
        ++n;
    return n;
}

struct Sheet
{
    double osx, osy, opx, opy, plm, pbm;
    void centre()
    {
        plm = (osx - opx) / 2;
        pbm = (osy - opy) / 2;
    }
    void turn()
    {
        std::swap(osx, osy);
        std::swap(opx, opy);
        centre();
    }
};

} // namespace

QString outputFor(const QString& pdfIn)
{
    const QFileInfo in(pdfIn);
    const QString name = in.fileName();
    const qsizetype dot = name.indexOf(QLatin1String(".pdf"), 0, Qt::CaseInsensitive);
    return in.dir().filePath((dot < 0 ? name : name.left(dot)) + QStringLiteral("_tile.pdf"));
}

int countFor(double tile, double overlap, double extent)
{
    // c * (tile + overlap) - overlap > extent: worked out, then made exact
    // in the arithmetic the writer uses (a step or two).
    const double guess = std::floor((extent + overlap) / (tile + overlap));
    if (!(guess < double(std::numeric_limits<int>::max() - 2)))
        return std::numeric_limits<int>::max();
    int c = std::max(0, int(guess) - 1);
    while (c * tile + (c - 1) * overlap <= extent)
        ++c;
    return c;
}

QString caption(int page, int row, int column, bool duplex, bool back)
{
    QString t = QStringLiteral("PAGE : %1     ROW : %2     COLUMN : %3").arg(page).arg(row).arg(column);
    if (duplex)
        t += back ? QStringLiteral("     BACK") : QStringLiteral("     FRONT");
    return t;
}

TileResult write_tile(const TileSettings& s, PdfEngine& engine, const QString& pdfIn,
                      const std::function<void(const QString&)>& notice)
{
    TileResult r;
    r.pdf_out = outputFor(pdfIn);
    const QString inName = QFileInfo(pdfIn).fileName();

    Sheet sheet{pointsOf(s.sh_wd), pointsOf(s.sh_ht), pointsOf(s.prt_wd), pointsOf(s.prt_ht), 0, 0};
    sheet.centre();
    const double OV = pointsOf(s.overlap), IS = pointsOf(s.info_space);
    // The grid walk steps by T - OV across and opy - OV up; both must be
    // positive in every orientation the writer may use.
    auto walks = [&](double printW, double printH) { return printW - IS - OV > 0 && printH - OV > 0; };
    if (!walks(sheet.opx, sheet.opy) || (s.auto_rotate && !walks(sheet.opy, sheet.opx))) {
        r.message = QStringLiteral("The overlap must be smaller than the print height and the print "
                                   "width less the info space, and the info space smaller than the "
                                   "print width.");
        return r;
    }

    engine.TakeNotes(); // notes of earlier work are not this run's
    const int n = window_kit::openPages(engine, pdfIn, r.message);
    if (n == 0)
        return r;
    if (s.duplex && n % 2 != 0) {
        r.message = QStringLiteral("Page count is not even.");
        return r;
    }
    const int step = s.duplex ? 2 : 1;
    for (int k = 1; k <= n; ++k) {
        const window_kit::DisplayedSize d = window_kit::displayedSize(engine, k);
        const SurveyedPage p{k, d.w, d.h, d.rotation};
        if (s.duplex && k % 2 == 0) {
            const SurveyedPage& front = r.pages.back();
            if (front.w != p.w || front.h != p.h || front.rotation != p.rotation) {
                r.message = QStringLiteral("Cannot impose pages with different page sizes. Please "
                                           "use Scale of Resize module to set it right.");
                return r;
            }
        }
        r.pages.push_back(p);
    }

    r.message = window_kit::unsizedPagesRefusal(engine, pdfIn, 1, n);
    if (!r.message.isEmpty())
        return r;

    // The sheet turned when the page fits only so, or when turned it needs
    // fewer tiles; the turn stays for the pages after it.
    auto layout = [&](Sheet& sh, const SurveyedPage& pg) {
        const double W = pg.w, H = pg.h;
        auto fits = [&] { return sh.opx - IS >= W && sh.opy >= H; };
        int C = countFor(sh.opx - IS, OV, W), N = countFor(sh.opy, OV, H);
        // The counts add the overlap, so a page that just fits counts more
        // than one tile: one that fits either way round is never tiled.
        if (s.auto_rotate && !fits() && sh.opy - IS >= W && sh.opx >= H)
            sh.turn();
        if (s.auto_rotate && !fits()) {
            const int C2 = countFor(sh.opy - IS, OV, W), N2 = countFor(sh.opx, OV, H);
            if (qint64(C2) * N2 < qint64(C) * N) {
                sh.turn();
                C = C2;
                N = N2;
            }
        }
        return Layout{sh.opx - IS, C, N, fits()};
    };
    // Every page the run writes, counted before anything is written.
    {
        Sheet planned = sheet;
        long long pages = 0;
        for (int k = 1; k <= n && pages <= kMaxTilePages; k += step) {
            const SurveyedPage& pg = r.pages[size_t(k - 1)];
            const Layout l = layout(planned, pg);
            if (!l.fits)
                pages += walkSteps(pg.h, planned.opy - OV, kMaxTilePages) * walkSteps(pg.w, l.T - OV, kMaxTilePages)
                         * step;
        }
        if (pages > kMaxTilePages) {
            r.message = QStringLiteral("Too many tiles for ") + inName + QLatin1Char('.');
            return r;
        }
    }

    engine.CreateNewPDF(r.pdf_out);
    const double A = num::val(Module1::mm(4)), B = num::val(Module1::mm(5));
    auto writeCaption = [&](double T, const QString& text) {
        engine.SaveGraphicState();
        engine.TranslateCoords(sheet.plm + T + A, sheet.pbm + B);
        engine.RotateCoords(90, 0, 0);
        engine.SetFont(Module1::default_font, 0x19000000, 10, true, 39);
        engine.WriteText(0, 0, text);
        engine.RestoreGraphicState();
    };
    auto beginTile = [&](double T) {
        engine.Append();
        engine.SetColorSpace(1);
        engine.SetPageWidth(sheet.osx);
        engine.SetPageHeight(sheet.osy);
        engine.SaveGraphicState();
        engine.TranslateCoords(sheet.plm, sheet.pbm);
        engine.Rectangle(0, 0, T, sheet.opy, 10);
        engine.ClipPath(1, 10);
    };

    for (int k = 1; k <= n; k += step) {
        const SurveyedPage& pg = r.pages[size_t(k - 1)];
        const double W = pg.w, H = pg.h;
        const int R = pg.rotation;
        const int front = engine.ImportPage(k);
        const Layout l = layout(sheet, pg);
        const double T = l.T;
        const int C = l.C, N = l.N;
        if (l.fits) {
            if (notice)
                notice(QStringLiteral("Page ") + QString::number(k)
                       + QStringLiteral(" does not need tiling."));
            continue;
        }
        int back = -1;
        if (s.duplex) {
            back = engine.ImportPage(k + 1);
            if (R == 90 || R == 270)
                back = engine.RotateTemplate(back, R, false);
        }
        int orow = 0;
        for (double y = 0; std::abs(y) <= H; y -= sheet.opy - OV) {
            ++orow;
            int ocol = 0;
            double xb = T - W + OV;
            for (double x = 0; std::abs(x) <= W; x -= T - OV, xb += T - OV) {
                ++ocol;
                beginTile(T);
                engine.PlaceTemplateEx(front, x, y, W, H);
                engine.Rectangle(0, 0, T, sheet.opy, 4);
                engine.SetStrokeColor(std::vector<double>{0, 0, 0, .3});
                engine.SetLineDashPattern(QStringLiteral("5,5"), 0);
                bool guide = false;
                if (ocol < C) {
                    engine.MoveTo(T - OV, 0);
                    engine.LineTo(T - OV, H);
                    guide = true;
                }
                if (orow < N) {
                    engine.MoveTo(0, sheet.opy - OV);
                    engine.LineTo(T, sheet.opy - OV);
                    guide = true;
                }
                engine.SetLineWidth(0.25);
                if (guide)
                    engine.StrokePath();
                engine.SetStrokeColor(std::vector<double>{0, 0, 0, 1});
                engine.RestoreGraphicState();
                writeCaption(T, caption(k, orow, ocol, s.duplex, false));
                ++r.tiles;
                if (s.duplex) {
                    beginTile(T);
                    engine.PlaceTemplateEx(back, xb, y, W, H);
                    engine.RestoreGraphicState();
                    writeCaption(T, caption(k + 1, orow, ocol, true, true));
                }
            }
        }
    }
    r.osx = sheet.osx;
    r.osy = sheet.osy;
    r.opx = sheet.opx;
    r.opy = sheet.opy;
    r.plm = sheet.plm;
    r.pbm = sheet.pbm;
    if (r.tiles == 0) {
        engine.FreePDF();
        r.message = QStringLiteral("No page of ") + inName + QStringLiteral(" needs tiling.");
        return r;
    }
    const bool ok = engine.CloseFile();
    engine.FreePDF();
    if (!ok) {
        r.message = QStringLiteral("Unable to write ") + QFileInfo(r.pdf_out).fileName()
                    + QLatin1Char('.');
        return r;
    }
    r.written = true;
    r.notes = engine.TakeNotes();
    return r;
}

} // namespace pdf_tile
