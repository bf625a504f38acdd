// A card that element-writer tests draw rows on and read back: the snapshot
// in a given unit, one writer, the written file and its content, gradient
// styles as the row editor writes them.
#pragma once

#include "PageOps.h"
#include "PdfFixtures.h"
#include "WriterFixture.h"
#include "marks/shared/GradientStyle.h"

#include <QColor>
#include <QImage>

#include <array>
#include <functional>
#include <string>

namespace vdtest {

inline vardata::RunSettings settingsIn(const char* unit, vardata::TextTable gbox = {},
                                       const QString& angRad = {})
{
    vardata::RunSettingsValues v = values();
    v.pref_unit = QString::fromLatin1(unit);
    v.m_gbox = std::move(gbox);
    v.g_count = v.m_gbox.size() - 1;
    v.m_ang_rad = angRad;
    return vardata::RunSettings(std::move(v));
}

// A page of pw x ph points; draw() runs the writer on a row, the first look
// at the content ends the page and writes the file.
struct DrawnCard
{
    using Writer = std::function<void(vardata::run::WriterContext&)>;
    WriterCard card;
    Writer writer;
    QString file;

    DrawnCard(Writer w, vardata::RunSettings s, QList<vardata::elements::SpotColour> spots = {},
              double pw = 400, double ph = 500)
        : card(std::move(s), std::move(spots))
        , writer(std::move(w))
    {
        card.open(pw, ph);
    }
    void drawCells(const QStringList& cells, int index = 0) { card.draw(writer, cells, index); }
    const QString& done()
    {
        if (file.isEmpty())
            file = card.close();
        return file;
    }
    std::vector<PageOp> ops() { return pageOps(pdffix::pageContent(done(), 1)); }
    std::vector<PagePath> paths() { return pagePaths(ops()); }
};

// Eleven items, as the row editor writes them.
inline QString gradientSpec(bool linear, const QString& angRad, const QList<gradient::Stop>& stops,
                            const QString& stroke = QStringLiteral("None"),
                            const QString& fillOpacity = QStringLiteral("100"), bool overPrint = false)
{
    gradient::StyleValues v;
    v.linear = linear;
    v.radial = !linear;
    v.angMenuRow = 0;
    v.angRad = angRad;
    v.stops = stops;
    v.strokeCol = stroke;
    v.strokeWidth = QStringLiteral("1");
    v.fillOpacity = fillOpacity;
    v.strokeOpacity = QStringLiteral("100");
    v.overPrint = overPrint;
    return gradient::get_gradient(v);
}

inline const QList<gradient::Stop> cyanToYellow{{QStringLiteral("1 0 0 0"), QStringLiteral("0.00")},
                                                {QStringLiteral("0 0 1 0"), QStringLiteral("1")}};

inline void expectBox(const std::array<double, 4>& b, std::array<double, 4> e, const std::string& what)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(b[size_t(i)], e[size_t(i)], 0.01) << what << " side " << i;
}

// The rendered colour at page point (x, y) of a page ph points high at 72 dpi.
inline QColor pagePixel(const QImage& img, double x, double y, double ph = 500)
{
    return QColor(img.pixel(int(x), int(ph - y)));
}

} // namespace vdtest
