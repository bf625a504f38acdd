// Text rows for writer tests: a snapshot in millimetres, rows built from
// named cells, and a card pass that draws rows through the run's standard
// table with the run's own substitution (so "Variable" rows reach later
// rows, and the run's text state carries from row to row).
#pragma once

#include "TextShows.h"
#include "WriterFixture.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/run/RunSubstitution.h"

#include <QStringList>

namespace vdtest {

inline vardata::RunSettingsValues mmValues()
{
    vardata::RunSettingsValues v = values();
    v.pref_unit = QStringLiteral("mm");
    return v;
}

// The same in points.
inline vardata::RunSettingsValues ptValues()
{
    vardata::RunSettingsValues v = values();
    v.pref_unit = QStringLiteral("pt");
    return v;
}

// The engine's width of a text in a font.
inline double widthAt(const QString& text, double size, const QString& font = QStringLiteral("Helvetica"),
                      uint32_t style = 0)
{
    PdfEngine e;
    e.SetFont(font, style, size, true, 39);
    return e.GetTextWidth(text);
}

// Origins of the shows, one coordinate.
inline std::vector<double> xs(const std::vector<TextShow>& shows)
{
    std::vector<double> out;
    for (const TextShow& s : shows)
        out.push_back(s.x);
    return out;
}
inline std::vector<double> ys(const std::vector<TextShow>& shows)
{
    std::vector<double> out;
    for (const TextShow& s : shows)
        out.push_back(s.y);
    return out;
}

// The cells of a text row by name; unnamed cells as a new row would hold them.
struct TextCells
{
    QString type = QStringLiteral("Text");
    QString x = QStringLiteral("0"), y = QStringLiteral("0"), align = QStringLiteral("LB"), angle;
    QString five, six, text = QStringLiteral("ABC");
    QString font = QStringLiteral("Helvetica"), size = QStringLiteral("12");
    QString colour = QStringLiteral("0 0 0 1,None,0,100,100,0");
    QStringList cells() const { return {type, x, y, align, angle, five, six, text, font, size, colour, {}}; }
};

// A card in millimetres (the fixture's card with that unit).
struct MmCard : WriterCard
{
    explicit MmCard(vardata::RunSettingsValues v = mmValues(),
                    QList<vardata::elements::SpotColour> spotColours = {})
        : WriterCard(vardata::RunSettings(std::move(v)), std::move(spotColours))
    {
    }
    // Opens a w x h card, draws one row with `writer`, closes; the file.
    // The card keeps the file for its life.
    QString one(const std::function<void(vardata::run::WriterContext&)>& writer, const TextCells& c,
                double w = 400, double h = 300)
    {
        open(w, h);
        draw(writer, c.cells());
        return close();
    }
};

// A card pass as the run makes it: rows drawn in order through the standard
// table, `cr` set per row, the run's substitution over the card's state.
struct RunCard
{
    vardata::RunSettings settings;
    vardata::run::RunState state;
    PdfEngine engine;
    vardata::run::ErrorLog log;
    vardata::run::SpotColours spots;
    vardata::SeededRandom random{7};
    vardata::run::RunSubstitution substitution{settings, state, random};
    vardata::run::PdfFunctionCache cache;
    vardata::run::ElementWriters table = vardata::run::ElementWriters::standard();
    QTemporaryDir dir;

    explicit RunCard(vardata::RunSettingsValues v = mmValues(), QList<vardata::elements::SpotColour> s = {})
        : settings(std::move(v)), spots(std::move(s))
    {
    }

    // One page of w x h with every row drawn on it; the file.
    QString pass(const QList<QStringList>& rows, double w = 400, double h = 300, int64_t cv = 1)
    {
        const QString out = dir.filePath(QStringLiteral("run.pdf"));
        engine.CreateNewPDF(out);
        engine.Append();
        engine.SetPageWidth(w);
        engine.SetPageHeight(h);
        engine.SetColorSpace(1);
        spots.beginDocument();
        spots.create_spot(engine);
        state.pw = w;
        state.ph = h;
        state.cv = cv;
        state.vars.clear();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QStringList cells = rows[i];
            while (cells.size() < 12)
                cells << QString();
            state.cr = i;
            vardata::run::WriterContext ctx(settings, state, engine, cells, log, spots, substitution, cache);
            table.dispatch(ctx);
        }
        engine.EndPage();
        engine.CloseFile();
        return out;
    }
};

// One row drawn on a card of its own, in points; the text shows read back.
inline std::vector<TextShow> drawnShows(const std::function<void(vardata::run::WriterContext&)>& writer,
                                        const TextCells& c)
{
    MmCard card(ptValues());
    return textShows(card.one(writer, c));
}

} // namespace vdtest
